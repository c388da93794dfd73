// Fuzz target of the wave reader: the input is the dated wave file, pre-scanned for its dates
// and then read record by record as the time loop reads it.
#include <cstdint>
#include <string>

#include "driver/shorein.h"
#include "driver/startchk.h"
#include "input/wavin.h"
#include "readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string console;
  auto m = tvfuzz::model(console);
  const std::string waves(reinterpret_cast<const char*>(data), size);
  tvfuzz::untilStop([&] {
    if (!tvfuzz::setUp(*m, tvfuzz::kShore, waves, tvfuzz::kSeries)) return;
    tv::XCELLPOS(*m);
    tv::SHOIN(*m);
    tv::REGANG(*m);
    tv::WAVDT(*m);
    for (int i = 1; i <= m->wav.WMDEP.size(); ++i) m->wav.WMDEP(i) = m->wav.WMDEP(i) * m->cfg.UNITF;
    for (int k = 0; k < 3; ++k) tv::WAVIN(*m);
  });
  return 0;
}

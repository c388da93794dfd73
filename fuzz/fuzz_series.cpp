// Fuzz target of the series readers: the input is both the water-level file and the
// tidal-current file.
#include <cstdint>
#include <string>

#include "input/series.h"
#include "readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string console;
  auto m = tvfuzz::model(console);
  const std::string series(reinterpret_cast<const char*>(data), size);
  tvfuzz::untilStop([&] {
    if (!tvfuzz::setUp(*m, tvfuzz::kShore, tvfuzz::kWaves, series)) return;
    tvfuzz::untilStop([&] { tv::WLIN(*m); });
    tv::TCIN(*m);
    tv::TIDEPTCHK(*m);
  });
  return 0;
}

// Fuzz target of the shoreline reader: the input is the initial-shoreline file.
#include <cstdint>
#include <string>

#include "driver/shorein.h"
#include "readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string console;
  auto m = tvfuzz::model(console);
  const std::string shore(reinterpret_cast<const char*>(data), size);
  tvfuzz::untilStop([&] {
    if (!tvfuzz::setUp(*m, shore, tvfuzz::kWaves, tvfuzz::kSeries)) return;
    tv::XCELLPOS(*m);
    tv::SHOIN(*m);
    tv::REGANG(*m);
  });
  return 0;
}

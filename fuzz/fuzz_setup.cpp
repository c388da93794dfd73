// Fuzz target of the configuration reader with the whole input set-up: the input is a
// configuration, then up to three files f1, f2 and f3 after lines "#--", which it may name
// for any input. Runs the start-up as far as the wave pre-scan.
#include <cstdint>
#include <string>

#include "driver/shorein.h"
#include "driver/startchk.h"
#include "input/chkinp.h"
#include "input/series.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string console;
  auto m = tvfuzz::model(console);
  const auto p = tvfuzz::pieces(data, size, 4);
  m->io.provide("run.tor", p[0]);
  const char* names[] = {"f1", "f2", "f3"};
  for (std::size_t k = 1; k < p.size(); ++k) m->io.provide(names[k - 1], p[k]);
  tvfuzz::untilStop([&] {
    if (tv::CHKINP(*m, "run.tor") != 1) return;
    if (m->grid.DX(1) == -1.0f) tv::DXIN(*m);
    tv::XCELLPOS(*m);
    tv::SHOIN(*m);
    tv::REGANG(*m);
    if (m->scfg.IKTMET == 1) tv::WLIN(*m);
    if (m->tc.ITIDE == 1) {
      tv::TCIN(*m);
      tv::TIDEPTCHK(*m);
    }
    tv::WAVDT(*m);
  });
  return 0;
}

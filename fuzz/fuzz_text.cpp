// Fuzz target of the text reads: the free-format reader over several lines into a mix of
// targets (integers, reals, texts), its list form, and the field reads (A), I8 and L7.
#include <cstdint>
#include <string>

#include "common/textio.h"
#include "common/units.h"
#include "harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  tv::Files io;
  io.discardOutputs();
  io.provide("in.dat", text);
  if (!io.openIn(tv::IUBYP, "in.dat")) return 0;
  std::int32_t i = 0;
  std::int16_t h = 0;
  float f = 0.0f;
  double d = 0.0;
  std::string s;
  for (int k = 0; k < 64; ++k) {
    if (io.read(tv::IUBYP, {i, f, tv::txt(s, 16), d, h}) == tv::RdStat::END) break;
  }
  io.rewind(tv::IUBYP);
  float list[40];
  io.readList(tv::IUBYP, list, 40);
  tvfuzz::untilStop([&] { io.readChecked(tv::IUBYP, {i, d}, "fuzz"); });

  const std::string_view first(text.data(), std::min(text.size(), text.find('\n')));
  bool b = false;
  tv::readI8(first, i);
  tv::readL7(first, b);
  (void)tv::fieldA(first, 255);
  tv::readText(first, {i, f, tv::txt(s, 255)});
  std::int32_t ints[20];
  int n = 0;
  tv::readTextList(first, ints, 20, &n);
  return 0;
}

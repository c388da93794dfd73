// Shared parts of the fuzz targets: a model whose file table reads the given texts in place of
// files and writes nothing, and the run of a piece of the start-up that ends at the first stop.
#pragma once
#include <cstddef>
#include <cstdint>
#include <malloc.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/model.h"
#include "common/stops.h"

namespace tvfuzz {

// A fresh model: console into a string, no output file written, inputs from memory. The
// model's arrays are large: the C library keeps their memory for the next input rather than
// give it back to the system and fault it in again.
inline std::unique_ptr<tv::Model> model(std::string& console) {
  static const bool keep = [] {
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    return true;
  }();
  (void)keep;
  auto m = std::make_unique<tv::Model>();
  m->io.captureConsole(&console);
  m->io.discardOutputs();
  return m;
}

// The input cut at each line "#--" into at most n pieces (the rest joins the last).
inline std::vector<std::string_view> pieces(const std::uint8_t* data, std::size_t size, std::size_t n) {
  std::string_view all(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> out;
  while (out.size() + 1 < n) {
    std::size_t cut = all.find("\n#--\n");
    if (cut == std::string_view::npos) break;
    out.push_back(all.substr(0, cut + 1));
    all.remove_prefix(cut + 5);
  }
  out.push_back(all);
  return out;
}

// Runs a piece of the start-up: the stops of the checks and the text layer's failures end it as
// they end a run; anything else escapes and is a finding.
template <class F>
void untilStop(F&& f) {
  try {
    f();
  } catch (const tv::RunStop&) {
  } catch (const tv::IoFailure&) {
  }
}

}  // namespace tvfuzz

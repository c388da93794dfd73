// The check of the run's outputs before the first is opened, then the print-out's release.
#include "driver/outcheck.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "driver/resultfiles.h"

namespace tv {

namespace {

struct Output {
  std::string name;
  std::string what;  // the stop's message when it clashes
};

std::vector<Output> outputsOf(const Model& m) {
  std::vector<Output> out;
  if (m.io.isOpen(IUPRT)) out.push_back({trimRight(m.io.name(IUPRT)), "Cannot not open prtfil file"});
  for (int k = 0; k < NRESULT; ++k) {
    const std::string n = resultFileName(m, k);
    out.push_back({n, "Cannot not open result file " + n});
  }
  if (m.inl.INLETF == 1)
    for (int j = 1; j <= std::min(m.inl.NINL, MAXINL); ++j) {
      const std::string n = inletFileName(m, j);
      out.push_back({n, "Cannot not open inlet file " + n});
    }
  return out;
}

// Two names of one file, whether or not it exists yet.
bool sameOutput(const std::string& a, const std::string& b) {
  std::error_code ec;
  const auto pa = std::filesystem::weakly_canonical(a, ec);
  const auto pb = std::filesystem::weakly_canonical(b, ec);
  return pa == pb || Files::sameFile(a, b);
}

}  // namespace

void checkOutputs(Model& m) {
  std::vector<std::string> inputs = m.crd.INPUTS;
  inputs.push_back(m.iof.CFGFILE);
  inputs.push_back(m.iof.DXFILE);
  const bool print = m.io.isOpen(IUPRT);  // the print-out is the first output when it is held
  const std::vector<Output> outs = outputsOf(m);
  for (std::size_t k = 0; k < outs.size(); ++k) {
    bool clash = false;
    for (const std::string& in : inputs) clash = clash || Files::sameFile(outs[k].name, in);
    for (std::size_t e = 0; e < k; ++e) clash = clash || sameOutput(outs[k].name, outs[e].name);
    if (clash) {
      m.io.drop(IUPRT);
      ERRSTOP(m.io, outs[k].what);
    }
  }
  for (std::size_t k = 0; k < outs.size(); ++k) {
    if (m.io.writable(outs[k].name)) continue;
    m.io.drop(IUPRT);
    if (k == 0 && print) ERRSTOP(m.io, outs[k].what);
    throw IoFailure("I/O error: cannot open file " + outs[k].name + " for writing");
  }
  if (!m.io.release(IUPRT)) ERRSTOP(m.io, "Cannot not open prtfil file");
}

}  // namespace tv

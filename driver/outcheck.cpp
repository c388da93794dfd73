// The check of the run's outputs before the first is opened, their locks, then the print-out's
// release; the locks of the outputs created after the start-up checks.
#include "driver/outcheck.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "common/outlocks.h"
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

// Two names of one file, whether or not it exists yet: a dangling link at a name counts as
// the file it would create.
bool sameOutput(const std::string& a, const std::string& b) {
  std::error_code ec;
  const auto pa = std::filesystem::weakly_canonical(followLinks(a), ec);
  const auto pb = std::filesystem::weakly_canonical(followLinks(b), ec);
  return pa == pb || Files::sameFile(a, b);
}

}  // namespace

namespace {

// Another program holds an output's lock: the run stops at once and touches nothing.
[[noreturn]] void inUseStop(Model& m, const std::string& name) {
  m.io.drop(IUPRT);
  m.io.dropClaims();
  m.io.list(CONSOLE, {Files::inUseLine(name)});
  ERRSTOP(m.io, "Output file in use by another run");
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
  // No output is written through a link at its own name: it could lead to any file.
  for (const Output& o : outs)
    if (isLink(o.name)) {
      m.io.drop(IUPRT);
      m.io.list(CONSOLE, {Files::linkLine(o.name)});
      ERRSTOP(m.io, o.what);
    }
  // Every output is claimed (locked, or its creation made sure of) before the first is written.
  for (std::size_t k = 0; k < outs.size(); ++k) {
    const int err = m.io.claim(outs[k].name);
    if (err == 0) continue;
    if (err == EWOULDBLOCK) inUseStop(m, outs[k].name);
    m.io.drop(IUPRT);
    m.io.dropClaims();
    if (k == 0 && print) {
      std::string line = " ";
      line += Files::openFailure(outs[k].name, err);
      m.io.list(CONSOLE, {line});
      ERRSTOP(m.io, outs[k].what);
    }
    throw IoFailure(Files::openFailure(outs[k].name, err));
  }
  if (print && !m.io.release(IUPRT)) {
    if (m.io.openError() == EWOULDBLOCK) inUseStop(m, outs[0].name);
    ERRSTOP(m.io, "Cannot not open prtfil file");
  }
}

void openOutputs(Model& m) {
  for (const Output& o : outputsOf(m)) {
    const int err = m.io.lockClaimed(o.name);
    if (err == EWOULDBLOCK) inUseStop(m, o.name);
    if (err != 0) throw IoFailure(Files::openFailure(o.name, err));
  }
  openResultFiles(m);
  if (m.inl.INLETF == 1) {
    openInletFiles(m);
    writeInletHeaders(m);
  }
}

}  // namespace tv

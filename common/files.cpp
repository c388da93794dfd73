// The file table: units opened by name for reading (line by line, see infile.h) or for
// writing (buffered), the console, and the writes to units not open yet, kept until their file
// opens. Failures of unchecked reads and of any write end the run as IoFailure.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/infile.h"
#include "common/outlocks.h"
#include "common/stops.h"
#include "common/text_reader.h"
#include "common/textio.h"
#include "common/units.h"

namespace tv {

// An output file, written through the C library's buffer on the descriptor that holds the
// file's lock. The first failure of a write, a flush or the close is kept (as errno) so that the
// file table can end the run over it.
class OutFile {
 public:
  std::string name;
  std::FILE* f = nullptr;
  int err = 0;
  bool discard = false;  // a file of a table that keeps no output (Files::discardOutputs)
  ~OutFile() { close(); }
  // Takes over a locked descriptor: the file is emptied (a regular file) and written from its
  // start. False with errno set (and the descriptor closed) when it cannot be.
  bool adopt(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || (S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0) ||
        !(f = ::fdopen(fd, "wb"))) {
      const int e = errno;
      ::close(fd);
      errno = e;
      return false;
    }
    std::setvbuf(f, nullptr, _IOFBF, 1 << 16);
    return true;
  }
  bool write(std::string_view t) {
    if (!f || t.empty() || err) return err == 0;
    if (std::fwrite(t.data(), 1, t.size(), f) != t.size()) fail();
    return err == 0;
  }
  bool flush() {
    if (f && !err && std::fflush(f) != 0) fail();
    return err == 0;
  }
  bool close() {
    if (!f) return err == 0;
    if (!err && std::fflush(f) != 0) fail();
    if (std::fclose(f) != 0 && !err) err = errno ? errno : EIO;
    f = nullptr;
    return err == 0;
  }

 private:
  void fail() { err = errno ? errno : EIO; }
};

namespace {

// File names may arrive blank-padded from fixed-length texts.
std::string pathOf(const std::string& name) { return trimRight(name); }

// An offending text as a message quotes it: at most 80 characters of it.
std::string quoteBad(const std::string& bad) {
  constexpr std::size_t QUOTEMAX = 80;
  if (bad.size() <= QUOTEMAX) return "\"" + bad + "\"";
  return "\"" + bad.substr(0, QUOTEMAX) + "\"... (" + std::to_string(bad.size()) + " characters)";
}

[[noreturn]] void writeFailed(const std::string& name, int err) {
  throw IoFailure("I/O error: cannot write file " + trimRight(name) + ": " + std::strerror(err));
}

// Standard output: a failed write or flush is an I/O failure like that of any file, except that
// a console whose reader has gone (a closed pipe, as after `| head`) is written no more and the
// run goes on to finish its files; `gone` is set then.
void consoleCheck(bool ok, bool& gone) {
  if (ok && !std::ferror(stdout)) return;
  int err = errno ? errno : EIO;
  std::clearerr(stdout);
  if (err == EPIPE) {
    gone = true;
    return;
  }
  throw IoFailure(std::string("I/O error: cannot write to standard output: ") + std::strerror(err));
}

}  // namespace

// One read, remembered for the message of a later ioFail.
static RdStat readSeq(InFile& f, const textread::TargetSeq& seq) {
  textread::ReadInfo info;
  f.last = textread::freeRead(f, seq, &info);
  f.lastBad = info.bad;
  return f.last;
}

Files::Files() = default;

Files::~Files() {
  try {
    closeAll();
  } catch (const IoFailure&) {
    // Nothing left to report to: the run's status was settled before the table went away.
  }
}

bool Files::openIn(int unit, const std::string& name) {
  close(unit);
  std::string path = pathOf(name);
  if (path.empty()) return false;
  auto in = std::make_unique<InFile>();
  in->name = name;
  if (auto it = mem_.find(path); it != mem_.end()) in->openText(it->second);
  else if (!in->openPath(path)) return false;
  in_[unit] = std::move(in);
  return true;
}

void Files::provide(const std::string& name, std::string_view text) { mem_[trimRight(name)] = std::string(text); }

bool Files::openOut(int unit, const std::string& name) {
  close(unit);
  openErr_ = 0;
  std::string path = pathOf(name);
  if (path.empty()) return false;
  auto out = std::make_unique<OutFile>();
  out->name = name;
  out->discard = discard_;
  if (!discard_) {
    int fd = takeClaim(path);
    if (fd < 0) fd = openLocked(path, true);
    if (fd < 0 || !out->adopt(fd)) {
      openErr_ = errno ? errno : EIO;
      return false;
    }
  }
  out_[unit] = std::move(out);
  if (auto e = early_.find(unit); e != early_.end()) {
    const std::string text = std::move(e->second);
    early_.erase(e);
    put(unit, text);
  }
  return true;
}

std::string Files::linkLine(const std::string& name) {
  return " OUTPUT FILE IS A SYMBOLIC LINK, NEVER WRITTEN THROUGH: " + trimRight(name);
}

std::string Files::inUseLine(const std::string& name) { return " OUTPUT FILE IN USE BY ANOTHER RUN: " + trimRight(name); }

void Files::close(int unit) {
  if (unit == CONSOLE) {
    if (!consoleGone_) consoleCheck(std::fflush(stdout) == 0, consoleGone_);
    return;
  }
  if (auto h = held_.find(unit); h != held_.end()) {
    const std::string name = h->second.first;
    if (!release(unit)) throw IoFailure(openFailure(name, openErr_));
  }
  in_.erase(unit);
  if (auto it = out_.find(unit); it != out_.end()) {
    // Flushed now, closed at the end of the run: its descriptor holds the file's lock until then.
    std::unique_ptr<OutFile> f = std::move(it->second);
    out_.erase(it);
    const bool ok = f->flush();
    spent_.push_back(std::move(f));
    if (!ok) writeFailed(spent_.back()->name, spent_.back()->err);
  }
}

void Files::rewind(int unit) {
  auto it = in_.find(unit);
  if (it != in_.end()) it->second->rewind();
}

bool Files::isOpen(int unit) const { return in_.count(unit) > 0 || out_.count(unit) > 0 || held_.count(unit) > 0; }

std::string Files::name(int unit) const {
  if (auto it = held_.find(unit); it != held_.end()) return it->second.first;
  if (auto it = in_.find(unit); it != in_.end()) return it->second->name;
  if (auto it = out_.find(unit); it != out_.end()) return it->second->name;
  return std::string();
}

void Files::flushAll() {
  for (auto& [u, f] : out_)
    if (!f->flush()) writeFailed(f->name, f->err);
  if (!consoleGone_) consoleCheck(std::fflush(stdout) == 0, consoleGone_);
}

void Files::closeAll() {
  // Held outputs are written first; then every file is closed whatever happens to the
  // others, and the first failure is reported.
  // A held output whose file another program holds is left alone, with a console line.
  std::string unopened;
  int unopenedErr = 0;
  while (!held_.empty()) {
    const int unit = held_.begin()->first;
    const std::string name = held_.begin()->second.first;
    if (!release(unit)) {
      if (openErr_ == EWOULDBLOCK) {
        put(CONSOLE, listFormat({inUseLine(name)}));
      } else if (isLink(pathOf(name))) {
        put(CONSOLE, listFormat({linkLine(name)}));
      } else if (unopened.empty()) {
        unopened = name;
        unopenedErr = openErr_;
      }
    }
    held_.erase(unit);
  }
  const OutFile* bad = nullptr;
  for (auto& [u, f] : out_)
    if (!f->close() && !bad) bad = f.get();
  for (auto& f : spent_)
    if (!f->close() && !bad) bad = f.get();
  std::string name = bad ? bad->name : std::string();
  int err = bad ? bad->err : 0;
  out_.clear();
  early_.clear();  // writes to a unit that never opened have no file to go to
  spent_.clear();
  in_.clear();
  dropClaims();
  const bool consoleOk = consoleGone_ || std::fflush(stdout) == 0;
  if (!unopened.empty()) throw IoFailure(openFailure(unopened, unopenedErr));
  if (bad) writeFailed(name, err);
  if (!consoleGone_) consoleCheck(consoleOk, consoleGone_);
}

void Files::put(int unit, std::string_view text) {
  if (unit == keepFor_) kept_.clear();  // the unit has its own explanation from here on
  if (unit == CONSOLE) {
    if (keepFor_ >= 0) kept_.append(text);
    if (capture_) capture_->append(text);
    // Written through at once, so that a console redirected to a file shows the run's progress
    // as it happens.
    else if (!consoleGone_)
      consoleCheck(std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0,
                   consoleGone_);
    return;
  }
  if (auto h = held_.find(unit); h != held_.end()) {
    h->second.second.append(text);
    return;
  }
  auto it = out_.find(unit);
  if (it == out_.end()) {
    // Not open yet (a note of the configuration before its PRFILE line): kept for the file.
    early_[unit].append(text);
    return;
  }
  OutFile* f = it->second.get();
  if (!f->write(text)) writeFailed(f->name, f->err);
}

std::string Files::describe(int unit) const {
  if (auto it = in_.find(unit); it != in_.end()) return "file " + trimRight(it->second->name);
  if (auto it = out_.find(unit); it != out_.end()) return "file " + trimRight(it->second->name);
  return "unit " + std::to_string(userUnit(unit)) + " (not open)";
}

RdStat Files::readLine(int unit, std::string& line) {
  auto it = in_.find(unit);
  if (it == in_.end()) return RdStat::END;
  std::string_view v;
  if (!it->second->next(v)) {
    it->second->last = RdStat::END;
    return RdStat::END;
  }
  line.assign(v);
  it->second->last = RdStat::OK;
  return RdStat::OK;
}

RdStat Files::read(int unit, Targets targets) {
  auto it = in_.find(unit);
  if (it == in_.end()) return RdStat::END;
  textread::TargetSeq seq;
  seq.list = targets.begin();
  seq.n = static_cast<int>(targets.size());
  return readSeq(*it->second, seq);
}

RdStat Files::readList(int unit, float* p, int n) {
  auto it = in_.find(unit);
  if (it == in_.end()) return RdStat::END;
  textread::TargetSeq seq;
  seq.kind = Target::R4;
  seq.base = p;
  seq.n = n;
  return readSeq(*it->second, seq);
}

RdStat Files::readList(int unit, double* p, int n) {
  auto it = in_.find(unit);
  if (it == in_.end()) return RdStat::END;
  textread::TargetSeq seq;
  seq.kind = Target::R8;
  seq.base = p;
  seq.n = n;
  return readSeq(*it->second, seq);
}

void Files::readChecked(int unit, Targets targets, std::string_view what) {
  auto it = in_.find(unit);
  if (it == in_.end()) ioFail(unit, "read from a unit that is not open (" + std::string(what) + ")");
  InFile& f = *it->second;
  textread::TargetSeq seq;
  seq.list = targets.begin();
  seq.n = static_cast<int>(targets.size());
  textread::ReadInfo info;
  RdStat st = textread::freeRead(f, seq, &info);
  f.last = st;
  f.lastBad = info.bad;
  if (st == RdStat::OK) return;
  std::string w = what.empty() ? std::string() : " while reading " + std::string(what);
  if (st == RdStat::END) {
    throw IoFailure("I/O error in " + describe(unit) + ": end of file after line " +
                    std::to_string(f.lines) + w);
  }
  throw IoFailure("I/O error in " + describe(unit) + " at line " + std::to_string(f.lines) +
                  ": bad value " + quoteBad(info.bad) + w);
}

void Files::skipChecked(int unit, std::string_view what) { readChecked(unit, {}, what); }

int Files::lineNo(int unit) const {
  auto it = in_.find(unit);
  return it == in_.end() ? 0 : it->second->lines;
}

void Files::ioFail(int unit, const std::string& what) {
  std::string detail;
  if (auto it = in_.find(unit); it != in_.end()) {
    const InFile& f = *it->second;
    if (f.last == RdStat::BAD) detail = " (offending text " + quoteBad(f.lastBad) + ")";
    else if (f.last == RdStat::END) detail = " (end of file after line " + std::to_string(f.lines) + ")";
  }
  throw IoFailure("I/O error in " + describe(unit) + " at line " + std::to_string(lineNo(unit)) +
                  ": " + what + detail);
}

void Files::hold(int unit, const std::string& name) {
  // A unit held already is only renamed: what was written to it goes to the new file.
  if (auto it = held_.find(unit); it != held_.end()) {
    it->second.first = name;
    return;
  }
  close(unit);
  std::string text;
  if (auto e = early_.find(unit); e != early_.end()) {
    text = std::move(e->second);
    early_.erase(e);
  }
  held_[unit] = {name, std::move(text)};
}

bool Files::release(int unit) {
  auto it = held_.find(unit);
  if (it == held_.end()) return true;
  auto [name, text] = std::move(it->second);
  held_.erase(it);
  if (!openOut(unit, name)) return false;
  put(unit, text);
  return true;
}

void Files::drop(int unit) { held_.erase(unit); }

bool Files::writable(const std::string& name) const {
  if (discard_) return true;
  const std::string path = pathOf(name);
  if (path.empty()) return false;
  // Non-blocking: a FIFO without a reader says so at once instead of waiting for one.
  int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  if (errno != ENOENT) return false;
  if (reserveFor(path, fd) != 0) return false;
  ::close(fd);
  return true;
}

void Files::keepConsoleFor(int unit) {
  keepFor_ = unit;
  kept_.clear();
}

void Files::stopKeepingConsole() {
  keepFor_ = -1;
  std::string().swap(kept_);
}

void Files::writeKept(std::string_view extra) {
  const int unit = keepFor_;
  if (unit < 0) return;
  std::string text = std::move(kept_);
  if (!extra.empty()) text += listFormat({extra});
  stopKeepingConsole();
  if (!text.empty() && (out_.count(unit) || held_.count(unit))) put(unit, text);
}

std::string Files::openFailure(const std::string& name, int err) {
  std::string msg = "I/O error: cannot open file " + trimRight(name) + " for writing";
  if (err != 0) msg += std::string(": ") + std::strerror(err);
  return msg;
}

bool Files::sameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  const std::string pa = pathOf(a), pb = pathOf(b);
  if (pa.empty() || pb.empty()) return false;
  if (!std::filesystem::exists(pa, ec) || !std::filesystem::exists(pb, ec)) return false;
  return std::filesystem::equivalent(pa, pb, ec) && !ec;
}

void Files::openOutChecked(int unit, const std::string& name) {
  if (!openOut(unit, name)) throw IoFailure(openFailure(name, openErr_));
}

}  // namespace tv

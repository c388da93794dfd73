// Input files read in bounded pieces: a 64 KiB buffer refilled as lines are taken from it, so
// that the memory of a read never follows the size of the file.
#include "common/infile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/stops.h"
#include "common/textio.h"

namespace tv {

namespace {
constexpr std::size_t CHUNK = 1 << 16;
// Files up to this size are read whole at the open and closed at once, so that a run with
// thousands of station files holds neither thousands of descriptors nor of buffers.
constexpr off_t SMALLFILE = 1 << 20;
}

InFile::~InFile() {
  if (f_) std::fclose(f_);
}

namespace {
// Opens a regular file for reading; -1 with the reason when it is missing, cannot be opened or
// is anything but a regular file.
int openRegular(const std::string& path, struct stat& st, std::string& why) {
  if (path.empty()) {
    why = "no file name given";
    return -1;
  }
  // Non-blocking open: a FIFO without a writer would otherwise hang the open itself.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return -1;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "not a regular file";
    ::close(fd);
    return -1;
  }
  return fd;
}
}  // namespace

std::string InFile::openFailure(const std::string& path) {
  struct stat st {};
  std::string why;
  int fd = openRegular(path, st, why);
  if (fd >= 0) ::close(fd);
  return why;
}

bool InFile::openPath(const std::string& path) {
  struct stat st {};
  std::string why;
  int fd = openRegular(path, st, why);
  if (fd < 0) return false;
  int fl = ::fcntl(fd, F_GETFL);
  if (fl != -1) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  f_ = ::fdopen(fd, "rb");
  if (!f_) {
    ::close(fd);
    return false;
  }
  if (st.st_size <= SMALLFILE) {
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    const std::size_t got = std::fread(text.data(), 1, text.size(), f_);
    const bool bad = std::ferror(f_) != 0;
    std::fclose(f_);
    f_ = nullptr;
    if (bad) return false;
    text.resize(got);
    openText(text);
    return true;
  }
  buf_ = std::make_unique<char[]>(CHUNK);
  return true;
}

void InFile::openText(std::string_view text) {
  text_.assign(text);
  pos_ = 0;
  len_ = text_.size();
  eof_ = true;
}

// Refills the buffer from the file; false at the end of the file.
bool InFile::fill() {
  if (eof_ || !f_) return false;
  len_ = std::fread(buf_.get(), 1, CHUNK, f_);
  pos_ = 0;
  if (len_ < CHUNK) {
    if (std::ferror(f_)) {
      int err = errno ? errno : EIO;
      throw IoFailure("I/O error: cannot read file " + trimRight(name) + ": " + std::strerror(err));
    }
    eof_ = true;
  }
  return len_ > 0;
}

bool InFile::next(std::string_view& line) {
  if (pos_ >= len_ && !fill()) return false;
  line_.clear();
  for (;;) {
    const char* base = f_ ? buf_.get() : text_.data();
    const char* p = base + pos_;
    const std::size_t avail = len_ - pos_;
    const void* nl = std::memchr(p, '\n', avail);
    const std::size_t take = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - p) : avail;
    if (line_.size() + take > MAXINLINE)
      throw IoFailure("I/O error in file " + trimRight(name) + " at line " + std::to_string(lines + 1) +
                      ": line longer than " + std::to_string(MAXINLINE) + " characters");
    if (nl && line_.empty() && !f_) {
      // From memory: the line is handed out in place.
      pos_ += take + 1;
      line = std::string_view(p, take);
      break;
    }
    line_.append(p, take);
    pos_ += take + (nl ? 1 : 0);
    if (nl || !fill()) {
      line = line_;
      break;
    }
  }
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // A UTF-8 byte-order mark before the first line, as some editors save text, is no part of it.
  if (lines == 0 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
  ++lines;
  return true;
}

void InFile::rewind() {
  lines = 0;
  last = RdStat::OK;
  pos_ = 0;
  if (f_) {
    std::rewind(f_);
    len_ = 0;
    eof_ = false;
  } else {
    len_ = text_.size();
  }
}

}  // namespace tv

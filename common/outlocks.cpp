// The locks of the outputs and the claims of the file table: every output is locked before it
// is created or emptied, and the lock is held until the end of the run.
#include "common/outlocks.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "common/textio.h"

namespace tv {

int openLocked(const std::string& path, bool create) {
  // Non-blocking: a FIFO without a reader says so at once instead of waiting for one. An output
  // is never written through a link at its own name (ELOOP): it could be any file elsewhere.
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0), 0666);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(fd);
    errno = EWOULDBLOCK;
    return -1;
  }
  const int fl = ::fcntl(fd, F_GETFL);
  if (fl != -1) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  return fd;
}

bool isLink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::string followLinks(std::string path) {
  for (int hop = 0; hop < 40 && isLink(path); ++hop) {
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
    if (ec) break;
    path = target.is_absolute() ? target.string() : (std::filesystem::path(path).parent_path() / target).string();
  }
  return path;
}

namespace {

// The folder a missing output would be created in: that of the path, or of the target of a
// dangling symbolic link (followed as the open would follow it).
std::string creationFolder(const std::string& name) {
  const std::string path = followLinks(name);
  const std::string dir = std::filesystem::path(path).parent_path().string();
  return dir.empty() ? std::string(".") : dir;
}

}  // namespace

int reserveFor(const std::string& path, int& fd) {
  const std::string dir = creationFolder(path);
  fd = ::open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  if (::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    const int e = errno;
    ::close(fd);
    fd = -1;
    return e;
  }
  return 0;
}

int Files::claim(const std::string& name) {
  const std::string path = trimRight(name);
  if (discard_ || claims_.count(path)) return 0;
  if (path.empty()) return ENOENT;
  Claim c;
  c.fd = openLocked(path, false);
  if (c.fd >= 0) {
    c.locked = true;
  } else {
    if (errno != ENOENT) return errno;
    if (const int e = reserveFor(path, c.fd); e != 0) return e;
  }
  claims_[path] = c;
  return 0;
}

int Files::lockClaimed(const std::string& name) {
  auto it = claims_.find(trimRight(name));
  if (it == claims_.end() || it->second.locked) return 0;
  ::close(it->second.fd);  // the descriptor set aside is the one the file takes
  it->second.fd = openLocked(it->first, true);
  if (it->second.fd < 0) {
    const int e = errno;
    claims_.erase(it);
    return e;
  }
  it->second.locked = true;
  return 0;
}

int Files::takeClaim(const std::string& path) {
  auto it = claims_.find(path);
  if (it == claims_.end()) return -1;
  const Claim c = it->second;
  claims_.erase(it);
  if (c.locked) return c.fd;
  ::close(c.fd);
  return -1;
}

void Files::dropClaims() {
  for (auto& [path, c] : claims_) ::close(c.fd);
  claims_.clear();
}

}  // namespace tv

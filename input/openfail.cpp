// The cause line of an open failure of the configuration reader's files.
#include "input/openfail.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace tv {

// For example, key INIFILE, name a.dat and a cause "No such file" give the line "INIFILE" FILE
// a.dat: No such file.
void openFailNote(Model& m, std::string_view key, const std::string& name, const std::string& why) {
  std::string line = "\"";
  line.append(key);
  if (name.empty()) {
    line.append("\" GIVES NO FILE NAME");
    if (!why.empty()) line.append(": ").append(why);
  } else {
    line.append("\" FILE ").append(name).append(": ").append(why);
  }
  m.io.list(CONSOLE, {line});
}

// For example, a value of dir/f.dat read unquoted gives the name dir, which holds no slash, so the
// cause is returned.
std::string slashCause(std::string_view value, const std::string& name) {
  if (value.find('/') == std::string_view::npos || name.find('/') != std::string::npos) return "";
  return "a file name holding / must be in quotes";
}

// O_NONBLOCK keeps the probe from waiting on a FIFO that has no reader. When the open succeeds,
// the cause stays generic.
std::string writeFailure(const std::string& name) {
  int fd = ::open(name.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return "cannot be written";
  }
  // Only a missing file (ENOENT) leads on to checking its folder.
  if (errno != ENOENT) return std::strerror(errno);
  std::filesystem::path dir = std::filesystem::path(name).parent_path();
  if (dir.empty()) dir = ".";
  // Creating an entry needs write and search permission on the folder; AT_EACCESS checks them with
  // the effective IDs.
  if (::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return "cannot be written";
  return std::string(std::strerror(errno)) + " (folder " + dir.string() + ")";
}

}  // namespace tv

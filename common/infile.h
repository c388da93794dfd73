// An input file of the file table: read line by line, from a regular file through a bounded
// buffer (a small file is read whole at the open) or from a text held in memory, with the
// lines consumed and the status of the last read.
#pragma once
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "common/text_reader.h"

namespace tv {

// Longest line an input file may hold. Inputs are records of numbers, at most a few thousand to
// a line; anything longer is not an input of this program, and reading it whole would let the
// memory follow a runaway file.
constexpr std::size_t MAXINLINE = 1 << 22;

class InFile : public textread::LineSource {
 public:
  ~InFile() override;
  // Opens a regular file for reading; false when it is missing, cannot be opened or is not a
  // regular file (a FIFO, a device or a directory would block or never end). Nothing is created.
  bool openPath(const std::string& path);
  // Why openPath fails on that path: the system's reason, "not a regular file", or "" when it
  // would open. Used for the line that names the cause before an open failure stops the run.
  static std::string openFailure(const std::string& path);
  // Reads from a copy of a text held in memory instead of a file.
  void openText(std::string_view text);

  // The next line without its line end (a CR before it dropped, and a UTF-8 byte-order mark
  // at the start of the first line). A line longer than MAXINLINE or a failed read throws
  // IoFailure.
  bool next(std::string_view& line) override;
  void rewind();

  std::string name;
  int lines = 0;
  RdStat last = RdStat::OK;  // status of the last read, and its offending text
  std::string lastBad;

 private:
  bool fill();
  std::FILE* f_ = nullptr;
  std::string text_;          // the whole text when read from memory
  std::unique_ptr<char[]> buf_;
  std::size_t pos_ = 0, len_ = 0;  // unread part of buf_ (or of text_)
  bool eof_ = false;
  std::string line_;          // the line handed out last
};

}  // namespace tv

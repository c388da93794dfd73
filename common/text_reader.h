// The free-format reader shared by the file table and the text reads: a source of lines and
// a read that fills a run of targets from it, spanning lines as needed.
#pragma once
#include <string>
#include <string_view>

#include "common/textio.h"

namespace tv::textread {

// Hands out lines one at a time (without their line end, a CR before the LF dropped).
struct LineSource {
  virtual ~LineSource() = default;
  virtual bool next(std::string_view& line) = 0;
};

// The targets of one read: a list of Target, or n consecutive values of one kind.
struct TargetSeq {
  const Target* list = nullptr;
  Target::Kind kind = Target::R4;
  void* base = nullptr;
  int n = 0;
};

// What a read met, for the messages of the checked forms.
struct ReadInfo {
  std::string bad;  // the offending text of a bad value
  int filled = 0;   // targets given a value (or passed over as null) before the read ended
  // The first target was given no value: a null value (a comma, r*), a slash or a quoted
  // value still open at the end of the data stood in its place.
  bool firstNull = false;
};

// One free-format read; a read with no targets skips one line.
RdStat freeRead(LineSource& src, const TargetSeq& t, ReadInfo* info);

// Splits the next line off data[pos..]: false at the end of the data.
bool nextLineOf(std::string_view data, std::size_t& pos, std::string_view& line);

}  // namespace tv::textread

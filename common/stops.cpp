// ERRSTOP and the plain stop.
#include "common/stops.h"

#include "common/textio.h"
#include "common/units.h"

namespace tv {

void ERRSTOP(Files& io, std::string_view msg) {
  // A message may quote a configuration line as it was read: its control bytes are shown
  // escaped, so that the console line stays one line of text.
  std::string line = "ERROR: ";
  line += escapeText(msg).substr(0, 73);
  line.resize(80, ' ');
  io.fmt(CONSOLE, "(A)", {line});
  throw RunStop("the error above");
}

IoFailure::IoFailure(const std::string& msg) : std::runtime_error(escapeText(msg)) {}

void STOPRUN(std::string_view why) { throw RunStop(std::string(why)); }

}  // namespace tv

// The ways a run ends early. ERRSTOP, the plain stops and the error stop at a test point end
// with exit status 1 after their console text; a failure of the text layer itself (an
// unreadable value or an unexpected end of file in a read whose status nobody checks, an output
// file that cannot be opened) ends with status 2. Each is an exception that main catches, so
// that every file is flushed and closed and tests can call code that stops.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace tv {

class Files;

// Thrown by ERRSTOP, by the plain stops and by the error stop after its end-of-run output; the
// console text has been written already. The text says why the run stopped, for the console's
// closing line "Model run stopped: ...".
struct RunStop : std::runtime_error {
  explicit RunStop(const std::string& why) : std::runtime_error(why) {}
};

// Thrown by the text layer when a read it was not asked to report fails, or a write fails.
// The message is one line: control bytes quoted from a file are shown escaped (\xNN).
struct IoFailure : std::runtime_error {
  explicit IoFailure(const std::string& msg);
};

// Fatal stop: writes "ERROR: " and the first 73 characters of msg (control bytes escaped as
// \xNN), blank-padded to 80 columns, to the console with no leading blank, then ends the run
// with exit status 1.
[[noreturn]] void ERRSTOP(Files& io, std::string_view msg);

// Plain stop (after its caller's own message), exit status 1; why says what stopped the run.
[[noreturn]] void STOPRUN(std::string_view why = "stop");

}  // namespace tv

// Small text routines of the configuration reader: left-justify and ASCII case folding of the
// first len characters of a text, in place.
#pragma once
#include <string>

namespace tv {

// Moves the leading blanks of str(1..len) to its end (len at most 256; nothing when len <= 0).
void LJUST(std::string& str, int len);
// A..Z to a..z over str(1..len); every other byte unchanged.
void LOWCASE(std::string& str, int len);
// a..z to A..Z over str(1..len); every other byte unchanged.
void UPCASE(std::string& str, int len);

}  // namespace tv

// Left-justify and ASCII case folding of the first len characters of a text, in place.
#include "input/textcase.h"

#include <algorithm>

namespace tv {

void LJUST(std::string& str, int len) {
  int n = std::min({len, static_cast<int>(str.size()), 256});
  if (n <= 0) return;
  int lead = 0;
  while (lead < n && str[lead] == ' ') ++lead;
  if (lead == 0 || lead == n) return;  // nothing to move, or all blanks
  std::string work = str.substr(lead, n - lead) + std::string(lead, ' ');
  str.replace(0, n, work);
}

void LOWCASE(std::string& str, int len) {
  int n = std::min(len, static_cast<int>(str.size()));
  for (int i = 0; i < n; ++i)
    if (str[i] >= 'A' && str[i] <= 'Z') str[i] = static_cast<char>(str[i] - 'A' + 'a');
}

void UPCASE(std::string& str, int len) {
  int n = std::min(len, static_cast<int>(str.size()));
  for (int i = 0; i < n; ++i)
    if (str[i] >= 'a' && str[i] <= 'z') str[i] = static_cast<char>(str[i] - 'a' + 'A');
}

}  // namespace tv

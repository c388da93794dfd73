// The console line that comes before the ERROR line of a file that cannot be opened: the
// keyword that names the file, the file and the cause.
#pragma once
#include <string>
#include <string_view>

#include "common/model.h"

namespace tv {

// Writes "<KEY>" FILE <name>: <why>, or "<KEY>" GIVES NO FILE NAME (": <why>" when a cause is
// given) for a blank name.
void openFailNote(Model& m, std::string_view key, const std::string& name, const std::string& why);

// The cause of a name cut at a slash: a WAVEID, WLFILE or TIDEFILE line reads its file name as
// a free-format text item, which ends at the first slash unless quoted. Empty when the value
// holds no slash or the name read keeps one.
std::string slashCause(std::string_view value, const std::string& name);

// Why a print-out file cannot be written: the system's reason for the file, or for its folder
// when the file does not exist yet.
std::string writeFailure(const std::string& name);

}  // namespace tv

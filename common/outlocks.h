// Locks of the output files: an output is opened on a descriptor that holds its exclusive
// advisory lock (flock) from before it is emptied to the end of the run.
#pragma once
#include <string>

namespace tv {

// Opens a file for writing without emptying it (created when `create`) and takes its exclusive
// lock without waiting; -1 with errno set, EWOULDBLOCK when another program holds the lock,
// ELOOP when the name is a symbolic link (never followed). A
// file system that keeps no locks leaves the file unlocked.
int openLocked(const std::string& path, bool create);

// True when the name itself is a symbolic link (dangling or not).
bool isLink(const std::string& path);

// The name the links at a path's own name lead to, followed as an open would follow them
// (whether or not the last target exists); the path itself when it is no link.
std::string followLinks(std::string path);

// A descriptor set aside for a missing output, on the folder it would be created in (that of
// the path, or of the target of a dangling symbolic link): 0, or the errno of a folder that is
// missing or takes no new files, or of a descriptor limit reached.
int reserveFor(const std::string& path, int& fd);

}  // namespace tv

#pragma once
// Rewriting a file in place, for a file that cannot be replaced by another
// (it has other hard links, an owner or attributes a new file cannot take,
// a mount on its name), from a complete copy of its new content.
//
// The copy first becomes the file's journal, "NAME.unfinished-rewrite-INODE"
// beside it, and is removed once the file holds all of it. A kill part way
// through leaves the file part new, part old, with the journal beside it to
// say so; the next run that reads or writes the file completes the rewrite
// from the journal and says so.
#include <string>

namespace design {

// Copies the file complete over target, a regular file, and removes it;
// path is target as given, for messages. Space is reserved first, so that a
// full disk stops before the first byte changes; a failure after that
// throws Exception naming the journal, which the next run completes.
// Termination signals must be held back meanwhile.
void RewriteInPlace(const std::string& path, const std::string& target, const std::string& complete);

// Completes a rewrite of target that an interrupted run left, and says so on
// standard error; waits for one that a running process is making. Throws
// Exception naming target and the journal when it cannot.
void CompleteInterruptedRewrite(const std::string& target);

}  // namespace design

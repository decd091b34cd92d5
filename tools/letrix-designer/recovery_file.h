#pragma once
// The designer's unsaved changes when its session ends under it (the
// display gone, SIGTERM, SIGHUP): kept beside the document, in its form,
// as NAME.recovered, and said when that document is next opened. The
// document itself is left as it was saved.
#include <string>

#include <QString>

namespace designer {

class DesignSession;

std::string RecoveryPath(const std::string& documentPath);
// Writes a modified document with a file to its recovery file; false when
// there is nothing to keep or it cannot be written (said on stderr).
bool KeepForRecovery(DesignSession& session) noexcept;
// From now on the end of the session keeps the changes and ends the
// designer with exit code 0.
void KeepChangesAtSessionEnd(DesignSession& session);
// What to tell of changes kept for path by an earlier session; empty when
// there are none.
QString RecoveryNotice(const std::string& documentPath);

}  // namespace designer

/*
 * Saves unsaved changes beside the document when the session or display ends, and finds them again
 * later. Both directions build the file name with RecoveryPath, so they agree on it.
 */
#include "recovery_file.h"

#include <filesystem>
#include <iostream>

#include <QCoreApplication>
#include <QFile>

#include "design_session.h"
#include <letrix/window/display_loss.h>
#include <letrix/window/session_end.h>

namespace designer {

std::string RecoveryPath(const std::string& documentPath) { return documentPath + ".recovered"; }

// The session's own saving writes it, safely; the session ends right after,
// so the path it now has is of no account.
bool KeepForRecovery(DesignSession& session) noexcept {
  // A document never saved has no path to derive a recovery name from, so it is not kept.
  if (!session.HasDocument() || !session.IsModified() || session.Path().empty()) return false;
  const std::string path = RecoveryPath(session.Path());
  try {
    session.SaveAs(path, session.Encoding());
    std::cerr << "letrix-designer: unsaved changes kept in " << path << "\n";
    return true;
  } catch (const std::exception& e) {
    // The function is noexcept, so an exception that got out would end the program on the spot.
    std::cerr << "letrix-designer: unsaved changes lost: " << e.what() << "\n";
    return false;
  }
}

void KeepChangesAtSessionEnd(DesignSession& session) {
  // Both callbacks hold the session by reference, so it must live as long as they can be called.
  WatchSessionEnd([&session] {
    KeepForRecovery(session);
    QCoreApplication::quit();
  });
  WatchDisplayLoss([&session] { KeepForRecovery(session); });
}

QString RecoveryNotice(const std::string& documentPath) {
  const std::string path = RecoveryPath(documentPath);
  std::error_code ignored;
  // The error_code overload does not throw; a path that cannot be examined counts as no recovery
  // file.
  if (!std::filesystem::is_regular_file(path, ignored)) return {};
  return "Changes to this file that were not saved when the designer last ended are kept in " +
         QFile::decodeName(path.c_str()) + "; open that file to take them up.";
}

}  // namespace designer

// Unsaved changes when the session ends under the designer: kept beside
// the document, which stays as it was saved, and told of at the next
// opening; nothing is written for a document without changes.
#include <filesystem>

#include "designer_fixture.h"
#include <letrix/designing/file_io.h>
#include "files/recovery_file.h"

namespace {
class RecoveryTest : public DesignerTest {};
}  // namespace

TEST_F(RecoveryTest, UnsavedChangesAreKeptBesideTheDocumentAndToldOfNextTime) {
  const std::string saved = design::ReadFile(FFile);
  const std::string recovery = designer::RecoveryPath(FFile);
  EXPECT_FALSE(designer::KeepForRecovery(Session()));
  EXPECT_FALSE(std::filesystem::exists(recovery));
  EXPECT_TRUE(designer::RecoveryNotice(FFile).isEmpty());

  SelectLetrix6();
  Type("Titre", "Aide");
  ASSERT_TRUE(Session().IsModified());
  EXPECT_TRUE(designer::KeepForRecovery(Session()));
  EXPECT_EQ(design::ReadFile(FFile), saved);
  EXPECT_NE(design::ReadFile(recovery).find("Titre = 'Aide'"), std::string::npos);
  EXPECT_TRUE(designer::RecoveryNotice(FFile).contains(QString::fromStdString(recovery)));
}

// Saving where another program may have written: a change to the open file
// on disk is said at once and asked about before it is written over; and
// Save as writes the form its name says.
#include <fstream>

#include <QTest>

#include <letrix/designing/design_host.h>
#include "designer_fixture.h"
#include <letrix/designing/file_io.h>

namespace {
using Outside = designer::DesignerWindow::OutsideChange;

// Changes the first occurrence only. The text looked for has to be there: otherwise find gives
// npos and replace throws std::out_of_range.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

class SavingTest : public DesignerTest {};
}  // namespace

TEST_F(SavingTest, AChangeOnDiskIsSaidAtOnceAndAskedAboutBeforeSaving) {
  // Made once from the untouched file, so both writers put the same bytes on disk.
  const std::string outside = Replaced(design::ReadFile(FFile), "Titre = '[+] Help'", "Titre = 'Dehors'");
  // Written in place, as an editor may, or renamed over the file, as the tool does.
  const struct {
    const char* how;
    std::function<void(const std::string&, const std::string&)> write;
  } writers[] = {
      {"in place", [](const std::string& path, const std::string& bytes) { std::ofstream(path) << bytes; }},
      {"renamed over", [](const std::string& path, const std::string& bytes) { design::WriteFileSafely(path, bytes); }},
  };
  for (const auto& writer : writers) {
    SCOPED_TRACE(writer.how);
    ASSERT_TRUE(Window().OpenFile(QString::fromStdString(FFile)));
    // Kept to restore the file at the end of the pass.
    const std::string opened = design::ReadFile(FFile);
    writer.write(FFile, outside);
    // The news of the change comes through the event loop, so the check is repeated while events
    // are handled, for up to 5 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(Status().contains("was changed on disk by another program"), 5000);

    SelectLetrix6();
    Type("DecalHor", "5");
    int asked = 0;
    // Captured by reference: setting it later changes what the prompt already installed will
    // answer.
    Outside answer = Outside::Cancel;
    Window().SetOutsideChangePrompt([&](const QString& question) {
      ++asked;
      EXPECT_TRUE(question.startsWith("Form1.txt was changed on disk")) << question.toStdString();
      return answer;
    });
    // Cancel makes the save report failure, and the other program's bytes stay on disk.
    EXPECT_FALSE(Window().SaveFile());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(design::ReadFile(FFile), outside) << "nothing written over the other program's change";

    answer = Outside::SaveAnyway;
    EXPECT_TRUE(Window().SaveFile());
    EXPECT_EQ(asked, 2);
    EXPECT_NE(design::ReadFile(FFile).find("DecalHor = 5"), std::string::npos);
    // The designer's own save is no outside change.
    QTest::qWait(200);
    EXPECT_TRUE(Status().endsWith("saved")) << Status().toStdString();
    // After saving anyway, the designer's own bytes are the known state of the file, so this save
    // asks nothing and the count stays at 2.
    EXPECT_TRUE(Window().SaveFile());
    EXPECT_EQ(asked, 2);
    // Puts the first content back for the next writer. Otherwise the file would be opened with
    // DecalHor at 5 already, and typing 5 would change nothing.
    design::WriteFileSafely(FFile, opened);
  }
}

TEST_F(SavingTest, ReloadingReadsWhatTheOtherProgramWrote) {
  // The outside change touches Titre and the edit below DecalHor, so the checks can tell whose
  // value survived.
  design::WriteFileSafely(FFile, Replaced(design::ReadFile(FFile), "Titre = '[+] Help'", "Titre = 'Dehors'"));
  SelectLetrix6();
  Type("DecalHor", "5");
  Window().SetOutsideChangePrompt([](const QString&) { return Outside::Reload; });
  // False, as a reload writes nothing: the typed 5 is dropped, DecalHor is 2 again, and the
  // document counts as unmodified.
  EXPECT_FALSE(Window().SaveFile());
  EXPECT_EQ(Letrix("Letrix6").Titre(), "Dehors");
  EXPECT_EQ(Letrix("Letrix6").DecalHor(), 2);
  EXPECT_FALSE(Session().IsModified());
}

TEST_F(SavingTest, TheSameBytesWrittenAgainAreNoChange) {
  // The file is written anew with equal content, so a state judged by the time of writing alone
  // would wrongly report a change.
  design::WriteFileSafely(FFile, design::ReadFile(FFile));
  EXPECT_EQ(Session().OnDisk(), designer::DiskState::Same);
  ::unlink(FFile.c_str());
  EXPECT_EQ(Session().OnDisk(), designer::DiskState::Gone);
  SelectLetrix6();
  Type("DecalHor", "5");
  Window().SetOutsideChangePrompt([](const QString&) {
    ADD_FAILURE() << "a removed file is written anew without asking";
    return Outside::Cancel;
  });
  EXPECT_TRUE(Window().SaveFile());
}

TEST_F(SavingTest, SaveAsWritesTheFormTheNameSays) {
  using design::Encoding;
  // Each row goes from the name typed, the filter chosen and the answer to the name and form
  // written. "day_A.txt" under the binary filter contradicts it, so a question comes: Yes follows
  // the name and writes text, while No, as for "filtered.txt", keeps the filter's binary form. A
  // name without a suffix gets the filter's, "noext" becoming "noext.bin", with no question.
  const struct {
    const char* typed;
    Encoding filter;
    QMessageBox::StandardButton answer;  // to the question about a contradicting name
    const char* written;
    Encoding form;
    bool asked;
  } cases[] = {
      {"day_A.txt", Encoding::Binary, QMessageBox::Yes, "day_A.txt", Encoding::Text, true},
      {"copy.bin", Encoding::Text, QMessageBox::Yes, "copy.bin", Encoding::Binary, true},
      {"filtered.txt", Encoding::Binary, QMessageBox::No, "filtered.txt", Encoding::Binary, true},
      {"noext", Encoding::Binary, QMessageBox::Yes, "noext.bin", Encoding::Binary, false},
      {"plain", Encoding::Text, QMessageBox::Yes, "plain.txt", Encoding::Text, false},
      {"UPPER.TXT", Encoding::Text, QMessageBox::Yes, "UPPER.TXT", Encoding::Text, false},
      {"other.dfm", Encoding::Binary, QMessageBox::Yes, "other.dfm", Encoding::Binary, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Stands in for the file dialog: it returns the path and hands back the chosen filter through
    // the reference.
    Window().SetSaveAsDialog([&](const QString&, QString& filter) {
      filter = c.filter == Encoding::Text ? "Text description (*.txt)" : "Binary description (*.bin)";
      return QString::fromStdString(Path(c.typed));
    });
    bool asked = false;
    Window().SetFormPrompt([&](const QString&) {
      asked = true;
      return c.answer;
    });
    ASSERT_TRUE(Window().SaveFileAs());
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(Session().Path(), Path(c.written));
    // Judged from the bytes written, as the name alone proves nothing about "filtered.txt".
    EXPECT_EQ(design::DetectEncoding(design::ReadFile(Path(c.written))), c.form);
  }

  // A suffix added names another file, which the dialog did not ask about.
  Window().SetSaveAsDialog([&](const QString&, QString& filter) {
    filter = "Binary description (*.bin)";
    return QString::fromStdString(Path("noext"));
  });
  // Written by the "noext" case above, so the name completed with its suffix now meets an existing
  // file.
  const std::string before = design::ReadFile(Path("noext.bin"));
  // The same prompt serves for the question about replacing; Cancel has to leave the existing file
  // as it was.
  Window().SetFormPrompt([](const QString& question) {
    EXPECT_EQ(question, "noext.bin already exists. Replace it?");
    return QMessageBox::Cancel;
  });
  EXPECT_FALSE(Window().SaveFileAs());
  EXPECT_EQ(design::ReadFile(Path("noext.bin")), before);
}

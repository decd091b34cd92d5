// The designer opens and saves through the tool's reader and writer: what
// is not a file within the bound is refused without freezing, and a save
// keeps what was set on the file.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <letrix/designing/design_host.h>
#include "designer_fixture.h"
#include <letrix/designing/file_io.h>
#include <letrix/streaming/codecs.h>

namespace {
class FileSafetyTest : public DesignerTest {};
}  // namespace

// Opening a FIFO that has no writer blocks, and /dev/zero never ends, so simply reading either
// would hang the designer.
TEST_F(FileSafetyTest, WhatIsNotAFileWithinTheBoundIsRefusedAndTheOpenOneStays) {
  const std::string fifo = Path("fifo.txt"), huge = Path("huge.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::ofstream(huge).close();
  // Sets the size without writing any data: one byte over the bound of 2147483647, hence the
  // 2147483648 in the message.
  ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(design::kMaxDescriptionBytes + 1)), 0);
  const std::pair<std::string, std::string> cases[] = {
      {"/dev/zero", "/dev/zero: is a character device"},
      {fifo, fifo + ": is a FIFO"},
      {Path(""), "is a folder"},
      {huge, huge + ": 2147483648 bytes, more than the 2147483647 bytes read at most"},
  };
  for (const auto& [path, message] : cases) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(Window().OpenFile(QString::fromStdString(path)));
    EXPECT_TRUE(Status().contains(QString::fromStdString(message))) << Status().toStdString();
    EXPECT_EQ(Session().Path(), FFile);
  }
}

TEST_F(FileSafetyTest, ASaveKeepsTheFilesModeAndLinksAndSaysTheFilesName) {
  const std::string target = Path("Form1.txt"), link = Path("link.txt");
  // SetUp opened Form1.txt, so target is FFile itself and is written back with its own contents.
  design::WriteFileSafely(target, design::ReadFile(FFile));
  ::chmod(target.c_str(), 0600);
  std::filesystem::create_symlink(target, link);
  ASSERT_TRUE(Window().OpenFile(QString::fromStdString(link)));
  SelectLetrix6();
  Type("Titre", "Aide");
  ASSERT_TRUE(Window().SaveFile());
  struct stat st {};
  // lstat looks at the link itself and stat at the file behind it. A save that put a regular file
  // in the link's place would fail the first check.
  ASSERT_EQ(::lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  // The mask drops the file type and leaves the permission bits.
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_NE(design::ReadFile(target).find("Titre = 'Aide'"), std::string::npos);

  ::chmod(target.c_str(), 0444);
  Type("Titre", "Aide 2");
  EXPECT_FALSE(Window().SaveFile());
  // The message names the link, the path the document was opened by, and not its target.
  EXPECT_TRUE(Status().contains(QString::fromStdString(link + ": is read-only (mode 0444)"))) << Status().toStdString();
  EXPECT_TRUE(Session().IsModified());
}

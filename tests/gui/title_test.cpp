// The application's title, derived from the program file's name.
#include <gtest/gtest.h>

#include <letrix/window/application.h>

namespace {

TEST(Title, IsTheFileNameCutAtItsFirstStopWithAllButTheFirstLetterLowered) {
  struct Case {
    const char* path;
    AnsiString title;
  };
  // The directory goes first, so the stop in "./" does not count and "a.b.c" gives "a". The
  // literals are split because C is a hex digit and would join the escape before it.
  for (const Case& c : {Case{"/usr/local/bin/letrix-demo", "letrix-demo"}, Case{"PROGRAM.EXE", "Program"},
                        Case{"/opt/Letrix-Demo", "Letrix-demo"}, Case{"./a.b.c", "a"},
                        Case{"/x/\xC3\x89"
                             "COLE.exe",
                             "\xC9"
                             "cole"},
                        Case{"/x/.hidden", ""}})
    EXPECT_EQ(TitleFromFileName(c.path), c.title) << c.path;
}

// Holds only while the test program's file bears this name.
TEST(Title, TheApplicationTakesItFromThisProgram) { EXPECT_EQ(Application.Title(), "letrix_gui_tests"); }

}  // namespace

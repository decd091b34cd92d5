// A replaced output keeps its ACL and extended attributes, so that no one
// loses or gains access and nothing stored beside the bytes is lost.
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "tool_process.h"

namespace {

// An access ACL in the kernel's form: its owner, group and other entries,
// one named user, and the mask. The group's entry (r--) is narrower than the
// mask (rw-), which the mode's group bits show.
std::string AccessAcl() {
  struct Entry {
    uint16_t tag, perm;
    uint32_t id;
  };
  constexpr uint32_t kNoId = 0xFFFFFFFF;
  const Entry entries[] = {{0x01, 6, kNoId}, {0x02, 6, 4242}, {0x04, 4, kNoId}, {0x10, 6, kNoId}, {0x20, 4, kNoId}};
  const uint32_t version = 2;
  std::string bytes(reinterpret_cast<const char*>(&version), sizeof version);
  bytes.append(reinterpret_cast<const char*>(entries), sizeof entries);
  return bytes;
}

std::string Attribute(const std::string& path, const std::string& name) {
  char value[4096];
  const ssize_t n = ::getxattr(path.c_str(), name.c_str(), value, sizeof value);
  return n < 0 ? "(none: " + std::string(std::strerror(errno)) + ")" : std::string(value, static_cast<size_t>(n));
}

struct AttributeCase {
  const char* name;
  std::string attribute;
  std::string value;
  bool hardLinked;  // rewritten in place rather than replaced
};

class ToolAttributes : public ToolFolderTest {};

TEST_F(ToolAttributes, ACLsAndExtendedAttributesOfTheOutputAreKept) {
  const AttributeCase cases[] = {
      {"a user attribute", "user.origin", "hand-made \x01 bytes", false},
      {"an access ACL narrower than its mask", "system.posix_acl_access", AccessAcl(), false},
      {"an ACL on a file with other links", "system.posix_acl_access", AccessAcl(), true},
  };
  for (const AttributeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = Path("out.txt");
    std::filesystem::remove(out);
    std::filesystem::remove(Path("link.txt"));
    Write("out.txt", "previous");
    ::chmod(out.c_str(), 0640);
    if (::setxattr(out.c_str(), c.attribute.c_str(), c.value.data(), c.value.size(), 0) != 0)
      GTEST_SKIP() << "the file system of " << FDir << " takes no " << c.attribute << ": " << std::strerror(errno);
    if (c.hardLinked) {
      ASSERT_EQ(::link(out.c_str(), Path("link.txt").c_str()), 0);
    }
    const struct stat before = Stat(out);

    const ToolRun run = RunTool({"convert", kForm1Bin, "-o", out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Read("out.txt").rfind("object Form1", 0), 0u);
    EXPECT_EQ(Attribute(out, c.attribute), c.value);
    EXPECT_EQ(Stat(out).st_mode, before.st_mode) << "the group's bits are the mask's, neither wider nor narrower";
  }
}

// A file mounted on its own name (a single-file bind mount) cannot be
// renamed over: it is rewritten in place from the complete new content.
TEST_F(ToolAttributes, AFileBoundOnItsOwnNameIsRewrittenInPlace) {
  if (!IsRoot()) GTEST_SKIP() << "a bind mount needs root";
  if (::system("unshare -m --propagation private true 2>/dev/null") != 0)
    GTEST_SKIP() << "unshare -m cannot make a mount namespace here";
  Write("source.txt", "previous");
  Write("target.txt", "");
  // The mount lives in a namespace of the run's own, and ends with it.
  const ToolRun run = RunTool({"-m", "--propagation", "private", "sh", "-c",
                               "mount --bind \"$0\" \"$1\" && exec \"$2\" convert \"$3\" -o \"$1\"", Path("source.txt"),
                               Path("target.txt"), ToolPath(), kForm1Bin},
                              {.program = "/usr/bin/unshare"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Read("source.txt").rfind("object Form1", 0), 0u) << "written through the mount";
  EXPECT_EQ(Read("target.txt"), "");
  EXPECT_EQ(Contents(FDir.string()).size(), 2u) << "no unfinished file or journal";
}

}  // namespace

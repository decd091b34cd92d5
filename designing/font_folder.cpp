/*
 * Walks a font folder before its fonts reach the text engine and throws at an entry that cannot be
 * taken. UseFontDirectory makes the path absolute, runs that walk, checks the size and kind of
 * fonts.conf, and adds the folder as its last step, so a refusal leaves the engine as it was.
 */
#include <letrix/designing/font_folder.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include <letrix/core/exceptions.h>
#include <letrix/core/quoted_name.h>
#include <letrix/designing/file_io.h>
#include <letrix/graphics/text_engine.h>

namespace design {
namespace {

namespace fs = std::filesystem;

const char* KindOf(fs::file_type type) {
  switch (type) {
    case fs::file_type::fifo: return "a FIFO";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::character: return "a character device";
    case fs::file_type::block: return "a block device";
    default: return "not a regular file";
  }
}

using FolderId = std::pair<dev_t, ino_t>;

// stat follows links, so a link and the folder it points to give the same device and inode pair.
FolderId IdOf(const fs::path& folder) {
  struct stat st {};
  return ::stat(folder.c_str(), &st) == 0 ? FolderId{st.st_dev, st.st_ino} : FolderId{};
}

}  // namespace

void CheckFontFolder(const std::string& dir) {
  std::vector<FolderId> path = {IdOf(dir)};  // the folders the entry is in, outermost first
  std::error_code error;
  fs::recursive_directory_iterator it(dir, fs::directory_options::follow_directory_symlink, error);
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    std::error_code unreadable;  // a link to nowhere, say
    const fs::file_type type = it->status(unreadable).type();
    // An entry directly in dir has depth 0, so depth + 1 ids are the root and each folder above
    // the entry. Inside a/b the path holds three ids; at the next entry beside a it is cut back to
    // one.
    path.resize(static_cast<size_t>(it.depth()) + 1);
    if (type == fs::file_type::directory) {
      const FolderId id = IdOf(it->path());
      // Only enclosing folders count: two links side by side to one folder both pass, while a link
      // to a parent is caught here, before the increment would descend into it.
      if (std::find(path.begin(), path.end(), id) != path.end())
        throw Exception(QuotedName(it->path().string()) + ": leads back to a folder it is in, which fontconfig " +
                        "would walk without end: the font folder " + QuotedName(dir) + " is not used");
      path.push_back(id);
    }
    if (type == fs::file_type::regular || type == fs::file_type::directory || unreadable) continue;
    throw Exception(QuotedName(it->path().string()) + ": is " + KindOf(type) + ", not a font file: the font folder " +
                    QuotedName(dir) + " is not used");
  }
}

void UseFontDirectory(const std::optional<std::string>& dir) {
  if (!dir) return;
  // fontconfig reads relative file names against its own folder, not ours.
  const std::string absolute = std::filesystem::absolute(*dir).string();
  CheckFontFolder(absolute);
  // fontconfig would wait on a FIFO, read /dev/zero for ever, and take
  // minutes over a configuration of megabytes.
  const std::string conf = absolute + "/fonts.conf";
  std::error_code none;
  if (std::filesystem::exists(conf, none)) CheckReadableFile(conf, kMaxFontConfigBytes);
  text::AddFontDirectory(absolute);
}

}  // namespace design

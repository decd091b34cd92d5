// extract: every stored picture as DIR/NAME.bmp and DIR/NAME.png, all of
// them or, on any failure, none, with DIR as it was.
#include <sys/stat.h>

#include <filesystem>
#include <list>
#include <map>

#include <letrix/core/exceptions.h>
#include <letrix/core/quoted_name.h>
#include "created_folders.h"
#include <letrix/designing/file_io.h>
#include <letrix/designing/file_target.h>
#include "picture_output.h"
#include <letrix/designing/termination_cleanup.h>
#include "verbs.h"

namespace design {
namespace {

// Two outputs are the same file when their targets are, links and hard
// links followed.
std::string Identity(const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
  std::error_code none;
  return std::filesystem::weakly_canonical(target, none).string();
}

class Outputs {
 public:
  void Add(const std::string& path, std::string bytes) {
    const PendingFile& file = FFiles.emplace_back(path, std::move(bytes));
    const auto [earlier, added] = FWritten.emplace(Identity(file.Target()), path);
    if (!added)
      throw Exception(QuotedName(path) + ": is the same file as " + QuotedName(earlier->second) +
                      ", written by this run: one picture would overwrite another");
  }

  // Writes that may wait or fail first (devices, FIFOs, rewrites in place),
  // then the renames, which cannot be cut by a termination signal.
  void CommitAll() {
    Commit(PendingFile::Kind::Direct);
    const TerminationHeld held;
    Commit(PendingFile::Kind::InPlace);
    Commit(PendingFile::Kind::Replace);
  }

 private:
  void Commit(PendingFile::Kind kind) {
    for (PendingFile& file : FFiles)
      if (file.HowCommitted() == kind) file.Commit();
  }

  std::list<PendingFile> FFiles;
  std::map<std::string, std::string> FWritten;  // identity -> output path
};

}  // namespace

int Extract(const CommandLine& cmd, Streams io) {
  const std::string& dir = Output(cmd);
  if (IsStandardOutput(dir))
    throw UsageError{"extract writes files into a folder, not to standard output: -o " + QuotedName(dir)};
  const Document doc = OpenInput(cmd);
  CreatedFolders folders(dir);
  Outputs outputs;
  std::vector<std::string> notes;
  int place = 0;
  for (const TComponent* c : AllComponents(*doc.root)) {
    ++place;
    // Picture components and plain images alike, wherever they nest.
    const auto* image = dynamic_cast<const TImage*>(c);
    if (image == nullptr || image->Picture()->Empty()) continue;
    // A component name is an identifier, so one with a hyphen is no one's.
    std::string name = c->Name();
    if (name.empty()) {
      name = "unnamed-" + std::to_string(place);
      notes.push_back("the picture component at place " + std::to_string(place) + " has no name: written as " +
                      QuotedName(dir + "/" + name) + ".bmp and .png");
    }
    const TBitmap& bitmap = *image->Picture()->Graphic();
    outputs.Add(dir + "/" + name + ".bmp", bitmap.SaveToBmp());
    outputs.Add(dir + "/" + name + ".png", EncodePng(bitmap));
  }
  outputs.CommitAll();
  folders.Keep();
  for (const std::string& note : notes) io.err << "letrix-design: " << note << '\n';
  return 0;
}

}  // namespace design

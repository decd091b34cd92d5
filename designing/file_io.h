#pragma once
// Files as the tool and the designer read and write them: read whole within
// a stated bound, and written so that a failure or a kill leaves the
// previous file as it was, with its mode, owner, attributes, links and name,
// or, for a rewrite in place cut by a kill, a journal the next run completes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace stream {
class ByteOutput;  // <letrix/streaming/byte_output.h>
}

namespace design {

// The largest window description read. The binary form's lengths are
// 32-bit, and the largest picture the platform holds fits in either form.
constexpr std::uint64_t kMaxDescriptionBytes = 2147483647;  // 2 GiB - 1

// Judges a stream by the bytes read so far: true once they may go on, false
// while too few to tell; throws to refuse them.
using StartCheck = std::function<bool(std::string_view start)>;

// Reads a regular file whole, or the descriptor /dev/stdin, /dev/fd/N name.
// Anything else (a folder, a device, a FIFO) and a file past limit are
// refused before reading, a descriptor's data past limit while reading, and
// a stream that is no regular file as soon as its start fails check;
// throws EReadError naming path.
std::string ReadFile(const std::string& path, std::uint64_t limit = kMaxDescriptionBytes,
                     const StartCheck& check = nullptr);
std::string ReadStandardInput(std::uint64_t limit = kMaxDescriptionBytes, const StartCheck& check = nullptr);
// The same checks without reading, for files another library reads.
void CheckReadableFile(const std::string& path, std::uint64_t limit);

// A write prepared but not yet made: the new bytes wait beside the target
// in a temporary, written without a name where the file system allows and
// named "NAME.unfinished-XXXXXX" once complete, which is removed on every
// way out, every signal that would end the process and can be caught
// included, unless committed. So that several files change together or not
// at all, prepare them all first.
//
// A target that exists and is not a regular file (a terminal, /dev/null, a
// FIFO, a descriptor) is written directly at commit, never replaced; a
// folder or a block device is refused. A symbolic link is written through
// to its target. A regular target keeps its mode, its owner and group where
// allowed, and its ACLs and extended attributes; where any of them cannot
// be carried, the file has other hard links, or a mount on its name keeps
// it from being replaced, it is rewritten in place from the complete
// temporary, through a journal (in_place_rewrite.h). A target that no one
// may write, or this process may not, is refused. New files take the
// umask. Errors throw Exception naming the path as given.
//
// The bytes are given whole, or made by produce into the temporary as it
// goes, so that they are never all in memory (except for a direct write,
// which waits for commit). Whatever produce or its output throws (a write
// that fails, the disk full) leaves the target as it was and the temporary
// gone, and goes on to the caller.
class PendingFile {
 public:
  using Producer = std::function<void(stream::ByteOutput& output)>;
  PendingFile(const std::string& path, std::string bytes);
  PendingFile(const std::string& path, const Producer& produce);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  enum class Kind { Direct, InPlace, Replace };
  Kind HowCommitted() const;
  // The file that commit changes, links followed: to tell two outputs apart.
  const std::string& Target() const;
  void Commit();

 private:
  struct State;
  std::unique_ptr<State> F;
};

// Prepares and commits one file.
void WriteFileSafely(const std::string& path, std::string bytes);
void WriteFileSafely(const std::string& path, const PendingFile::Producer& produce);

}  // namespace design

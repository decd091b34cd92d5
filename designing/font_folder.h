#pragma once
// What a font folder may hold before fontconfig is given it.
#include <cstdint>
#include <optional>
#include <string>

namespace design {

// fontconfig opens every file it finds in a font folder and below, and
// would wait for ever on a FIFO or read a device without end: a folder
// holding anything but files, folders and links to them is refused,
// naming the entry (throws Exception), and so is one where a link leads
// back to a folder it is in, which fontconfig walks for ever. A link that
// leads nowhere is nothing to open.
void CheckFontFolder(const std::string& dir);

// The largest fonts.conf taken from a font folder.
constexpr std::uint64_t kMaxFontConfigBytes = 1 << 20;
// Adds the fonts of dir (and dir/fonts.conf) to those rendering sees, once
// checked as above; a fonts.conf that is not a regular file within the
// bound is refused.
void UseFontDirectory(const std::optional<std::string>& dir);

}  // namespace design

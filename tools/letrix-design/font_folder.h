#pragma once
// What a font folder may hold before fontconfig is given it.
#include <string>

namespace design {

// fontconfig opens every file it finds in a font folder and below, and
// would wait for ever on a FIFO or read a device without end: a folder
// holding anything but files, folders and links to them is refused,
// naming the entry (throws Exception), and so is one where a link leads
// back to a folder it is in, which fontconfig walks for ever. A link that
// leads nowhere is nothing to open.
void CheckFontFolder(const std::string& dir);

}  // namespace design

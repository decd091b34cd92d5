#pragma once
// A file's extended attributes (its ACLs, user.*, security.* and the rest
// the process may see), carried to the file that replaces it.
#include <string>

namespace design {

// Gives the file open as fd every extended attribute of the file at from.
// False when one cannot be carried, or cannot be read; a file system without
// extended attributes has none to carry.
bool CopyExtendedAttributes(const std::string& from, int fd);

}  // namespace design

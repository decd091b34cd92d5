#pragma once
// Files as the tool reads and writes them: whole, and never half-written.
#include <string>

namespace design {

// Reads the whole file; throws EReadError naming the file.
std::string ReadFile(const std::string& path);
// Writes through a temporary file in the same folder, then renames it over
// path, so that a failure or a kill leaves the previous file intact.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace design

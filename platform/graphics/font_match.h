#pragma once
// Finding the face file for a font name and style through fontconfig.
#include <optional>
#include <string>

#include <letrix/core/win1252.h>

namespace fonts {

struct FaceFile {
  std::string Path;
  int Index = 0;  // face and named instance within the file
  // Neither the face asked for nor one configured to stand for it (a
  // design folder's alias, the platform's substitutes): the face is
  // fontconfig's fallback for a name it does not know.
  bool Substitute = false;
};

// The face fontconfig picks; for a name the machine lacks, its substitute.
// The face may lack the style asked for: fontconfig then offers the regular
// one. Empty only when fontconfig finds no face at all.
std::optional<FaceFile> MatchFace(const AnsiString& name, bool bold, bool italic);

}  // namespace fonts

#pragma once
// A font folder added to the text engine for as long as a test needs it.
// Fonts added are process-wide; once this is gone the engine's fonts are
// the process's own again, so that tests run in one process see what each
// would see alone.
#include <string>

#include <letrix/graphics/text_engine.h>

class AddedFontFolder {
 public:
  explicit AddedFontFolder(const std::string& dir) {
    try {
      text::AddFontDirectory(dir);
    } catch (...) {
      text::RemoveAddedFontDirectories();
      throw;
    }
  }
  ~AddedFontFolder() { text::RemoveAddedFontDirectories(); }
  AddedFontFolder(const AddedFontFolder&) = delete;
  AddedFontFolder& operator=(const AddedFontFolder&) = delete;
};

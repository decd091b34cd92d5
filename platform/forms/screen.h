#pragma once
// TScreen: what the platform knows of the screen, made once at start before
// the application object: the installed font families, in the system's
// order, and the pixels per inch.
#include <memory>

#include "core/string_list.h"

class TScreen {
 public:
  TScreen();
  ~TScreen();
  TScreen(const TScreen&) = delete;
  TScreen& operator=(const TScreen&) = delete;

  TStringList* Fonts() const { return FFonts.get(); }
  int PixelsPerInch() const;

 private:
  std::unique_ptr<TStringList> FFonts;
};

extern TScreen Screen;

#pragma once
// TScreen: what the platform knows of the screen, made once at start before
// the application object: the installed font families, in the system's
// order, and the pixels per inch. The fonts are loaded on a thread of
// their own from the start, and the default font's face matched there for
// the first window's scaling; the first call of Fonts waits for them.
#include <exception>
#include <memory>
#include <thread>
#include <vector>

#include <letrix/core/string_list.h>

class TScreen {
 public:
  TScreen();
  ~TScreen();
  TScreen(const TScreen&) = delete;
  TScreen& operator=(const TScreen&) = delete;

  TStringList* Fonts() const;
  int PixelsPerInch() const;

 private:
  void LoadFonts() noexcept;

  std::unique_ptr<TStringList> FFonts;
  // The loading thread's, until Fonts joins it.
  mutable std::thread FLoading;
  mutable std::vector<AnsiString> FLoaded;
  mutable std::exception_ptr FLoadError;
};

extern TScreen Screen;

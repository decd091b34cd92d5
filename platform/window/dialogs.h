#pragma once
// Window layer: the program's modal boxes. Each is captioned with the
// application's title and blocks until closed; timers keep ticking in its
// loop.
#include <functional>

#include <letrix/core/win1252.h>

enum class TBoxKind { Message, Error };

// What a box would show; tests take it instead of a box.
struct TBoxRequest {
  TBoxKind kind;
  AnsiString caption;
  AnsiString text;
};
using TBoxHook = std::function<void(const TBoxRequest&)>;
// An empty hook shows real boxes again.
void SetBoxHook(TBoxHook hook);

// No icon, one "OK" button that is both default and escape.
void ShowMessage(const AnsiString& text);
// A stop icon and "OK": how the application reports an exception.
void ShowErrorBox(const AnsiString& text);

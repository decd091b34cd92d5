#pragma once
// The platform's 8-bit text is Windows-1252 (AnsiString). Qt, the terminal and
// FreeType speak Unicode; these are the only conversions between the two.
#include <string>
#include <string_view>

using AnsiString = std::string;  // bytes in Windows-1252

char32_t Win1252ToCodePoint(unsigned char c);
// Unmappable code points become '?', as the platform's conversion does.
unsigned char CodePointToWin1252(char32_t cp);
std::string Win1252ToUtf8(std::string_view ansi);
AnsiString Utf8ToWin1252(std::string_view utf8);

#pragma once
// Names and values as messages show them: as a shell would take them back
// (the form `ls --quoting-style=shell-escape` prints), so that an escape
// byte, a line break or an invalid byte never reaches the terminal as it is,
// and cut after a bounded length.
#include <cstddef>
#include <string>
#include <string_view>

// Beyond this many bytes a value is cut in the middle, keeping its start and
// its end (a path's file name), and its length is said.
constexpr size_t kMaxQuotedBytes = 1024;

// As it is when only letters, digits and "%+,-./:=@_" are in it; else in
// single quotes, with control and invalid bytes as `$'\n'` and `$'\303'`.
std::string QuotedName(std::string_view name);
// Always in quotes, as a value within a sentence reads best: 'extra'.
std::string QuotedValue(std::string_view value);

// Text fit for a terminal or a dialog: control bytes (but line breaks and
// tabs) and invalid bytes as `\E`, `\r`, `\000` or `\351`.
std::string TerminalSafe(std::string_view text);

// A whole message fit for a terminal, as a last guard against values that
// others put in it unquoted: made TerminalSafe, and within a bound, cut in
// the middle, saying how much was left out.
constexpr size_t kMaxMessageBytes = 4 * kMaxQuotedBytes;
std::string BoundedMessage(std::string_view message);

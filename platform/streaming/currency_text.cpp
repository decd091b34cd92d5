#include <letrix/streaming/currency_text.h>

#include <algorithm>
#include <charconv>

namespace stream {
namespace {

constexpr int kDecimals = 4;
constexpr uint64_t kMaxMagnitude = uint64_t{1} << 63;  // of a negative value; one less for a positive one

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of a spelling without its point, and the power of ten they are
// to be multiplied by to give the stored integer.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading zeros
  int64_t scale = kDecimals;
};

std::optional<Decimal> Split(std::string_view s) {
  Decimal d;
  size_t pos = 0;
  if (pos < s.size() && (s[pos] == '-' || s[pos] == '+')) d.negative = s[pos++] == '-';
  bool seenPoint = false, anyDigit = false;
  for (; pos < s.size(); ++pos) {
    if (s[pos] == '.' && !seenPoint) {
      seenPoint = true;
    } else if (IsDigit(s[pos])) {
      anyDigit = true;
      if (!d.digits.empty() || s[pos] != '0') d.digits += s[pos];
      if (seenPoint) --d.scale;
    } else {
      break;
    }
  }
  if (!anyDigit) return std::nullopt;
  if (pos < s.size()) {
    if (s[pos] != 'e' && s[pos] != 'E') return std::nullopt;
    std::string_view exponent = s.substr(pos + 1);
    if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
    int64_t e = 0;
    const auto [end, ec] = std::from_chars(exponent.data(), exponent.data() + exponent.size(), e);
    if (exponent.empty() || end != exponent.data() + exponent.size()) return std::nullopt;
    // Past this, any digit but zero is out of range or too fine anyway.
    if (ec != std::errc()) e = exponent.front() == '-' ? -100000 : 100000;
    e = std::clamp<int64_t>(e, -100000, 100000);
    d.scale += e;
  }
  return d;
}

}  // namespace

std::string CurrencySpelling(int64_t scaled) {
  const uint64_t magnitude = scaled < 0 ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
  std::string out = scaled < 0 ? "-" : "";
  out += std::to_string(magnitude / 10000);
  std::string fraction = std::to_string(magnitude % 10000 + 10000).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) out += "." + fraction;
  return out;
}

CurrencyParse ParseCurrencySpelling(std::string_view spelling) {
  auto decimal = Split(spelling);
  if (!decimal) return {std::nullopt, "is no decimal number"};
  std::string& digits = decimal->digits;
  if (digits.empty()) return {int64_t{0}, {}};
  // Zeros past the fourth decimal change nothing; other digits would be lost.
  while (decimal->scale < 0 && digits.back() == '0') {
    digits.pop_back();
    ++decimal->scale;
  }
  if (decimal->scale < 0) return {std::nullopt, "has more than " + std::to_string(kDecimals) + " decimals"};
  const uint64_t limit = kMaxMagnitude - (decimal->negative ? 0 : 1);
  const CurrencyParse outOfRange{std::nullopt,
                                 "is out of the range of a currency amount (about ±922337203685477.5807)"};
  if (static_cast<int64_t>(digits.size()) + decimal->scale > 19) return outOfRange;
  uint64_t magnitude = 0;
  for (const char c : digits) magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
  for (int64_t i = 0; i < decimal->scale; ++i) {
    if (magnitude > limit / 10) return outOfRange;
    magnitude *= 10;
  }
  if (magnitude > limit) return outOfRange;
  return {decimal->negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude), {}};
}

}  // namespace stream

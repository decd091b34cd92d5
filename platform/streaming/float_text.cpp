#include <letrix/streaming/float_text.h>

#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <letrix/streaming/currency_text.h>
#include <letrix/streaming/float_payload.h>

namespace stream {
namespace {

template <class T, class... Format>
std::string ToChars(T x, Format... format) {
  char buffer[128];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, format...);
  return std::string(buffer, result.ptr);
}

template <class T>
bool FromChars(std::string_view text, T& x) {
  // The whole text must be consumed, so a number with anything after it fails.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), x);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// from_chars refuses a subnormal long double as out of range, so such a
// number is read again by strtold in the C locale, which gives it; a number
// that is still zero or infinite does not fit.
bool FromChars(std::string_view text, long double& x) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), x);
  if (result.ptr != text.data() + text.size()) return false;
  if (result.ec != std::errc::result_out_of_range) return result.ec == std::errc();
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  const long double subnormal = strtold_l(std::string(text).c_str(), nullptr, cLocale);
  if (subnormal == 0 || !std::isfinite(subnormal)) return false;
  x = subnormal;
  return true;
}

// Extended values are written the way the corpus shows them, with 18
// decimals, when that is exact; otherwise as the shortest exact spelling,
// which must still look like a float and not an integer.
std::vector<std::string> ExtendedCandidates(long double x) {
  if (!std::isfinite(x)) return {};
  std::vector<std::string> candidates;
  // Fixed decimals lose small values: 1e-30 comes out as all zeros, reads back as 0 and is turned
  // down by FloatSpelling, which then tries the shortest form.
  if (std::fabs(x) < 1e16L) candidates.push_back(ToChars(x, std::chars_format::fixed, 18));
  std::string shortest = ToChars(x);
  // 12345678901234567 would be bare digits here; the scientific format gives
  // 1.2345678901234567e+16.
  if (shortest.find_first_of(".e") == std::string::npos) shortest = ToChars(x, std::chars_format::scientific);
  candidates.push_back(std::move(shortest));
  return candidates;
}

std::vector<std::string> Candidates(const Value& value) {
  switch (value.tag) {
    case Tag::Extended: return ExtendedCandidates(ExtendedValue(value));
    case Tag::Currency: return {CurrencySpelling(value.integer)};
    case Tag::Single:
      if (!std::isfinite(value.real)) return {};
      // Spelt as a float, 0.1 stays "0.1"; the double it widens to would need 0.10000000149011612.
      return {ToChars(static_cast<float>(value.real))};
    case Tag::Date:
    case Tag::Double:
      if (!std::isfinite(value.real)) return {};
      return {ToChars(value.real)};
    default: return {};
  }
}

}  // namespace

std::optional<std::string> FloatSpelling(const Value& value) {
  for (const std::string& candidate : Candidates(value)) {
    Value back;
    back.tag = value.tag;
    if (ParseFloatSpelling(candidate, back) && FloatPayload(back) == FloatPayload(value)) return candidate;
  }
  return std::nullopt;
}

bool ParseFloatSpelling(std::string_view spelling, Value& value) {
  // std::from_chars accepts a leading '-' but no '+'.
  if (spelling.starts_with('+')) spelling.remove_prefix(1);
  switch (value.tag) {
    case Tag::Extended: {
      long double x = 0;
      if (!FromChars(spelling, x)) return false;
      SetExtendedValue(value, x);
      return true;
    }
    case Tag::Single: {
      // Parsed straight to float, since rounding to double first and then to float can land on a
      // neighbouring value.
      float x = 0;
      if (!FromChars(spelling, x)) return false;
      value.real = x;
      return true;
    }
    case Tag::Date:
    case Tag::Double: return FromChars(spelling, value.real);
    case Tag::Currency: {
      const auto parsed = ParseCurrencySpelling(spelling);
      if (parsed.scaled) value.integer = *parsed.scaled;
      return parsed.scaled.has_value();
    }
    default: return false;
  }
}

}  // namespace stream

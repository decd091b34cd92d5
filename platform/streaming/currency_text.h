#pragma once
// Currency is stored as its value times 10000 in a signed 64-bit integer. The
// text spells the value itself ("12.34" for 123400), so both ways go through
// decimal digits alone: no binary floating point, no rounding.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stream {

std::string CurrencySpelling(int64_t scaled);  // 123400 -> "12.34", -70000 -> "-7"

struct CurrencyParse {
  std::optional<int64_t> scaled;
  std::string problem;  // why not, when scaled is empty
};
// Decimal digits with an optional sign, '.', and exponent.
CurrencyParse ParseCurrencySpelling(std::string_view spelling);

}  // namespace stream

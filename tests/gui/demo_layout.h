#pragma once
// The demo window's stored layout: each child in stored order with its
// place, size and click handler.
#include <array>
#include <string>

struct StoredChild {
  const char* name;
  int left, top, width, height;
  const char* onClick;  // empty when none
  const char* fontName;
};

inline constexpr std::array<StoredChild, 9> kStoredPictures = {{
    {"Letrix1", -1027, 0, 959, 67, "", "Transport MT"},
    {"Letrix3", 16, 152, 100, 100, "Letrix2Click", "Vacation MT"},
    {"Letrix4", 88, 92, 100, 96, "Letrix2Click", "Almanac MT"},
    {"Letrix7", 124, 172, 88, 68, "Letrix2Click", "Bon Apetit MT"},
    {"Letrix8", 236, 100, 178, 164, "Letrix2Click", "Sports Three MT"},
    {"Letrix9", 340, 64, 80, 52, "Letrix2Click", "Signs MT"},
    {"Letrix6", 164, 128, 99, 36, "Letrix6Click", "Arial"},
    {"Letrix5", 176, 64, 80, 55, "Letrix2Click", "Lucida Bright Math Symbol"},
    {"Letrix2", 28, 64, 96, 43, "Letrix2Click", "Monotype Corsiva"},
}};

inline constexpr int kClientWidth = 427;
inline constexpr int kClientHeight = 397;

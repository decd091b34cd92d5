#pragma once
// A face name that no machine has, made up for the tests: asked for, it is
// always drawn with a substitute.
inline constexpr const char* kMissingFace = "Letrix Absent Face";

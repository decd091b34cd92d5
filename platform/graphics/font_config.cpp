#include <letrix/graphics/font_config.h>

#include <cstdio>
#include <future>
#include <utility>

#include <letrix/graphics/face_substitutes.h>

namespace fonts {
namespace {
FcConfig* Load() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  // Without the table, windows designed with its faces would be measured
  // with others; that is said, and the system's matching still serves.
  if (config != nullptr && !LoadFontSubstitutions(config))
    std::fputs("letrix: fontconfig refused the font substitution table\n", stderr);
  return config;
}

// Set before the loading thread starts, by the thread that starts it.
std::shared_future<void>& LoadingAhead() {
  static std::shared_future<void> loaded;
  return loaded;
}
thread_local bool tLoadingAhead = false;

void WaitForLoadingAhead() {
  if (!tLoadingAhead && LoadingAhead().valid()) LoadingAhead().wait();
}

struct ConfigHolder {
  FcConfig* FConfig = Load();
  ~ConfigHolder() {
    WaitForLoadingAhead();
    if (FConfig) FcConfigDestroy(FConfig);
  }
};

// The one configuration of the process, loaded on first use.
ConfigHolder& Holder() {
  static ConfigHolder holder;
  return holder;
}

}  // namespace

FcConfig* Config() {
  WaitForLoadingAhead();
  return Holder().FConfig;
}

void LoadConfigAnew() {
  WaitForLoadingAhead();
  FcConfig* old = std::exchange(Holder().FConfig, Load());
  if (old) FcConfigDestroy(old);
}

void AwaitConfigAhead() { WaitForLoadingAhead(); }

std::thread LoadConfigAhead(std::function<void()> complete) {
  std::promise<void> done;
  LoadingAhead() = done.get_future().share();
  return std::thread([complete = std::move(complete), done = std::move(done)]() mutable {
    tLoadingAhead = true;
    Holder();
    complete();
    done.set_value();
  });
}

}  // namespace fonts

#pragma once
// The platform's own fontconfig configuration, shared by face matching and
// the installed-font list. It is ours rather than fontconfig's current one,
// so that Qt's use of fontconfig and ours never disturb each other and the
// configuration can be destroyed at exit.
#include <fontconfig/fontconfig.h>

#include <functional>
#include <memory>
#include <thread>

namespace fonts {

// Made on first use with the system's configuration and fonts and the
// platform's face substitutes (face_substitutes.h); null when
// that fails, which fontconfig's functions take as their current one.
FcConfig* Config();

// Loads the configuration again as Config() first made it, without the
// fonts and rules added to it since, and destroys the one it replaces.
void LoadConfigAnew();

// Makes the configuration on a thread of its own, then runs complete there
// (rules to add, lists to take; it must not throw). Until complete has
// returned, Config() on any other thread waits for it, so that a start-up
// can go on meanwhile. Once, before any other use; join the thread.
std::thread LoadConfigAhead(std::function<void()> complete);
// Returns once LoadConfigAhead's complete has returned, or at once on its
// own thread or when it was never called.
void AwaitConfigAhead();

// Owning pointers to fontconfig objects.
struct FcDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
  void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
template <class T>
using FcPtr = std::unique_ptr<T, FcDeleter>;

}  // namespace fonts

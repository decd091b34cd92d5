#pragma once
// The window being designed as the program shows it: a copy read anew and
// taken out of the designing state, so that hidden controls take no room,
// shown in a window of its own by the window layer. Its events are not
// bound to anything: a click in it does nothing.
#include <memory>
#include <string>

#include <letrix/core/component.h>
#include <letrix/forms/form.h>

namespace designer {

// Null when the root is not a window.
std::unique_ptr<TForm> ShowPreview(const TComponent& root, const std::string& rootClassName);

}  // namespace designer

#pragma once
// A component in the text form of a description, as the clipboard carries
// it, so that a picture copied into a text editor comes back from it.
#include <string>
#include <vector>

#include <letrix/core/component.h>

namespace designer {

// "object Letrix6: TLetrix ... end", its picture included, and a panel's
// controls inside the panel's text.
std::string ComponentText(const TComponent& component);

// Several components, one after the other, as Copy puts them on the
// clipboard; one nested in another comes inside it, not again.
std::string ComponentsText(const std::vector<TComponent*>& components);
// The top-level "object ... end" parts of text, each whole; text itself
// when it holds none, so that reading it says what is wrong.
std::vector<std::string> SplitObjects(const std::string& text);
// The name an object's text gives it ("Letrix6" of "object Letrix6:
// TLetrix"); empty when it gives none.
std::string ObjectName(const std::string& objectText);

// Makes the component text describes, owned by root, under its own name or
// the next free one of the same stem, moved by (dx, dy), with the
// components nested in it, each named the same way; its properties are
// read as loading does, so the picture comes as it was copied. Throws
// Exception saying what is wrong with text.
TComponent& PasteComponent(TComponent& root, const std::string& text, int dx, int dy);

// The smallest "baseN" that names nothing under root.
std::string NextFreeName(const TComponent& root, const std::string& base);

}  // namespace designer

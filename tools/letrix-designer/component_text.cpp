/*
 * Turns a component into description text and makes one from such text. PasteComponent parses the
 * text into a node, creates the class it names, applies the properties, finds a free name and
 * moves the control, and only then inserts it, so a failure before that point leaves root
 * untouched.
 */
#include "component_text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>

#include "controls/control.h"
#include "core/exceptions.h"
#include "forms/form.h"
#include "streaming/codecs.h"
#include "streaming/component_reader.h"
#include "streaming/component_writer.h"

namespace designer {
namespace {
const std::string kWhere = "the clipboard";

// Added in 64 bits and clamped, so a position near the 32-bit limit stops there instead of
// overflowing.
int Moved(int value, int by) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{value} + by, INT32_MIN, INT32_MAX));
}

// Letrix6 gives Letrix, and a name made of digits gives an empty stem.
std::string Stem(const std::string& name) {
  size_t end = name.size();
  while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
  return name.substr(0, end);
}
}  // namespace

std::string ComponentText(const TComponent& component) { return stream::WriteText(stream::WriteComponents(component)); }

std::string NextFreeName(const TComponent& root, const std::string& base) {
  // Counting from 1 fills gaps: with Letrix1 and Letrix3 present the answer is Letrix2.
  for (int n = 1;; ++n) {
    std::string name = base + std::to_string(n);
    if (root.FindComponent(name) == nullptr && name != root.Name()) return name;
  }
}

TComponent& PasteComponent(TComponent& root, const std::string& text, int dx, int dy) {
  stream::ObjectNode node;
  try {
    node = stream::ReadText(text);
  } catch (const Exception& e) {
    throw Exception(kWhere + " holds no component in the text form: " + e.Message());
  }
  const ClassInfo* cls = ClassRegistry::Find(node.className);
  std::unique_ptr<TComponent> component(cls != nullptr && cls->CanCreate() ? cls->Create(nullptr) : nullptr);
  if (!component || dynamic_cast<TForm*>(component.get()) != nullptr || !node.children.empty())
    throw Exception(kWhere + " holds " + node.className + " " + node.name +
                    ", which cannot be placed on a window here");
  component->SetDesigning(true);
  component->SetLoading(true);
  for (const stream::Property& p : node.properties) stream::ApplyProperty(*component, p, {true, kWhere});
  component->SetLoading(false);
  // An invalid name counts as taken, so it is replaced rather than refused.
  const bool taken = !IsValidIdent(node.name) || root.FindComponent(node.name) != nullptr || node.name == root.Name();
  // With an empty stem the class name less its first letter is the base, so a TLetrix becomes
  // Letrix1 or the next free number.
  component->SetName(taken ? NextFreeName(root, Stem(node.name).empty() ? cls->Name().substr(1) : Stem(node.name))
                           : node.name);
  if (auto* control = dynamic_cast<TControl*>(component.get()))
    control->SetBounds(Moved(control->Left(), dx), Moved(control->Top(), dy), control->Width(), control->Height());
  root.InsertComponent(component.get());
  if (auto* control = dynamic_cast<TControl*>(component.get()))
    if (auto* window = dynamic_cast<TWinControl*>(&root)) control->SetParent(window);
  component->Loaded();
  // Let go last, so that a throw in an earlier step still deletes the component.
  return *component.release();
}

}  // namespace designer

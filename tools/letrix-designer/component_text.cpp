#include "component_text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>

#include "Letrix.h"
#include "controls/control.h"
#include "core/exceptions.h"
#include "design_host.h"
#include "forms/form.h"
#include "streaming/codecs.h"
#include "streaming/component_reader.h"
#include "streaming/component_writer.h"

namespace designer {
namespace {
const std::string kWhere = "the clipboard";

int Moved(int value, int by) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{value} + by, INT32_MIN, INT32_MAX));
}

std::string Stem(const std::string& name) {
  size_t end = name.size();
  while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
  return name.substr(0, end);
}
// A component of a class not registered, read as the designing state reads
// one: in a window of its own, which then lets it go.
std::unique_ptr<TComponent> ReadPlaceholder(stream::ObjectNode node, const std::string& name) {
  TForm holder(nullptr);
  stream::ObjectNode window;
  window.className = "TForm";
  node.name = name;
  window.children.push_back(std::move(node));
  stream::ReadInto(std::move(window), holder, design::DesignReadOptions(kWhere));
  std::unique_ptr<TComponent> component(holder.Components().front());
  holder.RemoveComponent(component.get());
  if (auto* control = dynamic_cast<TControl*>(component.get())) control->SetParent(nullptr);
  return component;
}
}  // namespace

std::string ComponentText(const TComponent& component) { return stream::WriteText(stream::WriteComponents(component)); }

std::string NextFreeName(const TComponent& root, const std::string& base) {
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
  const bool known = cls != nullptr && cls->CanCreate();
  std::unique_ptr<TComponent> component(known ? cls->Create(nullptr) : nullptr);
  if ((known && dynamic_cast<TForm*>(component.get()) != nullptr) || !node.children.empty())
    throw Exception(kWhere + " holds " + node.className + " " + node.name +
                    ", which cannot be placed on a window here");
  const bool taken = !IsValidIdent(node.name) || root.FindComponent(node.name) != nullptr || node.name == root.Name();
  const std::string stem =
      Stem(node.name).empty() ? node.className.substr(node.className.empty() ? 0 : 1) : Stem(node.name);
  const std::string name = taken ? NextFreeName(root, stem.empty() ? "Component" : stem) : node.name;
  if (known) {
    component->SetDesigning(true);
    component->SetLoading(true);
    for (const stream::Property& p : node.properties) stream::ApplyProperty(*component, p, {true, kWhere});
    component->SetLoading(false);
    component->SetName(name);
    // A picture follows its properties once pasted, as after any accepted
    // change; with an empty Titre it stays as it came, out of date.
    if (auto* letrix = dynamic_cast<TLetrix*>(component.get())) letrix->RenderTitle(letrix);
  } else {
    component = ReadPlaceholder(node, name);
  }
  if (auto* control = dynamic_cast<TControl*>(component.get()))
    control->SetBounds(Moved(control->Left(), dx), Moved(control->Top(), dy), control->Width(), control->Height());
  root.InsertComponent(component.get());
  if (auto* control = dynamic_cast<TControl*>(component.get()))
    if (auto* window = dynamic_cast<TWinControl*>(&root)) control->SetParent(window);
  if (known) component->Loaded();
  return *component.release();
}

}  // namespace designer

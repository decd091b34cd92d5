#include "component_text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <string_view>

#include <letrix/component/Letrix.h>
#include <letrix/controls/control.h>
#include <letrix/core/exceptions.h>
#include <letrix/designing/design_host.h>
#include <letrix/forms/form.h>
#include <letrix/streaming/codecs.h>
#include <letrix/streaming/component_reader.h>
#include <letrix/streaming/component_writer.h>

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

std::string ComponentsText(const std::vector<TComponent*>& components) {
  std::string text;
  for (const TComponent* c : components) text += ComponentText(*c);
  return text;
}

std::vector<std::string> SplitObjects(const std::string& text) {
  // By the lines that open and close an object: a string or a picture's
  // data never stands alone on a line as a bare keyword.
  const auto opens = [](std::string_view line) {
    return line.starts_with("object ") || line.starts_with("inherited ") || line.starts_with("inline ");
  };
  std::vector<std::string> parts;
  size_t start = 0, depth = 0, begin = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    std::string_view line(text.data() + start, end - start);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.remove_suffix(1);
    if (opens(line) && depth++ == 0) begin = start;
    else if (line == "end" && depth > 0 && --depth == 0) parts.push_back(text.substr(begin, end - begin));
    start = end;
  }
  if (parts.empty() || depth != 0) return {text};
  return parts;
}

std::string ObjectName(const std::string& objectText) {
  const size_t start = objectText.find_first_not_of(" \t\r\n");
  const size_t colon = objectText.find(':');
  const size_t space = start == std::string::npos ? std::string::npos : objectText.find(' ', start);
  if (space == std::string::npos || colon == std::string::npos || space > colon) return {};
  return objectText.substr(space + 1, colon - space - 1);
}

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
  const std::string stem = Stem(node.name).empty() ? node.className.substr(node.className.empty() ? 0 : 1) : Stem(node.name);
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

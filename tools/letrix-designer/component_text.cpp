/*
 * Turns components into description text and back for the clipboard. Copying writes each outermost
 * component with what is nested in it; pasting reads one object, picks names that are free under
 * the root, moves the top component, hands everything to the root and renders the titles again.
 * Text with several objects has to be split first, since pasting takes one object at a time.
 * Pasted components are held by unique pointers until the last step, when the root alone keeps
 * them.
 */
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

#include "nesting.h"
#include "undo/document_state.h"

namespace designer {
namespace {
const std::string kWhere = "the clipboard";

// Adds in 64 bits and clamps, so a position near the limit cannot overflow: 2147483640 moved by 16
// gives 2147483647.
int Moved(int value, int by) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{value} + by, INT32_MIN, INT32_MAX));
}

// The name without its trailing digits: "Letrix12" gives "Letrix", and "12" gives an empty stem.
std::string Stem(const std::string& name) {
  size_t end = name.size();
  while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
  return name.substr(0, end);
}
// A component read as the designing state reads a window's, with the
// components nested in it: into a window of its own, which then lets them
// go, the outermost first.
std::vector<std::unique_ptr<TComponent>> ReadNested(stream::ObjectNode node) {
  TForm holder(nullptr);
  stream::ObjectNode window;
  window.className = "TForm";
  window.children.push_back(std::move(node));
  stream::ReadInto(std::move(window), holder, design::DesignReadOptions(kWhere));
  // A copy of the list, because RemoveComponent changes the holder's own while the loop runs.
  const std::vector<TComponent*> read = holder.Components();
  std::vector<std::unique_ptr<TComponent>> components;
  for (TComponent* c : read) {
    holder.RemoveComponent(c);
    components.emplace_back(c);
  }
  // The outermost control still has the holder as its parent, and the holder is destroyed on
  // return. Controls nested deeper keep their parents, which are handed out along with them.
  if (auto* control = dynamic_cast<TControl*>(read.front())) control->SetParent(nullptr);
  return components;
}

// Keeps the wanted name if it is valid and free. Otherwise it numbers the stem: a taken "Letrix6"
// becomes "Letrix1", or the next number free. With no stem the class name without its first letter
// serves, so an unnamed TLetrix also becomes "Letrix1"; with no class name either, "Component"
// does.
std::string FreeNameFor(const TComponent& root, const std::string& wanted, const std::string& className) {
  if (IsValidIdent(wanted) && root.FindComponent(wanted) == nullptr && wanted != root.Name()) return wanted;
  const std::string stem = Stem(wanted).empty() ? className.substr(className.empty() ? 0 : 1) : Stem(wanted);
  return NextFreeName(root, stem.empty() ? "Component" : stem);
}

// A picture follows its properties once pasted, as after any accepted
// change; with an empty Titre it stays as it came, out of date.
void Rerender(TComponent& component) {
  if (auto* letrix = dynamic_cast<TLetrix*>(&component)) letrix->RenderTitle(letrix);
}
}  // namespace

std::string ComponentText(const TComponent& component) { return stream::WriteText(stream::WriteNested(component)); }

std::string ComponentsText(const std::vector<TComponent*>& components) {
  std::string text;
  for (const TComponent* c : Outermost(components)) text += ComponentText(*c);
  return text;
}

std::vector<std::string> SplitObjects(const std::string& text) {
  // By the lines that open and close an object: a string or a picture's
  // data never stands alone on a line as a bare keyword.
  const auto opens = [](std::string_view line) {
    return line.starts_with("object ") || line.starts_with("inherited ") || line.starts_with("inline ");
  };
  // depth counts the open objects. For an object A holding an object B, followed by an object C,
  // it runs 1, 2, 1, 0 and then 1, 0, which gives two parts: A with B inside, and C.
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
  // An object left open makes the whole text come back as one part, even if complete objects stood
  // before it.
  if (parts.empty() || depth != 0) return {text};
  return parts;
}

std::string ObjectName(const std::string& objectText) {
  // In "object Letrix6: TLetrix" the space is at 6 and the colon at 14, so the 7 characters from 7
  // on are the name. A colon that is missing or comes before the space gives an empty name.
  const size_t start = objectText.find_first_not_of(" \t\r\n");
  const size_t colon = objectText.find(':');
  const size_t space = start == std::string::npos ? std::string::npos : objectText.find(' ', start);
  if (space == std::string::npos || colon == std::string::npos || space > colon) return {};
  return objectText.substr(space + 1, colon - space - 1);
}

std::string NextFreeName(const TComponent& root, const std::string& base) {
  // Counts from 1, so gaps are filled: beside Letrix1 and Letrix3 the next name is Letrix2.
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
  if (known && cls->InheritsFrom(TForm::StaticClass()))
    throw Exception(kWhere + " holds " + node.className + " " + node.name +
                    ", which cannot be placed on a window here");
  node.name = FreeNameFor(root, node.name, node.className);
  std::vector<std::unique_ptr<TComponent>> pasted;
  // A creatable class with nothing nested needs no holder window: it is created here and takes its
  // properties while marked as loading. Its Loaded() waits until it has its owner and parent.
  const bool alone = known && node.children.empty();
  if (alone) {
    pasted.emplace_back(cls->Create(nullptr));
    TComponent& component = *pasted.front();
    component.SetDesigning(true);
    component.SetLoading(true);
    for (const stream::Property& p : node.properties) stream::ApplyProperty(component, p, {true, kWhere});
    component.SetLoading(false);
    component.SetName(node.name);
  } else {
    pasted = ReadNested(std::move(node));
  }
  TComponent& top = *pasted.front();
  if (auto* control = dynamic_cast<TControl*>(&top))
    control->SetBounds(Moved(control->Left(), dx), Moved(control->Top(), dy), control->Width(), control->Height());
  // Those nested in it keep their names where they are free.
  for (const std::unique_ptr<TComponent>& c : pasted) {
    // Each one is inserted before the next is named, so two pasted components cannot end up with
    // the same name. The top one goes first and keeps the name chosen above.
    c->SetName(FreeNameFor(root, c->Name(), StoredClassName(*c)));
    root.InsertComponent(c.get());
  }
  // Only the top control gets the window as its parent; nested ones stay inside the control they
  // came with.
  if (auto* control = dynamic_cast<TControl*>(&top))
    if (auto* window = dynamic_cast<TWinControl*>(&root)) control->SetParent(window);
  if (alone) top.Loaded();
  for (const std::unique_ptr<TComponent>& c : pasted) Rerender(*c);
  // The root owns them since InsertComponent; a pointer that kept its hold would delete a
  // component still listed there.
  for (std::unique_ptr<TComponent>& c : pasted) static_cast<void>(c.release());
  return top;
}

}  // namespace designer

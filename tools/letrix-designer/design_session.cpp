/*
 * Holds the open document, its selection and its undo history, and is the way edits reach the
 * components. An edit goes through Change, which packs the state before, runs the edit, takes the
 * difference as an undo step, and writes the old state back if the edit threw. Undo and redo come
 * back from the history through Apply, which either writes values into the living components or
 * rebuilds the whole tree. The selection is kept as names, not pointers, so that it outlives a
 * rebuild. Views follow through signals, sent after the state they tell of is in place.
 */
#include "design_session.h"

#include "nesting.h"

#include <algorithm>
#include <optional>

#include <QStringList>

#include <letrix/component/Letrix.h>
#include "component_text.h"
#include <letrix/controls/control.h>
#include <letrix/controls/image.h>
#include <letrix/core/exceptions.h>
#include <letrix/core/ident.h>
#include <letrix/designing/file_io.h>
#include <letrix/forms/form.h>
#include <letrix/graphics/picture.h>
#include "placeholder.h"
#include "inspector/property_rows.h"
#include <letrix/streaming/codecs.h>
#include <letrix/streaming/component_reader.h>
#include "inspector/value_text.h"

namespace designer {
namespace {

// Throws when the property is missing or cannot be written. Run inside Change, where the exception
// also takes back what the same edit had already set.
void SetValue(TComponent& component, const std::string& dotted, const stream::Value& value) {
  const PropertyTarget target = ResolveProperty(component, dotted);
  if (target.prop == nullptr || !target.prop->set)
    throw EConvertError("no property " + dotted + " in " + component.ClassName());
  target.prop->set(*target.object, value);
  // A writer that keeps less than it was given (a face name cut to its
  // length, an empty one ignored) must not pass for having taken it.
  if (value.IsString() && target.prop->get(*target.object).AnsiText() != value.AnsiText())
    throw EConvertError("the property keeps '" + Win1252ToUtf8(target.prop->get(*target.object).AnsiText()) +
                        "' instead");
}

TPicture& PictureOf(TComponent& component, const std::string& dotted) {
  const PropertyTarget target = ResolveProperty(component, dotted);
  return *static_cast<TPicture*>(target.prop->object(*target.object));
}

// Without rendering: the pictures come back as they were, not as the
// values would render them now.
void WriteValues(TComponent& component, const ComponentChange& change, bool undo) {
  component.SetName(undo ? change.nameBefore : change.nameAfter);
  // Values are set in the loading state so that their setters do not render. The state is left on
  // both paths, or a failed write would leave the component loading for good.
  component.SetLoading(true);
  try {
    for (const PropertyChange& p : change.properties) {
      const PropertyTarget target = ResolveProperty(component, p.name);
      target.prop->set(*target.object, (undo ? p.before : p.after).value);
    }
  } catch (...) {
    component.SetLoading(false);
    throw;
  }
  component.SetLoading(false);
  // Last, so that nothing set above can replace the pictures the step recorded.
  for (const PictureChange& p : change.pictures) PictureOf(component, p.name).SetGraphic(undo ? p.before : p.after);
}

// The names of the values that differ from what the step says they are.
std::vector<std::string> Mismatches(TComponent& component, const ComponentChange& change, bool undo) {
  std::vector<std::string> names;
  if (component.Name() != (undo ? change.nameBefore : change.nameAfter)) names.push_back(component.Name() + ".Name");
  for (const PropertyChange& p : change.properties) {
    const PropertyTarget target = ResolveProperty(component, p.name);
    const PropertyValue& wanted = undo ? p.before : p.after;
    // A value must match and also be stored or not as before, since that decides whether it is
    // written to the description.
    if (!SameValue(target.prop->get(*target.object), wanted.value) ||
        target.prop->IsStored(*target.object) != wanted.stored)
      names.push_back(component.Name() + "." + p.name);
  }
  return names;
}

// Whole mebibytes, rounded: 67108864 bytes give "64 MiB".
QString BudgetText(size_t bytes) { return QString::number(static_cast<double>(bytes) / (1 << 20), 'f', 0) + " MiB"; }

}  // namespace

// An empty Titre with an empty picture is not out of date: there is no older picture left to
// disagree with the properties.
bool PictureOutOfDate(const TComponent& component) {
  const auto* letrix = dynamic_cast<const TLetrix*>(&component);
  return letrix != nullptr && letrix->Titre().empty() && !letrix->Picture()->Empty();
}

DesignSession::DesignSession(QObject* parent)
    : QObject(parent), FHistory([this](const UndoStep& step, bool undo) {
        // The history decides which step runs and calls back here to have it carried out. Apply
        // comes first, so that the message names the pictures that are out of date afterwards.
        Apply(step, undo);
        SayOutOfDate((undo ? "Undone: " : "Redone: ") + step.label);
      }) {
  // Connected before anyone else can be, and Qt calls slots in the order they were connected, so
  // other directly connected receivers of Failed already find the message stored.
  connect(this, &DesignSession::Failed, this, [this](const QString& message) { FLastFailure = message; });
}

DesignSession::~DesignSession() = default;

// Reading and parsing come before Replace, so a file that cannot be read or understood throws and
// leaves the open document as it was. The stage callback may be empty.
void DesignSession::Open(const std::string& path, const std::function<void(const QString&)>& stage) {
  const auto begin = [&](const QString& what) {
    if (stage) stage(what);
  };
  begin("Reading the file");
  std::string bytes = design::ReadFile(path);
  begin("Reading the components");
  design::Document document = design::OpenDocument(bytes, path);
  begin("Showing the components");
  // Hashes the very bytes that were parsed, and so has to come before they are let go.
  std::optional<FileIdentity> identity = IdentityOf(path, ContentHash(bytes));
  bytes = std::string();
  Replace(std::move(document), path, std::move(identity));
}

namespace {
const char* const kNewWindow =
    "object Form1: TForm1\n"
    "  Left = 0\n  Top = 0\n  Caption = 'Form1'\n  ClientHeight = 300\n  ClientWidth = 400\n"
    "end\n";
}  // namespace

void DesignSession::New() {
  // Goes through the same reading as a file, but with no path and no disk identity, so OnDisk has
  // nothing to compare.
  design::Document document = design::OpenDocument(kNewWindow, "a new window");
  document.encoding = design::Encoding::Text;
  Replace(std::move(document), "", std::nullopt);
}

void DesignSession::Close() { Replace(design::Document(), "", std::nullopt); }

void DesignSession::Replace(design::Document document, const std::string& path,
                            std::optional<FileIdentity> identity) {
  // The old steps describe the old document and must not be applied to the new one.
  FHistory.Clear();
  FDocument = std::move(document);
  FPath = path;
  FOnDisk = std::move(identity);
  // An empty name stands for the window itself, so a new document opens with its window selected.
  FSelection.clear();
  FAlsoSelected.clear();
  emit DocumentReplaced();
  emit SelectionChanged();
}

void DesignSession::Save() { SaveAs(FPath, FDocument.encoding); }

DiskState DesignSession::OnDisk() const {
  // A document without a path has no file that could have changed, and counts as the same. One
  // with a path but no identity counts as gone.
  if (!HasDocument() || FPath.empty()) return DiskState::Same;
  return FOnDisk ? CompareWithDisk(*FOnDisk, FPath) : DiskState::Gone;
}

void DesignSession::SaveAs(const std::string& path, design::Encoding encoding) {
  std::string bytes = design::SaveDocument(FDocument, encoding, FDocument.resourceHeader, FDocument.notation);
  // The hash is taken before the bytes are moved into the write. Path, encoding, identity and the
  // clean mark change only after the write has returned, so a failed save leaves the session as it
  // was, still unsaved.
  QByteArray hash = ContentHash(bytes);
  design::WriteFileSafely(path, std::move(bytes));
  FOnDisk = IdentityOf(path, std::move(hash));
  FPath = path;
  FDocument.encoding = encoding;
  FHistory.SetClean();
}

// Looks the name up on each call. A name that no longer finds a component falls back to the
// window, so callers get a component whenever a document is open.
TComponent* DesignSession::Selected() const {
  if (!HasDocument() || FSelection.empty()) return Root();
  TComponent* found = Root()->FindComponent(FSelection);
  return found != nullptr ? found : Root();
}

void DesignSession::Select(TComponent* component) {
  const std::string name = component == nullptr || component == Root() ? std::string() : component->Name();
  // Selecting what is already the sole selection sends no signal. With others selected beside it,
  // the call goes on and drops them.
  if (name == FSelection && FAlsoSelected.empty()) return;
  // Sent while the old selection still stands, so that listeners can finish with it.
  emit SelectionChanging();
  FSelection = name;
  FAlsoSelected.clear();
  emit SelectionChanged();
}

// The main component comes first, then the others in the order they were added. Names that find
// nothing are passed over, and with the window as the main one it stands alone.
std::vector<TComponent*> DesignSession::Selection() const {
  std::vector<TComponent*> selection{Selected()};
  if (!HasDocument() || selection.front() == Root()) return selection;
  for (const std::string& name : FAlsoSelected)
    if (TComponent* c = Root()->FindComponent(name); c != nullptr && c != selection.front()) selection.push_back(c);
  return selection;
}

// With A as the main one and B and C beside it, toggling A leaves B main with C; toggling B leaves
// A with C; toggling D adds it after C. The window is never part of a group, so with it selected
// the component simply takes its place.
void DesignSession::ToggleSelected(TComponent* component) {
  if (!HasDocument() || component == nullptr || component == Root()) return;
  if (Selected() == Root()) return Select(component);
  emit SelectionChanging();
  const std::string& name = component->Name();
  if (name == FSelection) {
    FSelection = FAlsoSelected.empty() ? std::string() : FAlsoSelected.front();
    if (!FAlsoSelected.empty()) FAlsoSelected.erase(FAlsoSelected.begin());
  } else if (std::erase(FAlsoSelected, name) == 0) {
    FAlsoSelected.push_back(name);
  }
  emit SelectionChanged();
}

void DesignSession::MakeCurrent(TComponent* component) {
  std::vector<TComponent*> selection = Selection();
  const auto at = std::find(selection.begin(), selection.end(), component);
  if (at == selection.end()) return Select(component);
  if (at == selection.begin()) return;
  // Brings the component to the front and keeps the order of the rest: with C made current, A, B,
  // C becomes C, A, B.
  std::rotate(selection.begin(), at, at + 1);
  SetSelection(selection);
}

// The first component that counts becomes the main one. Null, the window and repeated names are
// dropped, and if nothing is left the window is selected.
void DesignSession::SetSelection(const std::vector<TComponent*>& components) {
  if (!HasDocument()) return;
  std::vector<std::string> names;
  for (const TComponent* c : components)
    if (c != nullptr && c != Root() && std::find(names.begin(), names.end(), c->Name()) == names.end())
      names.push_back(c->Name());
  FSelection = names.empty() ? std::string() : names.front();
  FAlsoSelected.assign(names.size() > 1 ? names.begin() + 1 : names.end(), names.end());
  emit SelectionChanged();
}

// Without the window, so the result is empty when only the window is selected.
std::vector<TComponent*> DesignSession::SelectedComponents() const {
  std::vector<TComponent*> selection = Selection();
  std::erase(selection, Root());
  return selection;
}

bool DesignSession::MoveAll(const QString& label, const std::vector<Placement>& places, bool nudge) {
  // Names the moved components in order, so repeated nudges of the same group carry the same key
  // and those of another group a different one. A move that is not a nudge has an empty key.
  std::string key;
  if (nudge)
    for (const Placement& p : places) key += "nudge " + p.component->Name() + "\n";
  return Change(
      label, "",
      [&] {
        for (const Placement& p : places) {
          SetValue(*p.component, "Left", stream::Value::Integer(p.left));
          SetValue(*p.component, "Top", stream::Value::Integer(p.top));
        }
      },
      key);
}

// Returns false without a document or when the change threw, and true when it ran, even if it
// altered nothing. The callback may set the selection fields itself; their values before and after
// are recorded in the step.
bool DesignSession::Change(const QString& label, const std::string& context, const std::function<void()>& change,
                           const std::string& mergeKey) {
  if (!HasDocument()) return false;
  const PackedDocument before = PackDocument(*Root());
  const std::string selectionBefore = FSelection;
  const std::vector<std::string> alsoSelectedBefore = FAlsoSelected;
  // Compared by address further down, so a renamed component counts as the same selection although
  // its name differs. The pointer is not followed again, as the change may delete what it points
  // to.
  const TComponent* selected = Selected();
  std::optional<std::string> error;
  try {
    change();
  } catch (const std::exception& e) {
    error = e.what();
  }
  // Taken after a failure too: the difference is then what the change did before it threw, and
  // Apply writes it back.
  UndoStep step = DiffStates(before, *Root());
  step.label = label;
  step.mergeKey = mergeKey;
  step.selectionBefore = selectionBefore;
  step.selectionAfter = FSelection;
  step.alsoSelectedBefore = alsoSelectedBefore;
  step.alsoSelectedAfter = FAlsoSelected;
  if (error) {
    if (!step.Empty()) Apply(step, true);
    // After the change is undone, so that the message outlives the refresh.
    Report(context, *error + " — not applied");
    return false;
  }
  // First, so that nothing still holds the editors of a removed component;
  // a renamed one is still the same selection.
  if (Selected() != selected) emit SelectionChanged();
  // Nothing differs, so no empty step enters the history and no refresh is sent.
  if (step.Empty()) return true;
  const int dropped = FHistory.Push(std::move(step), ShownBitmaps());
  emit DocumentChanged();
  QString done = "Done: " + label;
  // A history that is empty right after a push did not keep the step, and the message has to say
  // that this edit is final.
  if (FHistory.Count() == 0)
    done += " — it holds more than the undo history's " + BudgetText(FHistory.Budget()) + " and cannot be undone";
  else if (dropped > 0)
    done += " — the " + QString::number(dropped) + " oldest undo steps were dropped to keep the history within " +
            BudgetText(FHistory.Budget());
  SayOutOfDate(done);
  return true;
}

BitmapSet DesignSession::ShownBitmaps() const {
  BitmapSet shown;
  if (!HasDocument()) return shown;
  for (const TComponent* c : design::AllComponents(*Root()))
    if (const auto* image = dynamic_cast<const TImage*>(c))
      if (const TBitmap* bitmap = image->Picture()->Graphic()) shown.insert(bitmap);
  return shown;
}

void DesignSession::Apply(const UndoStep& step, bool undo) {
  try {
    // Added, removed or reordered components cannot be put right by writing values, so those steps
    // rebuild the tree from the full state; the others keep the living components. A failure is
    // reported, not thrown, and the selection and signals below still follow.
    if (step.Structural()) Rebuild(StateAcross(CaptureDocument(*Root()), step, undo));
    else WriteBack(step, undo);
  } catch (const std::exception& e) {
    Report(FPath, e.what());
  }
  const std::string selected = FSelection;
  FSelection = undo ? step.selectionBefore : step.selectionAfter;
  FAlsoSelected = undo ? step.alsoSelectedBefore : step.alsoSelectedAfter;
  // After a rebuild the components are new objects, so views have to drop the pointers they hold;
  // otherwise they only need to read the values again.
  if (step.Structural()) emit DocumentReplaced();
  else emit DocumentChanged();
  // The same selection keeps its editors, and with them what is typed there.
  if (step.Structural() || FSelection != selected) emit SelectionChanged();
}

void DesignSession::WriteBack(const UndoStep& step, bool undo) {
  // A value written may move another (an aligned control follows its
  // window), so a second pass settles what the first left moved.
  std::vector<std::string> wrong;
  for (int pass = 0; pass < 2; ++pass) {
    for (const ComponentChange& c : step.changed)
      WriteValues(*ComponentAt(*Root(), undo ? c.before : c.after), c, undo);
    // Only what is still wrong after the second pass counts; mismatches of the first are expected
    // and forgotten.
    wrong.clear();
    for (const ComponentChange& c : step.changed) {
      const std::vector<std::string> names = Mismatches(*ComponentAt(*Root(), undo ? c.before : c.after), c, undo);
      wrong.insert(wrong.end(), names.begin(), names.end());
    }
    if (wrong.empty()) return;
  }
  std::string list;
  for (const std::string& name : wrong) list += (list.empty() ? "" : ", ") + name;
  // Caught in Apply, which reports it with the path as context.
  throw Exception("could not give back the values of " + list);
}

// The new tree is read and given its pictures apart from the document and replaces the old root
// only at the end, so an exception on the way leaves the old tree in place. The bitmaps are set
// after reading, as the state recorded them.
void DesignSession::Rebuild(const DocumentState& state) {
  stream::ReadResult read = stream::ReadRoot(DescriptionOf(state, FDocument.className), TForm::StaticClass(),
                                             design::DesignReadOptions(FPath));
  for (size_t i = 0; i < state.size(); ++i)
    for (const PictureValue& p : state[i].pictures) PictureOf(*ComponentAt(*read.root, i), p.name).SetGraphic(p.bitmap);
  FDocument.root = std::move(read.root);
}

std::vector<std::string> DesignSession::OutOfDate() const {
  std::vector<std::string> names;
  if (!HasDocument()) return names;
  for (const TComponent* c : design::AllComponents(*Root()))
    if (PictureOutOfDate(*c)) names.push_back(c->Name());
  return names;
}

void DesignSession::SayOutOfDate(const QString& done) {
  const std::vector<std::string> stale = OutOfDate();
  if (stale.empty()) {
    emit Said(done);
    return;
  }
  QStringList names;
  for (const std::string& name : stale) names << QString::fromStdString(name);
  emit Said(done + " — out of date: " + names.join(", ") +
            " (an empty Titre renders nothing; the last picture stays and is saved as it is)");
}

void DesignSession::Report(const std::string& context, const std::string& message) {
  // Without a context the message stands alone, with no leading colon.
  emit Failed(QString::fromStdString(context.empty() ? message : context + ": " + message));
}

bool DesignSession::SetProperties(TComponent& component, const std::vector<Assignment>& assignments) {
  return SetProperties(std::vector<TComponent*>{&component}, assignments);
}

bool DesignSession::SetProperties(const std::vector<TComponent*>& components,
                                  const std::vector<Assignment>& assignments) {
  if (components.empty()) return false;
  QStringList names;
  for (const TComponent* c : components) names << QString::fromStdString(c->Name());
  std::string label = names.join(", ").toStdString();
  // The first property follows a dot and the others a comma: Left and Top on A and B give "A,
  // B.Left, Top". The first is told by its address, not its value.
  for (const Assignment& a : assignments) label += (&a == &assignments.front() ? "." : ", ") + a.name;
  // All components and values make one step. If one value is refused, the exception leaves the
  // loop and Change takes back those already set, on the other components too.
  return Change(QString::fromStdString(label), "", [&] {
    for (TComponent* component : components)
      for (const Assignment& a : assignments) {
        try {
          SetValue(*component, a.name, a.value);
        } catch (const std::exception& e) {
          throw Exception(component->Name() + "." + a.name + " is not set to " + FormatValue(a.value).toStdString() +
                          ": " + e.what());
        }
      }
  });
}

bool DesignSession::SetProperty(TComponent& component, const std::string& dotted, const stream::Value& value) {
  return SetProperties(component, {{dotted, value}});
}

bool DesignSession::SetPropertyText(TComponent& component, const std::string& dotted, const std::string& text) {
  return SetPropertyText(std::vector<TComponent*>{&component}, dotted, text);
}

bool DesignSession::SetPropertyText(const std::vector<TComponent*>& components, const std::string& dotted,
                                    const std::string& text) {
  if (components.empty()) return false;
  stream::Value value;
  try {
    // Parsed once, before Change, so text that is no value is reported without the document being
    // packed or compared.
    value = stream::ReadTextValue(text);
  } catch (const std::exception& e) {
    Report(components.front()->Name() + "." + dotted + " is not set to " + text, e.what());
    return false;
  }
  return SetProperties(components, {{dotted, value}});
}

bool DesignSession::SetKeptText(TComponent& component, const std::string& name, const std::string& text) {
  stream::Value value;
  try {
    value = stream::ReadTextValue(text);
  } catch (const std::exception& e) {
    Report(component.Name() + "." + name + " is not set to " + text, e.what());
    return false;
  }
  return Change(QString::fromStdString(component.Name() + "." + name), "", [&] {
    // A placeholder takes the value through its own setter. In other components only a property
    // already kept can be replaced; a new name is refused, not added.
    if (auto* placeholder = dynamic_cast<design::TPlaceholder*>(&component))
      return placeholder->SetProperty(name, value);
    stream::Property* kept = component.Kept() != nullptr ? component.Kept()->Find(name) : nullptr;
    if (kept == nullptr) throw Exception(component.Name() + " keeps no " + name);
    kept->value = value;
  });
}

bool DesignSession::Rename(TComponent& component, const std::string& name) {
  if (name.empty()) {
    Report(component.Name() + " is not renamed", "a component needs a name");
    return false;
  }
  // Has to be found out before the rename: afterwards the old name in FSelection finds nothing and
  // Selected() would give the window.
  const bool selected = &component == Selected() && &component != Root();
  const std::string refused = component.Name() + " is not renamed " + name;
  return Change(QString::fromStdString("Rename " + component.Name()), refused, [&] {
    // The window and the components it owns share one space of names, which
    // the owner alone does not see: the window is nobody's component.
    const bool taken = &component == Root() ? Root()->FindComponent(name) != nullptr
                                            : SameIdent(name, Root()->Name()) && !SameIdent(name, component.Name());
    if (taken) throw EComponentError("Un composant nommé " + name + " existe déjà");
    component.SetName(name);
    if (selected) FSelection = name;
  });
}

bool DesignSession::MoveTo(TComponent& component, int left, int top) {
  // Both coordinates go in one call, so one undo takes back the whole move.
  return SetProperties(component, {{"Left", stream::Value::Integer(left)}, {"Top", stream::Value::Integer(top)}});
}

TComponent* DesignSession::AddLetrix(int left, int top) { return AddComponent(TLetrix::StaticClass(), left, top); }

std::vector<const ClassInfo*> DesignSession::PlaceableClasses() {
  std::vector<const ClassInfo*> classes;
  for (const ClassInfo* cls : ClassRegistry::Classes())
    if (cls->CanCreate() && !cls->InheritsFrom(TForm::StaticClass()) && cls->InheritsFrom(TComponent::StaticClass()))
      classes.push_back(cls);
  return classes;
}

TComponent* DesignSession::AddComponent(const ClassInfo& cls, int left, int top) {
  if (!HasDocument() || !cls.CanCreate()) return nullptr;
  // Drops the leading T before numbering, so a first TLetrix is named "Letrix1".
  const std::string name = NextFreeName(*Root(), cls.Name().substr(cls.Name().starts_with("T") ? 1 : 0));
  const bool ok = Change(QString::fromStdString("Add " + name), name + " is not added", [&] {
    // Held by the unique pointer until the root has it, so an exception before that deletes it.
    // The release below leaves the root as the only owner.
    std::unique_ptr<TComponent> made(cls.Create(nullptr));
    made->SetDesigning(true);
    made->SetName(name);
    auto* control = dynamic_cast<TControl*>(made.get());
    if (control != nullptr) control->SetBounds(left, top, control->Width(), control->Height());
    else  // a component without a place at run time keeps its symbol's
      for (const auto& [property, value] : {std::pair{"Left", left}, {"Top", top}})
        if (const PropInfo* p = made->ClassType().FindProperty(property); p != nullptr && p->set)
          p->set(*made, stream::Value::Integer(value));
    Root()->InsertComponent(made.get());
    if (auto* window = dynamic_cast<TWinControl*>(Root()); window != nullptr && control != nullptr)
      control->SetParent(window);
    made.release();
    // Set inside the change, so that the step records the new component as selected afterwards,
    // and undo brings back the earlier selection.
    FSelection = name;
    FAlsoSelected.clear();
  });
  return ok ? Root()->FindComponent(name) : nullptr;
}

TComponent* DesignSession::Paste(const std::string& text, int dx, int dy) {
  if (!HasDocument()) return nullptr;
  std::vector<std::string> names;
  const bool ok = Change("Paste", "Nothing is pasted", [&] {
    // All the objects are pasted in one change: if the third cannot be read, the first two are
    // taken back as well. Each gets its name with the earlier ones already in place, so the names
    // differ.
    for (const std::string& one : SplitObjects(text)) names.push_back(PasteComponent(*Root(), one, dx, dy).Name());
    FSelection = names.empty() ? std::string() : names.front();
    FAlsoSelected.assign(names.size() > 1 ? names.begin() + 1 : names.end(), names.end());
  });
  return ok && !names.empty() ? Root()->FindComponent(names.front()) : nullptr;
}

bool DesignSession::Remove(TComponent& component) {
  if (&component == Root()) {
    Report(component.Name() + " is not removed", "the window itself cannot be removed");
    return false;
  }
  return Remove(std::vector<TComponent*>{&component});
}

bool DesignSession::Remove(const std::vector<TComponent*>& components) {
  if (components.empty()) return false;
  QStringList names;
  // Gathered before the change, since the components are deleted in it.
  for (const TComponent* c : components) names << QString::fromStdString(c->Name());
  return Change("Remove " + names.join(", "), names.join(", ").toStdString() + " is not removed", [&] {
    // An empty selection means the window, so no deleted component is left selected.
    FSelection.clear();
    FAlsoSelected.clear();
    // A panel's controls go with it rather than stay behind at its place.
    for (TComponent* c : WithNested(*Root(), components))
      if (c != Root()) delete c;
  });
}

bool DesignSession::Restack(const std::vector<TComponent*>& components, bool toFront) {
  if (!HasDocument() || components.empty()) return false;
  const auto moved = [&](TComponent* c) {
    return std::find(components.begin(), components.end(), c) != components.end();
  };
  // The new order is worked out before anything is taken from the root, whose list changes while
  // the change runs. Of A, B, C, bringing A to the front gives B, C, A and sending C to the back
  // gives C, A, B; within the moved and the unmoved the order stays.
  std::vector<TComponent*> order;
  for (const bool late : {false, true})
    for (TComponent* c : Root()->Components())
      if ((moved(c) == toFront) == late) order.push_back(c);
  return Change(toFront ? "Bring to front" : "Send to back", "", [&] {
    // Owned in the new order, and their windows' children in it too.
    for (TComponent* c : order) Root()->RemoveComponent(c);
    for (TComponent* c : order) Root()->InsertComponent(c);
    for (TComponent* c : order)
      if (auto* control = dynamic_cast<TControl*>(c); control != nullptr && control->Parent() != nullptr) {
        TWinControl* parent = control->Parent();
        // Leaving and joining the parent again, in the new order, carries that order into the
        // parent's own list of children.
        control->SetParent(nullptr);
        control->SetParent(parent);
      }
  });
}

bool DesignSession::RenderAll() {
  // One step for all pictures, so a single undo brings back every one that changed.
  return Change("Render all", "", [&] { design::RenderAll(FDocument); });
}

}  // namespace designer

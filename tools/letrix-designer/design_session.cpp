#include "design_session.h"

#include <optional>

#include <QStringList>

#include "component_text.h"
#include "controls/control.h"
#include "controls/image.h"
#include "core/exceptions.h"
#include "core/ident.h"
#include "file_io.h"
#include "forms/form.h"
#include "graphics/picture.h"
#include "property_rows.h"
#include "streaming/codecs.h"
#include "streaming/component_reader.h"
#include "value_text.h"

namespace designer {
namespace {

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
  for (const PictureChange& p : change.pictures) PictureOf(component, p.name).SetGraphic(undo ? p.before : p.after);
}

// The names of the values that differ from what the step says they are.
std::vector<std::string> Mismatches(TComponent& component, const ComponentChange& change, bool undo) {
  std::vector<std::string> names;
  if (component.Name() != (undo ? change.nameBefore : change.nameAfter)) names.push_back(component.Name() + ".Name");
  for (const PropertyChange& p : change.properties) {
    const PropertyTarget target = ResolveProperty(component, p.name);
    const PropertyValue& wanted = undo ? p.before : p.after;
    if (!SameValue(target.prop->get(*target.object), wanted.value) ||
        target.prop->IsStored(*target.object) != wanted.stored)
      names.push_back(component.Name() + "." + p.name);
  }
  return names;
}

QString BudgetText(size_t bytes) { return QString::number(static_cast<double>(bytes) / (1 << 20), 'f', 0) + " MiB"; }

}  // namespace

bool PictureOutOfDate(const TComponent& component) {
  const auto* letrix = dynamic_cast<const TLetrix*>(&component);
  return letrix != nullptr && letrix->Titre().empty() && !letrix->Picture()->Empty();
}

DesignSession::DesignSession(QObject* parent)
    : QObject(parent), FHistory([this](const UndoStep& step, bool undo) {
        Apply(step, undo);
        SayOutOfDate((undo ? "Undone: " : "Redone: ") + step.label);
      }) {
  connect(this, &DesignSession::Failed, this, [this](const QString& message) { FLastFailure = message; });
}

DesignSession::~DesignSession() = default;

void DesignSession::Open(const std::string& path, const std::function<void(const QString&)>& stage) {
  const auto begin = [&](const QString& what) {
    if (stage) stage(what);
  };
  begin("Reading the file");
  std::string bytes = design::ReadFile(path);
  begin("Reading the components");
  design::Document document = design::OpenDocument(bytes, path);
  begin("Showing the components");
  std::optional<FileIdentity> identity = IdentityOf(path, ContentHash(bytes));
  bytes = std::string();
  FHistory.Clear();
  FDocument = std::move(document);
  FPath = path;
  FOnDisk = std::move(identity);
  FSelection.clear();
  FAlsoSelected.clear();
  emit DocumentReplaced();
  emit SelectionChanged();
}

void DesignSession::Save() { SaveAs(FPath, FDocument.encoding); }

DiskState DesignSession::OnDisk() const {
  if (!HasDocument()) return DiskState::Same;
  return FOnDisk ? CompareWithDisk(*FOnDisk, FPath) : DiskState::Gone;
}

void DesignSession::SaveAs(const std::string& path, design::Encoding encoding) {
  std::string bytes = design::SaveDocument(FDocument, encoding, FDocument.resourceHeader, FDocument.notation);
  QByteArray hash = ContentHash(bytes);
  design::WriteFileSafely(path, std::move(bytes));
  FOnDisk = IdentityOf(path, std::move(hash));
  FPath = path;
  FDocument.encoding = encoding;
  FHistory.SetClean();
}

TComponent* DesignSession::Selected() const {
  if (!HasDocument() || FSelection.empty()) return Root();
  TComponent* found = Root()->FindComponent(FSelection);
  return found != nullptr ? found : Root();
}

void DesignSession::Select(TComponent* component) {
  const std::string name = component == nullptr || component == Root() ? std::string() : component->Name();
  if (name == FSelection && FAlsoSelected.empty()) return;
  emit SelectionChanging();
  FSelection = name;
  FAlsoSelected.clear();
  emit SelectionChanged();
}

std::vector<TComponent*> DesignSession::Selection() const {
  std::vector<TComponent*> selection{Selected()};
  if (!HasDocument() || selection.front() == Root()) return selection;
  for (const std::string& name : FAlsoSelected)
    if (TComponent* c = Root()->FindComponent(name); c != nullptr && c != selection.front()) selection.push_back(c);
  return selection;
}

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

bool DesignSession::MoveAll(const QString& label, const std::vector<Placement>& places) {
  return Change(label, "", [&] {
    for (const Placement& p : places) {
      SetValue(*p.component, "Left", stream::Value::Integer(p.left));
      SetValue(*p.component, "Top", stream::Value::Integer(p.top));
    }
  });
}

bool DesignSession::Change(const QString& label, const std::string& context, const std::function<void()>& change) {
  if (!HasDocument()) return false;
  const PackedDocument before = PackDocument(*Root());
  const std::string selectionBefore = FSelection;
  const TComponent* selected = Selected();
  std::optional<std::string> error;
  try {
    change();
  } catch (const std::exception& e) {
    error = e.what();
  }
  UndoStep step = DiffStates(before, *Root());
  step.label = label;
  step.selectionBefore = selectionBefore;
  step.selectionAfter = FSelection;
  if (error) {
    if (!step.Empty()) Apply(step, true);
    // After the change is undone, so that the message outlives the refresh.
    Report(context, *error + " — not applied");
    return false;
  }
  // First, so that nothing still holds the editors of a removed component;
  // a renamed one is still the same selection.
  if (Selected() != selected) emit SelectionChanged();
  if (step.Empty()) return true;
  const int dropped = FHistory.Push(std::move(step), ShownBitmaps());
  emit DocumentChanged();
  QString done = "Done: " + label;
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
  for (const TComponent* c : Root()->Components())
    if (const auto* image = dynamic_cast<const TImage*>(c))
      if (const TBitmap* bitmap = image->Picture()->Graphic()) shown.insert(bitmap);
  return shown;
}

void DesignSession::Apply(const UndoStep& step, bool undo) {
  try {
    if (step.Structural()) Rebuild(StateAcross(CaptureDocument(*Root()), step, undo));
    else WriteBack(step, undo);
  } catch (const std::exception& e) {
    Report(FPath, e.what());
  }
  const std::string selected = FSelection;
  FSelection = undo ? step.selectionBefore : step.selectionAfter;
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
    wrong.clear();
    for (const ComponentChange& c : step.changed) {
      const std::vector<std::string> names = Mismatches(*ComponentAt(*Root(), undo ? c.before : c.after), c, undo);
      wrong.insert(wrong.end(), names.begin(), names.end());
    }
    if (wrong.empty()) return;
  }
  std::string list;
  for (const std::string& name : wrong) list += (list.empty() ? "" : ", ") + name;
  throw Exception("could not give back the values of " + list);
}

void DesignSession::Rebuild(const DocumentState& state) {
  stream::ReadResult read =
      stream::ReadRoot(DescriptionOf(state, FDocument.className), TForm::StaticClass(), {true, FPath});
  for (size_t i = 0; i < state.size(); ++i)
    for (const PictureValue& p : state[i].pictures) PictureOf(*ComponentAt(*read.root, i), p.name).SetGraphic(p.bitmap);
  FDocument.root = std::move(read.root);
}

std::vector<std::string> DesignSession::OutOfDate() const {
  std::vector<std::string> names;
  if (!HasDocument()) return names;
  for (const TComponent* c : Root()->Components())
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
  emit Failed(QString::fromStdString(context.empty() ? message : context + ": " + message));
}

bool DesignSession::SetProperties(TComponent& component, const std::vector<Assignment>& assignments) {
  std::string label = component.Name();
  for (const Assignment& a : assignments) label += (&a == &assignments.front() ? "." : ", ") + a.name;
  return Change(QString::fromStdString(label), "", [&] {
    for (const Assignment& a : assignments) {
      try {
        SetValue(component, a.name, a.value);
      } catch (const std::exception& e) {
        throw Exception(component.Name() + "." + a.name + " is not set to " + FormatValue(a.value).toStdString() +
                        ": " + e.what());
      }
    }
  });
}

bool DesignSession::SetProperty(TComponent& component, const std::string& dotted, const stream::Value& value) {
  return SetProperties(component, {{dotted, value}});
}

bool DesignSession::SetPropertyText(TComponent& component, const std::string& dotted, const std::string& text) {
  stream::Value value;
  try {
    value = stream::ReadTextValue(text);
  } catch (const std::exception& e) {
    Report(component.Name() + "." + dotted + " is not set to " + text, e.what());
    return false;
  }
  return SetProperty(component, dotted, value);
}

bool DesignSession::Rename(TComponent& component, const std::string& name) {
  if (name.empty()) {
    Report(component.Name() + " is not renamed", "a component needs a name");
    return false;
  }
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
  return SetProperties(component, {{"Left", stream::Value::Integer(left)}, {"Top", stream::Value::Integer(top)}});
}

TComponent* DesignSession::AddLetrix(int left, int top) {
  if (!HasDocument()) return nullptr;
  const std::string name = NextFreeName(*Root(), "Letrix");
  const bool ok = Change(QString::fromStdString("Add " + name), name + " is not added", [&] {
    std::unique_ptr<TLetrix> letrix = design::NewLetrix();
    letrix->SetName(name);
    letrix->SetBounds(left, top, letrix->Width(), letrix->Height());
    Root()->InsertComponent(letrix.get());
    if (auto* window = dynamic_cast<TWinControl*>(Root())) letrix->SetParent(window);
    letrix.release();
    FSelection = name;
    FAlsoSelected.clear();
  });
  return ok ? Root()->FindComponent(name) : nullptr;
}

TComponent* DesignSession::Paste(const std::string& text, int dx, int dy) {
  if (!HasDocument()) return nullptr;
  std::string name;
  const bool ok = Change("Paste", "Nothing is pasted", [&] {
    name = PasteComponent(*Root(), text, dx, dy).Name();
    FSelection = name;
    FAlsoSelected.clear();
  });
  return ok ? Root()->FindComponent(name) : nullptr;
}

bool DesignSession::Remove(TComponent& component) {
  if (&component == Root()) {
    Report(component.Name() + " is not removed", "the window itself cannot be removed");
    return false;
  }
  const bool ok =
      Change(QString::fromStdString("Remove " + component.Name()), component.Name() + " is not removed", [&] {
        FSelection.clear();
        FAlsoSelected.clear();
        delete &component;
      });
  return ok;
}

bool DesignSession::RenderAll() {
  return Change("Render all", "", [&] { design::RenderAll(FDocument); });
}

}  // namespace designer

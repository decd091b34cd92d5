#include "design_session.h"

#include <optional>

#include <QStringList>

#include "controls/control.h"
#include "core/exceptions.h"
#include "file_io.h"
#include "property_rows.h"
#include "snapshot_command.h"
#include "streaming/codecs.h"
#include "value_text.h"

namespace designer {
namespace {

std::string NextFreeName(const TComponent& root, const std::string& base) {
  for (int n = 1;; ++n) {
    std::string name = base + std::to_string(n);
    if (root.FindComponent(name) == nullptr && name != root.Name()) return name;
  }
}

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

}  // namespace

bool PictureOutOfDate(const TComponent& component) {
  const auto* letrix = dynamic_cast<const TLetrix*>(&component);
  return letrix != nullptr && letrix->Titre().empty() && !letrix->Picture()->Empty();
}

DesignSession::DesignSession(QObject* parent) : QObject(parent) {}

DesignSession::~DesignSession() = default;

void DesignSession::Open(const std::string& path) {
  design::Document document = design::OpenDocument(design::ReadFile(path), path);
  FUndo.clear();
  FDocument = std::move(document);
  FPath = path;
  FSelection.clear();
  emit DocumentReplaced();
  emit SelectionChanged();
}

void DesignSession::Save() { SaveAs(FPath, FDocument.encoding); }

void DesignSession::SaveAs(const std::string& path, design::Encoding encoding) {
  design::WriteFileSafely(path, design::SaveDocument(FDocument, encoding, FDocument.resourceHeader, FDocument.notation));
  FPath = path;
  FDocument.encoding = encoding;
  FUndo.setClean();
}

TComponent* DesignSession::Selected() const {
  if (!HasDocument() || FSelection.empty()) return Root();
  TComponent* found = Root()->FindComponent(FSelection);
  return found != nullptr ? found : Root();
}

void DesignSession::Select(TComponent* component) {
  const std::string name = component == nullptr || component == Root() ? std::string() : component->Name();
  if (name == FSelection) return;
  FSelection = name;
  emit SelectionChanged();
}

std::string DesignSession::Snapshot() const {
  return design::SaveDocument(FDocument, design::Encoding::Binary);
}

bool DesignSession::Change(const QString& label, const std::string& context, const std::function<void()>& change) {
  if (!HasDocument()) return false;
  SessionState before{Snapshot(), FSelection};
  const TComponent* selected = Selected();
  std::optional<std::string> error;
  try {
    change();
  } catch (const std::exception& e) {
    error = e.what();
  }
  SessionState after{Snapshot(), FSelection};
  if (error) {
    if (after.bytes != before.bytes) Restore(before.bytes, before.selection);
    // After the change is undone, so that the message outlives the refresh.
    Report(context, *error + " — not applied");
    return false;
  }
  // First, so that nothing still holds the editors of a removed component;
  // a renamed one is still the same selection.
  if (Selected() != selected) emit SelectionChanged();
  if (after.bytes == before.bytes) return true;
  FUndo.push(new SnapshotCommand(*this, label, std::move(before), std::move(after)));
  emit DocumentChanged();
  SayOutOfDate("Done: " + label);
  return true;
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
  emit Failed(QString::fromStdString(context.empty() ? message : context + " : " + message));
}

void DesignSession::Restore(const std::string& snapshot, const std::string& selection) {
  try {
    design::Document document = design::OpenDocument(snapshot, FPath);
    document.encoding = FDocument.encoding;
    document.notation = FDocument.notation;
    FDocument = std::move(document);
  } catch (const std::exception& e) {
    Report(FPath, e.what());
    return;
  }
  FSelection = selection;
  emit DocumentReplaced();
  emit SelectionChanged();
}

bool DesignSession::SetProperties(TComponent& component, const std::vector<Assignment>& assignments) {
  std::string label = component.Name();
  for (const Assignment& a : assignments) label += (&a == &assignments.front() ? "." : ", ") + a.name;
  return Change(QString::fromStdString(label), "", [&] {
    for (const Assignment& a : assignments) {
      try {
        SetValue(component, a.name, a.value);
      } catch (const std::exception& e) {
        throw Exception(component.Name() + "." + a.name + " = " + FormatValue(a.value).toStdString() + " : " +
                        e.what());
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
    Report(component.Name() + "." + dotted + " = " + text, e.what());
    return false;
  }
  return SetProperty(component, dotted, value);
}

bool DesignSession::Rename(TComponent& component, const std::string& name) {
  if (name.empty()) {
    Report(component.Name(), "a component needs a name");
    return false;
  }
  const bool selected = &component == Selected() && &component != Root();
  return Change(QString::fromStdString("Rename " + component.Name()), component.Name(), [&] {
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
  const bool ok = Change(QString::fromStdString("Add " + name), name, [&] {
    std::unique_ptr<TLetrix> letrix = design::NewLetrix();
    letrix->SetName(name);
    letrix->SetBounds(left, top, letrix->Width(), letrix->Height());
    Root()->InsertComponent(letrix.get());
    if (auto* window = dynamic_cast<TWinControl*>(Root())) letrix->SetParent(window);
    letrix.release();
    FSelection = name;
  });
  return ok ? Root()->FindComponent(name) : nullptr;
}

bool DesignSession::Remove(TComponent& component) {
  if (&component == Root()) {
    Report(component.Name(), "the window itself cannot be removed");
    return false;
  }
  const bool ok = Change(QString::fromStdString("Remove " + component.Name()), component.Name(), [&] {
    FSelection.clear();
    delete &component;
  });
  return ok;
}

bool DesignSession::RenderAll() {
  return Change("Render all", "", [&] { design::RenderAll(FDocument); });
}

}  // namespace designer

#pragma once
// One window description opened for designing, its file, its selection and
// its undo history. Every change is one undoable step that holds what it
// changed: the values of the properties that changed, written back by undo
// and redo, a picture only when it changed, and the components that were
// added or removed, with which the document is read anew.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QObject>

#include <letrix/designing/design_host.h>
#include "file_identity.h"
#include "undo_history.h"

namespace designer {

// One property value, by its possibly dotted name ("Font.Height").
struct Assignment {
  std::string name;
  stream::Value value;
};

// A picture whose bitmap no longer follows its properties: an empty Titre
// renders nothing, so the last picture stays while the properties change.
bool PictureOutOfDate(const TComponent& component);

class DesignSession : public QObject {
  Q_OBJECT

 public:
  explicit DesignSession(QObject* parent = nullptr);
  ~DesignSession() override;

  // Reads path in the designing state; throws Exception naming the file and
  // the place, leaving the current document as it was. stage is told what
  // is being done as each of the three stages begins.
  void Open(const std::string& path, const std::function<void(const QString& stage)>& stage = {});
  // Writes atomically, in the form the description was opened in (binary
  // with its resource header, or text in the notation it was read in);
  // throws Exception.
  void Save();
  // An empty window in the text form, with no file until saved as one.
  void New();
  // No document any more.
  void Close();
  void SaveAs(const std::string& path, design::Encoding encoding);

  // Whether the file still holds what was last opened or saved there.
  DiskState OnDisk() const;

  bool HasDocument() const { return FDocument.root != nullptr; }
  TComponent* Root() const { return FDocument.root.get(); }
  // The root's class as stored (TForm1), which the root may only stand for.
  const std::string& RootClassName() const { return FDocument.className; }
  const std::string& Path() const { return FPath; }
  design::Encoding Encoding() const { return FDocument.encoding; }
  bool IsModified() const { return !FHistory.IsClean(); }
  // What the last refusal said, as Failed did.
  const QString& LastFailure() const { return FLastFailure; }
  UndoHistory& History() { return FHistory; }
  // What the undo history holds besides the document, within its budget.
  size_t UndoBytes() const { return FHistory.HeldBytes(ShownBitmaps()); }

  // The selected component; the root when nothing else is selected. Others
  // may be selected with it, which follow it when lined up.
  TComponent* Selected() const;
  void Select(TComponent* component);
  // Selected() first, then the others in the order they were picked.
  std::vector<TComponent*> Selection() const;
  // Adds a component to the selection, or takes it out (Ctrl+click).
  void ToggleSelected(TComponent* component);
  // Makes a selected component the one the others follow, keeping them
  // selected; selects it alone when it was not selected.
  void MakeCurrent(TComponent* component);
  // The given components, the first of them current; the root when empty.
  void SetSelection(const std::vector<TComponent*>& components);
  // The selection without the window itself, in its order.
  std::vector<TComponent*> SelectedComponents() const;
  // Several controls' places as one step.
  struct Placement {
    TComponent* component;
    int left, top;
  };
  // Nudges (merged) join the step before when it nudged the same components.
  bool MoveAll(const QString& label, const std::vector<Placement>& places, bool nudge = false);

  // Runs change as one undoable step, pushed when the document differs
  // afterwards. An exception is reported through Failed, prefixed with
  // context, and whatever the change stored before it failed is undone at
  // once: a property whose rendering failed never stays beside a picture
  // that does not show it. Returns false on failure.
  bool Change(const QString& label, const std::string& context, const std::function<void()>& change,
              const std::string& mergeKey = {});

  // Through the properties' writers, in the order given, as one step.
  bool SetProperties(TComponent& component, const std::vector<Assignment>& assignments);
  // The same values in each of the components, as one step.
  bool SetProperties(const std::vector<TComponent*>& components, const std::vector<Assignment>& assignments);
  bool SetProperty(TComponent& component, const std::string& dotted, const stream::Value& value);
  // The value in the text form's syntax ("clRed", "-27", "[fsBold]").
  bool SetPropertyText(TComponent& component, const std::string& dotted, const std::string& text);
  bool SetPropertyText(const std::vector<TComponent*>& components, const std::string& dotted, const std::string& text);
  // A value the component keeps as read (core/kept_properties.h), in the
  // text form's syntax, read by the text reader; refused with the reader's
  // reason, changing nothing.
  bool SetKeptText(TComponent& component, const std::string& name, const std::string& text);
  bool Rename(TComponent& component, const std::string& name);
  bool MoveTo(TComponent& component, int left, int top);
  // A new picture at (left, top) under the next free LetrixN name, selected.
  TComponent* AddLetrix(int left, int top);
  // A new component of a class the palette offers, at (left, top) under the
  // next free name of its class (ListBox1), selected; null when refused.
  TComponent* AddComponent(const ClassInfo& cls, int left, int top);
  // The classes a window here can be given, by name: those that can be
  // made, windows aside.
  static std::vector<const ClassInfo*> PlaceableClasses();
  bool Remove(TComponent& component);
  // All of them as one step.
  bool Remove(const std::vector<TComponent*>& components);
  // Components from their text form (what Copy puts on the clipboard: one
  // or several), moved by (dx, dy), under free names, selected, as one
  // step; returns the first, null when text is refused.
  TComponent* Paste(const std::string& text, int dx, int dy);
  // Puts the components last (shown above the others of their kind) or
  // first in the window's order, keeping their own order, as one step.
  bool Restack(const std::vector<TComponent*>& components, bool toFront);
  // Renders every picture from its properties, as one step.
  bool RenderAll();
  // The names of the pictures that are out of date, in component order.
  std::vector<std::string> OutOfDate() const;

 signals:
  // The components were made anew (open, undo, redo): drop every pointer.
  void DocumentReplaced();
  // Values changed in place; a refused change changes nothing and says nothing.
  void DocumentChanged();
  void SelectionChanged();
  // Before the selection changes, while what it was is still selected.
  void SelectionChanging();
  void Failed(const QString& message);
  // What a step did, or a warning about it, for the status bar.
  void Said(const QString& message);

 private:
  void Replace(design::Document document, const std::string& path, std::optional<FileIdentity> identity);
  // Makes the document as it was before (undo) or after (redo) step.
  void Apply(const UndoStep& step, bool undo);
  // Writes a step's values back into the components it names.
  void WriteBack(const UndoStep& step, bool undo);
  // Reads the document anew from state, with its pictures.
  void Rebuild(const DocumentState& state);
  BitmapSet ShownBitmaps() const;
  void Report(const std::string& context, const std::string& message);
  // What was done, with the pictures left out of date, if any.
  void SayOutOfDate(const QString& done);

  design::Document FDocument;
  std::string FPath;
  std::optional<FileIdentity> FOnDisk;  // the file as last read or written
  std::string FSelection;               // a component's name; empty for the root
  std::vector<std::string> FAlsoSelected;
  UndoHistory FHistory;
  QString FLastFailure;
};

}  // namespace designer

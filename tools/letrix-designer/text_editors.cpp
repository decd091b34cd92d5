// The editors typed into: values in the text form's syntax, plain strings
// and component names.
#include <limits>

#include <QHBoxLayout>
#include <QKeyEvent>

#include "editor_widgets.h"
#include "value_text.h"

namespace designer {

CommitLine::CommitLine(Hooks hooks, QWidget* parent) : QLineEdit(parent), FHooks(std::move(hooks)) {
  // The model's strings have no length limit of their own; the line edit's
  // default would cut a long value and the cut value would be applied.
  setMaxLength(std::numeric_limits<int>::max());
  connect(this, &QLineEdit::returnPressed, this, [this] { ApplyPending(); });
  Revert();
}

void CommitLine::Revert() {
  setText(FHooks.shown());
  setModified(false);
  setStyleSheet(QString());
  setToolTip(QString());
}

bool CommitLine::ApplyPending() {
  if (!isModified()) return true;
  const QString typed = text();
  if (FHooks.commit(typed)) {
    Revert();
    return true;
  }
  // A change undone at once refreshes the field with the value kept; what
  // was typed stays to be corrected.
  if (!isModified()) {
    setText(typed);
    setModified(true);
  }
  setStyleSheet("color: #c00000");
  setToolTip(FHooks.refusal());
  return false;
}

// With nothing typed, undo and redo belong to the document. QLineEdit would accept the override
// and keep the key for itself; ignoring it here lets the window's shortcut fire. Once text is
// typed, the keys undo the typing.
bool CommitLine::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && !isModified()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeyCombination combination = key->keyCombination();
    // The platform's standard redo key may be only one of Ctrl+Y and Ctrl+Shift+Z, so both are
    // named.
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
        combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
        combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)) {
      event->ignore();
      return true;
    }
  }
  return QLineEdit::event(event);
}

void CommitLine::keyPressEvent(QKeyEvent* event) {
  // Escape is consumed only when there is something to take back; otherwise it goes on to the base
  // class.
  if (event->key() == Qt::Key_Escape && (isModified() || !styleSheet().isEmpty())) {
    Revert();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void CommitLine::focusOutEvent(QFocusEvent* event) {
  // A menu or another window taking the focus for a while is not leaving;
  // an editor being taken down says nothing about a component maybe gone.
  const bool leaving = event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
  if (leaving && !signalsBlocked()) ApplyPending();
  QLineEdit::focusOutEvent(event);
}

QHBoxLayout* TightLayout(QWidget* widget) {
  auto* layout = new QHBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  return layout;
}

QString CurrentText(const EditorContext& context) { return FormatValue(context.row.prop->get(*context.row.object)); }

CommitLine::Hooks TextHooks(const EditorContext& context) {
  return {[context] { return CurrentText(context); },
          [context](const QString& text) { return context.applyText(text.trimmed().toStdString()); }, context.refusal};
}

namespace {

class LineField : public PropertyEditor {
 public:
  LineField(CommitLine::Hooks hooks, QWidget* parent)
      : PropertyEditor(parent), FLine(new CommitLine(std::move(hooks), this)) {
    TightLayout(this)->addWidget(FLine);
  }
  // Also throws away text typed but not committed, without reporting it.
  void Refresh() override { FLine->Revert(); }
  void FocusValue() override {
    FLine->setFocus();
    FLine->selectAll();
  }

 private:
  CommitLine* FLine;
};

}  // namespace

PropertyEditor* MakeTextEditor(const EditorContext& context, QWidget* parent) {
  return new LineField(TextHooks(context), parent);
}

PropertyEditor* MakeStringEditor(const EditorContext& context, QWidget* parent) {
  return new LineField({[context] { return CurrentText(context); },
                        [context](const QString& text) {
                          AnsiString ansi;
                          try {
                            ansi = ToAnsiStrict(text);
                          } catch (const std::exception& error) {
                            context.fail(text, error.what());
                            return false;
                          }
                          return context.apply({{context.row.name, stream::Value::Str(ansi)}});
                        },
                        context.refusal},
                       parent);
}

PropertyEditor* MakeNameEditor(TComponent& component, std::function<bool(const std::string&)> rename,
                               std::function<QString()> refusal, QWidget* parent) {
  return new LineField(
      {[&component] { return QString::fromStdString(component.Name()); },
       [rename](const QString& text) { return rename(text.trimmed().toStdString()); }, std::move(refusal)},
      parent);
}

}  // namespace designer

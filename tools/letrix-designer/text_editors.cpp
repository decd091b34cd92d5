// The editors typed into: values in the text form's syntax, plain strings
// and component names.
#include <QHBoxLayout>

#include "editor_widgets.h"
#include "value_text.h"

namespace designer {

CommitLine::CommitLine(std::function<bool(const QString&)> commit, QWidget* parent)
    : QLineEdit(parent), FCommit(std::move(commit)) {
  // Return and leaving the field both end editing; only a change commits.
  connect(this, &QLineEdit::editingFinished, this, [this] {
    if (!isModified()) return;
    setModified(false);
    if (!FCommit(text())) setStyleSheet("color: #c00000");
  });
}

void CommitLine::Show(const QString& text) {
  setText(text);
  setModified(false);
  setStyleSheet(QString());
}

QHBoxLayout* TightLayout(QWidget* widget) {
  auto* layout = new QHBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  return layout;
}

QString CurrentText(const EditorContext& context) {
  return FormatValue(context.row.prop->get(*context.row.object));
}

namespace {

class LineField : public PropertyEditor {
 public:
  LineField(std::function<QString()> shown, std::function<bool(const QString&)> commit, QWidget* parent)
      : PropertyEditor(parent), FShown(std::move(shown)), FLine(new CommitLine(std::move(commit), this)) {
    TightLayout(this)->addWidget(FLine);
    Refresh();
  }
  void Refresh() override { FLine->Show(FShown()); }
  void FocusValue() override {
    FLine->setFocus();
    FLine->selectAll();
  }

 private:
  std::function<QString()> FShown;
  CommitLine* FLine;
};

}  // namespace

PropertyEditor* MakeTextEditor(const EditorContext& context, QWidget* parent) {
  return new LineField([context] { return CurrentText(context); },
                       [context](const QString& text) { return context.applyText(text.trimmed().toStdString()); },
                       parent);
}

PropertyEditor* MakeStringEditor(const EditorContext& context, QWidget* parent) {
  return new LineField([context] { return CurrentText(context); },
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
                       parent);
}

PropertyEditor* MakeNameEditor(TComponent& component, std::function<bool(const std::string&)> rename,
                               QWidget* parent) {
  return new LineField([&component] { return QString::fromStdString(component.Name()); },
                       [rename](const QString& text) { return rename(text.trimmed().toStdString()); }, parent);
}

}  // namespace designer

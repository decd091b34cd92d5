/*
 * Shows and edits one value that a component keeps outside its class table. To display it, the
 * value is written inside a throwaway object in the text form and cut out again. Typed text goes
 * the other way through the session's SetKeptText. The editor holds no copy of the value: it looks
 * the property up by name whenever the line asks what to show.
 */
#include "kept_rows.h"

#include <QRegularExpression>

#include <letrix/core/exceptions.h>
#include "editor_widgets.h"
#include <letrix/streaming/codecs.h>
#include "value_text.h"

namespace designer {

QString KeptValueText(const stream::Value& value) {
  stream::ObjectNode node;
  node.className = "T";
  node.name = "A";
  node.properties.emplace_back("V", value, stream::SourcePosition{});
  const std::string text = stream::WriteText(node);
  const std::string head = "object A: T\n  V = ";
  // The value may span several lines, so it ends at the last line that starts with "end", not at
  // the first line break.
  const size_t end = text.rfind("\nend");
  // rfind with position 0 only tests whether text starts with head. For a value written as 5 the
  // text is head, 5, then the end line, and 5 is returned; any other shape gives an empty string.
  if (text.rfind(head, 0) != 0 || end == std::string::npos || end < head.size()) return {};
  // Strings never hold a line break in the text form, so breaks and their
  // indentation are only layout.
  return QString::fromStdString(Win1252ToUtf8(text.substr(head.size(), end - head.size())))
      .replace(QRegularExpression("\n *"), " ");
}

namespace {

class KeptEditor final : public PropertyEditor {
 public:
  KeptEditor(DesignSession& session, TComponent& component, std::string name, QWidget* parent)
      : PropertyEditor(parent), FComponent(component), FName(std::move(name)) {
    // The commit callbacks hold these pointers and their own copy of the name, so they use none of
    // the editor's members.
    DesignSession* s = &session;
    TComponent* c = &component;
    const std::string n = FName;
    FLine = new CommitLine({[this] { return Shown(); },
                            [s, c, n](const QString& typed) {
                              try {
                                return s->SetKeptText(*c, n, ToAnsiStrict(typed));
                              } catch (const Exception& e) {
                                // Exceptions must not pass through Qt's event handling, so a
                                // failed conversion or setting becomes a Failed signal and false.
                                emit s->Failed(QString::fromStdString(c->Name() + "." + n + " = ") + typed + " : " +
                                               QString::fromStdString(e.Message()));
                                return false;
                              }
                            },
                            [s] { return s->LastFailure(); }},
                           this);
    TightLayout(this)->addWidget(FLine);
    setFocusProxy(FLine);
  }
  void Refresh() override { FLine->Revert(); }
  void FocusValue() override {
    FLine->setFocus();
    FLine->selectAll();
  }

 private:
  QString Shown() const {
    // The component may keep nothing, or no longer keep this name; both show as an empty line.
    const KeptProperties* kept = FComponent.Kept();
    const stream::Property* p = kept != nullptr ? kept->Find(FName) : nullptr;
    return p != nullptr ? KeptValueText(p->value) : QString();
  }
  TComponent& FComponent;
  std::string FName;
  CommitLine* FLine = nullptr;
};

}  // namespace

PropertyEditor* MakeKeptEditor(DesignSession& session, TComponent& component, const std::string& name,
                               QWidget* parent) {
  return new KeptEditor(session, component, name, parent);
}

}  // namespace designer

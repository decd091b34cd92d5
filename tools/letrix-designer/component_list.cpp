/*
 * Shows the session's components as rows and passes the user's choice back. Row 0 is the root and
 * row i + 1 the component at index i, a mapping shared by the row handler and ShowSelection.
 * Signals are blocked while the list changes itself, so that following the session does not select
 * in it again.
 */
#include "component_list.h"

#include <algorithm>

#include <QSignalBlocker>

namespace designer {

ComponentList::ComponentList(DesignSession& session, QWidget* parent) : QListWidget(parent), FSession(session) {
  connect(&session, &DesignSession::DocumentReplaced, this, [this] { Rebuild(); });
  connect(&session, &DesignSession::DocumentChanged, this, [this] { Rebuild(); });
  connect(&session, &DesignSession::SelectionChanged, this, [this] { ShowSelection(); });
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    // The row is -1 when the list has no current item, and then there is nothing to select.
    if (!FSession.HasDocument() || row < 0) return;
    TComponent* root = FSession.Root();
    FSession.Select(row == 0 ? root : root->Components().at(static_cast<size_t>(row - 1)));
  });
  Rebuild();
}

void ComponentList::Rebuild() {
  const QSignalBlocker block(this);
  clear();
  if (!FSession.HasDocument()) return;
  const auto add = [this](const TComponent& c, const std::string& cls) {
    auto* item = new QListWidgetItem(QString::fromStdString(c.Name() + " : " + cls), this);
    if (!PictureOutOfDate(c)) return;
    item->setText(item->text() + " — out of date");
    item->setForeground(QColor(192, 0, 0));
    item->setToolTip("The Titre is empty: the picture is the last one rendered and no longer follows the properties");
  };
  add(*FSession.Root(), FSession.RootClassName());
  for (const TComponent* c : FSession.Root()->Components()) add(*c, c->ClassName());
  ShowSelection();
}

void ComponentList::ShowSelection() {
  const QSignalBlocker block(this);
  if (!FSession.HasDocument()) return;
  const auto& components = FSession.Root()->Components();
  const auto found = std::find(components.begin(), components.end(), FSession.Selected());
  // The root is not found among its own components and so gets row 0; the component at index 2
  // gets row 3.
  setCurrentRow(found == components.end() ? 0 : static_cast<int>(found - components.begin()) + 1);
}

}  // namespace designer

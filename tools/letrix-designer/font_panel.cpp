/*
 * Shows one row per face use of the open document and words the warning line that goes with them.
 * A replaced or changed document leads to Rebuild, which clears the tree, takes a fresh list from
 * FacesInUse, hands each entry to AddRow and sets the label from the same list, so rows and
 * warning agree. Without a document the list is empty, which leaves no rows and hides the label.
 */
#include "font_panel.h"

#include <filesystem>

#include <QHeaderView>
#include <QStringList>

#include "font_usage.h"

namespace designer {
namespace {

const QColor kMissing(192, 0, 0);

void AddRow(QTreeWidget& tree, const FaceUse& use) {
  QStringList pictures;
  for (const std::string& name : use.pictures) pictures << QString::fromStdString(name);
  const QString file = QString::fromStdString(std::filesystem::path(use.file).filename().string());
  // An error counts as missing even when substitute is false, and it takes the file's place in the
  // second column.
  const bool missing = use.substitute || !use.error.empty();
  const QString state = !use.error.empty() ? "cannot be drawn" : use.substitute ? "substitute" : "present";
  auto* item = new QTreeWidgetItem(
      &tree, {QString::fromStdString(Win1252ToUtf8(use.face)),
              use.error.empty() ? file : QString::fromStdString(use.error), state, pictures.join(", ")});
  item->setToolTip(1, QString::fromStdString(use.error.empty() ? use.file : use.error));
  if (!missing) return;
  // Columns 0 to 2 turn red; the picture names in column 3 keep the normal colour.
  for (int column = 0; column < 3; ++column) item->setForeground(column, kMissing);
  item->setToolTip(0, "Not installed here: pictures already rendered stay right; a new rendering uses " +
                          (use.error.empty() ? file : QString("no face")) + ".");
}

}  // namespace

FontPanel::FontPanel(DesignSession& session, QWidget* parent)
    : QTreeWidget(parent), FSession(session), FWarning(new QLabel(this)) {
  setColumnCount(4);
  setHeaderLabels({"Face asked for", "Rendered here with", "State", "Pictures"});
  setRootIsDecorated(false);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  FWarning->setObjectName("substitutes");
  FWarning->setStyleSheet("color: rgb(192, 0, 0)");
  FWarning->hide();
  connect(&session, &DesignSession::DocumentReplaced, this, [this] { Rebuild(); });
  connect(&session, &DesignSession::DocumentChanged, this, [this] { Rebuild(); });
  Rebuild();
}

void FontPanel::Rebuild() {
  clear();
  const std::vector<FaceUse> uses = FSession.HasDocument() ? FacesInUse(*FSession.Root()) : std::vector<FaceUse>{};
  for (const FaceUse& use : uses) AddRow(*this, use);
  // A window may take the label into its status bar and destroy it before this panel; the QPointer
  // is then null.
  if (FWarning.isNull()) return;
  const std::string substitutes = SubstituteWarning(uses), missing = MissingGlyphWarning(uses);
  const QString warning =
      QString::fromStdString(substitutes + (substitutes.empty() || missing.empty() ? "" : ". ") + missing);
  FWarning->setText(warning);
  // While the panel is still the label's parent, the label stays hidden, as it would otherwise be
  // drawn over the tree.
  FWarning->setVisible(!warning.isEmpty() && FWarning->parentWidget() != this);
}

}  // namespace designer

#include "font_panel.h"

#include <QHeaderView>
#include <QStringList>

#include "font_usage.h"

namespace designer {

FontPanel::FontPanel(DesignSession& session, std::vector<AnsiString> installedFamilies, QWidget* parent)
    : QTreeWidget(parent), FSession(session), FInstalled(std::move(installedFamilies)) {
  setColumnCount(3);
  setHeaderLabels({"Face", "Installed here", "Pictures"});
  setRootIsDecorated(false);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  connect(&session, &DesignSession::DocumentReplaced, this, [this] { Rebuild(); });
  connect(&session, &DesignSession::DocumentChanged, this, [this] { Rebuild(); });
  Rebuild();
}

void FontPanel::Rebuild() {
  clear();
  if (!FSession.HasDocument()) return;
  for (const FaceUse& use : FacesInUse(*FSession.Root(), FInstalled)) {
    QStringList pictures;
    for (const std::string& name : use.pictures) pictures << QString::fromStdString(name);
    auto* item = new QTreeWidgetItem(this, {QString::fromStdString(Win1252ToUtf8(use.face)),
                                            use.installed ? "yes" : "no", pictures.join(", ")});
    if (!use.installed) {
      for (int column = 0; column < 2; ++column) item->setForeground(column, QColor(192, 0, 0));
      item->setToolTip(0, "Not installed here: pictures already rendered stay right; a new "
                          "rendering would use a substitute face.");
    }
  }
}

}  // namespace designer

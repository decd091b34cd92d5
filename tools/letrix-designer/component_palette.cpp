/*
 * Lists the classes that can be placed on a window and hands the chosen one to the design surface:
 * armed by a click, placed at once by activation, or carried by name in a drag. The entry's text
 * is the class name and the only link back to the class, so it must stay exactly the registered
 * name.
 */
#include "component_palette.h"

#include <QMimeData>

#include "design_session.h"
#include "design_surface.h"

namespace designer {

ComponentPalette::ComponentPalette(DesignSurface& surface, QWidget* parent) : QListWidget(parent) {
  setAccessibleName("Palette");
  setDragEnabled(true);
  setDragDropMode(QAbstractItemView::DragOnly);
  for (const ClassInfo* cls : DesignSession::PlaceableClasses()) addItem(QString::fromStdString(cls->Name()));
  const auto classOf = [](const QListWidgetItem* item) { return ClassRegistry::Find(item->text().toStdString()); };
  connect(this, &QListWidget::itemClicked, &surface,
          [&surface, classOf](QListWidgetItem* item) { surface.Arm(classOf(item)); });
  connect(this, &QListWidget::itemActivated, &surface,
          [&surface, classOf](QListWidgetItem* item) { surface.PlaceAtPointer(*classOf(item)); });
}

QMimeData* ComponentPalette::mimeData(const QList<QListWidgetItem*>& items) const {
  // With null data Qt starts no drag, so only a single entry can be dragged.
  if (items.size() != 1) return nullptr;
  auto* carried = new QMimeData;
  carried->setData(kClassMime, items.front()->text().toUtf8());
  return carried;
}

}  // namespace designer

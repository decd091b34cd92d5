#pragma once
// The classes a window can be given, one entry each: a click arms the
// canvas, whose next click places one there; an entry dragged onto the
// canvas places one where it is dropped; Return or a double click places
// one at the pointer, or near the window's corner.
#include <QListWidget>

namespace designer {

class DesignSurface;

// What a palette entry carries in a drag: the class's name.
inline constexpr const char* kClassMime = "application/x-letrix-class";

class ComponentPalette : public QListWidget {
  Q_OBJECT

 public:
  explicit ComponentPalette(DesignSurface& surface, QWidget* parent = nullptr);

 protected:
  QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
};

}  // namespace designer

#pragma once
// The window being designed, at its client size: click to select (the
// topmost wins), drag to move, double-click to edit a picture's title; the
// arrow keys move the selection by a pixel, with Shift to the next line of
// the grid, which a drag snaps to when asked; Ctrl+click adds to the
// selection or takes out of it, and a drag moves the whole selection; a
// drag from an empty place selects what its band touches, and a drag on a
// handle resizes a control whose size is not its picture's.
#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "design_session.h"
#include "surface_items.h"

namespace designer {

class DesignSurface : public QWidget {
  Q_OBJECT

 public:
  explicit DesignSurface(DesignSession& session, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  DesignSession& Session() const { return FSession; }
  // What the canvas shows, topmost last.
  const std::vector<SurfaceItem>& Items() const { return FItems; }
  // Where the window's client area starts on the canvas, in this widget's
  // coordinates; what lies left of or above it is shown too.
  QPoint FormOrigin() const;
  // A point of this widget in the window's client coordinates.
  QPoint ToClient(QPoint widget) const;
  // A point of the window's client area in this widget's coordinates.
  QPointF ToWidget(QPoint client) const;
  QRect ToWidget(const QRect& client) const;
  // At 100 % a picture's pixel is a pixel of the screen, whatever its
  // density; otherwise the canvas follows the screen's scale. On by default.
  bool ShowsActualPixels() const { return FActualPixels; }
  void SetActualPixels(bool on);
  // The next left click places a component of cls there (null: none).
  void Arm(const ClassInfo* cls);
  const ClassInfo* Armed() const { return FArmed; }
  // At the pointer when it is over the canvas, else near the window's corner.
  TComponent* PlaceAtPointer(const ClassInfo& cls);
  bool SnapsToGrid() const { return FSnap; }
  void SetSnapToGrid(bool on) { FSnap = on; }

 signals:
  void EditRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  // A class dragged from the palette is placed where it is dropped.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void Relayout();
  // Tells assistive technology what moved, came or went since before, and
  // whose selected state changed.
  void AnnounceChanges(const std::vector<SurfaceItem>& before);
  void AnnounceSelection();

  // The selection without the window and aligned controls, which their
  // window places.
  std::vector<TComponent*> Movable() const;
  // As one step; moved(value, by) gives a place's new value. Nudges by the
  // keys join the nudge before.
  void MoveSelection(const std::vector<TComponent*>& components, const std::function<int(int, int)>& moved, int dx,
                     int dy, bool nudge);

  // What a press of the left button starts: moving the selection, resizing
  // one control by a handle, or selecting what a rubber band touches.
  enum class Gesture { Move, Resize, Band };
  struct Drag {
    Gesture gesture;
    std::vector<TComponent*> components;  // moved, or the one resized
    QPoint start;                         // in widget coordinates
    QPoint offset;                        // on the canvas
    bool moving = false;
    int handle = -1;
    QRect from;           // the resized control, or where the band starts
    bool adding = false;  // the band adds to the selection (Ctrl)
  };
  // The handle of a resizable selected control at point, if any.
  std::optional<Drag> HandleAt(QPoint client, QPoint widget) const;
  // The rectangle a band or a resize draws, in client coordinates.
  QRect Outline() const;
  void Finish(const Drag& drag);

  DesignSession& FSession;
  // Canvas pixels per widget coordinate.
  double Scale() const;
  QPoint CanvasDelta(QPoint widgetDelta) const;
  // Client coordinates of a point on the canvas.
  QPoint ClientPoint(const QMouseEvent& event) const;

  std::vector<SurfaceItem> FItems;
  QRect FCanvas;  // in client coordinates
  bool FSnap = false;
  bool FActualPixels = true;
  std::optional<Drag> FDrag;
  std::vector<TComponent*> FAnnouncedSelection;
  const ClassInfo* FArmed = nullptr;
};

}  // namespace designer

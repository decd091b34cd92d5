#pragma once
// Window layer: the top-level widget of a TForm. It paints the form's client
// area, routes clicks to its graphic controls and reports activation, moves,
// resizes and closing back to the form.
#include <memory>

#include <QWidget>

#include <letrix/forms/form.h>
#include <letrix/window/accessible_changes.h>
#include <letrix/window/peer_index.h>

class TGraphicControl;

class FormWindow : public QWidget, public FormPeer {
 public:
  explicit FormWindow(TForm& form);
  // The window of a form, or of any windowed control that is one; null
  // before it is made.
  static FormWindow* Of(const TWinControl& form) { return PeerIndex<TWinControl, FormWindow>::Of(form); }
  TForm& Form() const { return FForm; }

  void FrameChanged() override;
  void CaptionChanged() override;
  void BoundsChanged() override;
  void VisibleChanged() override;
  void InvalidateRect(const TRect& rect) override;
  void Activate() override { activateWindow(); }
  // Centres the outer frame on the primary screen (frame_centring.h).
  void CentreOnScreen() override;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QRect WidgetBounds() const;
  QPoint DevicePoint(const QMouseEvent& event) const;
  void PaintClient(QPainter& painter, const QRect& area);

  TForm& FForm;
  PeerIndex<TWinControl, FormWindow> FIndexed;
  TGraphicControl* FPressed = nullptr;  // where the left button went down
  AccessibleChanges FAccessibleChanges{*this};
};

// The peer of a form: its window, hidden.
std::unique_ptr<FormPeer> MakeFormWindow(TForm& form);
// The form's window, null before it is made.
inline QWidget* FormWidget(const TForm& form) { return FormWindow::Of(form); }

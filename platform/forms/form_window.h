#pragma once
// Window layer: the top-level widget of a TForm. It paints the form's client
// area, routes clicks to its graphic controls and reports activation, moves,
// resizes and closing back to the form.
#include <QMargins>
#include <QWidget>

#include "forms/form.h"

class TGraphicControl;

class FormWindow : public QWidget, public FormPeer {
 public:
  explicit FormWindow(TForm& form);
  TForm& Form() const { return FForm; }

  void FrameChanged() override;
  void CaptionChanged() override;
  void BoundsChanged() override;
  void VisibleChanged() override;
  void InvalidateRect(const TRect& rect) override;
  // Centres the outer frame on the primary screen, now and once more when
  // the window manager has told the frame's size.
  void CentreOnScreen();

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
  QMargins FrameMargins() const;
  void MoveFrameToCentre();

  TForm& FForm;
  TGraphicControl* FPressed = nullptr;  // where the left button went down
  bool FCentrePending = false;
  QMargins FCentredWith;
};

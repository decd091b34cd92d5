/*
 * Gives a form its top-level Qt widget. The form's frame, caption, bounds and visibility are
 * pushed to the widget, while moves, resizes, activation and closing reported by Qt go back to the
 * form. Painting walks the form's controls in list order, so a later graphic control covers an
 * earlier one, and mouse events find their control by position. Centring starts in CentreOnScreen
 * and stays open until the next paint, because the frame's margins may arrive in between.
 */
#include "window/form_window.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "controls/graphic_control.h"
#include "controls/guarded_call.h"
#include "controls/listbox.h"
#include "window/form_accessible.h"
#include "window/graphic_paint.h"
#include "window/qt_values.h"

namespace {

bool IsFixedSize(TFormBorderStyle style) {
  return style == TFormBorderStyle::bsSingle || style == TFormBorderStyle::bsDialog ||
         style == TFormBorderStyle::bsToolWindow;
}

Qt::WindowFlags FrameFlags(TFormBorderStyle style, TBorderIcons icons) {
  using enum TFormBorderStyle;
  if (style == bsNone) return Qt::Window | Qt::FramelessWindowHint;
  // CustomizeWindowHint turns off Qt's default title bar buttons, so only those added below are
  // asked for.
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (style == bsDialog) flags |= Qt::Dialog;
  else if (style == bsToolWindow || style == bsSizeToolWin) flags |= Qt::Tool;
  else flags |= Qt::Window;
  if (icons & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  // A dialog frame and a tool window have neither a minimise nor a maximise box.
  const bool boxes = (icons & biSystemMenu) && (style == bsSingle || style == bsSizeable);
  // For example, bsSingle with biSystemMenu and biMinimize gets a close and a minimise button but
  // no maximise button; without biSystemMenu it gets none of the three.
  if (boxes && (icons & biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
  if (boxes && (icons & biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
  if (style == bsDialog && (icons & biHelp)) flags |= Qt::WindowContextHelpButtonHint;
  return flags;
}

}  // namespace

std::unique_ptr<FormPeer> MakeFormWindow(TForm& form) { return std::make_unique<FormWindow>(form); }

FormWindow::FormWindow(TForm& form) : FForm(form), FIndexed(form, *this) {
  // The form paints its whole client area itself, background included.
  setAttribute(Qt::WA_OpaquePaintEvent);
  FrameChanged();
  CaptionChanged();
  InstallFormAccessibility();
}

// Setting the flags hides the window and may forget its geometry.
void FormWindow::FrameChanged() {
  // Read before the flags change, since isVisible() would be false afterwards.
  const bool shown = isVisible();
  setWindowFlags(FrameFlags(FForm.BorderStyle(), FForm.BorderIcons()));
  BoundsChanged();
  if (shown) show();
}

void FormWindow::CaptionChanged() { setWindowTitle(QString::fromStdString(Win1252ToUtf8(FForm.Caption()))); }

void FormWindow::VisibleChanged() { setVisible(FForm.Visible()); }

void FormWindow::InvalidateRect(const TRect& rect) {
  // Right and Bottom lie just outside the rectangle: Left 10 and Right 30 repaint 20 pixels, 10 to
  // 29.
  update(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
}

void FormWindow::BoundsChanged() {
  if (IsFixedSize(FForm.BorderStyle())) {
    setFixedSize(FForm.Width(), FForm.Height());
  } else {
    // Lifts the limits that setFixedSize leaves behind when the style was fixed before; resize()
    // would otherwise be held to the old size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(FForm.Width(), FForm.Height());
  }
  move(FForm.Left(), FForm.Top());
}

QMargins FormWindow::FrameMargins() const {
  return windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
}

void FormWindow::CentreOnScreen() {
  MoveFrameToCentre();
  FCentrePending = true;
}

// The window's outer size is known only once the window manager has framed
// it, which happens after it is mapped and before it is first painted.
void FormWindow::MoveFrameToCentre() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  // Stored before move(), so that a Move event arriving from it finds the margins unchanged and
  // does not centre again.
  FCentredWith = FrameMargins();
  const QSize outer = size().grownBy(FCentredWith);
  const QRect area = screen->geometry();
  // On a 1920 by 1080 screen at 0,0, an outer size of 402 by 331 goes to 759,374. A window larger
  // than the screen starts at the screen's top left corner, keeping its title bar in reach.
  move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
       area.y() + std::max(0, (area.height() - outer.height()) / 2));
}

bool FormWindow::event(QEvent* event) {
  if (FCentrePending && (event->type() == QEvent::Move || event->type() == QEvent::Paint)) {
    if (FrameMargins() != FCentredWith) MoveFrameToCentre();
    // A Move leaves the centring open, as the margins may still change; the first Paint ends it,
    // so later moves by the user stand.
    FCentrePending = event->type() != QEvent::Paint;
  }
  // A modal box of the program's own is another window: the form is inactive then.
  if (event->type() == QEvent::ActivationChange) FForm.WindowActivation(QApplication::activeWindow() == this);
  return QWidget::event(event);
}

void FormWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  PaintClient(painter, event->rect());
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint p = event->position().toPoint();
  FPressed = FForm.ControlAtPos(p.x(), p.y());
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || FPressed == nullptr) return;
  // Cleared before the click runs, so a handler that opens a modal box leaves no old press behind.
  TGraphicControl* control = std::exchange(FPressed, nullptr);
  const QPoint p = event->position().toPoint();
  const TRect r = control->BoundsRect();
  if (p.x() >= r.Left && p.x() < r.Right && p.y() >= r.Top && p.y() < r.Bottom)
    GuardedCall([control] { control->Click(); });
}

// A second press soon after a click is a double-click, which is no click.
void FormWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends this event in place of the second press, so the release that follows finds no pressed
  // control.
  FPressed = nullptr;
  if (event->button() != Qt::LeftButton) return;
  const QPoint p = event->position().toPoint();
  if (TGraphicControl* control = FForm.ControlAtPos(p.x(), p.y()))
    GuardedCall([control] { control->OnDblClick(control); });
}

void FormWindow::moveEvent(QMoveEvent*) { FForm.WindowMoved(pos().x(), pos().y()); }

void FormWindow::resizeEvent(QResizeEvent*) { FForm.WindowResized(width(), height()); }

void FormWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  FForm.WindowClosed();
}

void FormWindow::PaintClient(QPainter& painter, const QRect& area) {
  painter.fillRect(area, ToQColor(FForm.Color()));
  for (TControl* c : FForm.Controls()) {
    auto* graphic = dynamic_cast<TGraphicControl*>(c);
    if (graphic == nullptr || !graphic->Visible()) continue;
    const TRect r = graphic->BoundsRect();
    const QRect bounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    if (!bounds.intersects(area)) continue;
    // The clip keeps a control from painting outside its bounds; restore() drops it, with any pen
    // or font set meanwhile, before the next control.
    painter.save();
    painter.setClipRect(bounds);
    PaintGraphic(*graphic, painter);
    painter.restore();
  }
}

#include <letrix/window/form_window.h>

#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <letrix/controls/graphic_control.h>
#include <letrix/controls/guarded_call.h>
#include <letrix/controls/listbox.h>
#include <letrix/window/device_pixels.h>
#include <letrix/window/form_accessible.h>
#include <letrix/window/frame_centring.h>
#include <letrix/window/graphic_paint.h>
#include <letrix/window/qt_values.h>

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

// The screen images are made once the window is asked for, while the window
// system maps it and before the paint it then asks for.
void FormWindow::VisibleChanged() {
  setVisible(FForm.Visible());
  if (FForm.Visible())
    QMetaObject::invokeMethod(
        this, [this] { PrepareScreenImages(FForm); }, Qt::QueuedConnection);
}

void FormWindow::InvalidateRect(const TRect& rect) {
  update(CoveringWidgetRect(rect, PixelRatio(*this)));
  FAccessibleChanges.Noticed();
}

// The form's bounds are device pixels; the widget's are its own.
QRect FormWindow::WidgetBounds() const { return ToWidgetRect(FForm.BoundsRect(), PixelRatio(*this)); }

void FormWindow::BoundsChanged() {
  const QRect bounds = WidgetBounds();
  if (IsFixedSize(FForm.BorderStyle())) {
    setFixedSize(bounds.size());
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(bounds.size());
  }
  move(bounds.topLeft());
}

void FormWindow::CentreOnScreen() { FrameCentring::Start(*this); }

bool FormWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowBlocked:
    case QEvent::WindowUnblocked: FAccessibleChanges.Noticed(); break;
    default: break;
  }
  // A modal box of the program's own is another window: the form is inactive then.
  if (event->type() == QEvent::ActivationChange) FForm.WindowActivation(QApplication::activeWindow() == this);
  return QWidget::event(event);
}

void FormWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const qreal ratio = PixelRatio(*this);
  PaintInDevicePixels(painter, ratio);
  PaintClient(painter, CoveringDeviceRect(event->rect(), ratio));
}

QPoint FormWindow::DevicePoint(const QMouseEvent& event) const {
  return ToDevicePoint(event.position(), PixelRatio(*this));
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint p = DevicePoint(*event);
  FPressed = FForm.ControlAtPos(p.x(), p.y());
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || FPressed == nullptr) return;
  TGraphicControl* control = std::exchange(FPressed, nullptr);
  const QPoint p = DevicePoint(*event);
  const TRect r = control->BoundsRect();
  if (p.x() >= r.Left && p.x() < r.Right && p.y() >= r.Top && p.y() < r.Bottom)
    GuardedCall([control] { control->Click(); });
}

// A second press soon after a click is a double-click, which is no click.
void FormWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  FPressed = nullptr;
  if (event->button() != Qt::LeftButton) return;
  const QPoint p = DevicePoint(*event);
  if (TGraphicControl* control = FForm.ControlAtPos(p.x(), p.y()))
    GuardedCall([control] { control->Handler(TControl::OnDblClick)(control); });
}

// A place or size that the form's own maps to is the form's: device pixels
// finer than the widget's are kept.
void FormWindow::moveEvent(QMoveEvent*) {
  if (pos() == WidgetBounds().topLeft()) return;
  const qreal ratio = PixelRatio(*this);
  FForm.WindowMoved(qRound(pos().x() * ratio), qRound(pos().y() * ratio));
}

void FormWindow::resizeEvent(QResizeEvent*) {
  if (size() == WidgetBounds().size()) return;
  const qreal ratio = PixelRatio(*this);
  FForm.WindowResized(qRound(width() * ratio), qRound(height() * ratio));
}

void FormWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  FForm.WindowClosed();
}

namespace {
QRect BoundsOf(const TControl& control) {
  const TRect r = control.BoundsRect();
  return {r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top};
}

// The graphic controls of parent, then those of its windowed children that
// are shown, each in its parent's client area and clipped by it; origin is
// where parent's client area starts, area what is to be painted, in the
// form's client coordinates.
void PaintGraphics(const TWinControl& parent, QPainter& painter, QPoint origin, const QRect& area) {
  for (TControl* c : parent.Controls()) {
    auto* graphic = dynamic_cast<TGraphicControl*>(c);
    const QRect bounds = BoundsOf(*c).translated(origin) & area;
    if (graphic == nullptr || !graphic->Visible() || bounds.isEmpty()) continue;
    painter.save();
    painter.setClipRect(bounds, Qt::IntersectClip);
    painter.translate(origin);
    PaintGraphic(*graphic, painter);
    painter.restore();
  }
  for (TControl* c : parent.Controls()) {
    auto* window = dynamic_cast<TWinControl*>(c);
    if (window == nullptr || !window->Visible() || window->Controls().empty()) continue;
    const QRect bounds = BoundsOf(*window).translated(origin);
    PaintGraphics(*window, painter, bounds.topLeft(), bounds & area);
  }
}
}  // namespace

void FormWindow::PaintClient(QPainter& painter, const QRect& area) {
  painter.fillRect(area, ToQColor(FForm.Color()));
  PaintGraphics(FForm, painter, QPoint(0, 0), area);
}

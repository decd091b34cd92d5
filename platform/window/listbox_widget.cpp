#include <letrix/window/listbox_widget.h>

#include <algorithm>

#include <QListWidget>
#include <QPointer>

#include <letrix/controls/listbox.h>
#include <letrix/window/device_pixels.h>
#include <letrix/window/form_window.h>
#include <letrix/window/peer_index.h>
#include <letrix/window/qt_values.h>

namespace {

// The font's height is in device pixels.
QFont ListFont(const TFont& font, qreal ratio) {
  QFont result = ToUnsmoothedQFont(font);
  result.setPixelSize(std::max(1, ToWidgetPixels(result.pixelSize(), ratio)));
  return result;
}

// The sunken border is drawn from these roles: dark and light outside,
// shadow and midlight inside.
QPalette ListPalette(TColor background, TColor text) {
  QPalette palette;
  palette.setColor(QPalette::Base, ToQColor(background));
  palette.setColor(QPalette::Window, ToQColor(background));
  palette.setColor(QPalette::Text, ToQColor(text));
  palette.setColor(QPalette::Highlight, ToQColor(clHighlight));
  palette.setColor(QPalette::HighlightedText, ToQColor(clHighlightText));
  palette.setColor(QPalette::Dark, ToQColor(clBtnShadow));
  palette.setColor(QPalette::Light, ToQColor(clBtnHighlight));
  palette.setColor(QPalette::Shadow, ToQColor(cl3DDkShadow));
  palette.setColor(QPalette::Midlight, ToQColor(cl3DLight));
  return palette;
}

// Fills and places its widget, which the parent's window owns: the window
// may be gone first. The widget is made when the list is first shown, as a
// hidden list needs none.
class ListWidget : public ControlPeer {
 public:
  ListWidget(TListBox& list, QWidget* parent) : FList(list), FParent(parent), FIndexed(list, *this) { PlaceChanged(); }
  ~ListWidget() override { delete FWidget; }
  ListWidget(const ListWidget&) = delete;
  ListWidget& operator=(const ListWidget&) = delete;

  QListWidget* Widget() const { return FWidget; }
  void MakeNow() {
    if (FWidget || !FParent) return;
    Make();
    PlaceChanged();
  }
  void ContentChanged() override;
  void PlaceChanged() override;

 private:
  void Make();

  TListBox& FList;
  QPointer<QWidget> FParent;
  QPointer<QListWidget> FWidget;
  PeerIndex<TListBox, ListWidget> FIndexed;
};

void ListWidget::Make() {
  FWidget = new QListWidget(FParent);
  const TFont& font = FList.Parent() != nullptr ? FList.Parent()->FontView() : FList.FontView();
  FWidget->setFont(ListFont(font, PixelRatio(*FWidget)));
  FWidget->setPalette(ListPalette(FList.Color(), font.Color()));
  FWidget->setFrameStyle(FList.BorderStyle() == TBorderStyle::bsSingle ? QFrame::WinPanel | QFrame::Sunken
                                                                       : QFrame::NoFrame);
  FWidget->setSelectionMode(QAbstractItemView::SingleSelection);
  FWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FWidget->setTextElideMode(Qt::ElideNone);
  FWidget->setWordWrap(false);
  FWidget->setUniformItemSizes(true);
  FWidget->setFocusPolicy(Qt::StrongFocus);
  // Named, so that a screen reader has something to say when it appears.
  FWidget->setAccessibleName(ToQString(FList.Name()));
  ContentChanged();
}

void ListWidget::ContentChanged() {
  if (!FWidget) return;
  FWidget->clear();
  for (const AnsiString& line : FList.Items()->Strings()) {
    auto* item = new QListWidgetItem(QString::fromStdString(Win1252ToUtf8(line)), FWidget);
    // No width of its own: a line never widens the list, it is cut at its edge.
    item->setSizeHint(QSize(0, ToWidgetPixels(FList.ItemHeight(), PixelRatio(*FWidget))));
  }
}

void ListWidget::PlaceChanged() {
  if (!FWidget && FList.Visible() && FParent) Make();
  if (!FWidget) return;
  const TRect shown{FList.Left(), FList.Top(), FList.Left() + FList.Width(), FList.Top() + FList.ShownHeight()};
  FWidget->setGeometry(ToWidgetRect(shown, PixelRatio(*FWidget)));
  // A hidden list gives the keyboard focus back to its window.
  if (!FList.Visible() && FWidget->hasFocus()) FWidget->window()->setFocus();
  FWidget->setVisible(FList.Visible());
}

}  // namespace

std::unique_ptr<ControlPeer> MakeListWidget(TListBox& list) {
  QWidget* window = list.Parent() != nullptr ? FormWindow::Of(*list.Parent()) : nullptr;
  if (window == nullptr) return nullptr;
  return std::make_unique<ListWidget>(list, window);
}

QListWidget* ListWidgetOf(const TListBox& list) {
  const ListWidget* peer = PeerIndex<TListBox, ListWidget>::Of(list);
  return peer != nullptr ? peer->Widget() : nullptr;
}

QListWidget* ListWidgetMadeNow(const TListBox& list) {
  ListWidget* peer = PeerIndex<TListBox, ListWidget>::Of(list);
  if (peer == nullptr) return nullptr;
  peer->MakeNow();
  return peer->Widget();
}

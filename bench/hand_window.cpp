// The fair anchor of the demo's start-up: the same window written directly
// with Qt Widgets. The same dialog frame, caption, size and blue; the nine
// pictures of the description in their stored order and places (QPixmaps
// from the bitmaps the tool extracts); the hidden help list; the banner's
// timer; the window icon. Built a second time with HAND_WINDOW_LISTS_FONTS,
// it also reads the installed font families before it shows, as the demo's
// FormCreate does.
#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <array>
#include <utility>

namespace {

struct Picture {
  const char* name;
  int left, top, width, height;
};
// Letrix1 is the banner; the others stand still.
constexpr std::array<Picture, 9> kPictures = {{{"Letrix1", -1027, 0, 959, 67},
                                               {"Letrix3", 16, 152, 100, 100},
                                               {"Letrix4", 88, 92, 100, 96},
                                               {"Letrix7", 124, 172, 88, 68},
                                               {"Letrix8", 236, 100, 178, 164},
                                               {"Letrix9", 340, 64, 80, 52},
                                               {"Letrix6", 164, 128, 99, 36},
                                               {"Letrix5", 176, 64, 80, 55},
                                               {"Letrix2", 28, 64, 96, 43}}};

const char* const kHelpLines[] = {
    "Vous en avez assez d'utiliser toujours les mêmes écritures : Arial, Times New Roman, ",
    "Courier, etc... afin d'être sûr que l'utilisateur final l'a installée sur sa machine. ",
    "",
    "Alors mettez un composant Letrix sur la Form et, dans n'importe quel ordre, ",
    "renseignez les 3 propriétés :",
    "   - Titre",
    "   - Font",
    "   - CouleurFond",
    "et en plus, si vous voulez : Cadre, DecalHor, DecalVert                              C'est tout . . ."};

class HandWindow : public QWidget {
 public:
  HandWindow()
      : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowCloseButtonHint) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("Cliquez sur chacune des images"));
    setFixedSize(427, 397);
    for (size_t i = 0; i < kPictures.size(); ++i) {
      FPixmaps[i] = QPixmap(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(kPictures[i].name)));
      FPlaces[i] = QRect(kPictures[i].left, kPictures[i].top, kPictures[i].width, kPictures[i].height);
    }
    MakeHelpList();
    connect(&FTimer, &QTimer::timeout, this, [this] { Tick(); });
    FTimer.start(200);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::blue);
    for (size_t i = 0; i < FPixmaps.size(); ++i)
      if (FPlaces[i].intersects(event->rect()))
        painter.drawPixmap(FPlaces[i].topLeft(), FPixmaps[i], QRect(QPoint(), FPlaces[i].size()));
  }

 private:
  void MakeHelpList() {
    FHelp = new QListWidget(this);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    FHelp->setFont(font);
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::cyan);
    FHelp->setPalette(palette);
    FHelp->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    FHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FHelp->setUniformItemSizes(true);
    for (const char* line : kHelpLines) new QListWidgetItem(QString::fromUtf8(line), FHelp);
    FHelp->setGeometry(0, 276, 427, 121);
    FHelp->hide();
  }

  // The banner moves left while the window is active and comes in again at
  // the right once it has left at the left.
  void Tick() {
    if (!isActiveWindow()) return;
    QRect& banner = FPlaces[0];
    const QRect old = banner;
    banner.moveLeft(banner.right() + 1 < 0 ? width() : banner.left() - 10);
    update(old.united(banner));
  }

  std::array<QPixmap, kPictures.size()> FPixmaps;
  std::array<QRect, kPictures.size()> FPlaces;
  QListWidget* FHelp = nullptr;
  QTimer FTimer;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/mainicon.ico")));
#ifdef HAND_WINDOW_LISTS_FONTS
  const QStringList families = QFontDatabase::families();
  if (families.isEmpty()) return 1;
#endif
  HandWindow window;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  window.move(screen.center() - window.rect().center());
  window.show();
  return QApplication::exec();
}

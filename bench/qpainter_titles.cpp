#include "qpainter_titles.h"

#include <QColor>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "core/exceptions.h"
#include "core/win1252.h"

namespace bench {
namespace {

QColor ToQColor(TColor rgb) { return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)); }

QFont FontFor(const TitleSpec& spec) {
  const int id = QFontDatabase::addApplicationFont(QString::fromStdString(spec.faceFile));
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) throw Exception("Qt cannot load " + spec.faceFile);
  QFont font(families.first());
  font.setPixelSize(spec.emPixels);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setKerning(false);
  return font;
}

}  // namespace

QPainterTitles::QPainterTitles(std::vector<TitleSpec> specs) {
  for (const TitleSpec& spec : specs)
    FPictures.push_back({spec, FontFor(spec), QString::fromStdString(Win1252ToUtf8(spec.titre))});
}

size_t QPainterTitles::DrawAll() const {
  size_t total = 0;
  for (const Prepared& p : FPictures) {
    QImage image(p.spec.width, p.spec.height, QImage::Format_RGB888);
    QPainter painter(&image);
    painter.fillRect(image.rect(), ToQColor(p.spec.backRgb));
    for (const FrameLine& line : FrameOf(p.spec))
      painter.fillRect(line.left, line.top, line.right - line.left, line.bottom - line.top, ToQColor(line.rgb));
    painter.setFont(p.font);
    painter.setPen(ToQColor(p.spec.textRgb));
    painter.drawText(p.spec.decalHor, p.spec.decalVert + QFontMetrics(p.font).ascent(), p.text);
    painter.end();
    total += image.sizeInBytes();
  }
  return total;
}

}  // namespace bench

/*
 * Draws the planned titles with Qt's painter. The constructor does the slow part once, loading
 * each face file as an application font and converting the Windows-1252 title to a QString;
 * DrawAll then fills, frames and writes the text into a new image per picture.
 */
#include "qpainter_titles.h"

#include <QColor>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <letrix/core/exceptions.h>
#include <letrix/core/win1252.h>

namespace bench {
namespace {

QColor ToQColor(TColor rgb) { return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)); }

QFont FontFor(const TitlePlan& plan) {
  const int id = QFontDatabase::addApplicationFont(QString::fromStdString(plan.faceFile));
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  // A file that cannot be loaded gets the id -1, which has no families, so this one test covers
  // that failure too.
  if (families.isEmpty()) throw Exception("Qt cannot load " + plan.faceFile);
  QFont font(families.first());
  font.setPixelSize(plan.emPixels);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setKerning(false);
  return font;
}

}  // namespace

QPainterTitles::QPainterTitles(std::vector<TitlePlan> plans) {
  for (const TitlePlan& plan : plans)
    FPictures.push_back({plan, FontFor(plan), QString::fromStdString(Win1252ToUtf8(plan.titre))});
}

size_t QPainterTitles::DrawAll() const {
  size_t total = 0;
  for (const Prepared& p : FPictures) {
    QImage image(p.plan.width, p.plan.height, QImage::Format_RGB888);
    QPainter painter(&image);
    painter.fillRect(image.rect(), ToQColor(p.plan.backRgb));
    for (const FrameLine& line : FrameOf(p.plan))
      painter.fillRect(line.left, line.top, line.right - line.left, line.bottom - line.top, ToQColor(line.rgb));
    painter.setFont(p.font);
    painter.setPen(ToQColor(p.plan.textRgb));
    // drawText takes y as the baseline, not the top: a decalVert of 4 and an ascent of 12 give 16.
    painter.drawText(p.plan.decalHor, p.plan.decalVert + QFontMetrics(p.font).ascent(), p.text);
    painter.end();
    total += image.sizeInBytes();
  }
  return total;
}

}  // namespace bench

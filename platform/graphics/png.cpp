#include "graphics/png.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cstring>

#include "core/exceptions.h"

std::string SaveToPng(const TBitmap& bitmap) {
  if (bitmap.Empty())
    throw EInvalidGraphic("Image vide (" + std::to_string(bitmap.Width()) + " × " +
                          std::to_string(bitmap.Height()) + ") : pas de PNG possible");
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB888);
  for (int y = 0; y < bitmap.Height(); ++y)
    std::memcpy(image.scanLine(y), bitmap.ScanLine(y), 3 * static_cast<size_t>(bitmap.Width()));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw EInvalidGraphic("Écriture PNG impossible");
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void LoadFromPng(TBitmap& bitmap, std::string_view file) {
  QImage image;
  if (!image.loadFromData(QByteArrayView(file.data(), static_cast<qsizetype>(file.size())), "PNG"))
    throw EInvalidGraphic("Image PNG incorrecte (" + std::to_string(file.size()) + " octets)");
  image = image.convertToFormat(QImage::Format_RGB888);
  TBitmap loaded;
  loaded.SetSize(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y)
    std::memcpy(loaded.ScanLine(y), image.constScanLine(y), 3 * static_cast<size_t>(image.width()));
  bitmap.Assign(&loaded);
}

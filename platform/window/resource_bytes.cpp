/*
 * Looks up a Qt resource by path and returns its uncompressed bytes.
 */
#include <letrix/window/resource_bytes.h>

#include <QResource>

std::optional<QByteArray> ResourceBytes(const QString& path) {
  const QResource resource(path);
  if (!resource.isValid()) return std::nullopt;
  return resource.uncompressedData();
}

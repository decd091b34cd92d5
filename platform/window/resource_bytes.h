// Window layer: the bytes of one of the program's Qt resources.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Read in place where stored uncompressed (no copy, no file object), and
// unpacked otherwise; none when there is no such resource.
std::optional<QByteArray> ResourceBytes(const QString& path);

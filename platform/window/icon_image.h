#pragma once
// Window layer: the program's icon, read by the platform's own bitmap reader
// from its icon file (.ico), so that setting it asks Qt for no type lookup
// and no image plugin.
#include <string_view>

#include <QIcon>
#include <QImage>

// The file's largest image, with the transparent surround its mask gives;
// null when the file holds no image of 1, 4 or 8 bits per pixel that can be
// read. (Qt's reader applies no mask to deeper images, so those are left to
// it, to keep its pixels.)
QImage ReadIconImage(std::string_view file);

// The icon in the resource at path; one that ReadIconImage cannot read is
// left to Qt's own readers.
QIcon ResourceIcon(const QString& path);

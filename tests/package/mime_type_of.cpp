// Prints the MIME type Qt's database (the desktop's shared-mime-info) gives
// each file, by its name and its first bytes, as a file manager asks.
//   mime_type_of FILE...
#include <QCoreApplication>
#include <QMimeDatabase>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QMimeDatabase database;
  for (int i = 1; i < argc; ++i)
    std::printf("%s\n", qPrintable(database.mimeTypeForFile(QString::fromLocal8Bit(argv[i])).name()));
  return 0;
}

// The anchor of the window benchmarks: the least a Qt Widgets program does
// to show a dialog of the demo's client size, filled with the demo's blue.
#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window(nullptr, Qt::Dialog);
  window.setFixedSize(427, 397);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qt::blue);
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  window.show();
  return QApplication::exec();
}

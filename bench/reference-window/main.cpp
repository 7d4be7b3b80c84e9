#include <QApplication>

#include "heartwindow.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  HeartWindow w;
  w.show();
  return QApplication::exec();
}

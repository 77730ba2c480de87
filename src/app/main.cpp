#include "app/zemta_app.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication qtApplication(argc, argv);
  CZemtaApp application;
  return application.Run();
}

// The start-up benchmark's yardstick: a bare QMainWindow with a two-menu menu bar, shown
// maximised like Settings, with the same first-paint probe.
#include <QApplication>
#include <QMainWindow>
#include <chrono>

#include "BareWindowSetup.h"
#include "FirstPaintProbe.h"

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  QApplication application(argc, argv);
  QMainWindow window;
  SetUpBareWindow(window, new QWidget);
  FirstPaintProbe probe(&window, started);
  window.showMaximized();
  return application.exec();
}

// The start-up benchmark's yardstick: a bare QMainWindow with a two-menu menu bar, shown
// maximised like Settings, with the same first-paint probe.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <chrono>

#include "FirstPaintProbe.h"

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Setup");
  QMenu* file = window.menuBar()->addMenu("&File");
  file->addAction("&Exit", &application, &QApplication::quit);
  QMenu* help = window.menuBar()->addMenu("&Help");
  help->addAction("H&ow to use this program");
  help->addAction("&Technical Support");
  window.setCentralWidget(new QWidget);
  FirstPaintProbe probe(&window, started);
  window.showMaximized();
  return application.exec();
}

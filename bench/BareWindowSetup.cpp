/*
 * Fills a window its caller has made; the QApplication must exist first, because the Exit action
 * connects to qApp.
 */
#include "BareWindowSetup.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

void SetUpBareWindow(QMainWindow& window, QWidget* central) {
  window.setWindowTitle("Setup");
  QMenu* file = window.menuBar()->addMenu("&File");
  file->addAction("&Exit", qApp, &QApplication::quit);
  QMenu* help = window.menuBar()->addMenu("&Help");
  help->addAction("H&ow to use this program");
  help->addAction("&Technical Support");
  // The window takes ownership of the widget.
  window.setCentralWidget(central);
}

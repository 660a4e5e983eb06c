#pragma once
#include <QObject>
#include <chrono>

class QWidget;

// For the start-up benchmark: once the first paint of the main window has reached the screen,
// prints "first-paint <microseconds since main began>" to stderr and ends the program at once.
class FirstPaintProbe : public QObject {
 public:
  FirstPaintProbe(QWidget* window, std::chrono::steady_clock::time_point started);
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  QWidget* FWindow;
  std::chrono::steady_clock::time_point FStarted;
  bool FSeen = false;
};

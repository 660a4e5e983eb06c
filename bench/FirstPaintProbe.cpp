/*
 * Filters the whole application's events through qApp until some widget of the watched window gets
 * a paint event, then queues the report and exit for the event loop.
 */
#include "FirstPaintProbe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

FirstPaintProbe::FirstPaintProbe(QWidget* window, std::chrono::steady_clock::time_point started)
    : FWindow(window), FStarted(started) {
  qApp->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* object, QEvent* event) {
  if (!FSeen && event->type() == QEvent::Paint && object->isWidgetType() &&
      static_cast<QWidget*>(object)->window() == FWindow) {
    // One pass can paint several widgets; without this each would queue another report.
    FSeen = true;
    // Runs after the whole paint pass, the flush to the window included.
    QTimer::singleShot(0, [this] {
      const auto elapsed = std::chrono::steady_clock::now() - FStarted;
      std::fprintf(stderr, "first-paint %lld\n",
                   static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count()));
      std::fflush(stderr);
      // Skips destructors and exit handlers, keeping tear-down out of the process's time.
      std::_Exit(0);
    });
  }
  return false;
}

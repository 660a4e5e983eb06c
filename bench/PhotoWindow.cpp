// The start-up benchmark's second yardstick: the bare window of BareWindow.cpp showing the board's
// photograph as a plain Qt program would, decoded by libjpeg on a second thread from the first
// moment and drawn smoothly stretched to the board's size in the middle of the window. What
// Settings costs beyond it is what the rest of the program costs.
#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QWidget>
#include <chrono>
#include <cstddef>
#include <future>
#include <utility>

#include "BareWindowSetup.h"
#include "FirstPaintProbe.h"
#include "support/LibjpegDecode.h"

extern const unsigned char kBoardJpeg[];
extern const unsigned kBoardJpegSize;

namespace {

class PhotographView : public QWidget {
 public:
  explicit PhotographView(std::shared_future<QImage> photograph) : FPhotograph(std::move(photograph)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    const QSize board(499, 498);  // the photograph's size on Settings's board
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint((width() - board.width()) / 2, (height() - board.height()) / 2), board),
                      FPhotograph.get());
  }

 private:
  std::shared_future<QImage> FPhotograph;
};

}  // namespace

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  std::shared_future<QImage> photograph =
      std::async(std::launch::async, DecodeWithLibjpeg, kBoardJpeg, std::size_t{kBoardJpegSize}).share();
  QApplication application(argc, argv);
  QMainWindow window;
  SetUpBareWindow(window, new PhotographView(photograph));
  FirstPaintProbe probe(&window, started);
  window.showMaximized();
  return application.exec();
}

#pragma once
#include <QImage>
#include <QWidget>

class TWinControl;

// The widget of a container control: it paints the control and its windowless children straight
// into the window's image (into a buffer of its own where that cannot be written directly) and
// turns presses and releases into clicks on them.
class ContainerPeer : public QWidget {
 public:
  ContainerPeer(TWinControl* control, QWidget* parent = nullptr);
  TWinControl* Control() const { return FControl; }
  // Whether the last paint went straight into the image it was painted on, rather than through
  // a buffer of its own: the fast way, which rests on how Qt paints and is checked at each paint.
  bool PaintedDirectly() const { return FPaintedDirectly; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TWinControl* FControl;
  QImage FBuffer;
  // The window image whose pages under this widget were last made present.
  const uchar* FPopulatedImage = nullptr;
  QPoint FPressPoint;
  bool FPressed = false;
  bool FPaintedDirectly = false;
};

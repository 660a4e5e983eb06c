#pragma once
// Hosts jumpers as the program does, on an explanation panel, and reads back what they paint.
#include <QApplication>
#include <QImage>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "SetupCtrls/JumperDrawing.h"
#include "SetupCtrls/RadioPanel.h"
#include "toolkit/Form.h"

namespace jumper_scene {

// Colours as the screen shows them (0x00BBGGRR).
constexpr TColor kPanel = 0x00336699;  // distinct from everything a jumper draws
constexpr TColor kBlack = 0x00000000;
constexpr TColor kGray = 0x00808080;
constexpr TColor kYellow = 0x0000FFFF;
constexpr TColor kMaroon = 0x00000080;

// Counts the paints a jumper receives, to tell whether a write asked for a repaint.
template <typename Jumper>
class PaintCounting : public Jumper {
 public:
  using Jumper::Jumper;
  void Paint() override {
    ++Paints;
    Jumper::Paint();
  }
  int Paints = 0;
};

// An explanation panel in the panel colour. Shown, it sits on a form on the offscreen screen, so
// repaint requests turn into real paints and clicks can be made with the mouse.
class Scene {
 public:
  explicit Scene(bool shown = false) {
    if (shown) {
      FForm = std::make_unique<TForm>(nullptr);
      FForm->SetBounds(40, 40, 320, 240);
      FPanel = new TRadioPanel(FForm.get());
      FPanel->SetParent(FForm.get());
    } else {
      FOwnPanel = std::make_unique<TRadioPanel>(nullptr);
      FPanel = FOwnPanel.get();
    }
    FPanel->SetBounds(0, 0, 300, 200);
    FPanel->SetColor(kPanel);
    if (shown) {
      FPanel->SetVisible(true);
      FForm->Show();
      Settle();
    }
  }

  TRadioPanel& Panel() { return *FPanel; }

  // A control of type T placed on parent (by default the panel) at (left, top).
  template <typename T>
  T* Add(int left, int top, TWinControl* parent = nullptr) {
    if (!parent) parent = FPanel;
    auto* control = new T(parent);
    control->SetParent(parent);
    control->SetLeft(left);
    control->SetTop(top);
    return control;
  }

  // A drawing of type T on the panel at (left, top), turned to orientation and sized as given.
  template <typename T>
  T* AddTurned(int left, int top, TOrientationType orientation, int width, int height) {
    T* drawing = Add<T>(left, top);
    drawing->SetOrientation(orientation);
    drawing->SetBounds(left, top, width, height);
    return drawing;
  }

  // Paints parent (by default the panel) with its jumpers into a fresh image.
  QImage Paint(TWinControl* parent = nullptr) {
    if (!parent) parent = FPanel;
    QImage image(parent->Width(), parent->Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    parent->PaintTo(image, Rect(0, 0, parent->Width(), parent->Height()));
    return image;
  }

  // Lets pending repaints and other window-system events happen.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

 private:
  std::unique_ptr<TForm> FForm;
  std::unique_ptr<TRadioPanel> FOwnPanel;
  TRadioPanel* FPanel = nullptr;
};

// The colour of pixel (x, y) of control as painted into its parent's image.
inline TColor PixelAt(const QImage& image, const TControl& control, int x, int y) {
  const QRgb pixel = image.pixel(control.Left() + x, control.Top() + y);
  return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// One pixel a drawing must show, with what it is, for the failure message.
struct Probe {
  int x, y;
  TColor color;
  const char* what;
};

// Expects each probe's colour where the drawing painted it.
inline void ExpectProbes(const QImage& image, const TControl& drawing, const std::vector<Probe>& probes) {
  for (const Probe& p : probes)
    EXPECT_EQ(PixelAt(image, drawing, p.x, p.y), p.color) << p.what << " at (" << p.x << ", " << p.y << ")";
}

}  // namespace jumper_scene

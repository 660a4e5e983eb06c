// System colours follow the application palette, so that under a dark theme the drawn faces,
// bevels and texts turn dark with Qt's own widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>

#include "toolkit/Colors.h"
#include "toolkit/CustomPanel.h"

namespace {

// Alpha is left out, so only the three colour channels take part in the comparisons.
TColor ToTColor(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

// A dark palette as a user's theme gives it, with every colour the system colours use distinct.
QPalette DarkPalette() {
  // The two arguments are the button and window colours, from which Qt derives the other roles.
  // They differ on purpose: a face wrongly taken from Button would give 0x35 per channel where the
  // tests expect Window's 0x30.
  QPalette palette(QColor(0x35, 0x35, 0x35), QColor(0x30, 0x30, 0x30));
  palette.setColor(QPalette::Base, QColor(0x20, 0x20, 0x24));
  palette.setColor(QPalette::WindowText, QColor(0xE8, 0xE8, 0xE0));
  palette.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF4));
  palette.setColor(QPalette::Light, QColor(0x5A, 0x5A, 0x5C));
  palette.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x1A));
  palette.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
  return palette;
}

class SystemColors : public testing::Test {
 protected:
  // The palette belongs to the whole application, so the one in force is kept here and put back in
  // TearDown; otherwise later tests in the same run would see the dark theme.
  void SetUp() override {
    FThemePalette = QApplication::palette();
    QApplication::setPalette(DarkPalette());
  }
  void TearDown() override { QApplication::setPalette(FThemePalette); }

 private:
  QPalette FThemePalette;
};

TEST_F(SystemColors, ResolveFromTheApplicationPalette) {
  const QPalette dark = DarkPalette();
  // The last two rows cover the edges: an unknown system index falls back to the Window colour,
  // and a colour without the system flag must come through unchanged.
  const struct {
    const char* name;
    TColor color;
    TColor expected;
  } cases[] = {
      {"button face", clBtnFace, ToTColor(dark.color(QPalette::Window))},
      {"window", clWindow, ToTColor(dark.color(QPalette::Base))},
      {"window text", clWindowText, ToTColor(dark.color(QPalette::WindowText))},
      {"button shadow", clBtnShadow, ToTColor(dark.color(QPalette::Dark))},
      {"button highlight", clBtnHighlight, ToTColor(dark.color(QPalette::Light))},
      {"highlight", clSystemColor | 13, ToTColor(dark.color(QPalette::Highlight))},
      {"an index no theme names takes the face", clSystemColor | 0x7F, ToTColor(dark.color(QPalette::Window))},
      {"a plain colour stays", clMaroon, clMaroon},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ColorToRGB(c.color), c.expected);
  }
}

TEST_F(SystemColors, PanelFaceAndBevelFollowTheTheme) {
  TCustomPanel panel(nullptr);
  panel.SetBounds(0, 0, 40, 30);
  QImage image(40, 30, QImage::Format_RGB32);
  // No expected colour is white, so a pixel the panel failed to paint cannot pass by chance.
  image.fill(Qt::white);
  panel.PaintTo(image, Rect(0, 0, 40, 30));

  const QPalette dark = DarkPalette();
  // The centre pixel lies well clear of the bevel, while (0, 0) and (39, 29) are the outermost
  // corners of the 40 by 30 panel.
  EXPECT_EQ(image.pixel(20, 15), dark.color(QPalette::Window).rgb()) << "face";
  EXPECT_EQ(image.pixel(0, 0), dark.color(QPalette::Light).rgb()) << "raised bevel, top left";
  EXPECT_EQ(image.pixel(39, 29), dark.color(QPalette::Dark).rgb()) << "raised bevel, bottom right";
}

}  // namespace

// Every test executable runs one offscreen Qt application with a fixed 1024 x 768 screen.
#include <QApplication>
#include <gtest/gtest.h>

#include "toolkit/Font.h"
#include "toolkit/JPEGImage.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" OFFSCREEN_CONFIG);
  QApplication app(argc, argv);
  InstallFontSubstitutions();
  RegisterJPEGFormat();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

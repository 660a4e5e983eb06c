// Every test executable runs one offscreen Qt application with a fixed 1024 x 768 screen.
#include <QApplication>
#include <cstdio>
#include <gtest/gtest.h>

#include "toolkit/Font.h"
#include "toolkit/JPEGImage.h"

namespace {
QtMessageHandler standardHandler = nullptr;

// The offscreen platform cannot raise windows and says so every time; the stacking that matters
// is the toolkit's own.
void QuietMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains("does not support raise()") || message.contains("does not support grabbing")) return;
  if (standardHandler) standardHandler(type, context, message);
  else fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}
}  // namespace

int main(int argc, char** argv) {
  standardHandler = qInstallMessageHandler(QuietMessageHandler);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" OFFSCREEN_CONFIG);
  QApplication app(argc, argv);
  InstallFontSubstitutions();
  RegisterJPEGFormat();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

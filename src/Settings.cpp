// Program entry: the application object, the board form, the message loop. The start-up
// benchmark builds it once more with SETTINGS_FIRST_PAINT_PROBE, as a program of its own.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <optional>

#include "CommandLine.h"
#include "template.h"
#include "toolkit/Application.h"
#include "toolkit/Font.h"
#include "toolkit/IconImage.h"
#include "toolkit/JPEGImage.h"
#ifdef SETTINGS_FIRST_PAINT_PROBE
#include "FirstPaintProbe.h"
#endif

extern const unsigned char kBoardJpeg[];
extern const unsigned kBoardJpegSize;
extern const unsigned char kMainIcon[];
extern const unsigned kMainIconSize;

int main(int argc, char** argv) {
#ifdef SETTINGS_FIRST_PAINT_PROBE
  const auto started = std::chrono::steady_clock::now();
#endif
  if (std::optional<CommandLineAnswer> answer = AnswerInformationOptions(argc, argv)) {
    std::fputs(answer->text.c_str(), stdout);
    return answer->status;
  }
  ReadFontConfigurationAhead();
  DecodeJPEGAhead(kBoardJpeg, kBoardJpegSize);
  // The popups open at places the program chooses, which Wayland does not allow: where the
  // session also offers X11, use it.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      !qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication qtApplication(argc, argv);
  if (std::optional<CommandLineAnswer> rejection = RejectUnknownArguments(argc, argv)) {
    std::fputs(rejection->text.c_str(), stderr);
    return rejection->status;
  }
  // The window's X11 class is the desktop entry's StartupWMClass; its Wayland app id is the
  // entry's own name.
  QApplication::setApplicationName("braxo-settings");
  QApplication::setDesktopFileName("example.braxo.settings");
  QImage icon = DecodeIcon(kMainIcon, kMainIconSize);
  if (!icon.isNull()) QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
  InstallFontSubstitutions();
  RegisterJPEGFormat();

  TApplication application;
  TMainForm* mainForm = nullptr;
  CallSafely(nullptr, [&] { application.CreateForm(mainForm); });
  if (!mainForm) return 1;
#ifdef SETTINGS_FIRST_PAINT_PROBE
  FirstPaintProbe probe(mainForm->Handle(), started);
#endif
  application.Run();
  return 0;
}

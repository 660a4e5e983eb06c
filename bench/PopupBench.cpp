// Hovering the board form's circles: from the mouse entering the "&Base Address" circle to its
// popup window shown, the first time (the window is built around its panel) and again (the hidden
// window is reused); and the first paint of the seven circles (three looks shaded each, menu
// entries added). The mouse goes through the toolkit's tracker, as real mouse events do.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QTemporaryFile>
#include <chrono>
#include <cstdio>

#include "SetupCtrls/PopupForm.h"
#include "SetupCtrls/SupportForms.h"
#include "template.h"
#include "toolkit/Application.h"
#include "toolkit/Font.h"
#include "toolkit/JPEGImage.h"
#include "toolkit/MouseTracker.h"
#include "toolkit/Screen.h"
#include "toolkit/Win32.h"

namespace {

void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

template <typename Action>
double SecondsOf(Action action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The board form as the user first meets it: shown, painted, the help window dismissed.
class ShownBoard {
 public:
  ShownBoard() {
    MoveMouse(Away());
    application.CreateForm(form);
    form->Show();
    Settle();
    if (form->SetSup->ShowHelpPending()) SendMessage(form->SetSup->TimerWindow(), WM_TIMER, 1, 0);
    form->SetSup->FHelpForm->Hide();
    Settle();
  }
  ~ShownBoard() { MouseTracker::Instance().Reset(); }

  static TPoint Away() { return {Screen->Width() - 1, Screen->Height() - 1}; }
  TPoint OnCircle() const {
    TBoardHighlight* circle = form->BaseHighlight;
    return circle->ClientToScreen({circle->Width() / 2, circle->Height() / 2});
  }
  // Moves the cursor and lets the toolkit follow it until the window system is idle again.
  static void MoveMouse(TPoint point) {
    QCursor::setPos(point.X, point.Y);
    MouseTracker::Instance().Update(point);
    Settle();
  }
  bool PopupShown() const { return form->BaseHighlight->Popup() && form->BaseHighlight->Popup()->Visible(); }

  TApplication application;
  TMainForm* form = nullptr;
};

void BM_HoverBuildsThePopup(benchmark::State& state) {
  for (auto _ : state) {
    ShownBoard board;
    state.SetIterationTime(SecondsOf([&] { board.MoveMouse(board.OnCircle()); }));
    if (!board.PopupShown()) state.SkipWithError("no popup window");
  }
}
BENCHMARK(BM_HoverBuildsThePopup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_HoverReusesThePopup(benchmark::State& state) {
  ShownBoard board;
  for (auto _ : state) {
    board.MoveMouse(ShownBoard::Away());
    state.SetIterationTime(SecondsOf([&] { board.MoveMouse(board.OnCircle()); }));
    if (!board.PopupShown()) state.SkipWithError("no popup window");
  }
}
BENCHMARK(BM_HoverReusesThePopup)->UseManualTime()->Unit(benchmark::kMillisecond);

// The board picture's paint in which its seven circles paint for the first time. The photograph
// was scaled by an earlier paint without the circles, so the figure is almost all theirs.
void BM_FirstPaintOfTheSevenCircles(benchmark::State& state) {
  for (auto _ : state) {
    TApplication application;
    TMainForm* form = nullptr;
    application.CreateForm(form);
    form->Handle();
    TBoardImage* board = form->BoardImage1;
    QImage buffer(board->Width(), board->Height(), QImage::Format_RGB32);
    const TRect all = Rect(0, 0, board->Width(), board->Height());
    for (int i = 0; i < board->ControlCount(); ++i) board->Controls(i)->Hide();
    board->PaintTo(buffer, all);
    for (int i = 0; i < board->ControlCount(); ++i) board->Controls(i)->Show();
    state.SetIterationTime(SecondsOf([&] { board->PaintTo(buffer, all); }));
    if (!form->BufferHighlight->Prepared()) state.SkipWithError("a circle did not paint");
  }
}
BENCHMARK(BM_FirstPaintOfTheSevenCircles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The tests' offscreen screen: 1024 x 768 at 96 dpi, no window frames, and window-system events
// delivered at once, so that a shown window is active and painted when the events are processed.
constexpr char kOffscreenConfig[] =
    R"({"synchronousWindowSystemEvents": true, "windowFrameMargins": false, "screens": [{"name": "s", )"
    R"("x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

// The offscreen platform cannot raise windows and says so every time.
void QuietMessages(QtMsgType, const QMessageLogContext&, const QString& message) {
  if (!message.contains("does not support raise()")) fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(QuietMessages);
  QTemporaryFile config;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && config.open()) {
    config.write(kOffscreenConfig);
    config.flush();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toUtf8());
  }
  QApplication qtApplication(argc, argv);
  InstallFontSubstitutions();
  RegisterJPEGFormat();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

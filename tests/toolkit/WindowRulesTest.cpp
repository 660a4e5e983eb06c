// How forms treat their windows, over a window manager of the tests' own that frames, places and
// misbehaves as real ones do: outer sizes and places include the frame, secondary windows centre
// on the main one, a first size stays the smallest, showing activates, a window comes back where
// it was, a restore gives back the size from before, and a frame told late or wrongly is mended.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <functional>
#include <memory>

#include "support/FakeWindowManager.h"
#include "support/TypePrinters.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/Messages.h"

namespace {

class WindowRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto fake = std::make_unique<FakeWindowManager>();
    wm = fake.get();
    application = std::make_unique<TApplication>(std::move(fake));
    application->CreateForm(main);
    main->SetCaption("Main");
  }
  // A form of the program other than the main one, placed by design unless told otherwise.
  TForm* Secondary(TFormBorderStyle border = bsSizeable, TPosition position = poDesigned) {
    auto* form = new TForm(application.get());
    form->SetBorderStyle(border);
    form->SetPosition(position);
    return form;
  }

  FakeWindowManager* wm = nullptr;
  std::unique_ptr<TApplication> application;
  TForm* main = nullptr;
};

struct KindCase {
  const char* name;
  TFormBorderStyle border;
  TWindowKind kind;
};

class OuterRectTest : public WindowRulesTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(OuterRectTest, APlacedWindowsFrameLiesWithinItsBounds) {
  TForm* form = Secondary(GetParam().border);
  form->SetBounds(100, 80, 300, 200);
  form->Show();
  FakeWindow& window = wm->WindowOf(form);
  EXPECT_EQ(window.kind, GetParam().kind);
  EXPECT_EQ(window.owner, &wm->WindowOf(main)) << "belongs to the main window";
  EXPECT_EQ(window.Outer(), Bounds(100, 80, 300, 200));
  EXPECT_EQ(form->ClientWidth(), 300 - wm->frames[GetParam().kind].Width());
  // Moved and resized by the program while shown: the outer rectangle again.
  form->SetBounds(150, 60, 320, 210);
  EXPECT_EQ(window.Outer(), Bounds(150, 60, 320, 210));
}

INSTANTIATE_TEST_SUITE_P(Kinds, OuterRectTest,
                         ::testing::Values(KindCase{"Sizeable", bsSizeable, TWindowKind::Dialog},
                                           KindCase{"ToolWindow", bsToolWindow, TWindowKind::Tool},
                                           KindCase{"Dialog", bsDialog, TWindowKind::Dialog}),
                         [](const ::testing::TestParamInfo<KindCase>& instance) {
                           return std::string(instance.param.name);
                         });

TEST_F(WindowRulesTest, ASecondaryWindowIsCentredOnTheMainOneFrameIncluded) {
  main->SetPosition(poDesigned);
  main->SetBounds(200, 100, 600, 400);
  main->Show();
  TForm* form = Secondary(bsDialog, poMainFormCenter);
  form->SetBounds(0, 0, 200, 100);
  form->Show();
  EXPECT_EQ(wm->WindowOf(form).Outer(), Bounds(400, 250, 200, 100));
  EXPECT_FALSE(wm->WindowOf(main).skipsTaskbar);
  EXPECT_TRUE(wm->WindowOf(form).skipsTaskbar);
}

TEST_F(WindowRulesTest, AWindowShownIsActiveAndHandsTheActivationBackWhenHidden) {
  main->Show();
  EXPECT_TRUE(main->Active());
  TForm* form = Secondary();
  form->Show();
  EXPECT_TRUE(form->Active());
  EXPECT_FALSE(main->Active());
  form->Hide();
  EXPECT_TRUE(main->Active()) << "the main window takes over from a window of its own";
  form->Show();
  ASSERT_FALSE(main->Active());
  main->SetFocusWindow();
  EXPECT_TRUE(main->Active()) << "focusing a window activates it";
  EXPECT_FALSE(form->Active());
}

class MinimumSizeTest : public WindowRulesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MinimumSizeTest, AWindowCannotBeMadeSmallerThanItsSmallestSize) {
  wm->honoursMinimumSize = GetParam();
  TForm* form = Secondary(bsSizeToolWin);
  form->SetBounds(100, 100, 250, 200);
  form->Show();
  // The first size becomes the smallest, frame included, once shown.
  form->SetConstraints({250, 200, 0, 0});
  FakeWindow& window = wm->WindowOf(form);
  EXPECT_EQ(window.minWidth, 250 - wm->frames[TWindowKind::Tool].Width());
  EXPECT_EQ(window.minHeight, 200 - wm->frames[TWindowKind::Tool].Height());
  wm->ResizeByUser(form, 120, 90);
  EXPECT_EQ(window.Outer(), Bounds(100, 100, 250, 200));
  EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 250, 200));
  wm->ResizeByUser(form, 300, 260);
  EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 300, 260)) << "larger is fine";
}

// A window manager that grants sizes in steps of 2 pixels never grants an odd smallest size: the
// window asks for it once when the user went below it, and takes what it is given.
TEST_F(WindowRulesTest, ASmallestSizeTheWindowManagerCannotGrantIsAskedForOnce) {
  wm->sizeStep = 2;
  wm->honoursMinimumSize = false;
  TForm* form = Secondary(bsSizeToolWin);
  form->SetBounds(100, 100, 251, 201);
  form->SetConstraints({251, 201, 0, 0});
  form->Show();
  FakeWindow& window = wm->WindowOf(form);
  const size_t shown = window.placed.size();
  wm->ResizeByUser(form, 120, 90);
  EXPECT_EQ(window.placed.size(), shown + 1);
  EXPECT_EQ(window.Outer(), Bounds(100, 100, 250, 200));
  EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 251, 201)) << "the form keeps its smallest size";
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, MinimumSizeTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& instance) {
                           return instance.param ? "Honouring" : "Ignoring";
                         });

// The same over both window systems: the tests' window manager, and Qt's own (offscreen), whose
// hidden window is moved as a window manager moves a withdrawn one.
class ShownAgainTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    std::unique_ptr<FakeWindowManager> fake;
    if (GetParam()) {
      fake = std::make_unique<FakeWindowManager>();
      wm = fake.get();
    }
    application = std::make_unique<TApplication>(std::move(fake));
    application->CreateForm(main);
  }
  // Some window managers withdraw a window to where its frame was, a title bar higher.
  void MoveWithdrawn(TForm* form) {
    if (wm) wm->MoveWithdrawn(form, 0, -wm->frames[TWindowKind::Tool].Top);
    else form->Handle()->move(form->Handle()->pos() - QPoint(0, 25));
    QApplication::processEvents();
  }
  // Where the window system has the window's client area.
  TPoint ClientPlace(TForm* form) {
    if (wm) return {wm->WindowOf(form).client.Left, wm->WindowOf(form).client.Top};
    return {form->Handle()->pos().x(), form->Handle()->pos().y()};
  }

  FakeWindowManager* wm = nullptr;
  std::unique_ptr<TApplication> application;
  TForm* main = nullptr;
};

TEST_P(ShownAgainTest, AWindowShownAgainComesBackWhereItWasWhateverTheHiddenWindowDid) {
  auto* form = new TForm(application.get());
  form->SetBorderStyle(bsToolWindow);
  form->SetPosition(poDesigned);
  form->SetBounds(120, 90, 200, 150);
  for (int round = 0; round < 3; ++round) {
    form->Show();
    QApplication::processEvents();
    form->Hide();
    QApplication::processEvents();
    MoveWithdrawn(form);
    EXPECT_EQ(form->BoundsRect(), Bounds(120, 90, 200, 150)) << "round " << round;
  }
  form->Show();
  QApplication::processEvents();
  EXPECT_EQ(form->BoundsRect(), Bounds(120, 90, 200, 150));
  EXPECT_EQ(ClientPlace(form), (TPoint{120 + form->Frame().Left, 90 + form->Frame().Top}));
}

INSTANTIATE_TEST_SUITE_P(WindowSystems, ShownAgainTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& instance) {
                           return instance.param ? "TestWindowManager" : "Desktop";
                         });

TEST_F(WindowRulesTest, AWindowWithADefaultPositionIsPlacedByTheWindowManagerAndStaysThere) {
  TForm* form = Secondary(bsSizeable, poDefaultPosOnly);
  form->SetBounds(0, 0, 300, 200);
  form->Show();
  EXPECT_FALSE(wm->WindowOf(form).placedByProgram);
  EXPECT_EQ(wm->WindowOf(form).Outer(), Bounds(wm->defaultPlace.X, wm->defaultPlace.Y, 300, 200));
  EXPECT_EQ(form->BoundsRect(), Bounds(wm->defaultPlace.X, wm->defaultPlace.Y, 300, 200));
  form->Hide();
  form->Show();
  EXPECT_EQ(wm->WindowOf(form).Outer(), Bounds(wm->defaultPlace.X, wm->defaultPlace.Y, 300, 200));
}

// How a window manager restores a maximised window: right, counting the size without the frame, or
// in steps that settle.
enum class Restoring { Right, WithoutFrame, InSteps };

class RestoreTest : public WindowRulesTest, public ::testing::WithParamInterface<Restoring> {};

TEST_P(RestoreTest, ARestoredWindowGetsBackItsSizeFromBefore) {
  wm->restoresWithoutFrame = GetParam() == Restoring::WithoutFrame;
  wm->restoresInSteps = GetParam() == Restoring::InSteps;
  main->SetPosition(poDesigned);
  main->SetBounds(100, 50, 640, 480);
  main->SetWindowState(wsMaximized);
  main->Show();
  EXPECT_EQ(wm->WindowOf(main).Outer(), wm->WorkArea());
  EXPECT_EQ(main->BoundsRect(), wm->WorkArea());
  // Restored by the user through the window manager, then by the program, then while hidden.
  const std::function<void()> restorers[] = {
      [&] { wm->RestoreByUser(main); },
      [&] { main->SetWindowState(wsNormal); },
      [&] {
        main->Hide();
        main->SetWindowState(wsNormal);
        main->Show();
      },
  };
  for (const auto& restore : restorers) {
    restore();
    EXPECT_EQ(main->WindowState(), wsNormal);
    EXPECT_EQ(wm->WindowOf(main).Outer(), Bounds(100, 50, 640, 480));
    EXPECT_EQ(main->BoundsRect(), Bounds(100, 50, 640, 480));
    main->SetWindowState(wsMaximized);
    ASSERT_EQ(wm->WindowOf(main).Outer(), wm->WorkArea());
  }
}

// Whether the window manager tells the frame before the show or after it, a maximised window
// restores to the size it was given, frame included.
class MaximisedFrameTest : public WindowRulesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MaximisedFrameTest, AMaximisedWindowRestoresToItsSizeWheneverTheFrameIsTold) {
  wm->answersFrameRequests = false;
  TForm* form = Secondary();
  form->SetBounds(100, 50, 640, 480);
  EXPECT_EQ(form->Frame(), TFrameExtents{});
  form->SetWindowState(wsMaximized);
  if (GetParam()) wm->AnswerFrameRequests();
  form->Show();
  EXPECT_EQ(form->BoundsRect(), wm->WorkArea());
  wm->RestoreByUser(form);
  EXPECT_EQ(form->WindowState(), wsNormal);
  // Where it comes back is the window manager's choice; its size is the form's.
  const TRect outer = wm->WindowOf(form).Outer();
  EXPECT_EQ(outer.Width(), 640);
  EXPECT_EQ(outer.Height(), 480);
  EXPECT_EQ(form->BoundsRect(), outer);
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, MaximisedFrameTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& instance) {
                           return instance.param ? "ToldBeforeTheShow" : "ToldAfterIt";
                         });

std::string RestoringName(const ::testing::TestParamInfo<Restoring>& instance) {
  switch (instance.param) {
    case Restoring::Right: return "Right";
    case Restoring::WithoutFrame: return "WithoutFrame";
    case Restoring::InSteps: break;
  }
  return "InSteps";
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, RestoreTest,
                         ::testing::Values(Restoring::Right, Restoring::WithoutFrame, Restoring::InSteps),
                         RestoringName);

TEST_F(WindowRulesTest, AFrameToldLateKeepsTheClientAreaAndTheCentring) {
  wm->answersFrameRequests = false;
  main->SetPosition(poDesigned);
  main->SetBounds(200, 100, 600, 400);
  main->Show();
  TForm* form = Secondary(bsDialog, poMainFormCenter);
  form->SetBounds(0, 0, 200, 100);
  EXPECT_EQ(form->Frame(), TFrameExtents{}) << "nothing is known yet";
  form->Show();
  // Placed without a frame, shown with one: the content keeps its room, the window grows. The
  // main window was given its size with the frame the window manager had told at its making, and
  // keeps the room it had then.
  const TFrameExtents normal = wm->frames[TWindowKind::Normal], dialog = wm->frames[TWindowKind::Dialog];
  EXPECT_EQ(main->BoundsRect(), Bounds(200, 100, 600, 400));
  EXPECT_EQ(main->Frame(), normal);
  EXPECT_EQ(form->Frame(), dialog);
  EXPECT_EQ(form->ClientWidth(), 200);
  EXPECT_EQ(wm->WindowOf(form).client.Width(), 200);
  const TRect owner = main->BoundsRect();
  const int width = 200 + dialog.Width(), height = 100 + dialog.Height();
  const TRect centred = Bounds(owner.Left + (owner.Width() - width) / 2, owner.Top + (owner.Height() - height) / 2,
                               width, height);
  EXPECT_EQ(wm->WindowOf(form).Outer(), centred);
  EXPECT_EQ(form->BoundsRect(), centred);
  // The next window of the kind is placed with the frame seen.
  TForm* next = Secondary(bsDialog);
  EXPECT_EQ(next->Frame(), dialog);
}

// Told before the show or after it, the frame leaves the same window: the client area the form
// was given, within the true frame.
TEST_F(WindowRulesTest, AFrameToldBeforeTheFirstShowKeepsTheClientAreaToo) {
  wm->answersFrameRequests = false;
  TForm* form = Secondary(bsToolWindow);
  form->SetConstraints({200, 0, 0, 0});
  form->SetBounds(100, 100, 200, 150);
  EXPECT_EQ(form->Frame(), TFrameExtents{});
  wm->AnswerFrameRequests();
  form->Show();
  const TFrameExtents tool = wm->frames[TWindowKind::Tool];
  EXPECT_EQ(form->Frame(), tool);
  const TRect outer = Bounds(100, 100, 200 + tool.Width(), 150 + tool.Height());
  EXPECT_EQ(wm->WindowOf(form).Outer(), outer);
  EXPECT_EQ(wm->WindowOf(form).client.Width(), 200);
  EXPECT_EQ(wm->WindowOf(form).client.Height(), 150);
  EXPECT_EQ(form->BoundsRect(), outer);
  EXPECT_EQ(form->Constraints().MinWidth, 200 + tool.Width()) << "the smallest client area stays";
}

TEST_F(WindowRulesTest, ATransientFrameWhileMappingChangesNothing) {
  wm->reportsTransientFrame = true;
  TForm* form = Secondary(bsToolWindow);
  form->SetBounds(100, 100, 200, 150);
  form->Show();
  EXPECT_EQ(form->Frame(), wm->frames[TWindowKind::Tool]);
  EXPECT_EQ(wm->WindowOf(form).Outer(), Bounds(100, 100, 200, 150));
  EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 200, 150));
  for (const TRect& placed : wm->WindowOf(form).placed) EXPECT_EQ(placed, Bounds(100, 100, 200, 150));
}

TEST_F(WindowRulesTest, WithoutAWindowManagerWindowsAreUnframedAndStillPrepared) {
  wm->present = false;
  main->SetPosition(poDesigned);
  main->SetBounds(0, 0, 800, 600);
  main->SetWindowState(wsMaximized);
  main->Show();
  EXPECT_EQ(main->Frame(), TFrameExtents{});
  // Nobody maximises it: it takes the work area itself.
  EXPECT_EQ(main->BoundsRect(), wm->WorkArea());
  EXPECT_EQ(wm->WindowOf(main).Outer(), wm->WorkArea());
  TForm* help = Secondary(bsDialog, poMainFormCenter);
  help->SetBounds(0, 0, 300, 200);
  help->Show();
  EXPECT_EQ(wm->WindowOf(help).Outer(), Bounds(362, 270, 300, 200));
  EXPECT_TRUE(help->Active());
}

// A window manager that speaks no standard way to maximise, and tells no frame beforehand.
TEST_F(WindowRulesTest, AWindowNobodyMaximisesFillsTheWorkAreaFrameIncluded) {
  wm->maximizes = false;
  wm->answersFrameRequests = false;
  main->SetPosition(poDesigned);
  main->SetBounds(200, 100, 1200, 900);
  main->SetWindowState(wsMaximized);
  main->Show();
  EXPECT_EQ(main->Frame(), wm->frames[TWindowKind::Normal]);
  EXPECT_EQ(wm->WindowOf(main).Outer(), wm->WorkArea());
  EXPECT_EQ(main->BoundsRect(), wm->WorkArea());
  // Shown, it goes back to its size from before, frame included, and fills the work area again
  // when told.
  main->SetWindowState(wsNormal);
  EXPECT_EQ(wm->WindowOf(main).Outer(), Bounds(200, 100, 1200, 900));
  main->SetWindowState(wsMaximized);
  EXPECT_EQ(wm->WindowOf(main).Outer(), wm->WorkArea());
}

// A window that becomes a window of another kind is framed anew: it stands where the form is.
TEST_F(WindowRulesTest, AWindowOfAnotherKindIsFramedAnew) {
  TForm* form = Secondary(bsSizeable);
  form->SetBounds(100, 100, 300, 200);
  form->Show();
  form->Hide();
  form->SetBorderStyle(bsToolWindow);
  form->Show();
  EXPECT_EQ(wm->WindowOf(form).kind, TWindowKind::Tool);
  EXPECT_EQ(wm->WindowOf(form).Outer().Left, 100);
  EXPECT_EQ(wm->WindowOf(form).Outer().Top, 100);
  EXPECT_EQ(form->BoundsRect(), wm->WindowOf(form).Outer());
}

// Counts the leaves the form hears of itself, as a popup that closes on leaving does.
class LeaveCountingForm : public TForm {
 public:
  using TForm::TForm;
  int leaves = 0;
  void WndProc(TMessage& message) override {
    if (message.Msg == CM_MOUSELEAVE && message.LParam == reinterpret_cast<LPARAM>(this)) ++leaves;
    TForm::WndProc(message);
  }
};

TEST_F(WindowRulesTest, APointerLeavingForTheFrameIsFollowedOnTheFrame) {
  auto* form = new LeaveCountingForm(application.get());
  form->SetBounds(100, 100, 300, 200);
  form->Show();
  wm->PointerOnFrame(form);
  EXPECT_EQ(form->leaves, 0) << "the frame is not followed while the pointer is inside";
  form->Perform(CM_MOUSELEAVE, 0, 0);  // the pointer left the client area
  EXPECT_TRUE(wm->WindowOf(form).watchesFrame);
  // Each move on the frame, and the leaving of it, is a leave of the form itself.
  wm->PointerOnFrame(form);
  wm->PointerOnFrame(form);
  EXPECT_EQ(form->leaves, 2);
}

// How often a window is asked for a place: once per show, and once more for a frame told late.
TEST_F(WindowRulesTest, AShowPlacesAWindowOnceAndALateFrameOnceMore) {
  main->SetPosition(poDesigned);
  main->SetBounds(200, 100, 600, 400);
  main->Show();
  TForm* centred = Secondary(bsDialog, poMainFormCenter);
  centred->SetBounds(0, 0, 200, 100);
  centred->Show();
  EXPECT_EQ(wm->WindowOf(centred).placed.size(), 1u);
  centred->Hide();
  centred->Show();
  EXPECT_EQ(wm->WindowOf(centred).placed.size(), 2u) << "once per show";

  wm->answersFrameRequests = false;
  TForm* late = Secondary(bsToolWindow, poMainFormCenter);
  late->SetBounds(0, 0, 200, 100);
  late->Show();
  EXPECT_EQ(wm->WindowOf(late).placed.size(), 2u) << "placed, then placed around the true frame";
}

// A window manager that maps a window with its frame where the client was asked to go: the first
// window is moved where it belongs once mapped, and the ones after are asked for the frame's place.
TEST_F(WindowRulesTest, AWindowManagerThatMapsTheFrameAtTheClientsPlaceIsLearnt) {
  wm->mapsFrameAtClientPlace = true;
  for (const char* which : {"first", "second"}) {
    TForm* form = Secondary(bsToolWindow);
    form->SetBounds(100, 100, 200, 150);
    form->Show();
    EXPECT_EQ(wm->WindowOf(form).Outer(), Bounds(100, 100, 200, 150)) << which;
    EXPECT_EQ(form->BoundsRect(), Bounds(100, 100, 200, 150)) << which;
    EXPECT_EQ(wm->WindowOf(form).placed.size(), std::string(which) == "first" ? 2u : 1u) << which;
  }
  EXPECT_TRUE(wm->MapsFrameAtClientPlace());
}

// Two monitors side by side; the main window moves from one to the other as a user moves it:
// restored, dragged, maximised again.
class MonitorsTest : public WindowRulesTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    WindowRulesTest::SetUp();
    wm->UseTwoMonitors(GetParam());
    main->SetPosition(poDesigned);
    main->SetBounds(206, 87, 981, 682);
    main->SetWindowState(wsMaximized);
  }
  void MoveMainTo(int left, int top) {
    wm->RestoreByUser(main);
    wm->MoveByUser(main, left, top);
    wm->MaximizeByUser(main);
  }
  // A popup at its place in the main window, and a window centred on it.
  TForm* Popup(TPoint place) {
    TForm* popup = Secondary(bsSizeToolWin);
    popup->SetBounds(0, 0, 194, 262);
    popup->SetPlaceInOwner(place);
    return popup;
  }
  TForm* Help() {
    TForm* help = Secondary(bsDialog, poMainFormCenter);
    help->SetBounds(0, 0, 600, 400);
    return help;
  }
};

TEST_P(MonitorsTest, TheMainWindowOpensMaximisedOnThePrimaryMonitor) {
  main->Show();
  const int primary = GetParam() ? 1 : 0;
  EXPECT_EQ(wm->WindowOf(main).Outer(), wm->WorkArea(primary));
  EXPECT_EQ(main->BoundsRect(), wm->WorkArea(primary));
  // It restores to its design place, counted from the primary monitor's corner.
  wm->RestoreByUser(main);
  EXPECT_EQ(main->BoundsRect(), Bounds(wm->monitors[primary].Bounds.Left + 206, 87, 981, 682));
}

TEST_P(MonitorsTest, WindowsOfTheMainWindowGoWithItShownOrHidden) {
  main->Show();
  const TRect before = main->BoundsRect();
  TForm* hidden = Popup({40, 120});
  TForm* shown = Popup({300, 200});
  TForm* help = Help();
  for (TForm* form : {hidden, shown, help}) form->Show();
  const TRect helpBefore = help->BoundsRect();
  hidden->Hide();
  help->Hide();

  const int other = GetParam() ? 0 : 1;
  MoveMainTo(wm->monitors[other].Bounds.Left + 100, 100);
  const TRect after = main->BoundsRect();
  ASSERT_EQ(after, wm->WorkArea(other)) << "maximised on the monitor it was moved to";
  const int dx = after.Left - before.Left, dy = after.Top - before.Top;
  EXPECT_EQ(wm->WindowOf(shown).Outer(), Bounds(after.Left + 300, after.Top + 200, 194, 262)) << "moved along";
  EXPECT_EQ(hidden->BoundsRect(), Bounds(after.Left + 40, after.Top + 120, 194, 262)) << "moved along, hidden";
  hidden->Show();
  help->Show();
  EXPECT_EQ(wm->WindowOf(hidden).Outer(), Bounds(after.Left + 40, after.Top + 120, 194, 262));
  EXPECT_EQ(wm->WindowOf(help).Outer(), Shifted(helpBefore, {dx, dy})) << "centred where the main window is";
}

TEST_P(MonitorsTest, APopupKeptOnTheWorkAreaComesBackToItsPlace) {
  main->SetWindowState(wsNormal);
  const int primary = GetParam() ? 1 : 0;
  const TRect area = wm->WorkArea(primary);
  main->Show();
  TForm* popup = Popup({-150, 100});
  popup->Show();
  const TRect mainOuter = main->BoundsRect();
  EXPECT_EQ(popup->Left(), std::max(area.Left, mainOuter.Left - 150));
  // Dragged to the monitor's left edge, the main window pushes the popup onto the work area; dragged
  // back, the popup is where it was meant to be beside it.
  wm->MoveByUser(main, area.Left, mainOuter.Top);
  EXPECT_EQ(wm->WindowOf(popup).Outer().Left, area.Left);
  wm->ResizeByUser(popup, 220, 280);  // a resize is no move
  wm->MoveByUser(main, area.Left + 400, mainOuter.Top);
  EXPECT_EQ(wm->WindowOf(popup).Outer().Left, area.Left + 250);
  // Moved by the user, it stands where it was put, beside the main window from then on.
  wm->MoveByUser(popup, area.Left + 20, 500);
  wm->MoveByUser(main, area.Left + 500, mainOuter.Top);
  EXPECT_EQ(wm->WindowOf(popup).Outer().Left, area.Left + 120);
}

TEST_P(MonitorsTest, APanelThatAppearsPushesAPopupOntoTheWorkAreaLeft) {
  main->Show();
  TForm* shown = Popup({300, 700});
  TForm* hidden = Popup({40, 700});
  shown->Show();
  hidden->Show();
  hidden->Hide();
  const int primary = GetParam() ? 1 : 0;
  std::vector<TMonitor> now = wm->monitors;
  now[static_cast<size_t>(primary)].WorkArea.Bottom -= 200;  // a taller panel along the bottom
  wm->ChangeMonitors(now);
  EXPECT_EQ(wm->WindowOf(shown).Outer().Bottom, now[static_cast<size_t>(primary)].WorkArea.Bottom);
  EXPECT_EQ(hidden->BoundsRect().Bottom, now[static_cast<size_t>(primary)].WorkArea.Bottom);
  hidden->Show();
  EXPECT_EQ(wm->WindowOf(hidden).Outer().Bottom, now[static_cast<size_t>(primary)].WorkArea.Bottom);
}

INSTANTIATE_TEST_SUITE_P(Primary, MonitorsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& instance) {
                           return instance.param ? "RightPrimary" : "LeftPrimary";
                         });

}  // namespace

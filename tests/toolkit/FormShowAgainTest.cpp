// A window shown again comes back where its form says, whatever the window system did with it
// while it was hidden: some window managers leave a withdrawn window where its frame was, one
// title bar higher, and each show would then climb by that much.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <memory>

#include "toolkit/Form.h"

namespace {

TEST(FormShowAgain, KeepsItsPlaceWhateverTheHiddenWindowWasMovedTo) {
  auto form = std::make_unique<TForm>(nullptr);
  form->SetPosition(poDesigned);
  form->SetBounds(120, 90, 200, 150);
  const TRect placed = form->BoundsRect();
  for (int round = 0; round < 3; ++round) {
    form->Show();
    QApplication::processEvents();
    const QPoint shownAt = form->Handle()->pos();
    form->Hide();
    QApplication::processEvents();
    // The window manager withdraws the window to where its frame was.
    form->Handle()->move(shownAt - QPoint(0, 25));
    QApplication::processEvents();
    EXPECT_EQ(form->BoundsRect(), placed) << "while hidden, round " << round;
  }
  form->Show();
  QApplication::processEvents();
  EXPECT_EQ(form->BoundsRect(), placed);
  EXPECT_EQ(form->Handle()->pos(), QPoint(placed.Left + form->Frame().Left, placed.Top + form->Frame().Top));
}

}  // namespace

// A combo box whose style changes while its window exists, and its list.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <memory>
#include <string>

#include "toolkit/Application.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Form.h"

namespace {

// Gives each test its own application, form and box. The box and the form are not deleted here;
// TearDown only lets the application go.
class ComboBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    application = std::make_unique<TApplication>();
    application->CreateForm(form);
    box = new TComboBox(form);
    box->SetParent(form);
    box->Items().Add("IRQ3");
    box->OnChange = [this](TObject*) { ++changes; };
  }
  void TearDown() override { application.reset(); }

  // Types one character into the box's text field, as a person would.
  void TypeA() {
    // A combo box has a line edit only while it is editable, so the pointer is fetched anew for
    // each key and not kept across style changes.
    QLineEdit* edit = static_cast<QComboBox*>(box->Handle())->lineEdit();
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_A);
  }

  std::unique_ptr<TApplication> application;
  TForm* form = nullptr;
  TComboBox* box = nullptr;
  int changes = 0;
};

TEST_F(ComboBoxTest, EachTypedKeyRaisesOneChangeAfterAnyStyleChange) {
  // Asking for the handle first makes the window exist before the first style change.
  box->Handle();
  // The editable styles come both before and after the list style, so the text field has to work
  // again after it was gone.
  const TComboBoxStyle styles[] = {csSimple, csDropDown, csDropDownList, csDropDown, csSimple};
  for (TComboBoxStyle style : styles) {
    box->SetStyle(style);
    if (style == csDropDownList) continue;
    SCOPED_TRACE("style " + std::to_string(style));
    // Reset after SetStyle, so that only the typed key is counted.
    changes = 0;
    TypeA();
    EXPECT_EQ(changes, 1);
  }
}

// Every box's list drops below it in rows of its item height, also where the style would open
// a drop-down list over the box as a menu of rows of its own.
TEST_F(ComboBoxTest, TheListDropsBelowTheBoxInRowsOfTheItemHeight) {
  box->Items().Add("IRQ4");
  box->Items().Add("IRQ5");
  box->SetBounds(20, 30, 105, 21);
  form->Show();
  const QString style = QApplication::style()->name();
  QApplication::setStyle("Fusion");  // a style that opens drop-down lists over the box
  struct {
    TComboBoxStyle style;
    int itemHeight;
  } cases[] = {{csDropDownList, 13}, {csDropDown, 13}, {csDropDownList, 20}, {csDropDown, 17}};
  for (const auto& c : cases) {
    SCOPED_TRACE("style " + std::to_string(c.style) + ", item height " + std::to_string(c.itemHeight));
    box->SetStyle(c.style);
    box->SetItemHeight(c.itemHeight);
    box->SetItemIndex(1);
    auto* peer = static_cast<QComboBox*>(box->Handle());
    peer->showPopup();
    QAbstractItemView* list = peer->view();
    ASSERT_TRUE(list->isVisible());
    EXPECT_GE(list->window()->geometry().top(), peer->mapToGlobal(QPoint(0, peer->height() - 1)).y());
    const QModelIndex first = list->model()->index(0, 0), second = list->model()->index(1, 0);
    EXPECT_EQ(list->visualRect(second).top() - list->visualRect(first).top(), c.itemHeight);
    peer->hidePopup();
  }
  QApplication::setStyle(style);
}

}  // namespace

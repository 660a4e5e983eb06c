// A combo box whose style changes while its window exists.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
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

}  // namespace

// Text that enters a one-line box other than by typing is taken where it enters: its first line
// goes in at the cursor as one insertion, whatever the text around the cursor holds (an insertion
// that begins like the text after the cursor, or ends like the text before it).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <memory>
#include <string>

#include "support/TextInsertion.h"
#include "toolkit/Application.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"

namespace {

struct Overlap {
  const char* before;
  int cursor;
  const char* inserted;
  const char* after;
};

const Overlap kOverlaps[] = {
    {"IRQ 5", 4, "5\nX", "IRQ 55"},       // begins with what follows the cursor
    {"2A0", 1, "A0\n5", "2A0A0"},         // the same, a line break later
    {"IRQ 5", 5, "IRQ 5", "IRQ 5IRQ 5"},  // all of it again
    {"300", 0, "3", "3300"},              // ends like what follows
    {"300", 3, "\n3", "300"},             // an empty first line inserts nothing
};

class InsertedTextTest : public ::testing::TestWithParam<InsertPath> {
 protected:
  void SetUp() override {
    application = std::make_unique<TApplication>();
    application->CreateForm(form);
    edit = new TEdit(form);
    edit->SetParent(form);
    box = new TComboBox(form);
    box->SetParent(form);
    box->SetTop(40);
    form->Show();
  }
  void TearDown() override { application.reset(); }

  // What the box holds after the text went in at the cursor through the path.
  std::string Insert(TWinControl* control, QLineEdit* field, const Overlap& c) {
    control->SetText(c.before);
    field->setFocus();
    field->setCursorPosition(c.cursor);
    GetParam().insert(field, c.inserted);
    return field->text().toStdString();
  }

  std::unique_ptr<TApplication> application;
  TForm* form = nullptr;
  TEdit* edit = nullptr;
  TComboBox* box = nullptr;
};

TEST_P(InsertedTextTest, GoesInAtTheCursorWhateverSurroundsIt) {
  for (const Overlap& c : kOverlaps) {
    SCOPED_TRACE(testing::Message() << "\"" << c.inserted << "\" into \"" << c.before << "\" at " << c.cursor);
    EXPECT_EQ(Insert(edit, static_cast<QLineEdit*>(edit->Handle()), c), c.after);
    EXPECT_EQ(edit->Text(), c.after);
    EXPECT_EQ(Insert(box, static_cast<QComboBox*>(box->Handle())->lineEdit(), c), c.after) << "combo box";
    EXPECT_EQ(box->Text(), c.after);
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, InsertedTextTest, ::testing::ValuesIn(InsertPaths()),
                         [](const ::testing::TestParamInfo<InsertPath>& instance) {
                           return std::string(instance.param.name);
                         });

}  // namespace

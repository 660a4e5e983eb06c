/*
 * Keeps the list, the selected index and the text in the control itself and mirrors them into a Qt
 * combo box while a peer exists. Changes made in code store the values first, then write them to
 * the box with its signals blocked, so they raise no OnChange. User actions come the other way:
 * the box's signals lead to UserSelected or UserEdited, which store the values and then raise
 * OnChange.
 */
#include "toolkit/ComboBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "toolkit/Application.h"
#include "toolkit/qt/ComboPeer.h"
#include "toolkit/qt/LineInput.h"

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 145, 21);
  SetColor(clWindow);
  SetTabStop(true);
  FItems.OnChange = [this](TObject*) { SyncItems(); };
}

TComboBox::~TComboBox() { FItems.OnChange = nullptr; }

void TComboBox::SetItemHeight(int value) {
  FItemHeight = value;
  if (FPeer) static_cast<ComboPeer*>(FPeer)->SetItemHeight(value);
}

QWidget* TComboBox::CreatePeer() {
  auto* box = new ComboPeer(FItemHeight);
  QObject::connect(box, &QComboBox::activated, [this](int index) { CallSafely(this, [&] { UserSelected(index); }); });
  return box;
}

// ApplyStyle goes first because SyncItems writes FText into the line edit that it sets up.
void TComboBox::InitializePeer() {
  TWinControl::InitializePeer();
  ApplyStyle();
  SyncItems();
}

void TComboBox::ApplyStyle() {
  auto* box = static_cast<QComboBox*>(FPeer);
  QSignalBlocker blocker(box);
  // Between two editable styles the box keeps its line edit, already set up and connected.
  const bool hadLineEdit = box->isEditable();
  box->setEditable(FStyle != csDropDownList);
  if (!box->isEditable() || hadLineEdit) return;
  box->setLineEdit(new LineInput(box));
  QLineEdit* edit = box->lineEdit();
  // Qt would otherwise add typed text to the box on Enter, leaving it with a row that FItems
  // lacks.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);
  edit->setMouseTracking(true);
  QObject::connect(edit, &QLineEdit::textEdited,
                   [this](const QString& text) { CallSafely(this, [&] { UserEdited(text.toStdString()); }); });
}

void TComboBox::SyncItems() {
  // An index past the end of a shortened list becomes -1, but FText stays as it was.
  if (FItemIndex >= FItems.Count()) FItemIndex = -1;
  if (!FPeer) return;
  auto* box = static_cast<QComboBox*>(FPeer);
  QSignalBlocker blocker(box);
  box->clear();
  for (const std::string& item : FItems.Items()) box->addItem(QString::fromStdString(item));
  // Qt selects the first item added to an empty box, so the index is set again even when it is -1.
  box->setCurrentIndex(FItemIndex);
  if (box->lineEdit() && FItemIndex < 0) box->lineEdit()->setText(QString::fromStdString(FText));
}

void TComboBox::SetStyle(TComboBoxStyle value) {
  if (value == FStyle) return;
  FStyle = value;
  if (!FPeer) return;
  ApplyStyle();
  SyncItems();
}

// With three items, 3 or -2 counts as -1, which also empties the text.
void TComboBox::SetItemIndex(int value) {
  if (value < -1 || value >= FItems.Count()) value = -1;
  FItemIndex = value;
  FText = value >= 0 ? FItems.Strings(value) : std::string();
  if (FPeer) {
    QSignalBlocker blocker(FPeer);
    static_cast<QComboBox*>(FPeer)->setCurrentIndex(value);
  }
}

std::string TComboBox::Text() const { return FText; }

void TComboBox::SetText(const std::string& value) {
  FText = value;
  FItemIndex = FItems.IndexOf(value);
  if (FPeer) {
    auto* box = static_cast<QComboBox*>(FPeer);
    QSignalBlocker blocker(box);
    box->setCurrentIndex(FItemIndex);
    if (box->lineEdit()) box->lineEdit()->setText(QString::fromStdString(value));
  }
}

void TComboBox::UserSelected(int index) {
  FItemIndex = index >= 0 && index < FItems.Count() ? index : -1;
  FText = FItemIndex >= 0 ? FItems.Strings(FItemIndex) : std::string();
  Change();
}

void TComboBox::UserEdited(const std::string& text) {
  FText = text;
  FItemIndex = FItems.IndexOf(text);
  if (FPeer) {
    auto* box = static_cast<QComboBox*>(FPeer);
    QSignalBlocker blocker(box);
    // setText moves the cursor to the end: after an x typed into "abcd" behind "ab", it would jump
    // from 3 to 5.
    const int cursor = box->lineEdit()->cursorPosition();
    box->setCurrentIndex(FItemIndex);
    box->lineEdit()->setText(QString::fromStdString(text));
    box->lineEdit()->setCursorPosition(cursor);
  }
  Change();
}

void TComboBox::Change() {
  if (OnChange) Raise(OnChange, this);
}

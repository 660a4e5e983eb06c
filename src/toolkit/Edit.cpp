/*
 * Keeps the text of a one-line box in FText and mirrors it into a Qt line edit once that exists.
 * Changes from code come through SetText, the user's through UserEdited, and both end in Change.
 * The selection lives only in the peer: without one it reads as 0 and setting it does nothing.
 */
#include "toolkit/Edit.h"

#include <QSignalBlocker>

#include "toolkit/Application.h"
#include "toolkit/qt/EditPeer.h"

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 121, 21);
  SetColor(clWindow);
  SetTabStop(true);
}

QWidget* TEdit::CreatePeer() {
  auto* peer = new EditPeer(this);
  // Qt emits textEdited for the user's edits only, not for setText.
  QObject::connect(peer, &QLineEdit::textEdited,
                   [this](const QString& text) { CallSafely(this, [&] { UserEdited(text.toStdString()); }); });
  return peer;
}

void TEdit::InitializePeer() {
  TWinControl::InitializePeer();
  auto* peer = static_cast<EditPeer*>(FPeer);
  QSignalBlocker blocker(peer);
  peer->setText(QString::fromStdString(FText));
  peer->setReadOnly(FReadOnly);
}

std::string TEdit::Text() const { return FText; }

void TEdit::SetText(const std::string& value) {
  // Also ends the recursion when an OnChange handler sets the same text again.
  if (value == FText) return;
  FText = value;
  if (FPeer) {
    QSignalBlocker blocker(FPeer);
    static_cast<EditPeer*>(FPeer)->setText(QString::fromStdString(value));
  }
  Change();
}

void TEdit::UserEdited(const std::string& text) {
  if (text == FText) return;
  FText = text;
  Change();
}

void TEdit::Change() {
  if (OnChange) Raise(OnChange, this);
}

char TEdit::KeyPress(char key) {
  if (OnKeyPress) Raise(OnKeyPress, this, key);
  return key;
}

int TEdit::SelStart() const {
  if (!FPeer) return 0;
  auto* peer = static_cast<EditPeer*>(FPeer);
  // The cursor can stand at the selection's end: with 2 to 5 selected it may be at 5, yet the
  // start is 2.
  return peer->hasSelectedText() ? peer->selectionStart() : peer->cursorPosition();
}

// Moving the cursor drops any selection, so set the start before the length.
void TEdit::SetSelStart(int value) {
  if (FPeer) static_cast<EditPeer*>(FPeer)->setCursorPosition(value);
}

int TEdit::SelLength() const { return FPeer ? static_cast<EditPeer*>(FPeer)->selectionLength() : 0; }

void TEdit::SetSelLength(int value) {
  if (!FPeer) return;
  auto* peer = static_cast<EditPeer*>(FPeer);
  peer->setSelection(SelStart(), value);
}

void TEdit::SetReadOnly(bool value) {
  // Kept even without a peer; InitializePeer applies it later.
  FReadOnly = value;
  if (FPeer) static_cast<EditPeer*>(FPeer)->setReadOnly(value);
}

#pragma once
#include "toolkit/qt/LineInput.h"

class TEdit;

// The line edit of a TEdit, without a length limit: typed characters pass through the edit's key
// filter first, and so does each character of text that arrives another way (pasted, dropped,
// from an input method), of which only the first line is kept.
class EditPeer : public LineInput {
 public:
  explicit EditPeer(TEdit* edit);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString FilterAsTyped(const QString& inserted) const;
  TEdit* FEdit;
};

// The character a key event types, as the platform's character messages give it (control keys
// give control characters, word and line deletions DEL), or 0 for keys that type nothing.
char TypedCharacter(const QKeyEvent* event);
// A character of text as a typed character: Latin-1 as it is, others '?', 0 and 127 give 0.
char CharacterOf(char16_t unicode);

#pragma once
#include <QLineEdit>

class TEdit;

// The line edit of a TEdit: typed characters pass through the edit's key filter first.
class EditPeer : public QLineEdit {
 public:
  explicit EditPeer(TEdit* edit);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TEdit* FEdit;
};

// The character a key event types, as the platform's character messages give it (control keys
// give control characters), or 0 for keys that type nothing.
char TypedCharacter(const QKeyEvent* event);

#include "toolkit/Button.h"

#include <QPushButton>

#include "toolkit/Application.h"

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 75, 25);
  SetTabStop(true);
}

QWidget* TButton::CreatePeer() {
  auto* button = new QPushButton();
  // Enter presses the focused button, as Space does; elsewhere the form's default button takes it.
  button->setAutoDefault(true);
  QObject::connect(button, &QPushButton::clicked, [this] { CallSafely(this, [this] { Click(); }); });
  return button;
}

void TButton::InitializePeer() {
  TWinControl::InitializePeer();
  static_cast<QPushButton*>(FPeer)->setText(QString::fromStdString(Caption()));
  FPeer->setFocusPolicy(Qt::StrongFocus);
}

void TButton::TextChanged() {
  if (FPeer) static_cast<QPushButton*>(FPeer)->setText(QString::fromStdString(Caption()));
}

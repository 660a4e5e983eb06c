#include "toolkit/Button.h"

#include <QPushButton>

#include "toolkit/Application.h"

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 75, 25);
  SetTabStop(true);
}

QWidget* TButton::CreatePeer() {
  auto* button = new QPushButton();
  button->setAutoDefault(false);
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

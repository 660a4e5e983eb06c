#pragma once

class QWidget;
class TWinControl;

// Which control a Qt widget stands for.
void RegisterPeer(QWidget* widget, TWinControl* control);
void UnregisterPeer(QWidget* widget);
TWinControl* ControlOfPeer(QWidget* widget);
// The control of the widget or of its nearest ancestor that is a peer.
TWinControl* ControlOfWidget(QWidget* widget);

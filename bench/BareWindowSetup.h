#pragma once

class QMainWindow;
class QWidget;

// Makes a benchmark's yardstick window what a bare Qt program shows for Settings: titled like it,
// with a two-menu menu bar, and the given central widget.
void SetUpBareWindow(QMainWindow& window, QWidget* central);

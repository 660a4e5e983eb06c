#pragma once
#include <QWidget>

class QMenuBar;
class QScrollBar;
class TForm;
class ContainerPeer;

// The top-level widget of a form: an optional menu bar above the client area. What the window
// system does with it is followed through the form's TWindow.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(TForm* form);
  ContainerPeer* Client() const { return FClient; }
  QMenuBar* MenuBar();
  bool HasMenuBar() const { return FMenuBar != nullptr; }
  int MenuBarHeight() const;
  // The horizontal scroll bar below the client area; made only when first wanted.
  QScrollBar* HorzScrollBar(bool wanted);
  int HorzScrollBarHeight() const;
  void LayoutChildren();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TForm* FForm;
  ContainerPeer* FClient;
  QMenuBar* FMenuBar = nullptr;
  QScrollBar* FHorzScrollBar = nullptr;
};

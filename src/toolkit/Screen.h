#pragma once
#include <vector>

#include "toolkit/Types.h"

class TControl;
class TForm;

// The program's view of the display and of its own top-level windows.
class TScreen {
 public:
  int Width() const;  // the primary monitor, in pixels
  int Height() const;
  int FormCount() const { return static_cast<int>(FForms.size()); }
  TForm* Forms(int index) const { return FForms.at(index); }
  TForm* ActiveForm() const;

  void AddForm(TForm* form);
  void RemoveForm(TForm* form);
  // Records that a form came to the top of the stacking order.
  void FormToFront(TForm* form);
  // The control under a screen point: stay-on-top windows first, then the others from the top.
  TControl* ControlAtPoint(TPoint screenPoint) const;

 private:
  std::vector<TForm*> FForms;
  std::vector<TForm*> FStacking;  // topmost first
};

extern TScreen* Screen;

#pragma once
#include <cstdint>

#include "toolkit/Component.h"
#include "toolkit/Types.h"

class TCanvas;
class TMemoryStream;
using HPALETTE = std::uintptr_t;

// A picture format: knows its size and draws itself scaled into a canvas rectangle.
class TGraphic : public TObject {
 public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  bool Empty() const { return Width() <= 0 || Height() <= 0; }
  virtual void Draw(TCanvas& canvas, const TRect& rect) = 0;
  // Reads the graphic's own part of a picture record.
  virtual void ReadData(TMemoryStream& stream);

  bool Transparent() const { return FTransparent; }
  virtual void SetTransparent(bool value) { FTransparent = value; }
  virtual HPALETTE Palette() const { return 0; }
  bool PaletteModified() const { return FPaletteModified; }
  void SetPaletteModified(bool value) { FPaletteModified = value; }

  TNotifyEvent OnChange;

 protected:
  void Changed() {
    if (OnChange) Raise(OnChange, this);
  }

 private:
  bool FTransparent = false;
  bool FPaletteModified = false;
};

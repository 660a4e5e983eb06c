#pragma once
// Basic value types shared by the whole toolkit.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

class TObject;

using TColor = std::uint32_t;  // 0x00BBGGRR; high byte 0x80 names a system colour
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

// Calls an assigned event through a copy of its handler: a handler may assign a new one to the
// very event it runs from (a Start button's handler making it a Stop button), and the copy keeps
// the running call and what it captured alive until it returns.
template <typename Event, typename... Args>
auto Raise(const Event& event, Args&&... args) {
  const Event handler = event;
  return handler(std::forward<Args>(args)...);
}

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint& o) const { return X == o.X && Y == o.Y; }
};

struct TSize {
  int cx = 0;
  int cy = 0;
  bool operator==(const TSize& o) const { return cx == o.cx && cy == o.cy; }
  bool operator!=(const TSize& o) const { return !(*this == o); }
};

// Right and bottom are exclusive, as on the platform.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const TRect& o) const {
    return Left == o.Left && Top == o.Top && Right == o.Right && Bottom == o.Bottom;
  }
  bool operator!=(const TRect& o) const { return !(*this == o); }
};

inline TRect Rect(int l, int t, int r, int b) { return TRect{l, t, r, b}; }
inline TRect Bounds(int l, int t, int w, int h) { return TRect{l, t, l + w, t + h}; }
inline TRect Shifted(const TRect& r, TPoint by) {
  return TRect{r.Left + by.X, r.Top + by.Y, r.Right + by.X, r.Bottom + by.Y};
}
bool PtInRect(const TRect& r, const TPoint& p);

enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TAnchorKind : std::uint8_t { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = std::uint8_t;

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TBevelCut : std::uint8_t { bvNone, bvLowered, bvRaised, bvSpace };
enum TBorderStyle : std::uint8_t { bsNone, bsSingle };
enum TFormBorderStyle : std::uint8_t { bsFormNone, bsFormSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TFormStyle : std::uint8_t { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition : std::uint8_t {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
enum TWindowState : std::uint8_t { wsNormal, wsMinimized, wsMaximized };
enum TScrollStyle : std::uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TCloseAction : std::uint8_t { caNone, caHide, caFree, caMinimize };
enum TComboBoxStyle : std::uint8_t { csDropDown, csSimple, csDropDownList };
enum TStatusPanelBevel : std::uint8_t { pbNone, pbLowered, pbRaised };
enum TPenStyle : std::uint8_t { psSolid, psDash, psDot, psClear };
enum TBrushStyle : std::uint8_t { bsSolidBrush, bsClearBrush };
// What a control is, for assistive technology: a bare client area, a push button (a toggle
// button while it reports itself checked), a check box, a selector of a few named positions, a
// text, a panel of controls, a picture.
enum TAccessibleRole : std::uint8_t {
  arClient,
  arPushButton,
  arCheckBox,
  arSelector,
  arStaticText,
  arPane,
  arGraphic
};

// Rounds to the nearest integer, halves to even.
int RoundHalfEven(double value);

#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "toolkit/WinControl.h"
#include "toolkit/WindowSystem.h"

class TMainMenu;
class TButton;
class FormWindow;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// A top-level window: caption, frame, optional main menu, activation, closing, and the
// toolkit's focus bookkeeping (active control, OnEnter and OnExit along the focus chain).
// Left, Top, Width and Height are the outer frame's; the client area lies below the menu bar.
// The window system reports on the form's window through TWindowEvents.
class TForm : public TWinControl, public TWindowEvents {
 public:
  // A form built in code, without a form description: 320 x 240.
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  TMainMenu* Menu() const { return FMenu; }
  void SetMenu(TMainMenu* menu);
  TWindowState WindowState() const { return FWindowState; }
  void SetWindowState(TWindowState value);
  TFormStyle FormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle value);
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle value);
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition value) { FPosition = value; }
  bool AutoScroll() const { return FAutoScroll; }
  void SetAutoScroll(bool value);
  // With auto-scroll, a horizontal scroll bar appears while the controls reach past the client
  // area on either side; scrolling moves them. The position is the view's left edge in the
  // unscrolled client coordinates, and can be negative.
  int HorzScrollPosition() const override { return FHorzScrollPosition; }
  void ScrollHorzTo(int position);
  void ControlBoundsChanged() override;
  // Fits the client area to the child controls once, as turning auto-size on and off does.
  void SetAutoSize(bool value) override;

  TWinControl* ActiveControl() const { return FFocusedControl; }
  // Makes the control the focused one of this form and gives it the keyboard focus.
  void SetActiveControl(TWinControl* control);
  // Moves the form's focus to control: OnExit up the old chain, OnEnter down the new one.
  void FocusControl(TWinControl* control);
  void ForgetControl(TWinControl* control);
  bool Active() const;

  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnShow;
  TCloseEvent OnClose;
  // Asks OnClose what to do; hides the form, or ends the program for the main form.
  void Close();
  // Shows the form if hidden, brings it to the front and activates it.
  void SetFocusWindow();
  // Raises the form above the others and activates it, as the platform does for a shown form.
  void BringToFront() override;
  // The window manager's frame around the client area (menu bar included), known before the
  // form is first shown.
  const TFrameExtents& Frame() const;
  // Places the form at this point counted from its owner's top-left corner, kept on the owner's
  // work area, and keeps it there when the owner moves.
  void SetPlaceInOwner(TPoint place);
  TPoint ClientOrigin() const override;

  // The visible, enabled button that Enter (default) or Esc (cancel) clicks, if any.
  TButton* FindDialogButton(bool cancel);

  // The control at a point of the client area's coordinates: the form itself on its frame
  // and menu bar, else the topmost control there.
  TControl* ControlAtFormPoint(TPoint clientPoint);

  int ClientWidth() const override;
  int ClientHeight() const override;
  QWidget* ClientWidget() override;
  void WndProc(TMessage& message) override;

  void WindowChanged() override;
  void WindowRestored() override;
  void WindowActivationChanged(bool active) override;
  void WindowCloseRequested() override;
  void WindowPointerOnFrame() override;
  void MonitorsChanged() override;
  bool PeerKeyPressed(int key);
  void MenuChanged();

 protected:
  QWidget* CreatePeer() override;
  void InitializePeer() override;
  void BoundsChanged() override;
  void ConstraintsChanged() override;
  void VisibleChanged() override;
  void TextChanged() override;
  void AlignControls(TRect& rect) override;

 private:
  // How long after the main form is first shown its hidden windowed controls start getting their
  // peers, one each time the program waits for input: showing one later (a popup's panel, moved
  // into its popup) then builds no widgets on the way.
  static constexpr int kPeersAheadAfter = 200;  // ms
  void MakeHiddenPeersAhead();
  bool FPeersAheadStarted = false;
  bool IsMainForm() const;
  // The main form, which every other form belongs to.
  TForm* OwnerForm() const;
  // Its window, once it exists.
  TWindow* OwnerWindow() const;
  TWindowKind Kind() const;
  void ApplyWindowKind();
  void RebuildMenuBar();
  // The rule that places the form: its Position until it is first shown, the same until its window
  // is framed, then where it stands (counted from its owner's corner for a form that belongs to a
  // placed one).
  TPlacementRule Rule() const;
  // What the placement depends on, for a client area of this size.
  TPlacementRequest Request(TSize clientSize, bool showing = false) const;
  // The client area the form keeps when it is counted with this frame.
  TSize KeptClientSize(const TFrameExtents& frame) const;
  TSize KeptClientSize() const { return KeptClientSize(Frame()); }
  // The smallest client area the constraints leave, with the frame counted with.
  TSize SmallestClientSize() const;
  // The outer rectangle of the form this one belongs to, once that one is placed.
  std::optional<TRect> OwnerBounds() const;
  // Places the form again by its rule; a shown window is asked only for what it does not have.
  void PlaceAgain(TSize clientSize);
  void PlaceAgain() { PlaceAgain(KeptClientSize()); }
  void TakePlacement(const TPlacement& placement);
  // Places and shows the hidden window.
  void ShowWindow();
  // Where to ask for a window about to be mapped, for it to stand at outer.
  TRect PlaceToMap(const TRect& outer) const;
  // Whether the window manager mapped the window with its frame where the client was asked to be.
  bool MappedOneFrameFurther(const TRect& inner, const TFrameExtents& frame) const;
  // The window's frame is this one from now on; the client area stays.
  void CountWithFrame(const TFrameExtents& frame);
  // The frame is this one from now on, the form's bounds as they are.
  void TakeFrame(const TFrameExtents& frame);
  // Follows the window to where the window system has it, with the frame it reports.
  void FollowWindow();
  void TakeWindowBounds(const TRect& inner, bool framed);
  // Keeps the outer rectangle's place as the rule's.
  void StandAt(const TRect& outer);
  // Framed, the form stands where it appeared: from its owner's corner if it belongs to one.
  void SettleRule();
  // The owner moved: a form placed from its corner moves with it, shown or hidden.
  void FollowOwner();
  void TakeRestoredSize();
  void UpdateHorzScrollBar();
  std::vector<TMonitor> Monitors() const;
  FormWindow* PeerWindow();
  TMainMenu* FMenu = nullptr;
  TWindowState FWindowState = wsNormal;
  TFormStyle FFormStyle = fsNormal;
  TFormBorderStyle FBorderStyle = bsSizeable;
  TPosition FPosition = poDefaultPosOnly;
  bool FAutoScroll = true;
  int FHorzScrollPosition = 0;
  bool FScrolling = false;
  bool FMenuRebuildPending = false;
  TFrameExtents FFrame;                  // the frame the form counts with
  bool FFramed = false;                  // the window manager framed the window: the frame is its own
  std::optional<TPlacementRule> FRule;   // fixed once the form is first placed
  TPoint FPlace;                         // the rule's place: the form's, or from its owner's corner
  TRect FRestoredBounds;                 // where the window goes when no longer maximised
  std::optional<TPlacement> FPlacement;  // the last one taken, and asked of a shown window
  std::optional<TRect> FMappedAt;        // where the client was asked to be mapped, until it moved
  bool FAnswerPending = false;           // a shown window was asked for a place or size, unanswered yet
  TWinControl* FFocusedControl = nullptr;
  std::unique_ptr<TWindow> FWindow;  // the window system's side of the peer
};

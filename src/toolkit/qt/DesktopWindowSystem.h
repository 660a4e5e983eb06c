#pragma once
// The desktop's window system: Qt's windows, and on X11 what the window manager says of their
// frames, asked for ahead and taken as it comes, never waited for.
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "toolkit/WindowSystem.h"

class DesktopWindow;
class QWidget;

class DesktopWindowSystem : public TWindowSystem, private QAbstractNativeEventFilter {
 public:
  DesktopWindowSystem();
  ~DesktopWindowSystem() override;
  std::unique_ptr<TWindow> WindowFor(TForm& form, TWindowEvents& events) override;
  TFrameExtents ExpectedFrame(TWindowKind kind, TWindow* owner) override;
  void AskFramesAhead(TWindow* owner) override;
  void RememberFrame(TWindowKind kind, TWindow* owner, const TFrameExtents& frame) override;
  std::vector<TMonitor> Monitors() const override;
  TPoint QueryPointer() override;

 private:
  friend class DesktopWindow;
  struct FrameRequest;
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
  // Takes the place and time of an XInput pointer event, the events Qt asks for on its windows.
  void SeePointerEvent(const struct xcb_ge_generic_event_t* event);
  // Asks the window manager what frame it gives a window of this kind, answered by a property
  // change of a window made for the question.
  void AskFrame(TWindowKind kind, QWidget* owner);
  void TakeFrameAnswer(uint32_t probe);
  DesktopWindow* WindowOf(uint32_t id) const;
  void Forget(DesktopWindow* window);
  std::optional<TFrameExtents>& KnownFrame(TWindowKind kind, bool owned);
  std::array<std::optional<TFrameExtents>, 6> FKnownFrames;  // by kind, alone and owned
  std::array<bool, 6> FAsked{};
  std::vector<FrameRequest> FRequests;
  std::vector<DesktopWindow*> FWindows;
  // The window manager's frame windows watched for the pointer, and the window each frames.
  std::map<uint32_t, DesktopWindow*> FWatchedFrames;
  QObject FScreenWatch;                   // what follows the monitors ends with the window system
  std::optional<uint8_t> FPointerEvents;  // XInput's events' extension number, once known (0: none)
  uint32_t FLatestTime = 0;               // the X server's time of the latest event heard
};

#pragma once
// TForm: a window, the root of a window description. Its graphic controls
// are painted by the window itself in Controls() order; its Width and Height
// are those of its client area, the frame being the window manager's.
#include <cstdint>
#include <memory>
#include <optional>

#include <letrix/controls/control.h>

class TGraphicControl;

// The peer of a form (controls/peer_factory.h): its window, told of every
// change the window shows. A form without one, as in the authoring tool,
// is shown nowhere.
class FormPeer {
 public:
  virtual ~FormPeer() = default;
  virtual void FrameChanged() = 0;  // the border style or icons
  virtual void CaptionChanged() = 0;
  virtual void BoundsChanged() = 0;
  virtual void VisibleChanged() = 0;
  // A rectangle of the client area needs painting again.
  virtual void InvalidateRect(const TRect& rect) = 0;
  // Brings the shown window to the front.
  virtual void Activate() = 0;
  // Centres the window's outer frame on the screen.
  virtual void CentreOnScreen() = 0;
};

enum class TFormBorderStyle : uint8_t { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon : uint32_t { biSystemMenu = 1u << 0, biMinimize = 1u << 1, biMaximize = 1u << 2, biHelp = 1u << 3 };
using TBorderIcons = uint32_t;
enum class TPosition : uint8_t {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};

class TForm : public TWinControl {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& ClassType() const override { return StaticClass(); }
  static const IdentTable& BorderStyleIdents();
  static const IdentTable& BorderIconIdents();
  static const IdentTable& PositionIdents();

  explicit TForm(TComponent* owner);
  ~TForm() override;
  // Calls OnDestroy while the components still exist, then deletes the form.
  void Free();

  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons icons);
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle style);
  const AnsiString& Caption() const { return FCaption; }
  void SetCaption(const AnsiString& caption);
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition position) { FPosition = position; }
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int ppi) { FPixelsPerInch = ppi; }
  // The height of "0" in the form's font when it was designed; a form never
  // read from a description measures it now.
  int TextHeight() const;
  void SetTextHeight(int height) { FTextHeight = height; }
  // True exactly while this form's window is the active window.
  bool Active() const { return FActive; }

  // Makes the window (hidden), once, and then asks every child for its
  // peer; with the window layer's peers it needs a QApplication.
  void HandleNeeded() override;
  bool HandleAllocated() const { return FPeer != nullptr; }
  void Show();

  // The topmost visible, enabled graphic control at a client point, if any.
  TGraphicControl* ControlAtPos(int x, int y) const;

  void Loaded() override;
  void PropertyRead(const PropInfo& prop) override;
  void InvalidateRect(const TRect& rect) override;

  // The slots of its own events' handlers, after the controls' (TComponent::Handler).
  enum FormEvent : EventSlot { OnCreate = ControlEventCount, OnDestroy };
  // Told when the window has been closed; the application ends the run then.
  TNotifyEvent AfterClose;

  // Runs OnCreate; the application calls it once the description is read.
  void DoCreate();

  // What the window reports: the user moved, resized, activated or closed it.
  void WindowMoved(int left, int top);
  void WindowResized(int width, int height);
  void WindowActivation(bool active);
  void WindowClosed();

 protected:
  // The client size is written, unless the outer size was read (while
  // designing): with no window to measure the frame, that stays as read.
  bool IsSizeStored() const override { return FOuterSizeRead; }
  static bool ClientSizeStored(const TPersistent& form);
  // While designing, the frame that a description giving both the outer
  // and the client size says the window had; none otherwise.
  TRect FrameMargins() const override { return FDesignFrame; }
  void BoundsChanged(const TRect& oldBounds) override;
  void VisibleChanged() override;

 private:
  void ApplyScaling();
  void PlaceAtFirstShow();

  TBorderIcons FBorderIcons = biSystemMenu | biMinimize | biMaximize;
  TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
  AnsiString FCaption;
  TPosition FPosition = TPosition::poDesigned;
  int FPixelsPerInch = kScreenPixelsPerInch;
  int FTextHeight = 0;
  bool FActive = false;
  bool FSyncing = false;  // bounds are being taken from the window, not given to it
  bool FDestroyed = false;
  void KeepDesignFrame();
  bool FOuterSizeRead = false;
  bool FClientSizeRead = false;
  // What was read while designing, for the frame between the two sizes.
  std::optional<int> FReadWidth, FReadHeight, FReadClientWidth, FReadClientHeight;
  TRect FDesignFrame{0, 0, 0, 0};
  std::unique_ptr<FormPeer> FPeer;
};

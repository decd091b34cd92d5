#pragma once
// TListBox: a list of text lines in a window of its own, single selection,
// in its parent's font. Lines are ItemHeight pixels high; with
// IntegralHeight the list is cut to whole lines. Its colour and font are
// taken when its widget is made.
#include <cstdint>
#include <memory>

#include <letrix/controls/control.h>
#include <letrix/controls/control_peer.h>
#include <letrix/core/string_list.h>

enum class TBorderStyle : uint8_t { bsNone, bsSingle };

class TListBox : public TWinControl {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& ClassType() const override { return StaticClass(); }
  static const IdentTable& BorderStyleIdents();

  explicit TListBox(TComponent* owner);
  ~TListBox() override;

  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle style) { FBorderStyle = style; }
  bool IntegralHeight() const { return FIntegralHeight; }
  void SetIntegralHeight(bool on);
  // The declared default is 16, so that a stored 13 is written back.
  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int height);
  TStringList* Items() const { return FItems.get(); }
  void SetItems(const TStringList* items) { FItems->Assign(items); }

  // Makes the list's widget in its parent's window, once.
  void HandleNeeded() override;
  // The height the list shows: its Height, cut to whole lines when IntegralHeight.
  int ShownHeight() const;

 protected:
  void BoundsChanged(const TRect& oldBounds) override;
  void VisibleChanged() override;

 private:
  int BorderWidth() const { return FBorderStyle == TBorderStyle::bsSingle ? 2 : 0; }
  void LinesChanged();
  void PlaceChanged();

  TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
  bool FIntegralHeight = false;
  int FItemHeight = 16;
  std::unique_ptr<TStringList> FItems;
  std::unique_ptr<ControlPeer> FPeer;  // its widget, once made
};

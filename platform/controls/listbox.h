#pragma once
// TListBox: a list of text lines in a window of its own, single selection,
// in its parent's font. Lines are ItemHeight pixels high.
#include <cstdint>
#include <memory>

#include "controls/control.h"
#include "core/string_list.h"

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
  void SetIntegralHeight(bool on) { FIntegralHeight = on; }
  // The declared default is 16, so that a stored 13 is written back.
  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int height) { FItemHeight = height; }
  TStringList* Items() const { return FItems.get(); }
  void SetItems(const TStringList* items) { FItems->Assign(items); }

 private:
  TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
  bool FIntegralHeight = false;
  int FItemHeight = 16;
  std::unique_ptr<TStringList> FItems;
};

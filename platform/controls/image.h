#pragma once
// TImage: shows its picture unscaled from its top-left corner, clipped to
// its bounds (AutoSize, Center and Stretch are kept but not acted on).
#include <memory>

#include <letrix/controls/control_peer.h>
#include <letrix/controls/graphic_control.h>
#include <letrix/core/made_on_write.h>
#include <letrix/graphics/picture.h>

class TImage : public TGraphicControl {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& ClassType() const override { return StaticClass(); }

  explicit TImage(TComponent* owner);
  ~TImage() override;

  // Made on first call: an image whose picture is never set holds none.
  TPicture* Picture() const;
  // The picture as it stands, without making it.
  const TPicture& PictureView() const;
  void SetPicture(const TPicture* picture) { Picture()->Assign(picture); }
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool on) { FAutoSize = on; }
  bool Center() const { return FCenter; }
  void SetCenter(bool on) { FCenter = on; }
  bool Stretch() const { return FStretch; }
  void SetStretch(bool on) { FStretch = on; }

  // Makes the picture as the screen shows it, unless made or empty.
  void HandleNeeded() override;

 private:
  void PictureChanged();
  MadeOnWrite<TPicture> FPicture;
  // The picture as the screen shows it, which the window layer makes when
  // it is first painted after a change: pictures are set long before a
  // window is shown, and often again.
  std::unique_ptr<ControlPeer> FPeer;
  bool FAutoSize = false, FCenter = false, FStretch = false;
};

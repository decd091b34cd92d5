#pragma once
// TPicture: what a picture control shows, empty or one bitmap. Its stored
// form is the record behind "Picture.Data": class name, size, BMP file.
#include <memory>
#include <string>
#include <string_view>

#include <letrix/core/object.h>
#include <letrix/graphics/bitmap.h>

class TPicture : public TPersistent {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& ClassType() const override { return StaticClass(); }

  TBitmap* Graphic() const { return FBitmap.get(); }
  // Takes a copy of the given bitmap (or empties the picture for null) and
  // raises OnChange.
  void SetGraphic(const TBitmap* bitmap);
  // Takes the bitmap's size and pixels without copying them, leaving it
  // empty, and raises OnChange.
  void SetGraphic(TBitmap&& bitmap);
  // The bitmap itself, shared rather than copied, for a holder that keeps
  // earlier pictures (a designer's undo history): a picture changes only by
  // being given another bitmap, never by drawing on the one it shows.
  std::shared_ptr<const TBitmap> SharedGraphic() const { return FBitmap; }
  // Shows a bitmap so kept without copying it, and raises OnChange.
  void SetGraphic(std::shared_ptr<const TBitmap> bitmap);
  bool Empty() const { return !FBitmap || FBitmap->Empty(); }

  // The "Picture.Data" record. Loading a record of an unknown graphic class
  // leaves the picture as it is; a bad bitmap throws EInvalidGraphic.
  std::string Data() const;
  void SetData(std::string_view record);

  void Assign(const TPersistent* source) override;

  TNotifyEvent OnChange;

 private:
  void Changed();

  std::shared_ptr<TBitmap> FBitmap;
};

#pragma once
// TStringList: an ordered list of 8-bit strings, stored as "Strings".
#include <string>
#include <vector>

#include <letrix/core/object.h>
#include <letrix/core/win1252.h>

class TStringList : public TPersistent {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& ClassType() const override { return StaticClass(); }

  int Count() const { return static_cast<int>(FItems.size()); }
  // Throws EListError for an index outside 0..Count()-1.
  const AnsiString& operator[](int index) const;
  void Add(const AnsiString& s);
  void Clear();
  const std::vector<AnsiString>& Strings() const { return FItems; }
  // By value, so that lines read or made for it are taken, not copied.
  void SetStrings(std::vector<AnsiString> items);
  // Empties this list, then appends every entry of source in its order.
  void Assign(const TPersistent* source) override;

  TNotifyEvent OnChange;

 private:
  void Changed();
  std::vector<AnsiString> FItems;
};

/*
 * Keeps the strings in one vector and reports each change through OnChange. Add, Clear and
 * SetStrings alter FItems first and call Changed last, so a handler sees the new contents; the
 * stream property "Strings" is set by SetStrings as well.
 */
#include <letrix/core/string_list.h>

#include <utility>

#include <letrix/core/class_info.h>
#include <letrix/core/exceptions.h>

const ClassInfo& TStringList::StaticClass() {
  static const ClassInfo info("TStringList", &TPersistent::StaticClass(), nullptr,
                              {prop::Strings<TStringList>("Strings", &TStringList::Strings, &TStringList::SetStrings)});
  return info;
}

const AnsiString& TStringList::operator[](int index) const {
  if (index < 0 || index >= Count()) throw EListError("Index de liste hors limites (" + std::to_string(index) + ")");
  return FItems[static_cast<size_t>(index)];
}

void TStringList::Add(const AnsiString& s) {
  FItems.push_back(s);
  Changed();
}

void TStringList::Clear() {
  FItems.clear();
  Changed();
}

void TStringList::SetStrings(std::vector<AnsiString> items) {
  FItems = std::move(items);
  Changed();
}

void TStringList::Assign(const TPersistent* source) {
  const auto* list = dynamic_cast<const TStringList*>(source);
  if (list == nullptr) return TPersistent::Assign(source);
  // The argument is a full copy made before FItems is replaced, so assigning a list to itself
  // keeps its entries, and OnChange fires once.
  SetStrings(list->FItems);
}

void TStringList::Changed() {
  if (OnChange) OnChange(this);
}

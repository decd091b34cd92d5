#pragma once
// Removes an item from a list looked for from the end: components and
// controls mostly go in the reverse order of their coming, so freeing a
// window of many stays linear.
#include <algorithm>
#include <iterator>
#include <vector>

template <class T>
void EraseLast(std::vector<T>& list, const T& item) {
  const auto it = std::find(list.rbegin(), list.rend(), item);
  if (it != list.rend()) list.erase(std::next(it).base());
}

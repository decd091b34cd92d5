/*
 * Computes new top-left corners for boxes that are to be lined up or spread evenly. Arranged
 * reduces the boxes to spans along the one axis that changes, has LinedUp or Spread find the new
 * starts, and puts the other coordinate back untouched. Results stay in the order of the input.
 * Sums are done in 64 bits and clamped to int at the end.
 */
#include "surface/arrangement.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace designer {
namespace {
int Stored(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// Along one axis: where a box starts and how long it is.
struct Span {
  int64_t start, length;
};

// The first span is the reference and does not move. With it at 10, length 100, a span of length
// 40 goes to 10 for side -1, to 40 for 0 and to 70 for 1.
std::vector<int64_t> LinedUp(const std::vector<Span>& spans, int side) {
  const Span& first = spans.front();
  std::vector<int64_t> starts;
  for (const Span& s : spans) {
    if (side < 0) starts.push_back(first.start);
    else if (side > 0) starts.push_back(first.start + first.length - s.length);
    else starts.push_back(first.start + (first.length - s.length) / 2);
  }
  return starts;
}

std::vector<int64_t> Spread(const std::vector<Span>& spans) {
  std::vector<size_t> order(spans.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Indexes are sorted, not spans, so each start can be written back to its box's own place. Equal
  // starts keep the given order.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return spans[a].start < spans[b].start; });
  const Span& first = spans[order.front()];
  const Span& last = spans[order.back()];
  int64_t lengths = 0;
  for (const Span& s : spans) lengths += s.length;
  // At least two spans are needed, or the division below would be by zero; Arranged lets no fewer
  // than three through.
  const int64_t gaps = static_cast<int64_t>(spans.size()) - 1;
  // Spans at 0, 50 and 101 with lengths 10, 20 and 14 leave 115 - 44 = 71 free: gaps of 36 and 35,
  // starts 0, 46 and 101. Overlapping boxes can make it negative.
  const int64_t free = last.start + last.length - first.start - lengths;
  // Rounded down, and the remainder to the first gaps, so that the last box stays put.
  const int64_t gap = free >= 0 ? free / gaps : -((-free + gaps - 1) / gaps);
  // Rounding down keeps this between 0 and gaps - 1 even for negative space: -3 over two gaps
  // gives gap -2 and remainder 1, so the gaps are -1 and -2.
  const int64_t remainder = free - gap * gaps;
  std::vector<int64_t> starts(spans.size());
  int64_t at = first.start;
  for (size_t i = 0; i < order.size(); ++i) {
    starts[order[i]] = at;
    at += spans[order[i]].length + gap + (static_cast<int64_t>(i) < remainder ? 1 : 0);
  }
  return starts;
}
}  // namespace

size_t BoxesNeeded(Arrangement how) {
  return how == Arrangement::SpreadAcross || how == Arrangement::SpreadDown ? 3 : 2;
}

std::vector<QPoint> Arranged(const std::vector<Box>& boxes, Arrangement how) {
  std::vector<QPoint> places;
  // Too few boxes keep their places. This also keeps an empty list away from front() in the
  // helpers.
  if (boxes.size() < BoxesNeeded(how)) {
    for (const Box& b : boxes) places.emplace_back(b.left, b.top);
    return places;
  }
  const bool across = how == Arrangement::Lefts || how == Arrangement::Centres || how == Arrangement::Rights ||
                      how == Arrangement::SpreadAcross;
  std::vector<Span> spans;
  for (const Box& b : boxes) spans.push_back(across ? Span{b.left, b.width} : Span{b.top, b.height});
  std::vector<int64_t> starts;
  switch (how) {
    case Arrangement::Lefts:
    case Arrangement::Tops: starts = LinedUp(spans, -1); break;
    case Arrangement::Centres:
    case Arrangement::Middles: starts = LinedUp(spans, 0); break;
    case Arrangement::Rights:
    case Arrangement::Bottoms: starts = LinedUp(spans, 1); break;
    case Arrangement::SpreadAcross:
    case Arrangement::SpreadDown: starts = Spread(spans); break;
  }
  for (size_t i = 0; i < boxes.size(); ++i)
    places.emplace_back(across ? Stored(starts[i]) : boxes[i].left, across ? boxes[i].top : Stored(starts[i]));
  return places;
}

}  // namespace designer

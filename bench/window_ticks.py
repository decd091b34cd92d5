"""Groups the rectangles a window redraws into the timer's ticks and measures
the area each tick repaints, overlaps counted once."""

from dataclasses import dataclass

# Rectangles of one tick arrive within a few milliseconds; ticks are 200 ms apart.
TICK_GAP_MS = 50


@dataclass
class Tick:
    ms: float
    area: int
    bounds: tuple  # x, y, width, height of the smallest rectangle holding them all


def union_area(rects):
    """The area covered by rectangles (x, y, width, height), each pixel once."""
    xs = sorted({x for x, _, w, _ in rects} | {x + w for x, _, w, _ in rects})
    area = 0
    for left, right in zip(xs, xs[1:]):
        spans = sorted((y, y + h) for x, y, w, h in rects if x <= left and right <= x + w)
        covered, reach = 0, None
        for top, bottom in spans:
            if reach is None or top > reach:
                covered += bottom - top
                reach = bottom
            elif bottom > reach:
                covered += bottom - reach
                reach = bottom
        area += (right - left) * covered
    return area


def bounds(rects):
    left = min(x for x, _, _, _ in rects)
    top = min(y for _, y, _, _ in rects)
    right = max(x + w for x, _, w, _ in rects)
    bottom = max(y + h for _, y, _, h in rects)
    return left, top, right - left, bottom - top


def ticks(damage):
    """damage: [ms, x, y, width, height] in the order they came."""
    groups = []
    for ms, *rect in damage:
        if groups and ms - groups[-1][0] <= TICK_GAP_MS:
            groups[-1][1].append(rect)
        else:
            groups.append((ms, [rect]))
    return [Tick(ms, union_area(rects), bounds(rects)) for ms, rects in groups]

"""Polygons for the parts that no source font draws, in font units, y up.

Outer contours run clockwise and holes counter-clockwise, as in TrueType, so
that overlapping parts add up under the non-zero rule and holes cut.
"""

import math


def _signed_area(points):
    return sum(x0 * y1 - x1 * y0
               for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1])) / 2


def outer(points):
    points = list(points)
    return points[::-1] if _signed_area(points) > 0 else points


def hole(points):
    return outer(points)[::-1]


def rect(x0, y0, x1, y1):
    return outer([(x0, y0), (x0, y1), (x1, y1), (x1, y0)])


def ellipse_arc(cx, cy, rx, ry, t0, t1, rotation=0.0, steps=64):
    """Points of an ellipse from parameter t0 to t1, both ends included."""
    n = max(2, math.ceil(steps * abs(t1 - t0) / (2 * math.pi)))
    c, s = math.cos(rotation), math.sin(rotation)
    points = []
    for i in range(n + 1):
        t = t0 + (t1 - t0) * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        points.append((cx + c * x - s * y, cy + s * x + c * y))
    return points


def ellipse(cx, cy, rx, ry, rotation=0.0):
    return outer(ellipse_arc(cx, cy, rx, ry, 0, 2 * math.pi, rotation)[:-1])


def ring(cx, cy, r_out, r_in):
    return [ellipse(cx, cy, r_out, r_out), hole(ellipse(cx, cy, r_in, r_in))]


def wheel(cx, cy, r):
    """A tyre with a hub: where the wheel overlaps a body, the body stays filled."""
    return ring(cx, cy, r, 0.55 * r) + [ellipse(cx, cy, 0.25 * r, 0.25 * r)]


def frame(x0, y0, x1, y1, thickness):
    t = thickness
    return [rect(x0, y0, x1, y1), hole(rect(x0 + t, y0 + t, x1 - t, y1 - t))]


def rounded_rect(x0, y0, x1, y1, radius):
    r = radius
    corners = ((x1 - r, y1 - r, 0), (x0 + r, y1 - r, 1), (x0 + r, y0 + r, 2), (x1 - r, y0 + r, 3))
    points = []
    for cx, cy, quarter in corners:
        points += ellipse_arc(cx, cy, r, r, quarter * math.pi / 2, (quarter + 1) * math.pi / 2,
                              steps=48)
    return outer(points)

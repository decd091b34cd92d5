"""Pictures that the pictogram font has no single glyph for, composed from its
glyphs and from polygons. Coordinates are in Symbola's units (2048 to the em,
baseline at 0), sized like its vehicle glyphs so that a row of them matches.
"""

import math

from fontTools.misc.transform import Transform

import shapes
from figure import Figure

ARTICULATED_LORRY = "\U0001F69B"
CAB_RIGHT_EDGE = 915       # in the articulated lorry: where the cab ends ...
TRAILER_LEFT_EDGE = 989    # ... and, past the coupling bar, the trailer begins


def lorry_cab(symbola):
    return Figure.glyph(symbola, ARTICULATED_LORRY).clipped_x(-math.inf, CAB_RIGHT_EDGE)


def lorry_trailer(symbola):
    return Figure.glyph(symbola, ARTICULATED_LORRY).clipped_x(TRAILER_LEFT_EDGE, math.inf)


def space_shuttle(symbola):
    """Symbola's rocket is a winged orbiter climbing at 45 degrees; levelled,
    nose to the left like the vehicles, it reads as the shuttle."""
    return Figure.glyph(symbola, "\U0001F680").placed(Transform().rotate(math.pi / 4))


def airship():
    envelope = shapes.ellipse(1200, 650, 1150, 420)
    upper_fin = shapes.outer([(1850, 900), (2150, 1250), (2450, 1250), (2330, 800)])
    lower_fin = shapes.outer([(1850, 400), (2150, 50), (2450, 50), (2330, 500)])
    gondola = shapes.outer([(950, 320), (1450, 320), (1380, 90), (1020, 90)])
    return Figure.polygons([envelope, upper_fin, lower_fin, gondola])


def _drawbar(front_x):
    """Towing bar with a hitch and a jockey wheel, reaching left from the body."""
    bar = shapes.outer([(front_x + 20, 420), (front_x + 20, 300), (100, 170), (100, 250)])
    hitch = shapes.ellipse(90, 210, 70, 70)
    stem = shapes.rect(front_x - 170, 90, front_x - 120, 300)
    return [bar, hitch, stem] + shapes.wheel(front_x - 145, 60, 60)


def caravan():
    body = shapes.rounded_rect(500, 200, 2300, 1080, 180)
    window = shapes.hole(shapes.rounded_rect(720, 620, 1250, 900, 60))
    door = shapes.hole(shapes.rect(1700, 330, 1960, 920))
    return Figure.polygons([body, window, door] + shapes.wheel(1300, 200, 210) + _drawbar(500))


def folding_trailer():
    box = shapes.rect(500, 200, 1900, 620)
    tent = shapes.outer([(430, 680), (1970, 680), (1800, 1060), (600, 1060)])
    tent_window = shapes.hole(shapes.rect(900, 780, 1500, 960))
    return Figure.polygons([box, tent, tent_window] + shapes.wheel(1200, 200, 210)
                           + _drawbar(500))


def flat_wagon():
    deck = shapes.rect(100, 330, 2300, 470)
    beam = shapes.outer([(450, 330), (1950, 330), (1750, 230), (650, 230)])
    buffers = [shapes.rect(20, 360, 100, 440), shapes.rect(-30, 320, 20, 480),
               shapes.rect(2300, 360, 2380, 440), shapes.rect(2380, 320, 2430, 480)]
    bogies = []
    for left in (300, 1700):
        bogies.append(shapes.rect(left, 170, left + 400, 250))
        for x in (left + 60, left + 340):
            bogies += shapes.wheel(x, 130, 130)
    return Figure.polygons([deck, beam] + buffers + bogies)


def children_sign(symbola):
    """The children-crossing figures with a ball at their feet, in a square outline."""
    children = Figure.glyph(symbola, "\U0001F6B8")
    ball = Figure.polygons([shapes.ellipse(-170, -200, 150, 150)])
    group = children + ball
    x0, y0, x1, y1 = group.bounds()
    half = max(x1 - x0, y1 - y0) / 2 + 260
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    outline = Figure.polygons(shapes.frame(cx - half, cy - half, cx + half, cy + half, 150))
    return group + outline


def girl_kicking_ball(symbola):
    """Symbola's dancing girl, her raised foot meeting a football."""
    girl = Figure.glyph(symbola, "\U0001F483")
    ball = Figure.glyph(symbola, "\u26BD").placed(
        Transform().translate(1130, -420).scale(0.3))
    return girl + ball


def strawberries(symbola):
    """Three strawberries fanned out, tips together: two below, tilted, and one
    above between them. They do not overlap, since an outline drawn over
    another would show through it."""
    berry = Figure.glyph(symbola, "\U0001F353")
    x0, y0, x1, y1 = berry.bounds()
    centre = ((x0 + x1) / 2, (y0 + y1) / 2)
    placements = ((-1000, -700, 0.7), (1000, -700, -0.7), (0, 700, 0.0))
    result = Figure()
    for dx, dy, angle in placements:
        result += berry.placed(Transform().translate(dx, dy).translate(*centre)
                               .rotate(angle).translate(-centre[0], -centre[1]))
    return result


def ringed_planet(symbola):
    """A planet with a tilted ring, which passes in front of it below and
    behind it above, and four small stars in the corners."""
    return Figure.polygons(_planet_and_ring(500)) + _stars(symbola, 500)


def _planet_and_ring(r):
    tilt = math.radians(18)
    outer_ring = (2.05 * r, 0.62 * r)
    inner_ring = (1.45 * r, 0.36 * r)
    gap = 0.09 * r
    grown = (outer_ring[0] + gap, outer_ring[1] + gap)
    shrunk = (inner_ring[0] - gap, inner_ring[1] - gap)
    pi = math.pi

    def arc(axes, t0, t1):
        return shapes.ellipse_arc(0, 0, axes[0], axes[1], t0, t1, tilt)

    def crossing(axes, radius, t_out, t_in):
        # The distance from the centre does not depend on the tilt and grows
        # monotonically from an end of the minor axis to one of the major axis.
        for _ in range(60):
            t = (t_out + t_in) / 2
            if math.hypot(axes[0] * math.cos(t), axes[1] * math.sin(t)) > radius:
                t_out = t
            else:
                t_in = t
        return t_out

    def circle_arc(radius, p0, p1, through=None):
        """From p0 to p1 round the circle, the short way or through an angle."""
        a0 = math.atan2(p0[1], p0[0])
        ccw = (math.atan2(p1[1], p1[0]) - a0) % (2 * pi)
        if through is None:
            turn = ccw if ccw <= pi else ccw - 2 * pi
        else:
            turn = ccw if (through - a0) % (2 * pi) <= ccw else ccw - 2 * pi
        return shapes.ellipse_arc(0, 0, radius, radius, a0, a0 + turn)[1:-1]

    # Planet above the ring's front half: the inner edge below, the circle over the top.
    front_inner = arc(shrunk, crossing(shrunk, r, pi, 1.5 * pi), crossing(shrunk, r, 2 * pi, 1.5 * pi))
    upper = front_inner + circle_arc(r, front_inner[-1], front_inner[0], pi / 2)
    # Planet below the ring: the outer edge above, the circle round the bottom.
    front_outer = arc(grown, crossing(grown, r, pi, 1.5 * pi), crossing(grown, r, 2 * pi, 1.5 * pi))
    lower = front_outer + circle_arc(r, front_outer[-1], front_outer[0], -pi / 2)

    # The ring: all of its front half, and its back half where it clears the planet.
    clear = r + gap
    outer_edge = arc(outer_ring, crossing(outer_ring, clear, 0, pi / 2),
                     crossing(outer_ring, clear, pi, pi / 2) - 2 * pi)
    inner_edge = arc(inner_ring, crossing(inner_ring, clear, pi, pi / 2) - 2 * pi,
                     crossing(inner_ring, clear, 0, pi / 2))
    ring = (outer_edge + circle_arc(clear, outer_edge[-1], inner_edge[0])
            + inner_edge + circle_arc(clear, inner_edge[-1], outer_edge[0]))
    return [shapes.outer(upper), shapes.outer(lower), shapes.outer(ring)]


def _stars(symbola, r):
    star = Figure.glyph(symbola, "\u2605")
    x0, y0, x1, y1 = star.bounds()
    size = 0.5 * r / (x1 - x0)
    result = Figure()
    for x, y in ((-1.9 * r, 1.25 * r), (1.55 * r, 1.45 * r), (-1.6 * r, -1.45 * r), (1.85 * r, -1.2 * r)):
        result += star.placed(Transform().translate(x, y).scale(size)
                              .translate(-(x0 + x1) / 2, -(y0 + y1) / 2))
    return result

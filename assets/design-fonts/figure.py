"""Figures: outlines from source fonts and polygons, placed by affine transforms.

A figure is kept in the units of the font it was drawn in; the layout scales it
into its pixel cell only when the design font is written.
"""

from fontTools.misc.transform import Identity
from fontTools.pens.basePen import BasePen
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen, replayRecording
from fontTools.pens.reverseContourPen import ReverseContourPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont


class SourceFont:
    def __init__(self, path):
        self.font = TTFont(path)
        self.glyph_set = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()
        self.units_per_em = self.font["head"].unitsPerEm
        hhea = self.font["hhea"]
        self.ascent, self.descent = hhea.ascent, -hhea.descent
        # PostScript outlines run counter-clockwise, TrueType ones clockwise;
        # turning them keeps overlapping parts adding up under the non-zero rule.
        self.reversed = "CFF " in self.font

    def has(self, char):
        return ord(char) in self.cmap

    def glyph_name(self, char):
        return self.cmap[ord(char)]

    def advance(self, char):
        return self.font["hmtx"][self.glyph_name(char)][0]

    def outline(self, char):
        # Accented letters are composites; a design font holds outlines only.
        recording = DecomposingRecordingPen(self.glyph_set)
        pen = ReverseContourPen(recording) if self.reversed else recording
        self.glyph_set[self.glyph_name(char)].draw(pen)
        return recording.value


def polygon_recording(points):
    recording = [("moveTo", (points[0],))]
    recording += [("lineTo", (p,)) for p in points[1:]]
    recording.append(("closePath", ()))
    return recording


class Figure:
    def __init__(self, parts=()):
        self.parts = list(parts)  # (pen recording, transform applied to it)

    @classmethod
    def glyph(cls, source, char):
        return cls([(source.outline(char), Identity)])

    @classmethod
    def polygons(cls, polygons):
        return cls([(polygon_recording(p), Identity) for p in polygons])

    def placed(self, transform):
        """This figure with `transform` applied after its own transforms."""
        return Figure([(rec, transform.transform(t)) for rec, t in self.parts])

    def __add__(self, other):
        return Figure(self.parts + other.parts)

    def draw(self, pen, transform=Identity):
        for recording, own in self.parts:
            replayRecording(recording, TransformPen(pen, transform.transform(own)))

    def bounds(self):
        pen = BoundsPen(None)
        self.draw(pen)
        return pen.bounds

    def clipped_x(self, x_min, x_max):
        """The part of the figure between two verticals, its curves flattened."""
        flat = _FlattenPen()
        self.draw(flat)
        kept = [_clip(p, x_min, x_max) for p in flat.polygons]
        return Figure.polygons([p for p in kept if len(p) >= 3])


class _FlattenPen(BasePen):
    STEPS = 8

    def __init__(self):
        super().__init__(None)
        self.polygons = []

    def _moveTo(self, p):
        self.polygons.append([p])

    def _lineTo(self, p):
        self.polygons[-1].append(p)

    def _qCurveToOne(self, p1, p2):
        p0 = self._getCurrentPoint()
        for i in range(1, self.STEPS + 1):
            t = i / self.STEPS
            u = 1 - t
            self.polygons[-1].append(tuple(u * u * a + 2 * u * t * b + t * t * c
                                           for a, b, c in zip(p0, p1, p2)))

    def _curveToOne(self, p1, p2, p3):
        p0 = self._getCurrentPoint()
        for i in range(1, self.STEPS + 1):
            t = i / self.STEPS
            u = 1 - t
            self.polygons[-1].append(tuple(
                u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d
                for a, b, c, d in zip(p0, p1, p2, p3)))

    def _closePath(self):
        contour = self.polygons[-1]
        if len(contour) > 1 and contour[-1] == contour[0]:
            contour.pop()


def _clip(points, x_min, x_max):
    """Sutherland-Hodgman against x >= x_min, then x <= x_max."""
    for inside, edge in ((lambda x: x >= x_min, x_min), (lambda x: x <= x_max, x_max)):
        clipped = []
        for i, current in enumerate(points):
            previous = points[i - 1]
            if inside(current[0]) != inside(previous[0]):
                t = (edge - previous[0]) / (current[0] - previous[0])
                clipped.append((edge, previous[1] + t * (current[1] - previous[1])))
            if inside(current[0]):
                clipped.append(current)
        points = clipped
        if not points:
            break
    return points

"""Writing one design font as a TrueType file.

The em is 32 units to the pixel at the size the picture uses, so that every
advance and vertical metric is a whole number of pixels and FreeType measures
it without rounding.
"""

from fontTools.agl import UV2AGL
from fontTools.fontBuilder import FontBuilder
from fontTools.misc.transform import Transform
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import newTable
from fontTools.ttLib.tables import ttProgram

UNITS_PER_PIXEL = 32
# A fixed date keeps the files the same from one build to the next.
TIMESTAMP = 3786912000  # 2024-01-01, in seconds since 1904
VENDOR = "LTRX"

# Without any TrueType program FreeType would hint these fonts with its
# auto-hinter, which moves edges and advances by whole pixels. A pre-program
# that only turns on dropout control keeps the bytecode path (outlines left as
# drawn, advances exact) and keeps thin strokes in monochrome rendering.
PRE_PROGRAM = ["PUSHW[ ]", "511", "SCANCTRL[ ]", "PUSHB[ ]", "4", "SCANTYPE[ ]"]


def glyph_name(char):
    return UV2AGL.get(ord(char), f"uni{ord(char):04X}")


def _glyph(figure, transform):
    pen = TTGlyphPen(None)
    figure.draw(Cu2QuPen(pen, max_err=1), transform)
    return pen.glyph()


def build(face, glyphs, ascent, descent, licence):
    """`glyphs` holds (char, figure, placement) for each character mapped."""
    units_per_em = UNITS_PER_PIXEL * face.em
    to_units = Transform().scale(UNITS_PER_PIXEL)
    names = [".notdef"] + [glyph_name(c) for c, _, _ in glyphs]
    outlines = {".notdef": TTGlyphPen(None).glyph()}
    advances = {".notdef": units_per_em // 2}
    for char, figure, placement in glyphs:
        outlines[glyph_name(char)] = _glyph(figure, to_units.transform(placement.transform))
        advances[glyph_name(char)] = placement.advance * UNITS_PER_PIXEL

    builder = FontBuilder(units_per_em, isTTF=True)
    builder.updateHead(created=TIMESTAMP, modified=TIMESTAMP)
    builder.setupGlyphOrder(names)
    builder.setupCharacterMap({ord(c): glyph_name(c) for c, _, _ in glyphs})
    builder.setupGlyf(outlines)
    builder.setupHorizontalMetrics(
        {n: (advances[n], getattr(outlines[n], "xMin", 0)) for n in names})
    top, bottom = ascent * UNITS_PER_PIXEL, descent * UNITS_PER_PIXEL
    builder.setupHorizontalHeader(ascent=top, descent=-bottom, lineGap=0)
    builder.setupNameTable({
        "familyName": face.family,
        "styleName": "Regular",
        "uniqueFontIdentifier": f"{VENDOR}: {face.family}",
        "fullName": face.family,
        "psName": face.family.replace(" ", "") + "-Regular",
        "version": "Version 1.000",
        "copyright": licence.copyright,
        "licenseDescription": licence.description,
        "licenseInfoURL": licence.url,
        "description": f"Design font of the Letrix demonstration, made from {licence.source}.",
    })
    builder.setupOS2(
        version=4, achVendID=VENDOR, usWeightClass=400, fsType=0,
        fsSelection=0x40 | 0x80,  # regular; the typo metrics are the ones to use
        sTypoAscender=top, sTypoDescender=-bottom, sTypoLineGap=0,
        usWinAscent=top, usWinDescent=bottom, ulCodePageRange1=1)
    builder.setupPost()

    prep = newTable("prep")
    prep.program = ttProgram.Program()
    prep.program.fromAssembly(PRE_PROGRAM)
    builder.font["prep"] = prep
    builder.setupMaxp()
    builder.font["maxp"].maxStackElements = 1
    return builder.font

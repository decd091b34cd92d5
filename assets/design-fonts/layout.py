"""Fitting glyphs into the whole-pixel cells that the pictures' sizes call for.

Every placement maps a figure's source units to pixels; the advances and the
ascent and descent are whole pixels, so that the sum of the advances and
ascent + descent measure exactly the text extent of the picture.
"""

from dataclasses import dataclass

from fontTools.misc.transform import Transform


@dataclass
class Placement:
    transform: Transform  # source units -> pixels, baseline at y = 0
    advance: int          # pixels


def share(total, weights, counts=None):
    """Whole numbers near the proportion of `weights` such that, each taken
    `counts[i]` times, they add up to `total`. The spare units go to the
    largest remainders first, earlier ones first on a tie."""
    counts = counts or [1] * len(weights)
    unit = total / sum(w * n for w, n in zip(weights, counts))
    exact = [w * unit for w in weights]
    parts = [int(e) for e in exact]
    spare = total - sum(p * n for p, n in zip(parts, counts))
    for i in sorted(range(len(exact)), key=lambda i: parts[i] - exact[i]):
        if counts[i] <= spare:
            parts[i] += 1
            spare -= counts[i]
    if spare:
        raise ValueError(f"no whole advances add up to {total}")
    return parts


def split_height(height, source):
    """Ascent and descent in the proportion of the source font's own."""
    ascent = round(height * source.ascent / (source.ascent + source.descent))
    return ascent, height - ascent


def pictograms(figures, width, ascent, descent):
    """One scale for all figures, as large as the cell allows with a little
    room kept clear around each; spare width is shared out evenly, and each
    figure is centred in its advance and between ascent and descent."""
    boxes = [f.bounds() for f in figures]
    widths = [b[2] - b[0] for b in boxes]
    tallest = max(b[3] - b[1] for b in boxes)
    height = ascent + descent
    pad = max(1, round(0.03 * height))
    scale = min((height - 2 * pad) / tallest, (width - 2 * pad * len(figures)) / sum(widths))
    spare = (width - scale * sum(widths)) / len(figures)
    advances = share(width, [w * scale + spare for w in widths])
    placements = []
    for (x0, y0, x1, y1), advance in zip(boxes, advances):
        dx = (advance - (x1 - x0) * scale) / 2 - x0 * scale
        dy = (height - (y1 - y0) * scale) / 2 - descent - y0 * scale
        placements.append(Placement(Transform().translate(dx, dy).scale(scale), advance))
    return placements


def text(source, chars, counts, width, em):
    """Glyphs at their own size for the em, each character `counts` times in
    the text; the advances are stretched or squeezed to the width and each
    glyph keeps the middle of its advance."""
    scale = em / source.units_per_em
    natural = [source.advance(c) * scale for c in chars]
    return [_centred(n, advance, scale)
            for n, advance in zip(natural, share(width, natural, counts))]


def natural(source, chars, em):
    """Glyphs at their own size for the em, each advance its own rounded to
    whole pixels, each glyph in the middle of its advance."""
    scale = em / source.units_per_em
    return [_centred(n, round(n), scale) for n in (source.advance(c) * scale for c in chars)]


def _centred(natural_advance, advance, scale):
    return Placement(Transform().translate((advance - natural_advance) / 2, 0).scale(scale),
                     advance)

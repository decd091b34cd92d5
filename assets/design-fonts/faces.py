"""The design fonts: one for each face that a picture of the demonstration
window names, under a family name of our own.

Each maps the characters of its picture's Titre, fitted so that the Titre's
text extent is the picture's size less twice the picture's margins. The two
lettering faces map all of Windows-1252 besides, so that a designer who
changes their Titre still sees it in the face.

What each character draws (Symbola code points; "composed" is figures.py):

| Face (picture)            | Char | Figure                                                   |
|---------------------------|------|----------------------------------------------------------|
| Transport MT (Letrix1)    | q    | cyclist: U+1F6B4 bicyclist                               |
|                           | s    | airship: composed (envelope, tail fins, gondola)         |
|                           | d    | lorry trailer: U+1F69B articulated lorry right of its cab|
|                           | f    | camper van: U+1F690 minibus                              |
|                           | g    | caravan: composed (body, window, door, wheel, drawbar)   |
|                           | h    | folding trailer: composed (box, folded-out tent, wheel)  |
|                           | j    | steam locomotive: U+1F682                                |
|                           | k    | flat wagon: composed (deck, buffers, two bogies)         |
|                           | m    | passenger coach: U+1F683 railway car                     |
|                           | w    | space shuttle: U+1F680 rocket, a winged orbiter, levelled|
|                           | x    | light aeroplane from above: U+1F6E8 up-pointing small    |
|                           |      | airplane                                                 |
|                           | c    | lorry cab: U+1F69B articulated lorry left of its trailer |
|                           | v    | airliner from above: U+1F6E7 up-pointing airplane        |
|                           | b    | bus: U+1F68C                                             |
|                           | n    | galloping horse with rider: U+1F3C7 horse racing         |
| Vacation MT (Letrix3)     | r    | children and ball in a square outline: U+1F6B8 children  |
|                           |      | crossing, a ball and a square frame composed             |
| Almanac MT (Letrix4)      | y    | ringed planet and four stars: planet and ring composed,  |
|                           |      | stars U+2605                                             |
| Bon Apetit MT (Letrix7)   | n    | three strawberries: U+1F353 three times                  |
| Sports Three MT (Letrix8) | v    | girl kicking a football: U+1F483 dancer (a girl in a     |
|                           |      | line drawing, one foot raised) and U+26BD soccer ball    |
| Signs MT (Letrix9)        | e    | payment-card sign: U+1F4B3 credit card                   |
| Lucida Bright Math Symbol | '    | U+00F7 division sign                                     |
| (Letrix5)                 | -    | U+2297 circled times                                     |
| Arial (Letrix6)           |      | "[+] Help", all of Windows-1252, in Liberation Sans      |
| Monotype Corsiva (Letrix2)|      | "Bonjour", all of Windows-1252, in TeX Gyre Chorus       |
"""

from dataclasses import dataclass
from typing import Callable, Optional

import figures
from figure import Figure


# The printable characters of the code page that Titre is written in; the
# five bytes it leaves unassigned drop out.
WINDOWS_1252 = bytes([*range(0x20, 0x7F), *range(0x80, 0x100)]).decode("cp1252", errors="ignore")


@dataclass(frozen=True)
class Face:
    original: str   # the face name that the window description stores
    family: str
    source: str     # key of the source font in sources.SOURCES
    em: int         # pixels, the stored font height without its sign
    text: str       # the picture's Titre
    extent: tuple   # text width and height in pixels
    # Either figures fitted into cells, or the source's own glyphs for these
    # characters at their size for the em.
    pictograms: Optional[Callable] = None
    lettering: str = ""
    # Characters also mapped, each drawing itself at its own advance, where
    # the source font has them.
    code_page: str = ""

    @property
    def file_name(self):
        return self.family.lower().replace(" ", "-") + ".ttf"


def _glyphs(font, chars):
    return [Figure.glyph(font, c) for c in chars]


def _transport(s):
    return [
        *_glyphs(s, "\U0001F6B4"), figures.airship(), figures.lorry_trailer(s),
        *_glyphs(s, "\U0001F690"), figures.caravan(), figures.folding_trailer(),
        *_glyphs(s, "\U0001F682"), figures.flat_wagon(),
        *_glyphs(s, "\U0001F683"), figures.space_shuttle(s),
        *_glyphs(s, "\U0001F6E8"), figures.lorry_cab(s),
        *_glyphs(s, "\U0001F6E7\U0001F68C\U0001F3C7"),
    ]


FACES = [
    Face("Transport MT", "Letrix Design Transport", "symbola", 64, "qsdfghjkmwxcvbn",
         (955, 63), pictograms=_transport),
    Face("Vacation MT", "Letrix Design Vacation", "symbola", 96, "r", (96, 96),
         pictograms=lambda s: [figures.children_sign(s)]),
    Face("Almanac MT", "Letrix Design Almanac", "symbola", 96, "y", (96, 92),
         pictograms=lambda s: [figures.ringed_planet(s)]),
    Face("Bon Apetit MT", "Letrix Design Fruit", "symbola", 64, "n", (84, 64),
         pictograms=lambda s: [figures.strawberries(s)]),
    Face("Sports Three MT", "Letrix Design Sports", "symbola", 160, "v", (174, 160),
         pictograms=lambda s: [figures.girl_kicking_ball(s)]),
    Face("Signs MT", "Letrix Design Signs", "symbola", 48, "e", (76, 48),
         pictograms=lambda s: _glyphs(s, "\U0001F4B3")),
    Face("Lucida Bright Math Symbol", "Letrix Design Math", "symbola", 48, "'-", (76, 51),
         lettering="\u00F7\u2297"),
    Face("Arial", "Letrix Design Sans", "sans", 27, "[+] Help", (95, 32),
         lettering="[+] Help", code_page=WINDOWS_1252),
    Face("Monotype Corsiva", "Letrix Design Script", "chorus", 27, "Bonjour", (76, 33),
         lettering="Bonjour", code_page=WINDOWS_1252),
]

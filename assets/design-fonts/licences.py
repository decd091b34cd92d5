"""The terms each design font carries, after the font its outlines come from.

The figures composed here from polygons are ours and go out under the same
terms as the font they are drawn with.
"""

from dataclasses import dataclass


@dataclass(frozen=True)
class Licence:
    source: str
    copyright: str
    description: str
    url: str


LICENCES = {
    "symbola": Licence(
        source="Symbola",
        copyright="Outlines from Symbola, copyright (C) 2007-2015 George Douros.",
        description="Fonts are free for any use; they may be opened, edited, modified, "
                    "regenerated, packaged and redistributed.",
        url="http://users.teilar.gr/~g1951d/"),
    "chorus": Licence(
        source="TeX Gyre Chorus",
        copyright="Outlines from TeX Gyre Chorus, copyright 2006, 2009 for TeX Gyre extensions "
                  "by B. Jackowski and J.M. Nowacki (on behalf of TeX users groups).",
        description="This work is released under the GUST Font License, that is the LaTeX "
                    "Project Public License 1.3c or later; as the licence asks of derived "
                    "works, it bears a new name.",
        url="http://tug.org/fonts/licenses/GUST-FONT-LICENSE.txt"),
    "sans": Licence(
        source="Liberation Sans",
        copyright="Digitized data copyright (c) 2010 Google Corporation with Reserved Font "
                  "Arimo, Tinos and Cousine. Copyright (c) 2012 Red Hat, Inc. with Reserved "
                  "Font Name Liberation.",
        description="This Font Software is licensed under the SIL Open Font License, "
                    "Version 1.1. It is a Modified Version and uses no Reserved Font Name.",
        url="https://openfontlicense.org"),
}

"""The fontconfig rules that make each stored face name find its design font.

An application adds the output directory with FcConfigAppFontAddDir and then
loads this file with FcConfigParseAndLoad. Binding "same" makes our family as
strong as the name asked for, so it wins over the system's own substitutes
and over a face of that name, should one be installed.
"""

from xml.sax.saxutils import escape

HEADER = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<!-- Made by make_design_fonts.py: the design fonts of the Letrix demonstration. -->
<fontconfig>
"""

RULE = """  <alias binding="same">
    <family>{original}</family>
    <prefer><family>{family}</family></prefer>
  </alias>
"""


def fonts_conf(faces):
    rules = "".join(RULE.format(original=escape(f.original), family=escape(f.family))
                    for f in faces)
    return HEADER + rules + "</fontconfig>\n"

#!/usr/bin/python3
"""Cuts each font down to the characters the program shows (its texts are Windows-1252, with a few
typographic marks beside) as WOFF2, so that the page stays small, and renames it from "Liberation"
to "Amorine", as the SIL Open Font License asks of a changed font; its copyright and licence stay.

Usage: subset_fonts.py OUT_DIR FONT...   (writes OUT_DIR/<the font's name>.woff2)
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Printable ASCII and Latin-1, what Windows-1252 puts at 0x80-0x9F, and the marks the page's
# texts use (the ellipsis, the middle dot of Riwayat).
CHARACTERS = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100))
CHARACTERS |= {ord(c) for c in bytes(range(0x80, 0xA0)).decode("cp1252", errors="ignore")}
CHARACTERS |= set(range(0x2010, 0x2028)) | set(range(0x2030, 0x203B)) | {0x20AC, 0x2122}


def main():
    out_dir, fonts = sys.argv[1], sys.argv[2:]
    os.makedirs(out_dir, exist_ok=True)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.flavor = "woff2"
    options.hinting = False
    for path in fonts:
        font = TTFont(path)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=CHARACTERS)
        subsetter.subset(font)
        for record in font["name"].names:
            # Names only; the copyright notice, the licence and its address stay as they are.
            if record.nameID in (1, 3, 4, 6, 16, 17, 18, 21):
                record.string = record.toUnicode().replace("Liberation", "Amorine")
        font.flavor = "woff2"
        name = os.path.splitext(os.path.basename(path))[0].replace("Liberation", "Amorine")
        font.save(os.path.join(out_dir, name + ".woff2"))


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Writes the wide layout's CSS from the desktop window's layout tables, so that every place, size,
face and colour of the heart is spelled once, in the C++ rows (ui/window/layout_table.cpp and
ui/screens/*_layout.cpp): each row becomes a rule for the element whose id is the control's name.

Usage: layout_css.py REPO_ROOT > layout.css
"""
import glob
import os
import re
import sys

# The stand-ins the desktop finds through fontconfig (ui/widgets/fonts.cpp), as the page's own
# subset faces, with the system's generic family after them.
FAMILIES = {
    "Arial": '"Amorine Sans",Arial,sans-serif',
    "MS Sans Serif": '"Amorine Sans",Arial,sans-serif',
    "Verdana": '"Amorine Sans",Verdana,sans-serif',
    "Arial Narrow": '"Amorine Sans",Arial,sans-serif',
    "Times New Roman": '"Amorine Serif","Times New Roman",serif',
}

# Kinds that paint their paper colour.
PAINTED = {"Label", "Panel", "Edit", "TextPane", "DateShort", "DateLong", "Rect", "RoundRect"}


def colours(root):
    text = open(os.path.join(root, "ui/widgets/colours.h"), encoding="utf-8").read()
    table = {}
    for name, r, g, b in re.findall(r"constexpr Rgb (k\w+) = MakeRgb\((\d+), (\d+), (\d+)\)", text):
        table[name] = f"#{int(r):02x}{int(g):02x}{int(b):02x}"
    for name, other in re.findall(r"constexpr Rgb (k\w+) = (k\w+);", text):
        table[name] = table[other]
    return table


def fonts(texts):
    table = {}
    for text in texts:
        for name, body in re.findall(r"constexpr FontSpec (k\w+)\{([^}]*)\}", text):
            parts = [p.strip() for p in body.split(",")]
            table[name] = {
                "face": parts[0].strip('"'),
                "size": int(parts[1]),
                "bold": len(parts) > 2 and parts[2] == "true",
                "italic": len(parts) > 3 and parts[3] == "true",
            }
    return table


def rows_of(text):
    """Each `{.name = ...}` row of a table, as a dict of its fields."""
    rows = []
    for start in [m.start() for m in re.finditer(r"\{\s*\.name\s*=", text)]:
        depth = 0
        for end in range(start, len(text)):
            depth += {"{": 1, "}": -1}.get(text[end], 0)
            if depth == 0:
                break
        body = text[start + 1:end]
        row = {"name": re.search(r'\.name\s*=\s*"(\w+)"', body).group(1)}
        for field in ("kind", "font", "ink", "paper"):
            m = re.search(r"\." + field + r"\s*=\s*(\w+)", body)
            if m:
                row[field] = m.group(1)
        m = re.search(r"\.stack\s*=\s*(\d+)", body)
        row["stack"] = int(m.group(1)) if m else 0
        m = re.search(r'\.parent\s*=\s*"(\w+)"', body)
        row["parent"] = m.group(1) if m else None
        m = re.search(r"\.box\s*=\s*\{([^}]*)\}", body)
        row["box"] = [int(v) for v in m.group(1).split(",")] if m else None
        m = re.search(r"\.flags\s*=\s*([^,}\n]+)", body)
        row["flags"] = set(re.findall(r"k\w+", m.group(1))) if m else set()
        rows.append(row)
    return rows


def main():
    root = sys.argv[1]
    paths = sorted(glob.glob(os.path.join(root, "ui/screens/*_layout.cpp")))
    paths.append(os.path.join(root, "ui/window/layout_table.cpp"))
    texts = [open(p, encoding="utf-8").read() for p in paths]
    texts.append(open(os.path.join(root, "ui/screens/screen_looks.h"), encoding="utf-8").read())
    ink = colours(root)
    font_table = fonts(texts)
    out = ["/* Written by web/tools/layout_css.py from the desktop's layout tables. */"]
    for text in texts:
        for row in rows_of(text):
            if row["box"] is None or "kOutsideHeart" in row["flags"]:
                continue
            x, y, w, h = row["box"]
            rule = [f"left:{x}px", f"top:{y}px", f"width:{w}px", f"height:{h}px"]
            rule.append(f"z-index:{row['stack'] // 10}")
            font = font_table.get(row.get("font", ""))
            if font:
                style = ("italic " if font["italic"] else "") + ("bold " if font["bold"] else "")
                rule.append(f"font:{style}{font['size']}px/1.15 {FAMILIES[font['face']]}")
            if row.get("ink") in ink:
                rule.append(f"color:{ink[row['ink']]}")
            if row.get("paper") in ink and row.get("kind") in PAINTED:
                rule.append(f"background-color:{ink[row['paper']]}")
            if "kCentred" in row["flags"]:
                rule.append("text-align:center")
            out.append(f"#{row['name']}{{{';'.join(rule)}}}")
    print("\n".join(out))


if __name__ == "__main__":
    main()

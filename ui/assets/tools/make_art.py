#!/usr/bin/env python3
"""Draws every picture of the window as SVG Tiny 1.2 (what Qt's renderer reads).

Usage: TEXT2PATH=/path/to/text2path python3 make_art.py OUTDIR [NAME ...]
then copy the SVGs from OUTDIR into ui/assets.

Lettering is turned into outlines by the text2path helper (text2path.cpp beside this file, built
against Qt Gui), so the pictures need no font at run time. The script faces come from Debian's
fonts-dancingscript (SIL Open Font License), needed only to redraw. Shadows and texture are plain
shapes and gradients: Qt's renderer has no filters or masks.
"""
import math
import os
import random
import subprocess
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else "out"
T2P = os.environ.get("TEXT2PATH", "text2path")

FIELD = "#fdace4"
BGPINK = "#fc98df"
ACCENT = "#fe81e8"


def text_path(family, px, text, bold=False, italic=False, spacing=0.0):
    out = subprocess.run([T2P, family, str(px), str(int(bold)), str(int(italic)), str(spacing), text],
                         check=True, capture_output=True, text=True).stdout.split("\n")
    box = [float(v) for v in out[0].split()]
    return box, out[1]


def svg(w, h, body, defs=""):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<defs>\n{defs}</defs>\n{body}</svg>\n')


def lin(id_, x1, y1, x2, y2, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") +
                "/>" for o, c, a in norm(stops))
    return (f'<linearGradient id="{id_}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" '
            f'x2="{x2}" y2="{y2}">{s}</linearGradient>\n')


def rad(id_, cx, cy, r, stops, fx=None, fy=None):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") +
                "/>" for o, c, a in norm(stops))
    f = f' fx="{fx}" fy="{fy}"' if fx is not None else ""
    return (f'<radialGradient id="{id_}" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" '
            f'r="{r}"{f}>{s}</radialGradient>\n')


def norm(stops):
    return [(s[0], s[1], s[2] if len(s) > 2 else 1) for s in stops]


def f2(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def heart_d(x, y, w, h, tip=1.0):
    """A heart in the box x, y, w, h; tip > 1 draws the point longer (for the exclamation bar)."""
    def p(u, v):
        return f"{f2(x + u * w / 100)} {f2(y + v * h / 100)}"
    t = 100
    return (f"M{p(50, 24)} C{p(50, 9)} {p(38, 0)} {p(25, 0)} C{p(10, 0)} {p(0, 12)} {p(0, 29)} "
            f"C{p(0, 52 / tip)} {p(22, 70 / tip + 30 * (1 - 1 / tip))} {p(50, t)} "
            f"C{p(78, 70 / tip + 30 * (1 - 1 / tip))} {p(100, 52 / tip)} {p(100, 29)} "
            f"C{p(100, 12)} {p(90, 0)} {p(75, 0)} C{p(62, 0)} {p(50, 9)} {p(50, 24)} Z")


# The window's outline: the left half, mirrored about x = 255.5.
LEFT = [(254, 459), (132, 372), (83, 334), (55, 306), (25, 261), (17, 244), (9, 221), (3, 188),
        (0, 157), (1, 122), (5, 102), (10, 90), (29, 60), (53, 35), (74, 20), (104, 6), (142, 0),
        (167, 0), (190, 4), (212, 12), (228, 19), (242, 28), (254, 41)]
OUTLINE = LEFT + [(511 - x, y) for x, y in reversed(LEFT)]


def outline_d(pts, close=True):
    return "M" + " L".join(f"{f2(x)} {f2(y)}" for x, y in pts) + (" Z" if close else "")


def grown_outline():
    # The polygon covers pixel cells up to its edge; the picture's pink goes one pixel beyond it on
    # every side so no white shows along the window's outline.
    cx, cy = 255.5, 200.0
    pts = []
    for x, y in OUTLINE:
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy)
        pts.append((x + 1.6 * dx / d + (0.5 if x > cx else 0), y + 1.6 * dy / d + 0.5))
    return pts


# ------------------------------------------------------------------ background
def background():
    W, H = 512, 460
    rnd = random.Random(25)
    defs = ""
    defs += rad("body", 256, 200, 290, [(0, "#fdbbea"), (0.45, "#fca4e3"), (0.8, BGPINK),
                                        (1, "#f27acc")], fx=210, fy=170)
    defs += rad("lobeL", 120, 70, 120, [(0, "#ffffff", 0.3), (1, "#ffffff", 0)])
    defs += rad("lobeR", 392, 70, 120, [(0, "#ffffff", 0.22), (1, "#ffffff", 0)])
    defs += rad("globe", 128, 52, 44, [(0, "#ffffff"), (0.25, "#d9f1ff"), (0.7, "#8cc4f0"),
                                       (1, "#4f86cf")], fx=114, fy=36)
    defs += rad("globeHalo", 140, 62, 58, [(0, "#ffffff", 0.8), (0.7, "#ffffff", 0.35),
                                           (1, "#ffffff", 0)])
    defs += rad("badge", 228, 70, 32, [(0, "#ff9ccf"), (0.5, "#f0207f"), (1, "#a8084f")], fx=222, fy=64)
    defs += lin("land", 0, 20, 0, 100, [(0, "#b6ecc0"), (1, "#5fbf86")])
    defs += lin("script", 0, 30, 0, 100, [(0, "#a22cb8"), (0.5, "#6c1288"), (1, "#430758")])
    defs += rad("sock", 0, 0, 13, [(0, "#6c1250"), (0.75, "#a3367f"), (1, "#e887c9")])
    defs += lin("ribbon", 0, 103, 0, 133, [(0, "#e255b4"), (0.45, "#c42a8e"), (1, "#9c1670")])
    defs += lin("tail", 0, 108, 0, 136, [(0, "#b0237f"), (1, "#7a0f58")])
    defs += lin("petalL", 0, 0, 20, 0, [(0, "#ffffff", 0.55), (0.6, "#ffffff", 0.3), (1, "#ffffff", 0.05)])
    defs += lin("petalD", 0, 0, 20, 0, [(0, "#d9409f", 0.45), (0.6, "#e45cb4", 0.25), (1, "#f080c8", 0.05)])
    body = ""
    body += f'<rect x="0" y="0" width="{W}" height="{H}" fill="#ffffff"/>\n'
    grown = outline_d(grown_outline())
    body += f'<path d="{grown}" fill="url(#body)"/>\n'
    body += f'<ellipse cx="120" cy="70" rx="120" ry="70" fill="url(#lobeL)"/>\n'
    body += f'<ellipse cx="392" cy="70" rx="120" ry="70" fill="url(#lobeR)"/>\n'

    # Petals: soft teardrops scattered over the heart, denser toward the rim, faint where the
    # screens put their controls so texts stay readable.
    calm = [(20, 140, 470, 255), (115, 120, 285, 225), (255, 10, 235, 125)]
    petals = ""
    for _ in range(340):
        x, y = rnd.uniform(0, 512), rnd.uniform(0, 460)
        if not inside(x, y, OUTLINE):
            continue
        quiet = any(cx <= x <= cx + cw and cy <= y <= cy + ch for cx, cy, cw, ch in calm)
        edge = rim_distance(x, y)
        a = 0.1 if quiet else (0.22 if edge < 45 else 0.17)
        s = rnd.uniform(10, 24)
        ang = rnd.uniform(0, 360)
        col = rnd.choice(["#ffffff", "#ffffff", "#ffe6f6", "#e04fb0", "#f36cc7"])
        if col.startswith("#e0") or col.startswith("#f3"):
            a *= 0.6
        grad = "petalD" if col.startswith("#e0") or col.startswith("#f3") else "petalL"
        petals += (f'<g transform="translate({f2(x)} {f2(y)}) rotate({f2(ang)}) scale({f2(s / 20)})">'
                   f'<path d="{PETAL}" fill="url(#{grad})" fill-opacity="{f2(a * 2.2)}"/>'
                   f'<path d="M2.5 0 Q10 -1 17 0" stroke="#ffffff" stroke-opacity="{f2(a)}" '
                   f'stroke-width="0.8" fill="none"/></g>\n')
    body += petals

    body += ribbon()

    # Rim: bands of deepening pink inside the outline; what spills outside is covered white below.
    body += f'<path d="{grown}" fill="none" stroke="#f9b9e6" stroke-width="30" stroke-opacity="0.35" stroke-linejoin="round"/>\n'
    body += f'<path d="{grown}" fill="none" stroke="#f06ac4" stroke-width="18" stroke-opacity="0.55" stroke-linejoin="round"/>\n'
    body += f'<path d="{grown}" fill="none" stroke="#d9409f" stroke-width="10" stroke-linejoin="round"/>\n'
    body += f'<path d="{grown}" fill="none" stroke="#a92378" stroke-width="4" stroke-linejoin="round"/>\n'
    outside = f"M-2 -2 L{W + 2} -2 L{W + 2} {H + 2} L-2 {H + 2} Z " + grown
    body += f'<path d="{outside}" fill="#ffffff" fill-rule="evenodd"/>\n'

    # Bead sockets under the two frame buttons.
    for cx in (470.5, 497.5):
        body += (f'<g transform="translate({cx} 22.5)"><circle cx="0" cy="0" r="12.5" fill="url(#sock)"/>'
                 f'<circle cx="0" cy="0" r="12" fill="none" stroke="#8a1f68" stroke-width="1"/></g>\n')

    body += logo()
    return svg(W, H, body, defs)


# One petal, 20 long, pointing along x from its base at the origin.
PETAL = "M0 0 C5 -8 15 -8 20 -1 Q18.5 0 20 1 C15 8 5 8 0 0 Z"


def ribbon():
    """A rose ribbon under the logo; the input screens write their edition line on it in white."""
    g = ""
    for k, x0 in ((1, 34), (-1, 225)):
        # Tail with a notch, then the fold that tucks it behind the band.
        xo = x0 - k * 16
        g += (f'<path d="M{x0} 109 L{xo} 109 L{xo + k * 7} 121.5 L{xo} 134 L{x0} 134 Z" '
              f'fill="url(#tail)" stroke="#6e0c4f" stroke-width="0.6" stroke-linejoin="round"/>\n')
        g += f'<path d="M{x0} 131 L{x0 + k * 6} 131 L{x0} 134 Z" fill="#5c0842"/>\n'
    g += ('<path d="M28 104 L231 104 L231 132 L28 132 Z" fill="#5a0b45" fill-opacity="0.25" '
          'transform="translate(1.2 1.6)"/>\n')
    g += '<path d="M28 103 L231 103 L231 131 L28 131 Z" fill="url(#ribbon)"/>\n'
    g += ('<path d="M28 104 L231 104" stroke="#ffc4ea" stroke-opacity="0.8" stroke-width="1"/>'
          '<path d="M28 130.5 L231 130.5" stroke="#6e0c4f" stroke-opacity="0.6" stroke-width="1"/>\n')
    g += ('<g fill="#ffffff" fill-opacity="0.5">'
          f'<path d="{heart_d(19.5, 118.5, 6, 5.5)}"/><path d="{heart_d(233.5, 118.5, 6, 5.5)}"/></g>\n')
    return g


def inside(x, y, poly):
    c = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            c = not c
    return c


def rim_distance(x, y):
    best = 1e9
    n = len(OUTLINE)
    for i in range(n):
        x1, y1 = OUTLINE[i]
        x2, y2 = OUTLINE[(i + 1) % n]
        dx, dy = x2 - x1, y2 - y1
        t = max(0, min(1, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy or 1)))
        best = min(best, math.hypot(x - x1 - t * dx, y - y1 - t * dy))
    return best


def globe(cx, cy, r):
    g = f'<circle cx="{cx + 1.5}" cy="{cy + 2.5}" r="{r}" fill="#7a1a5e" fill-opacity="0.25"/>\n'
    g += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#globe)"/>\n'
    # Continents: soft blobs, kept inside the globe by hand.
    land = [
        f"M{cx - r * .62} {cy - r * .35} C{cx - r * .45} {cy - r * .62} {cx - r * .1} {cy - r * .6} {cx - r * .05} {cy - r * .38} "
        f"C{cx} {cy - r * .2} {cx - r * .25} {cy - r * .12} {cx - r * .28} {cy + r * .05} "
        f"C{cx - r * .3} {cy + r * .3} {cx - r * .12} {cy + r * .45} {cx - r * .2} {cy + r * .7} "
        f"C{cx - r * .35} {cy + r * .62} {cx - r * .42} {cy + r * .3} {cx - r * .5} {cy + r * .1} "
        f"C{cx - r * .72} {cy} {cx - r * .75} {cy - r * .2} {cx - r * .62} {cy - r * .35} Z",
        f"M{cx + r * .15} {cy - r * .55} C{cx + r * .4} {cy - r * .7} {cx + r * .75} {cy - r * .45} {cx + r * .7} {cy - r * .15} "
        f"C{cx + r * .66} {cy + r * .05} {cx + r * .45} {cy - r * .02} {cx + r * .42} {cy + r * .2} "
        f"C{cx + r * .4} {cy + r * .4} {cx + r * .2} {cy + r * .35} {cx + r * .18} {cy + r * .1} "
        f"C{cx + r * .15} {cy - r * .1} {cx + r * .02} {cy - r * .3} {cx + r * .15} {cy - r * .55} Z",
        f"M{cx + r * .35} {cy + r * .45} C{cx + r * .5} {cy + r * .38} {cx + r * .65} {cy + r * .5} {cx + r * .55} {cy + r * .62} "
        f"C{cx + r * .45} {cy + r * .7} {cx + r * .3} {cy + r * .6} {cx + r * .35} {cy + r * .45} Z",
    ]
    for d in land:
        g += f'<path d="{d}" fill="url(#land)" stroke="#3f9a66" stroke-width="0.6"/>\n'
    # Meridians and parallels.
    lines = ""
    for k in (-0.5, 0, 0.5):
        lines += f'<ellipse cx="{cx}" cy="{cy + k * r}" rx="{r * math.sqrt(1 - k * k)}" ry="{r * 0.18}" fill="none"/>'
    for k in (0.35, 0.75):
        lines += f'<ellipse cx="{cx}" cy="{cy}" rx="{r * k}" ry="{r}" fill="none"/>'
    lines += f'<path d="M{cx} {cy - r} L{cx} {cy + r}" fill="none"/>'
    g += f'<g stroke="#ffffff" stroke-opacity="0.55" stroke-width="0.9">{lines}</g>\n'
    g += f'<circle cx="{cx}" cy="{cy}" r="{r - 0.5}" fill="none" stroke="#3c6db5" stroke-width="1.2"/>\n'
    g += (f'<ellipse cx="{cx - r * .35}" cy="{cy - r * .52}" rx="{r * .32}" ry="{r * .16}" '
          f'fill="#ffffff" fill-opacity="0.7" transform="rotate(-30 {cx - r * .35} {cy - r * .52})"/>\n')
    return g


def lettering(d, box, x, y, scale, fill, outline="#ffffff", ow=3.0, shadow=True):
    """Places outlined text with its left edge at x and baseline at y."""
    t = f"translate({f2(x - box[0] * scale)} {f2(y)}) scale({scale})"
    out = ""
    if shadow:
        out += (f'<path d="{d}" transform="translate({f2(x - box[0] * scale + 1.6)} {f2(y + 2)}) '
                f'scale({scale})" fill="#5a0b45" fill-opacity="0.35" stroke="#5a0b45" '
                f'stroke-opacity="0.35" stroke-width="{f2(ow / scale)}" stroke-linejoin="round"/>\n')
    if outline:
        out += (f'<path d="{d}" transform="{t}" fill="{outline}" stroke="{outline}" '
                f'stroke-width="{f2(ow / scale)}" stroke-linejoin="round"/>\n')
    out += f'<path d="{d}" transform="{t}" fill="{fill}"/>\n'
    return out


def logo():
    g = f'<ellipse cx="140" cy="62" rx="112" ry="46" fill="url(#globeHalo)"/>\n'
    g += globe(138, 50, 34)
    box, d = text_path("Dancing Script", 40, "Kalandra", bold=True)
    g += lettering(d, box, 48, 56, 1.0, "url(#script)")
    box2, d2 = text_path("Dancing Script", 46, "Amorine", bold=True)
    g += lettering(d2, box2, 80, 94, 1.0, "url(#script)")
    bx, by, bw, bh = 212, 56, 40, 37
    g += f'<path d="{heart_d(bx + 1.5, by + 2.5, bw, bh)}" fill="#5a0b45" fill-opacity="0.3"/>\n'
    g += f'<path d="{heart_d(bx, by, bw, bh)}" fill="url(#badge)" stroke="#ffffff" stroke-width="2"/>\n'
    g += (f'<ellipse cx="{bx + 10}" cy="{by + 8}" rx="5" ry="2.8" fill="#ffffff" fill-opacity="0.7" '
          f'transform="rotate(-35 {bx + 10} {by + 8})"/>\n')
    box3, d3 = text_path("Liberation Sans", 16, "2.5", bold=True)
    g += (f'<path d="{d3}" transform="translate({f2(bx + bw / 2 - (box3[0] + box3[2]) / 2)} {by + 22})" '
          f'fill="#ffffff" stroke="#7a0a48" stroke-width="0.8" stroke-linejoin="round"/>\n')
    return g


# ------------------------------------------------------------------ frame bead
def bead(pressed):
    c = 12.5
    defs = ""
    if not pressed:
        defs += rad("b", c, c, 12, [(0, "#ffe3f6"), (0.3, "#fb8fd6"), (0.75, "#e04aae"),
                                    (1, "#a61f7d")], fx=9, fy=8)
    else:
        defs += rad("b", c, c, 12, [(0, "#f6a6dc"), (0.35, "#de5fb5"), (0.8, "#b52a8a"),
                                    (1, "#7e145d")], fx=14, fy=14)
    defs += lin("hl", 0, 2, 0, 12, [(0, "#ffffff", 0.95), (1, "#ffffff", 0)])
    defs += lin("rim", 0, 0, 0, 25, [(0, "#7e145d"), (1, "#e27dc4")])
    body = ""
    if not pressed:
        body += f'<circle cx="{c + 0.8}" cy="{c + 1.2}" r="11.6" fill="#4a0836" fill-opacity="0.45"/>\n'
        body += f'<circle cx="{c}" cy="{c}" r="11.3" fill="url(#b)" stroke="#96206f" stroke-width="0.8"/>\n'
        body += f'<ellipse cx="{c - 1}" cy="7.4" rx="6.8" ry="4.2" fill="url(#hl)"/>\n'
        body += f'<ellipse cx="{c + 3.5}" cy="19.5" rx="4" ry="1.6" fill="#ffffff" fill-opacity="0.3"/>\n'
    else:
        body += f'<circle cx="{c}" cy="{c}" r="11.9" fill="url(#rim)"/>\n'
        body += f'<circle cx="{c + 0.4}" cy="{c + 0.5}" r="11" fill="url(#b)"/>\n'
        body += f'<ellipse cx="{c + 1.2}" cy="10.5" rx="4.6" ry="2.8" fill="url(#hl)" fill-opacity="0.4"/>\n'
        # The rim's shadow falls on the sunken bead from the upper left.
        body += (f'<path d="M2.3 15 A10.6 10.6 0 0 1 17 2.9 A12.5 12.5 0 0 0 2.3 15 Z" '
                 f'fill="#4a0836" fill-opacity="0.45"/>\n')
    return svg(26, 26, body, defs)


# ------------------------------------------------------------------ toolbar


def shadowed(shape_svg, dx=1.6, dy=2.0):
    """The drop shadow of a group of shapes: the same shapes, offset and dark."""
    return (f'<g transform="translate({dx} {dy})" fill="#5a0b45" fill-opacity="0.35" '
            f'stroke="none">{shape_svg}</g>\n')


def glossy_heart(x, y, w, h, grad, edge, tip=1.0, shine=True):
    d = heart_d(x, y, w, h, tip)
    s = f'<path d="{d}" fill="url(#{grad})" stroke="{edge}" stroke-width="1" stroke-linejoin="round"/>\n'
    if shine:
        s += (f'<ellipse cx="{f2(x + w * 0.27)}" cy="{f2(y + h * 0.2)}" rx="{f2(w * 0.13)}" '
              f'ry="{f2(h * 0.09)}" fill="#ffffff" fill-opacity="0.75" '
              f'transform="rotate(-35 {f2(x + w * 0.27)} {f2(y + h * 0.2)})"/>\n')
        s += (f'<circle cx="{f2(x + w * 0.7)}" cy="{f2(y + h * 0.18)}" r="{f2(w * 0.045)}" '
              f'fill="#ffffff" fill-opacity="0.55"/>\n')
    return s


def heart_grads(id_, x, y, w, h, light, mid, dark):
    return rad(id_, x + w * 0.35, y + h * 0.3, max(w, h) * 0.8,
               [(0, light), (0.45, mid), (1, dark)], fx=x + w * 0.3, fy=y + h * 0.22)


def arrow(x1, y1, x2, y2, part="all"):
    """An arrow from the fletching (x1, y1) to the head (x2, y2)."""
    ang = math.degrees(math.atan2(y2 - y1, x2 - x1))
    L = math.hypot(x2 - x1, y2 - y1)
    g = f'<g transform="translate({f2(x1)} {f2(y1)}) rotate({f2(ang)})">'
    if part in ("all", "tail"):
        g += (f'<path d="M0 0 L{f2(L * .55)} 0" stroke="#8a5a16" stroke-width="2.2" '
              f'stroke-linecap="round" fill="none"/>'
              f'<path d="M0 0 L{f2(L * .55)} 0" stroke="#e8b44c" stroke-width="1.2" fill="none"/>'
              f'<path d="M-1 0 L-4 -4 L4 -4 L7 0 L4 4 L-4 4 Z" fill="#e8335c" stroke="#8a1030" '
              f'stroke-width="0.6"/>'
              f'<path d="M-3 0 L6 0" stroke="#ffffff" stroke-width="0.7"/>')
    if part in ("all", "head"):
        g += (f'<path d="M{f2(L * .45)} 0 L{f2(L - 4)} 0" stroke="#8a5a16" stroke-width="2.2" '
              f'stroke-linecap="round" fill="none"/>'
              f'<path d="M{f2(L * .45)} 0 L{f2(L - 4)} 0" stroke="#e8b44c" stroke-width="1.2" fill="none"/>'
              f'<path d="M{f2(L + 1)} 0 L{f2(L - 6)} -4 L{f2(L - 4.5)} 0 L{f2(L - 6)} 4 Z" '
              f'fill="#f0f0f6" stroke="#5b5b70" stroke-width="0.7" stroke-linejoin="round"/>')
    g += "</g>\n"
    return g


def arrow_silhouette(x1, y1, x2, y2):
    ang = math.degrees(math.atan2(y2 - y1, x2 - x1))
    L = math.hypot(x2 - x1, y2 - y1)
    return (f'<g transform="translate({f2(x1)} {f2(y1)}) rotate({f2(ang)})">'
            f'<path d="M-1 0 L-4 -4 L4 -4 L7 0 L4 4 L-4 4 Z"/>'
            f'<path d="M0 -1.1 L{f2(L - 4)} -1.1 L{f2(L - 4)} 1.1 L0 1.1 Z"/>'
            f'<path d="M{f2(L + 1)} 0 L{f2(L - 6)} -4 L{f2(L - 4.5)} 0 L{f2(L - 6)} 4 Z"/></g>')


def tombol1(pressed):
    hx, hy, hw, hh = 6, 7, 28, 25
    defs = heart_grads("h", hx, hy, hw, hh, "#ffe0f3", "#ff5cb8", "#c81a80")
    a = (6, 32, 36, 5)
    sil = f'<path d="{heart_d(hx, hy, hw, hh)}"/>' + arrow_silhouette(*a)
    body = "" if pressed else shadowed(sil)
    body += arrow(*a, part="tail")
    body += glossy_heart(hx, hy, hw, hh, "h", "#a3176b")
    body += arrow(*a, part="head")
    return svg(40, 40, body, defs)


def tombol2(pressed):
    defs = heart_grads("a", 2, 5, 27, 25, "#ffd0d4", "#ff3b55", "#b80a24")
    defs += heart_grads("b", 19, 3, 23, 21, "#ffd0d4", "#ff4d63", "#b80a24")
    big = (2, 7, 27, 25)
    small = (19, 3, 23, 21)
    sil = (f'<path d="{heart_d(*big)}"/>'
           f'<g transform="rotate(14 30 14)"><path d="{heart_d(*small)}"/></g>')
    body = "" if pressed else shadowed(sil)
    body += f'<g transform="rotate(14 30 14)">{glossy_heart(*small, "b", "#8c0618")}</g>\n'
    body += glossy_heart(*big, "a", "#8c0618")
    return svg(45, 35, body, defs)


def wing(side):
    """A small white wing with three feathers, root at the origin, reaching up and outward."""
    k = side
    return (f"M0 2 C{2 * k} -4 {6 * k} -11 {12 * k} -15 C{12.5 * k} -11 {11.5 * k} -8.5 {10 * k} -7 "
            f"C{12.3 * k} -6.3 {12.2 * k} -4 {10.5 * k} -2.5 C{12 * k} -1.2 {11 * k} 1 {9 * k} 1.5 "
            f"C{6 * k} 3 {3 * k} 3 0 2 Z")


def wing_feathers(side):
    k = side
    return (f'<path d="M{1.5 * k} 0.5 L{9 * k} -8.5 M{2.5 * k} 1.5 L{9.5 * k} -3" stroke="#a996c8" '
            f'stroke-width="0.6" fill="none" stroke-linecap="round"/>')


def tombol3(pressed):
    defs = lin("bez", 0, 12, 0, 40, [(0, "#fafafe"), (1, "#b9b9cc")])
    defs += lin("scr", 0, 14, 0, 29, [(0, "#8fd8ff"), (1, "#2a6fc4")])
    defs += lin("wg", 0, 4, 0, 22, [(0, "#ffffff"), (1, "#e4d8f4")])
    defs += heart_grads("h", 17, 16, 10, 9, "#ffe0f3", "#ff4d9e", "#c2136f")
    case = "M14 12 L30 12 Q32 12 32 14 L32 29 Q32 31 30 31 L14 31 Q12 31 12 29 L12 14 Q12 12 14 12 Z"
    stand = "M19 31 L25 31 L26.5 37 L17.5 37 Z"
    foot = "M14 37 L30 37 Q31 37 31 38.5 L31 40 L13 40 L13 38.5 Q13 37 14 37 Z"
    wl = f'<g transform="translate(12.5 20)"><path d="{wing(-1)}"/></g>'
    wr = f'<g transform="translate(31.5 20)"><path d="{wing(1)}"/></g>'
    a = (6, 41, 39, 7)
    sil = wl + wr + f'<path d="{case}"/><path d="{stand}"/><path d="{foot}"/>' + arrow_silhouette(*a)
    body = "" if pressed else shadowed(sil)
    body += arrow(*a, part="tail")
    for side, w in ((-1, wl), (1, wr)):
        body += (w.replace("<path ", '<path fill="url(#wg)" stroke="#8b74b0" stroke-width="0.7" '
                           'stroke-linejoin="round" ').replace("</g>", wing_feathers(side) + "</g>"))
        body += "\n"
    body += (f'<path d="{stand}" fill="#a7a7bd" stroke="#5f5f78" stroke-width="0.6"/>'
             f'<path d="{foot}" fill="url(#bez)" stroke="#5f5f78" stroke-width="0.6"/>\n')
    body += (f'<path d="{case}" fill="url(#bez)" stroke="#5f5f78" stroke-width="0.8"/>\n'
             f'<path d="M14.5 14.5 L29.5 14.5 L29.5 28 L14.5 28 Z" fill="url(#scr)" stroke="#1d4f8f" '
             f'stroke-width="0.6"/>\n'
             f'<path d="M14.5 14.5 L29.5 14.5 L14.5 23 Z" fill="#ffffff" fill-opacity="0.25"/>\n'
             f'<circle cx="22" cy="29.6" r="0.7" fill="#3fd46a"/>\n')
    body += glossy_heart(16.5, 16, 11, 10, "h", "#8c0c52")
    body += arrow(*a, part="head")
    return svg(44, 47, body, defs)


def tombol4(pressed):
    hx, hy, hw, hh = 3, 3, 31, 29
    defs = heart_grads("h", hx, hy, hw, hh, "#ffe4f4", "#ff6fbf", "#d3247f")
    sil = f'<path d="{heart_d(hx, hy, hw, hh)}"/>'
    body = "" if pressed else shadowed(sil)
    body += glossy_heart(hx, hy, hw, hh, "h", "#9e1462", shine=False)
    body += f'<ellipse cx="10" cy="9" rx="4" ry="2.3" fill="#ffffff" fill-opacity="0.7" transform="rotate(-35 10 9)"/>\n'
    # Face: eyes with a glint, rosy cheeks and a wide smile.
    for ex in (13.5, 23.5):
        body += f'<ellipse cx="{ex}" cy="14" rx="1.9" ry="2.6" fill="#3a0a2c"/>'
        body += f'<circle cx="{ex + 0.6}" cy="13" r="0.75" fill="#ffffff"/>\n'
    for cx in (9.5, 27.5):
        body += f'<ellipse cx="{cx}" cy="19" rx="2.6" ry="1.6" fill="#ff2f7d" fill-opacity="0.45"/>\n'
    body += ('<path d="M12 19 Q18.5 26.5 25 19 Q18.5 23 12 19 Z" fill="#7a0f48" stroke="#3a0a2c" '
             'stroke-width="1" stroke-linejoin="round"/>\n'
             '<path d="M15.5 22.2 Q18.5 24.3 21.5 22.2 Q18.5 23.6 15.5 22.2 Z" fill="#ff7aa8"/>\n')
    return svg(38, 37, body, defs)


def tombol5(pressed):
    defs = rad("h", 12, 12, 30, [(0, "#ffe2f4"), (0.45, "#ff5fb7"), (1, "#c4136f")], fx=11, fy=9)
    defs += heart_grads("d", 11, 38, 12, 11, "#ffe2f4", "#ff5fb7", "#c4136f")
    bar = heart_d(4, 2, 26, 34, tip=1.9)
    dot = heart_d(11, 38, 12, 10.5)
    sil = f'<path d="{bar}"/><path d="{dot}"/>'
    body = "" if pressed else shadowed(sil)
    body += (f'<path d="{bar}" fill="url(#h)" stroke="#9a0f5a" stroke-width="1" stroke-linejoin="round"/>\n'
             f'<ellipse cx="11" cy="8" rx="3.6" ry="2.2" fill="#ffffff" fill-opacity="0.75" transform="rotate(-35 11 8)"/>\n'
             f'<path d="M20 14 Q19 22 17.6 28" stroke="#ffffff" stroke-opacity="0.35" stroke-width="1.4" fill="none" stroke-linecap="round"/>\n')
    body += glossy_heart(11, 38, 12, 10.5, "d", "#9a0f5a")
    return svg(34, 51, body, defs)


def heart_button(pressed):
    hx, hy, hw, hh = 5, 7, 44, 41
    defs = heart_grads("h", hx, hy, hw, hh, "#ffd6da", "#f2283f", "#a00019")
    defs += rad("halo", 27, 27, 27, [(0, "#ffffff", 0.55), (0.7, "#ffffff", 0.15), (1, "#ffffff", 0)])
    sil = f'<path d="{heart_d(hx, hy, hw, hh)}"/>'
    body = f'<circle cx="27" cy="27" r="27" fill="url(#halo)"/>\n'
    body += "" if pressed else shadowed(sil, 2.2, 2.8)
    body += glossy_heart(hx, hy, hw, hh, "h", "#7a0012")
    body += (f'<path d="M{hx + 9} {hy + 25} Q{hx + 13} {hy + 31} {hx + 20} {hy + 34}" stroke="#ffffff" '
             f'stroke-opacity="0.3" stroke-width="1.6" fill="none" stroke-linecap="round"/>\n')
    return svg(55, 55, body, defs)


def gender(female):
    col, dark, light = ("#e01530", "#800010", "#ff8a98") if female else ("#8a1a9e", "#45075a", "#d48ae6")
    defs = lin("g", 0, 0, 30, 37, [(0, light), (0.45, col), (1, dark)])
    body = ""
    if female:
        shape = ('<circle cx="15" cy="12" r="8.5" fill="none" stroke-width="4.2"/>'
                 '<path d="M15 20 L15 34 M9.5 28 L20.5 28" fill="none" stroke-width="4.2"/>')
    else:
        shape = ('<circle cx="12" cy="24" r="8.5" fill="none" stroke-width="4.2"/>'
                 '<path d="M18 18 L26 10" fill="none" stroke-width="4.2"/>'
                 '<path d="M17.5 5 L28.5 3.5 L27 14.5 Z" stroke-width="1.2" stroke-linejoin="round"/>')
    body += (f'<g transform="translate(1 1.5)" stroke="#4a0836" stroke-opacity="0.3" '
             f'fill="#4a0836" fill-opacity="0.3">{shape}</g>\n')
    body += f'<g stroke="url(#g)" fill="url(#g)" stroke-linecap="round">{shape}</g>\n'
    # A little highlight on the ring.
    cx, cy = (15, 12) if female else (12, 24)
    body += (f'<path d="M{cx - 7} {cy - 2} A7.5 7.5 0 0 1 {cx - 2} {cy - 7.3}" stroke="#ffffff" '
             f'stroke-opacity="0.6" stroke-width="1.3" fill="none" stroke-linecap="round"/>\n')
    return svg(30, 37, body, defs)


# ------------------------------------------------------------------ About panel
def about_banner():
    W, H = 273, 50
    defs = lin("band", 0, 0, 0, 50, [(0, "#f77fd0"), (0.55, "#fbaee3"), (1, FIELD)])
    defs += lin("script", 0, 8, 0, 40, [(0, "#b13fc6"), (0.5, "#7d1a97"), (1, "#4f0b66")])
    defs += rad("globe", 24, 20, 15, [(0, "#ffffff"), (0.3, "#d9f1ff"), (0.75, "#8cc4f0"),
                                      (1, "#4f86cf")], fx=19, fy=15)
    body = f'<rect x="0" y="0" width="{W}" height="{H}" fill="{FIELD}"/>\n'
    body += f'<path d="M0 0 L{W} 0 L{W} 30 C200 44 90 20 0 38 Z" fill="url(#band)"/>\n'
    # A row of tiny hearts along the top, like beads on a string.
    for i in range(12):
        x = 90 + i * 15
        body += f'<path d="{heart_d(x, 3 + (i % 2) * 1.5, 6, 5.5)}" fill="#ffffff" fill-opacity="0.55"/>\n'
    body += f'<circle cx="25.5" cy="22.5" r="16" fill="#5a0b45" fill-opacity="0.25"/>\n'
    body += f'<circle cx="24" cy="21" r="16" fill="url(#globe)" stroke="#3c6db5" stroke-width="1"/>\n'
    body += ('<g stroke="#ffffff" stroke-opacity="0.6" stroke-width="0.8" fill="none">'
             '<ellipse cx="24" cy="21" rx="16" ry="3.5"/><ellipse cx="24" cy="21" rx="6" ry="16"/>'
             '<ellipse cx="24" cy="21" rx="12" ry="16"/></g>\n')
    body += f'<path d="{heart_d(17, 14, 14, 13)}" fill="#ff3d8f" stroke="#a0105a" stroke-width="0.8"/>\n'
    box, d = text_path("Dancing Script", 28, "Kalandra Amorine", bold=True)
    box2, d2 = text_path("Liberation Serif", 19, "2.5", bold=True, italic=True)
    sc = min(1.0, (W - 50 - 8 - (box2[2] - box2[0]) - 5) / (box[2] - box[0]))
    body += lettering(d, box, 46, 30, sc, "url(#script)", ow=2.4)
    body += lettering(d2, box2, 46 + (box[2] - box[0]) * sc + 5, 30, 1.0, "#e0148c", ow=2.2)
    box3, d3 = text_path("Liberation Sans", 11, "by Tarvenko", bold=True, italic=True)
    body += f'<path d="{d3}" transform="translate({f2(262 - box3[2])} 45)" fill="#6a0f5c"/>\n'
    return svg(W, H, body, defs)


def logo_strip():
    W, H = 77, 25
    defs = lin("k", 0, 5, 0, 20, [(0, "#b0207e"), (1, "#5a0b55")])
    defs += rad("ring", 61, 12.5, 11, [(0, "#ff8080"), (0.7, "#e01020"), (1, "#8c0010")])
    body = f'<rect x="0" y="0" width="{W}" height="{H}" fill="{FIELD}"/>\n'
    box, d = text_path("Liberation Serif", 12, "Kalandra", bold=True, italic=True)
    sc = 39.0 / (box[2] - box[0])
    body += (f'<path d="{d}" transform="translate({f2(1 - box[0] * sc)} 13.5) scale({f2(sc)} 1)" '
             f'fill="url(#k)"/>\n')
    # A swoosh with a tiny heart under the word.
    body += ('<path d="M2 16.5 C14 20 28 20 40 15.5" stroke="#e0148c" stroke-width="1.3" '
             'fill="none" stroke-linecap="round"/>\n')
    body += f'<path d="{heart_d(40, 12.6, 5.5, 5)}" fill="#e0148c"/>\n'
    box2, d2 = text_path("Liberation Sans", 6, "SOFTWARE", bold=True, spacing=0.3)
    body += f'<path d="{d2}" transform="translate({f2(22.5 - (box2[2] - box2[0]) / 2 - box2[0])} 24)" fill="#6a0f5c"/>\n'
    # The team's emblem: a crossed X in a red ring.
    body += f'<circle cx="61" cy="12.5" r="10.2" fill="#ffffff"/>\n'
    body += f'<circle cx="61" cy="12.5" r="9.2" fill="none" stroke="url(#ring)" stroke-width="2.6"/>\n'
    body += ('<g stroke-linecap="round"><path d="M56.3 7.8 L65.7 17.2 M65.7 7.8 L56.3 17.2" '
             'stroke="#5a0008" stroke-width="3"/>'
             '<path d="M56.3 7.8 L65.7 17.2 M65.7 7.8 L56.3 17.2" stroke="#e01020" stroke-width="1.8"/>'
             '</g>\n')
    body += f'<path d="M54.5 10 A7 7 0 0 1 59 5.8" stroke="#ffffff" stroke-opacity="0.6" stroke-width="0.9" fill="none"/>\n'
    return svg(W, H, body, defs)


def sponsor():
    W, H = 184, 54
    defs = lin("red", 0, 0, 0, 54, [(0, "#e8202c"), (1, "#b00812")])
    body = f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#red)"/>\n'
    body += f'<rect x="3" y="3" width="{W - 6}" height="{H - 6}" fill="none" stroke="#ffffff" stroke-width="2"/>\n'
    # A white chip with pins, and a little heart on its die.
    chip = '<rect x="12" y="13" width="28" height="28" rx="3" fill="#ffffff"/>'
    for i in range(4):
        p = 17 + i * 6
        chip += (f'<rect x="{p}" y="7" width="3" height="6" fill="#ffffff"/>'
                 f'<rect x="{p}" y="41" width="3" height="6" fill="#ffffff"/>'
                 f'<rect x="6" y="{p}" width="6" height="3" fill="#ffffff"/>'
                 f'<rect x="40" y="{p}" width="6" height="3" fill="#ffffff"/>')
    chip += f'<path d="{heart_d(18.5, 20, 15, 14)}" fill="#c8101c"/>'
    body += chip + "\n"
    box, d = text_path("Liberation Sans", 30, "KEPINGAN", bold=True, spacing=-0.5)
    sc = 124.0 / (box[2] - box[0])
    body += (f'<path d="{d}" transform="translate({f2(53 - box[0] * sc)} 33) scale({f2(sc)} 1)" '
             f'fill="#ffffff"/>\n')
    box2, d2 = text_path("Liberation Sans", 10, "toko chip & komputer", bold=True, spacing=0.4)
    body += f'<path d="{d2}" transform="translate({f2(115 - (box2[2] + box2[0]) / 2)} 46)" fill="#ffffff"/>\n'
    return svg(W, H, body, defs)


def pane_arrow(down):
    """The arrow on a report pane's scroll button: a small deep rose triangle."""
    d = "M0.5 0.5 L7.5 0.5 L4 4.5 Z" if down else "M0.5 4.5 L7.5 4.5 L4 0.5 Z"
    return svg(8, 5, f'<path d="{d}" fill="#7a0f58" stroke="#7a0f58" stroke-width="0.6" '
                     f'stroke-linejoin="round"/>\n')


def app_icon():
    defs = heart_grads("h", 16, 24, 224, 208, "#ffe0f3", "#ff6fc2", "#c8187e")
    defs += lin("rim", 0, 24, 0, 232, [(0, "#d33a9c"), (1, "#8f0f62")])
    body = f'<path d="{heart_d(22, 32, 224, 208)}" fill="#5a0b45" fill-opacity="0.3"/>\n'
    body += f'<path d="{heart_d(16, 24, 224, 208)}" fill="url(#h)" stroke="url(#rim)" stroke-width="9" stroke-linejoin="round"/>\n'
    body += (f'<ellipse cx="76" cy="70" rx="32" ry="17" fill="#ffffff" fill-opacity="0.75" '
             f'transform="rotate(-35 76 70)"/>\n'
             f'<circle cx="176" cy="62" r="9" fill="#ffffff" fill-opacity="0.55"/>\n')
    rnd = random.Random(7)
    for _ in range(14):
        x, y = rnd.uniform(60, 200), rnd.uniform(90, 190)
        s, ang = rnd.uniform(16, 30), rnd.uniform(0, 360)
        body += (f'<g transform="translate({f2(x)} {f2(y)}) rotate({f2(ang)})"><path d="M0 0 '
                 f'C{f2(s * .35)} {f2(-s * .45)} {f2(s * .95)} {f2(-s * .35)} {f2(s)} 0 '
                 f'C{f2(s * .95)} {f2(s * .35)} {f2(s * .35)} {f2(s * .45)} 0 0 Z" fill="#ffffff" '
                 f'fill-opacity="0.12"/></g>\n')
    return svg(256, 256, body, defs)


PICTURES = {
    "background": background,
    "bead": lambda: bead(False), "bead_pressed": lambda: bead(True),
    "tombol1": lambda: tombol1(False), "tombol1_pressed": lambda: tombol1(True),
    "tombol2": lambda: tombol2(False), "tombol2_pressed": lambda: tombol2(True),
    "tombol3": lambda: tombol3(False), "tombol3_pressed": lambda: tombol3(True),
    "tombol4": lambda: tombol4(False), "tombol4_pressed": lambda: tombol4(True),
    "tombol5": lambda: tombol5(False), "tombol5_pressed": lambda: tombol5(True),
    "heart": lambda: heart_button(False), "heart_pressed": lambda: heart_button(True),
    "male": lambda: gender(False), "female": lambda: gender(True),
    "about_banner": about_banner, "logo_strip": logo_strip, "sponsor": sponsor,
    "app_icon": app_icon,
    "pane_arrow_up": lambda: pane_arrow(False), "pane_arrow_down": lambda: pane_arrow(True),
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    only = sys.argv[2:] or PICTURES
    for name in only:
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(PICTURES[name]())

"""Compares a screenshot of the main window with the heart outline.

Usage: xvfb_mask_pixels.py window.ppm scale

Outside the shape every pixel must be black (the unpainted root of the X server); inside, the
window paints. Pixels within one layout pixel of the outline may go either way: the X shape and a
pixel-centre rasterisation of the polygon differ there.
"""
import sys

LEFT_HALF = [(254, 459), (132, 372), (83, 334), (55, 306), (25, 261), (17, 244), (9, 221),
             (3, 188), (0, 157), (1, 122), (5, 102), (10, 90), (29, 60), (53, 35), (74, 20),
             (104, 6), (142, 0), (167, 0), (190, 4), (212, 12), (228, 19), (242, 28), (254, 41)]
POLYGON = LEFT_HALF + [(511 - x, y) for x, y in reversed(LEFT_HALF)]
BEADS = [(458, 10, 25, 25), (485, 10, 25, 25)]  # left, top, width, height
WIDTH, HEIGHT = 512, 460


def inside_polygon(px, py):
    inside = False
    n = len(POLYGON)
    for i in range(n):
        x1, y1 = POLYGON[i]
        x2, y2 = POLYGON[(i + 1) % n]
        if (y1 > py) != (y2 > py):
            cross = x1 + (py - y1) * (x2 - x1) / (y2 - y1)
            if px < cross:
                inside = not inside
    return inside


def inside_shape(x, y):
    px, py = x + 0.5, y + 0.5
    for left, top, w, h in BEADS:
        cx, cy, rx, ry = left + w / 2, top + h / 2, w / 2, h / 2
        if ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2 <= 1:
            return True
    return inside_polygon(px, py)


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise SystemExit("not an 8-bit binary PPM: %s" % path)
    return int(fields[1]), int(fields[2]), data[pos:]


def main():
    path, scale = sys.argv[1], int(sys.argv[2])
    width, height, pixels = read_ppm(path)
    if (width, height) != (WIDTH * scale, HEIGHT * scale):
        print("FAIL: window is %dx%d, expected %dx%d" % (width, height, WIDTH * scale,
                                                         HEIGHT * scale))
        return 1
    shape = [[inside_shape(x, y) for x in range(WIDTH)] for y in range(HEIGHT)]

    def near_outline(x, y):
        here = shape[y][x]
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                nx, ny = x + dx, y + dy
                if 0 <= nx < WIDTH and 0 <= ny < HEIGHT and shape[ny][nx] != here:
                    return True
        return False

    painted_outside = []
    inside_total = inside_painted = 0
    for dy in range(height):
        row = dy * width * 3
        for dx in range(width):
            x, y = dx // scale, dy // scale
            if near_outline(x, y):
                continue
            i = row + dx * 3
            painted = pixels[i] or pixels[i + 1] or pixels[i + 2]
            if shape[y][x]:
                inside_total += 1
                inside_painted += bool(painted)
            elif painted:
                painted_outside.append((dx, dy))
    print("outside the heart: %d painted pixels; inside: %d of %d painted" %
          (len(painted_outside), inside_painted, inside_total))
    if painted_outside:
        print("FAIL: painted outside the heart, e.g. at %s" % (painted_outside[:5],))
        return 1
    # Black text and outlines inside are fine; an unpainted heart is not.
    if inside_painted < 0.95 * inside_total:
        print("FAIL: the inside of the heart is not painted")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The Windows icon file as Windows reads it: a directory of entries, each pointing at a PNG of
the size the entry names. Usage: ico_check.py RENDER_ICON SVG"""
import struct
import subprocess
import sys
import tempfile

SIZES = [16, 24, 32, 48, 256]


def main():
    render_icon, svg = sys.argv[1:3]
    with tempfile.TemporaryDirectory() as folder:
        path = folder + "/icon.ico"
        subprocess.run([render_icon, "--ico", path, svg] + [str(s) for s in SIZES], check=True)
        data = open(path, "rb").read()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    assert (reserved, kind, count) == (0, 1, len(SIZES)), (reserved, kind, count)
    end = 6 + 16 * count
    for i, size in enumerate(SIZES):
        w, h, colours, _, planes, bits, length, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        assert (w or 256, h or 256) == (size, size), f"entry {i}: {w}x{h}, not {size}"
        assert (colours, planes, bits) == (0, 1, 32), f"entry {i}: {colours} {planes} {bits}"
        assert offset == end, f"entry {i} starts at {offset}, not {end}"
        png = data[offset:offset + length]
        assert png[:8] == b"\x89PNG\r\n\x1a\n", f"entry {i} is no PNG"
        pw, ph = struct.unpack_from(">II", png, 16)
        assert (pw, ph) == (size, size), f"entry {i}: the PNG is {pw}x{ph}"
        end += length
    assert end == len(data), f"{len(data) - end} bytes after the last picture"
    print(f"icon: {count} sizes, {len(data)} bytes")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the game's window icon, a quill on a night-blue disc, and writes it as
Icon2.ico with two images: 64x64 stored as PNG and 32x32 stored as a 32-bit DIB."""
import math
import struct
import sys
import zlib


def draw(size):
    px = []
    c = (size - 1) / 2.0
    for y in range(size):
        row = []
        for x in range(size):
            dx, dy = (x - c) / c, (y - c) / c
            if dx * dx + dy * dy > 1.0:
                row.append((0, 0, 0, 0))
                continue
            # The quill: a band along the diagonal, wider towards the top right.
            u = (dx - dy) / math.sqrt(2)           # along the feather
            v = (dx + dy) / math.sqrt(2)           # across it
            width = 0.08 + 0.22 * max(0.0, (u + 0.7) / 1.4)
            if -0.75 < u < 0.75 and abs(v) < width * (1.0 - abs(u) / 0.9):
                shade = int(200 + 55 * (1 - abs(v) / max(width, 1e-3)))
                row.append((shade, shade, min(255, shade + 10), 255))
            else:
                row.append((24, 32, 72, 255))
        px.append(row)
    return px


def png(px):
    size = len(px)
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in px)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def dib(px):
    size = len(px)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(px) for (r, g, b, a) in row)
    mask_row = ((size + 31) // 32) * 4
    return header + pixels + b"\x00" * (mask_row * size)


def main(path):
    images = [(64, png(draw(64))), (32, dib(draw(32)))]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(data for _, data in images)
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "Icon2.ico")

#!/usr/bin/env python3
"""Paints the demo chapter's placeholder art (the study background and the detective sprite) as PNG files.

Run from the repository root: python3 scripts/make_demo_art.py. Uses only the standard library.
"""
import math
import struct
import zlib


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(len(a)))


def study(x, y):
    w, h = 640, 360
    horizon = 250
    if y >= horizon:  # floorboards
        t = (y - horizon) / (h - horizon)
        base = mix((92, 58, 36), (54, 32, 20), t)
        if (x + (y // 12) * 37) % 80 < 2:
            base = mix(base, (30, 18, 10), 0.6)
        return base + (255,)
    # wallpaper with faint stripes
    t = y / horizon
    base = mix((86, 98, 84), (58, 66, 58), t)
    if x % 24 < 3:
        base = mix(base, (110, 120, 100), 0.35)
    # window with moonlight
    if 380 <= x < 520 and 50 <= y < 190:
        if 446 <= x < 454 or 116 <= y < 124 or x < 388 or x >= 512 or y < 58 or y >= 182:
            return (70, 46, 30, 255)
        glow = 1 - math.hypot(x - 470, y - 90) / 160
        return mix((20, 28, 60), (120, 140, 190), max(0.0, glow)) + (255,)
    # bookshelf
    if 60 <= x < 200 and 40 <= y < horizon:
        if (y - 40) % 52 < 6 or x < 66 or x >= 194:
            return (74, 44, 24, 255)
        shelf = (y - 40) // 52
        book = (x - 66) // 11
        hue = (book * 53 + shelf * 97) % 5
        colours = [(128, 32, 30), (40, 70, 110), (150, 120, 50), (50, 90, 50), (90, 50, 90)]
        top = 40 + shelf * 52 + 6 + (book * 7 + shelf * 3) % 12
        return (colours[hue] if y >= top else (40, 26, 16)) + (255,)
    # desk
    if 250 <= x < 360 and 200 <= y < horizon + 30:
        if y < 210:
            return (110, 70, 40, 255)
        if 262 <= x < 348 and y > 215:
            return (60, 36, 20, 255)
        return (96, 60, 34, 255)
    return base + (255,)


def detective(x, y):
    w, h = 64, 128
    cx = w / 2
    # head
    if math.hypot(x - cx, y - 22) < 11:
        return (222, 184, 150, 255)
    # hat
    if 6 <= y < 16 and abs(x - cx) < 16 and (y >= 12 or abs(x - cx) < 10):
        return (40, 34, 30, 255)
    # coat
    if 32 <= y < 100:
        half = 12 + (y - 32) * 0.12
        if abs(x - cx) < half:
            return (150, 120, 80, 255) if abs(x - cx) > 2 else (110, 86, 58, 255)
    # legs
    if 100 <= y < 124 and 6 < abs(x - cx) < 13 or (100 <= y < 124 and abs(x - cx) <= 6 and False):
        return (50, 44, 40, 255)
    if 100 <= y < 124 and abs(x - cx) < 13 and abs(x - cx) > 3:
        return (50, 44, 40, 255)
    if 124 <= y < 128 and abs(x - cx) < 15 and abs(x - cx) > 2:
        return (25, 20, 18, 255)
    return (0, 0, 0, 0)


if __name__ == "__main__":
    write_png("data/demo/art/study.png", 640, 360, study)
    write_png("data/demo/art/detective.png", 64, 128, detective)

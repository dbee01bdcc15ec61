#!/usr/bin/env python3
"""Paints the demo chapter's art as PNG files: the detective's study at 1280x720 and the detective.

The study is a background of walls and floor with each piece of furniture painted as its own sprite, so
the scene can place, sort, highlight and click on every piece by itself. Every piece is lit by the same
desk lamp and moonlit window as the background, from its place in the room (PIECES below), so the sprites
sit in the background's light. The detective has an idle cycle and a walk cycle of numbered frames; a ring marks where the floor is tapped.

Run from the repository root: python3 scripts/make_demo_art.py. Uses only the standard library.
The pieces' rectangles are listed in docs/study-layout.md; change both together.
"""
import math
import os
import struct
import zlib

WIDTH, HEIGHT = 1280, 720
FLOOR_LINE = 430  # where the back wall meets the floor, in canvas pixels from the top
LAMP = (545, 378)  # the desk lamp's bulb
WINDOW_LIGHT = (640, 180)

# name: (left, top, width, height) in canvas pixels (origin top left). The scene places each sprite with
# pivot (0, 0) at the world point of its rectangle's bottom-left corner, 200 pixels a world unit.
PIECES = {
    "window": (500, 60, 280, 250),
    "door": (1070, 100, 170, 335),
    "bookcase": (50, 60, 280, 400),
    "dictionary": (240, 176, 46, 64),
    "desk": (470, 290, 360, 270),
    "cabinet": (880, 230, 150, 240),
    "armchair": (10, 470, 240, 200),
    "globe": (1060, 470, 130, 200),
}


# ---------------------------------------------------------------- PNG and colour helpers

def write_png(path, width, height, data):
    """Writes an RGBA image from a bytearray of width * height * 4 bytes."""
    rows = bytearray()
    stride = width * 4
    for y in range(height):
        rows.append(0)
        rows.extend(data[y * stride:(y + 1) * stride])

    def chunk(tag, payload):
        return struct.pack(">I", len(payload)) + tag + payload + struct.pack(">I", zlib.crc32(tag + payload) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def scale(c, k):
    return tuple(v * k for v in c)


def hash01(x, y, seed=0):
    n = (x * 374761393 + y * 668265263 + seed * 982451653) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFFFF) / 65535.0


def noise(x, y, seed=0):
    """Smooth value noise in [0, 1]."""
    xi, yi = math.floor(x), math.floor(y)
    fx, fy = x - xi, y - yi
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    a, b = hash01(xi, yi, seed), hash01(xi + 1, yi, seed)
    c, d = hash01(xi, yi + 1, seed), hash01(xi + 1, yi + 1, seed)
    return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy


def wood(x, y, base, seed=0, vertical=False):
    """Wood grain: stretched noise bands along the board."""
    u, v = (y, x) if vertical else (x, y)
    ring = math.sin(v * 0.35 + noise(u * 0.02, v * 0.08, seed) * 9.0)
    fleck = noise(u * 0.3, v * 0.6, seed + 7)
    k = 0.86 + 0.1 * ring + 0.08 * fleck
    return scale(base, k)


def light(gx, gy):
    """The room's light at a canvas point: a warm lamp pool, cool moonlight from the window, dark corners."""
    dl = math.hypot(gx - LAMP[0], (gy - LAMP[1]) * 1.15)
    lamp = 1.25 * math.exp(-(dl / 330.0) ** 2)
    dw = math.hypot(gx - WINDOW_LIGHT[0], gy - WINDOW_LIGHT[1])
    moon = 0.22 * math.exp(-(dw / 260.0) ** 2)
    vx, vy = (gx - WIDTH / 2) / (WIDTH / 2), (gy - HEIGHT / 2) / (HEIGHT / 2)
    corner = max(0.0, 1.0 - 0.28 * (vx * vx + vy * vy))
    ambient = 0.30
    r = (ambient + lamp * 1.00 + moon * 0.55) * corner
    g = (ambient + lamp * 0.82 + moon * 0.65) * corner
    b = (ambient + lamp * 0.55 + moon * 0.95) * corner
    return r, g, b


def lit(c, gx, gy):
    r, g, b = light(gx, gy)
    return (c[0] * r, c[1] * g, c[2] * b)


class Canvas:
    """An RGBA pixel buffer with a few filled primitives, each painting a colour function over its area."""

    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = bytearray(width * height * 4)

    def put(self, x, y, c, a=255):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 4
            if a >= 255 or self.px[i + 3] == 0:
                self.px[i:i + 4] = bytes((clamp(c[0]), clamp(c[1]), clamp(c[2]), a))
            else:
                t = a / 255.0
                for k in range(3):
                    self.px[i + k] = clamp(self.px[i + k] * (1 - t) + c[k] * t)

    def get(self, x, y):
        i = (y * self.w + x) * 4
        return self.px[i], self.px[i + 1], self.px[i + 2], self.px[i + 3]

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, int(y0)), min(self.h, int(y1))):
            for x in range(max(0, int(x0)), min(self.w, int(x1))):
                self.put(x, y, colour(x, y) if callable(colour) else colour)

    def ellipse(self, cx, cy, rx, ry, colour, alpha=255):
        for y in range(max(0, int(cy - ry)), min(self.h, int(cy + ry) + 1)):
            for x in range(max(0, int(cx - rx)), min(self.w, int(cx + rx) + 1)):
                d = ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2
                if d <= 1:
                    self.put(x, y, colour(x, y) if callable(colour) else colour, alpha)

    def polygon(self, points, colour):
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(self.h, int(max(ys)) + 1)):
            sy = y + 0.5
            xs = []
            for i in range(len(points)):
                (ax, ay), (bx, by) = points[i], points[(i + 1) % len(points)]
                if (ay <= sy < by) or (by <= sy < ay):
                    xs.append(ax + (sy - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for j in range(0, len(xs) - 1, 2):
                for x in range(max(0, int(xs[j] + 0.5)), min(self.w, int(xs[j + 1] + 0.5))):
                    self.put(x, y, colour(x, y) if callable(colour) else colour)

    def line(self, x0, y0, x1, y1, width, colour):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for s in range(steps + 1):
            t = s / steps
            self.ellipse(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, width / 2, colour)

    def clear(self, x0, y0, x1, y1):
        for y in range(max(0, int(y0)), min(self.h, int(y1))):
            for x in range(max(0, int(x0)), min(self.w, int(x1))):
                i = (y * self.w + x) * 4
                self.px[i:i + 4] = b"\0\0\0\0"

    def light_from(self, left, top):
        """Lights every painted pixel by the room's light at its place on the canvas."""
        for y in range(self.h):
            for x in range(self.w):
                i = (y * self.w + x) * 4
                if self.px[i + 3]:
                    c = lit((self.px[i], self.px[i + 1], self.px[i + 2]), left + x, top + y)
                    self.px[i:i + 3] = bytes((clamp(c[0]), clamp(c[1]), clamp(c[2])))


def clamp(v):
    return 0 if v < 0 else 255 if v > 255 else int(v)


# ---------------------------------------------------------------- the background: walls and floor

WALLPAPER = (92, 104, 86)
PANEL_WOOD = (104, 66, 38)
FLOOR_WOOD = (118, 76, 44)


def wall(x, y):
    # Damask-like wallpaper: vertical stripes with a faint repeating motif.
    base = WALLPAPER
    if x % 48 < 4:
        base = mix(base, (120, 128, 100), 0.5)
    mx, my = (x % 48) - 24, (y % 64) - 32
    if abs(mx) + abs(my) * 0.7 < 10 and abs(mx) + abs(my) * 0.7 > 7:
        base = mix(base, (118, 126, 98), 0.45)
    base = scale(base, 0.94 + 0.06 * noise(x * 0.05, y * 0.05, 3))
    if y < 26:  # cornice
        base = wood(x, y, (86, 54, 30), 5) if y < 20 else (50, 32, 18)
    elif 300 <= y < FLOOR_LINE:  # wainscot panels below the dado rail
        if y < 310:
            base = wood(x, y, (124, 80, 46), 6)
        elif y >= FLOOR_LINE - 16:
            base = wood(x, y, (70, 42, 24), 8)  # skirting board
        else:
            base = wood(x, y, PANEL_WOOD, 9)
            px = x % 160
            if px < 6 or px > 154 or y < 322 or y > FLOOR_LINE - 28:
                base = scale(base, 0.72)
            elif px < 10 or y < 326:
                base = scale(base, 1.15)
    return base


def floor(x, y):
    # Floorboards running across the room, seams staggered from row to row, receding towards the wall.
    depth = (y - FLOOR_LINE) / (HEIGHT - FLOOR_LINE)
    row_height = 14 + depth * 30
    row = int(math.log(1 + (y - FLOOR_LINE) / 14.0) * 6.5)
    base = wood(x, y * 3, FLOOR_WOOD, 11 + row)
    base = scale(base, 0.9 + 0.12 * hash01(row, 0, 2))
    seam_offset = hash01(row, 1, 4) * 300
    if (x + seam_offset) % 300 < 2:
        base = scale(base, 0.55)
    top_of_row = FLOOR_LINE + 14 * (math.exp(row / 6.5) - 1)
    if y - top_of_row < 1.5:
        base = scale(base, 0.6)
    del row_height
    return base


def rug(x, y):
    # A worn oriental rug in front of the desk.
    cx, cy = 700, 630
    u, v = abs(x - cx) / 300, abs(y - cy) / 70
    edge = max(u, v)
    if edge > 1:
        return None
    if edge > 0.9:
        base = (150, 120, 70)
    elif edge > 0.82:
        base = (70, 30, 30)
    else:
        base = (128, 36, 34)
        diamond = u / 0.55 + v / 0.8  # the central medallion, and a ring of smaller ones
        if 0.9 < diamond < 1.0 or diamond < 0.3:
            base = (168, 132, 76)
        elif diamond < 0.9:
            base = (52, 40, 70)
        elif abs(((u * 8) % 1) - 0.5) + abs(v - 0.6) * 2 < 0.18:
            base = (168, 132, 76)
    return scale(base, 0.86 + 0.14 * noise(x * 0.2, y * 0.2, 21))


def paint_background():
    c = Canvas(WIDTH, HEIGHT)
    for y in range(HEIGHT):
        for x in range(WIDTH):
            colour = wall(x, y) if y < FLOOR_LINE else floor(x, y)
            if y >= FLOOR_LINE:
                r = rug(x, y)
                if r:
                    colour = r
            c.put(x, y, colour)
    # Moonlight falling through the window onto the floor.
    for y in range(FLOOR_LINE, HEIGHT):
        t = (y - FLOOR_LINE) / (HEIGHT - FLOOR_LINE)
        x0, x1 = 560 + t * 60, 720 + t * 120
        for x in range(int(x0), int(x1)):
            r, g, b, _ = c.get(x, y)
            fade = 0.12 * (1 - t)
            c.put(x, y, (r + 40 * fade * 4, g + 50 * fade * 4, b + 80 * fade * 4))
    # Contact shadows where each standing piece meets the floor or wall.
    for name in ("bookcase", "desk", "cabinet", "armchair", "globe"):
        left, top, w, h = PIECES[name]
        shadow(c, left + w / 2 + 10, top + h - 4, w * 0.6, 16 if name != "globe" else 10)
    # The door's and the bookcase's shadows thrown on the wall, away from the lamp.
    for name, dx in (("bookcase", -18), ("cabinet", 16), ("door", 0)):
        left, top, w, h = PIECES[name]
        for y in range(top + 10, min(FLOOR_LINE, top + h)):
            for x in range(left + dx, left + w + dx):
                if 0 <= x < WIDTH:
                    r, g, b, _ = c.get(x, y)
                    c.put(x, y, (r * 0.7, g * 0.7, b * 0.72))
    c.light_from(0, 0)
    return c


def shadow(c, cx, cy, rx, ry):
    for y in range(int(cy - ry), int(cy + ry) + 1):
        for x in range(int(cx - rx), int(cx + rx) + 1):
            if 0 <= x < c.w and 0 <= y < c.h:
                d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
                if d < 1:
                    r, g, b, _ = c.get(x, y)
                    k = 1 - 0.55 * (1 - d)
                    c.put(x, y, (r * k, g * k, b * k))


# ---------------------------------------------------------------- the furniture, one sprite each

def bevel(colour, seed):
    return lambda x, y: wood(x, y, colour, seed)


def paint_window():
    left, top, w, h = PIECES["window"]
    c = Canvas(w, h)
    # Night sky with a moon, behind the glass.
    def sky(x, y):
        t = y / h
        base = mix((18, 26, 58), (52, 66, 110), t)
        d = math.hypot(x - 190, y - 70)
        if d < 20:
            return mix((236, 232, 200), (200, 200, 180), d / 20)
        base = mix(base, (90, 100, 140), max(0, 1 - d / 90) * 0.6)
        if hash01(x, y, 40) > 0.997:
            base = (200, 200, 220)
        return base
    c.rect(40, 20, w - 40, h - 30, sky)
    # Rooftops across the street.
    c.polygon([(40, 180), (80, 150), (120, 170), (150, 140), (200, 165), (240, 150), (240, 220), (40, 220)],
              (20, 20, 32))
    frame = bevel((96, 60, 34), 30)
    c.rect(30, 12, w - 30, 24, frame)
    c.rect(30, h - 40, w - 30, h - 26, frame)
    c.rect(30, 12, 44, h - 26, frame)
    c.rect(w - 44, 12, w - 30, h - 26, frame)
    c.rect(w // 2 - 5, 12, w // 2 + 5, h - 26, frame)
    c.rect(30, 112, w - 30, 120, frame)
    # Sill.
    c.rect(18, h - 30, w - 18, h - 16, bevel((130, 86, 50), 31))
    c.rect(22, h - 16, w - 22, h - 12, (60, 38, 22))
    # Curtains, gathered at the sides.
    def curtain(x0, x1):
        def f(x, y):
            fold = 0.75 + 0.25 * math.sin((x - x0) * 0.5)
            return scale((120, 34, 40), fold)
        return f
    for x0, x1 in ((0, 42), (w - 42, w)):
        c.polygon([(x0, 0), (x1, 0), (x1 - (6 if x0 == 0 else -6), h - 40), (x0, h)], curtain(x0, x1))
    c.rect(0, 0, w, 8, (70, 50, 30))
    c.light_from(left, top)
    return c


def paint_door():
    left, top, w, h = PIECES["door"]
    c = Canvas(w, h)
    c.rect(0, 0, w, h, bevel((74, 46, 26), 40))  # frame
    c.rect(14, 14, w - 14, h, bevel((110, 66, 36), 41))  # leaf
    for (x0, y0, x1, y1) in ((28, 30, w - 28, 150), (28, 170, w - 28, h - 20)):
        c.rect(x0, y0, x1, y1, lambda x, y: wood(x, y, (92, 54, 30), 42, vertical=True))
        c.rect(x0, y0, x1, y0 + 4, (60, 36, 20))
        c.rect(x0, y0, x0 + 4, y1, (60, 36, 20))
        c.rect(x0, y1 - 3, x1, y1, (140, 92, 54))
    c.ellipse(w - 34, 168, 8, 8, (200, 160, 70))
    c.ellipse(w - 36, 166, 3, 3, (250, 220, 140))
    c.rect(w - 38, 180, w - 31, 192, (40, 30, 20))  # keyhole plate
    c.light_from(left, top)
    return c


BOOK_COLOURS = [(128, 32, 30), (40, 70, 110), (150, 120, 50), (50, 90, 50), (90, 50, 90), (110, 80, 50)]


def paint_bookcase():
    left, top, w, h = PIECES["bookcase"]
    c = Canvas(w, h)
    body = bevel((88, 52, 28), 50)
    c.rect(0, 0, w, h, body)
    c.rect(0, 0, w, 20, bevel((110, 68, 38), 51))  # crown
    c.rect(0, h - 40, w, h, bevel((76, 44, 24), 52))  # plinth
    inner = (14, w - 14)
    rows = [(20, 100), (100, 180), (180, 260), (260, 340)]
    for r, (y0, y1) in enumerate(rows):
        c.rect(inner[0], y0 + 6, inner[1], y1, (38, 24, 14))  # back panel in shadow
        # books standing on the shelf board
        x = inner[0] + 4
        i = 0
        while x < inner[1] - 8:
            bw = 9 + int(hash01(i, r, 60) * 10)
            bh = (y1 - y0) - 18 - int(hash01(i, r, 61) * 20)
            if r == 1 and x > 150:  # the dictionary's place: a gap at the right of the second shelf
                break
            if r == 2 and 90 <= x < 190:  # the empty niche
                x = 190
                continue
            col = BOOK_COLOURS[int(hash01(i, r, 62) * len(BOOK_COLOURS))]
            c.rect(x, y1 - bh, x + bw - 1, y1, lambda xx, yy, col=col: scale(col, 0.8 + 0.2 * ((xx % 9) / 9)))
            c.rect(x, y1 - bh + 8, x + bw - 1, y1 - bh + 11, (190, 160, 80))
            x += bw
            i += 1
        c.rect(0, y1 - 2, w, y1 + 8, bevel((118, 74, 42), 53 + r))  # shelf board
    c.rect(0, 0, inner[0], h, bevel((96, 58, 32), 57))
    c.rect(inner[1], 0, w, h, bevel((80, 48, 26), 58))
    c.light_from(left, top)
    # The niche has no back: the wall shows through (the hotspot's hole).
    c.clear(90, 190, 190, 258)
    return c


def paint_dictionary():
    left, top, w, h = PIECES["dictionary"]
    c = Canvas(w, h)
    c.rect(0, 0, w, h, lambda x, y: scale((150, 28, 26), 0.75 + 0.35 * math.sin(x / w * math.pi)))
    for y0 in (8, h - 14):
        c.rect(2, y0, w - 2, y0 + 4, (212, 178, 90))
    c.rect(10, 22, w - 10, 38, (40, 16, 14))
    for x in range(13, w - 13, 4):
        c.rect(x, 27, x + 2, 33, (220, 190, 110))
    c.light_from(left, top)
    return c


def paint_desk():
    left, top, w, h = PIECES["desk"]
    c = Canvas(w, h)
    topy = 120
    # Legs and body.
    c.rect(10, topy + 20, 40, h, bevel((78, 46, 24), 70))
    c.rect(w - 40, topy + 20, w - 10, h, bevel((78, 46, 24), 71))
    c.rect(10, topy + 18, w - 10, topy + 110, bevel((96, 58, 32), 72))
    # The drawer with a brass pull.
    c.rect(120, topy + 36, 240, topy + 92, bevel((112, 70, 38), 73))
    c.rect(120, topy + 36, 240, topy + 40, (140, 92, 54))
    c.rect(120, topy + 88, 240, topy + 92, (56, 34, 18))
    c.rect(164, topy + 58, 196, topy + 66, (196, 156, 70))
    # Side drawers.
    for x0 in (20, 260):
        c.rect(x0, topy + 36, x0 + 80, topy + 92, bevel((104, 64, 34), 74))
        c.rect(x0 + 34, topy + 60, x0 + 46, topy + 66, (180, 140, 60))
    c.rect(0, topy, w, topy + 20, bevel((130, 84, 48), 75))  # top, with its lit edge
    c.rect(0, topy, w, topy + 3, (160, 110, 66))
    # Papers and a blotter on the top.
    c.polygon([(150, topy + 2), (250, topy - 4), (262, topy + 10), (160, topy + 14)], (214, 204, 176))
    c.rect(270, topy - 6, 300, topy + 2, (30, 60, 40))
    # The lamp: green shade, brass stem and base.
    c.rect(62, topy - 10, 100, topy, (170, 134, 60))
    c.rect(78, 64, 84, topy - 10, (190, 150, 70))
    c.polygon([(40, 88), (122, 88), (110, 60), (52, 60)], lambda x, y: mix((40, 120, 70), (20, 70, 40), (y - 60) / 28))
    c.rect(44, 86, 118, 92, (250, 230, 170))
    c.light_from(left, top)
    # The bulb's glow stays bright whatever the light.
    c.rect(46, 88, 116, 94, (255, 244, 200))
    return c


def paint_cabinet():
    left, top, w, h = PIECES["cabinet"]
    c = Canvas(w, h)
    c.rect(0, 0, w, h - 14, bevel((84, 50, 28), 80))
    c.rect(0, 0, w, 12, bevel((110, 70, 40), 81))
    # Two glass doors over a drawer.
    for x0 in (10, w // 2 + 2):
        x1 = x0 + w // 2 - 12
        c.rect(x0, 20, x1, 150, (70, 44, 24))
        c.rect(x0 + 6, 26, x1 - 6, 144, lambda x, y: mix((60, 74, 80), (34, 40, 46), y / 150))
        for sy in (60, 100):
            c.rect(x0 + 6, sy, x1 - 6, sy + 3, (90, 60, 34))
        # bottles and boxes behind the glass
        c.rect(x0 + 12, 40, x0 + 20, 60, (60, 110, 90))
        c.rect(x0 + 26, 76, x0 + 44, 100, (150, 120, 80))
        c.line(x0 + 10, 30, x1 - 16, 90, 2, (150, 170, 180))  # a glint on the glass
    c.rect(10, 160, w - 10, h - 24, bevel((104, 64, 34), 82))
    c.rect(w // 2 - 12, 180, w // 2 + 12, 188, (190, 150, 70))
    for x0 in (6, w - 18):
        c.rect(x0, h - 14, x0 + 12, h, (50, 30, 16))
    c.light_from(left, top)
    return c


def paint_armchair():
    left, top, w, h = PIECES["armchair"]
    c = Canvas(w, h)
    leather = lambda x, y: scale((128, 40, 32), 0.8 + 0.25 * noise(x * 0.08, y * 0.08, 90))
    dark = lambda x, y: scale((96, 28, 22), 0.85 + 0.2 * noise(x * 0.08, y * 0.08, 91))
    c.ellipse(120, 60, 90, 60, dark)  # back
    c.rect(30, 60, 210, 140, dark)
    c.rect(50, 110, 190, 150, leather)  # seat cushion
    c.ellipse(120, 112, 70, 14, leather)
    for cx in (30, 210):  # rolled arms
        c.rect(cx - 24, 90, cx + 24, 170, leather)
        c.ellipse(cx, 90, 26, 18, lambda x, y: scale((150, 50, 40), 0.9 + 0.2 * noise(x * 0.1, y * 0.1, 92)))
    c.rect(20, 150, 220, 182, dark)  # front
    for x in range(30, 215, 18):  # brass studs
        c.ellipse(x, 156, 2.5, 2.5, (200, 160, 80))
    for x0 in (26, 200):
        c.rect(x0, 182, x0 + 14, h, (50, 30, 16))
    c.light_from(left, top)
    return c


def paint_globe():
    left, top, w, h = PIECES["globe"]
    c = Canvas(w, h)
    cx, cy, r = w // 2, 62, 50
    c.line(cx, cy + r + 6, cx - 40, h - 4, 6, (80, 48, 26))  # tripod
    c.line(cx, cy + r + 6, cx + 40, h - 4, 6, (80, 48, 26))
    c.line(cx, cy + r, cx, h - 10, 8, (96, 58, 32))

    def sphere(x, y):
        dx, dy = (x - cx) / r, (y - cy) / r
        lon = math.atan2(dx, math.sqrt(max(0.0, 1 - dx * dx - dy * dy)))
        land = noise(lon * 3 + 1.3, dy * 3, 95) > 0.55
        base = (150, 130, 80) if land else (60, 100, 120)
        shade = 0.55 + 0.55 * max(0.0, -dx * 0.5 - dy * 0.4 + 0.6)
        return scale(base, shade)
    c.ellipse(cx, cy, r, r, sphere)
    # The brass meridian ring.
    for a in range(0, 360, 2):
        t = math.radians(a)
        c.ellipse(cx + (r + 6) * math.sin(t), cy - (r + 6) * math.cos(t), 2, 2, (190, 150, 70))
    c.light_from(left, top)
    return c


# ---------------------------------------------------------------- the detective

FRAME_W, FRAME_H = 128, 256
COAT = (164, 132, 86)
COAT_DARK = (120, 94, 60)
TROUSERS = (56, 50, 46)
SKIN = (226, 186, 150)
HAT = (46, 40, 36)


def paint_detective(phase, walking):
    """One frame, facing the viewer three quarters to the right. phase in [0, 1) through the cycle."""
    c = Canvas(FRAME_W, FRAME_H)
    cx = FRAME_W / 2
    swing = math.sin(phase * 2 * math.pi)
    if walking:
        stride = 16 * swing
        bob = -3 * abs(math.cos(phase * 2 * math.pi))
        arm = 10 * swing
    else:
        stride = 0
        bob = -1.5 * math.sin(phase * 2 * math.pi)  # breathing
        arm = 0.8 * math.sin(phase * 2 * math.pi)
    hip = 150 + bob
    # Soft shadow at the feet.
    c.ellipse(cx, FRAME_H - 4, 34, 5, (0, 0, 0), 90)
    # Legs: the far leg first, then the near one.
    for side, k in ((-1, -1), (1, 1)):
        foot_x = cx + side * 8 + k * stride
        lift = max(0.0, -k * swing) * 8 if walking else 0
        c.line(cx + side * 8, hip, foot_x, FRAME_H - 14 - lift, 15, scale(TROUSERS, 0.8 if side < 0 else 1.0))
        c.polygon([(foot_x - 8, FRAME_H - 16 - lift), (foot_x + 14, FRAME_H - 12 - lift),
                   (foot_x + 14, FRAME_H - 6 - lift), (foot_x - 8, FRAME_H - 6 - lift)], (28, 22, 20))
    # The far arm behind the coat.
    c.line(cx - 26, 80 + bob, cx - 30 - arm, 150 + bob, 13, COAT_DARK)
    # Trench coat: shoulders to below the knee, flaring.
    coat = lambda x, y: scale(COAT, 0.8 + 0.25 * (1 - abs(x - cx + 8) / 40))
    c.polygon([(cx - 28, 70 + bob), (cx + 28, 70 + bob), (cx + 34, 190 + bob), (cx - 34, 190 + bob)], coat)
    c.polygon([(cx - 4, 72 + bob), (cx + 6, 72 + bob), (cx + 2, 190 + bob), (cx - 6, 190 + bob)], COAT_DARK)
    c.rect(cx - 31, 128 + bob, cx + 31, 136 + bob, COAT_DARK)  # belt
    c.rect(cx - 4, 127 + bob, cx + 6, 137 + bob, (170, 140, 60))  # buckle
    # Collar and tie.
    c.polygon([(cx - 16, 66 + bob), (cx, 92 + bob), (cx - 22, 84 + bob)], COAT_DARK)
    c.polygon([(cx + 16, 66 + bob), (cx, 92 + bob), (cx + 22, 84 + bob)], COAT_DARK)
    c.polygon([(cx - 3, 70 + bob), (cx + 3, 70 + bob), (cx + 2, 96 + bob), (cx - 2, 96 + bob)], (120, 30, 30))
    # The near arm, swinging opposite to the near leg.
    c.line(cx + 26, 80 + bob, cx + 30 + arm, 150 + bob, 14, COAT)
    c.ellipse(cx + 30 + arm, 156 + bob, 7, 7, SKIN)
    # Head, face turned a little to the right, and the fedora.
    c.rect(cx - 6, 54 + bob, cx + 6, 70 + bob, scale(SKIN, 0.85))
    c.ellipse(cx + 2, 40 + bob, 17, 20, lambda x, y: scale(SKIN, 0.85 + 0.2 * (x - cx) / 17))
    c.ellipse(cx + 9, 38 + bob, 2, 2.5, (40, 30, 26))
    c.ellipse(cx - 3, 38 + bob, 2, 2.5, (40, 30, 26))
    c.rect(cx + 2, 52 + bob, cx + 12, 54 + bob, (150, 90, 80))
    c.ellipse(cx + 2, 26 + bob, 34, 6, HAT)  # brim
    c.rect(cx - 16, 6 + bob, cx + 18, 26 + bob, HAT)
    c.ellipse(cx + 1, 8 + bob, 17, 5, HAT)
    c.rect(cx - 16, 20 + bob, cx + 18, 25 + bob, (110, 40, 36))  # hat band
    return c


MARKER_W, MARKER_H = 64, 32


def paint_click_marker():
    """The ring shown where the floor is tapped: an ellipse lying on the floor, soft at its edges."""
    c = Canvas(MARKER_W, MARKER_H)
    cx, cy = MARKER_W / 2, MARKER_H / 2
    for y in range(MARKER_H):
        for x in range(MARKER_W):
            # Distance from the ring's middle line, in ring widths.
            r = math.hypot((x + 0.5 - cx) / (cx - 2), (y + 0.5 - cy) / (cy - 2))
            t = 1 - abs(r - 0.8) / 0.16
            if t > 0:
                c.put(x, y, (236, 208, 140), int(230 * min(1.0, t * 1.5)))
    return c


if __name__ == "__main__":
    art = "data/demo/art"
    write_png(f"{art}/study.png", WIDTH, HEIGHT, paint_background().px)
    for name, paint in (("window", paint_window), ("door", paint_door), ("bookcase", paint_bookcase),
                        ("dictionary", paint_dictionary), ("desk", paint_desk), ("cabinet", paint_cabinet),
                        ("armchair", paint_armchair), ("globe", paint_globe)):
        _, _, w, h = PIECES[name]
        write_png(f"{art}/study/{name}.png", w, h, paint().px)
    idle_frames, walk_frames = 4, 8
    for i in range(idle_frames):
        write_png(f"{art}/detective/idle_{i}.png", FRAME_W, FRAME_H, paint_detective(i / idle_frames, False).px)
    for i in range(walk_frames):
        write_png(f"{art}/detective/walk_{i}.png", FRAME_W, FRAME_H, paint_detective(i / walk_frames, True).px)
    # The standing pose, the sprite the scene shows before any animation plays.
    write_png(f"{art}/detective.png", FRAME_W, FRAME_H, paint_detective(0, False).px)
    write_png(f"{art}/click_marker.png", MARKER_W, MARKER_H, paint_click_marker().px)

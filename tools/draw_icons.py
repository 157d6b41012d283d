#!/usr/bin/python3
"""Draws the two picture libraries as SVG: data/labels/NNN.svg (care symbols) and
data/plugs/NNN.svg (socket types), one file per icon number.

One style for both: a 32 x 32 view box, black on transparent, every line 2 units wide with round
ends, openings and solid parts filled black. Straight lines lie on whole or half units so that
they stay crisp at 32 and 64 pixels. The build packs the files into wLabels.rcc and wPlugs.rcc.

Run with Debian's own interpreter from anywhere: /usr/bin/python3 tools/draw_icons.py
"""

import math
import pathlib

DATA = pathlib.Path(__file__).resolve().parent.parent / "data"
STROKE = 2


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def svg(parts):
    body = "\n  ".join(parts)
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
        f'  <g fill="none" stroke="#000" stroke-width="{STROKE}" stroke-linecap="round" '
        'stroke-linejoin="round">\n'
        f"  {body}\n"
        "  </g>\n"
        "</svg>\n"
    )


def path(d):
    return f'<path d="{d}"/>'


def filled(d):
    return f'<path d="{d}" fill="#000" stroke="none"/>'


def dot(x, y, r=1.8):
    return f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}" fill="#000" stroke="none"/>'


def cross(x0, y0, x1, y1):
    return path(f"M{fmt(x0)},{fmt(y0)} L{fmt(x1)},{fmt(y1)} M{fmt(x1)},{fmt(y0)} L{fmt(x0)},{fmt(y1)}")


def bars(count):
    # The "mild" and "very mild" bars under a tub or a circle.
    return [path(f"M7,{y} H25") for y in (26, 30)[:count]]


# Digits as strokes in a 4.5 x 8 box, so a temperature reads at 32 pixels.
DIGITS = {
    "0": "M{x},{y} h4.5 v8 h-4.5 z",
    "3": "M{x},{y} h4.5 v8 h-4.5 M{x1},{ym} h3.5",
    "4": "M{x},{y} v5 h4.5 M{x4},{y} v8",
    "5": "M{x4},{y} h-4.5 v4 h4.5 v4 h-4.5",
    "6": "M{x4},{y} h-4.5 v8 h4.5 v-4 h-4.5",
    "7": "M{x},{y} h4.5 l-2.5,8",
    "9": "M{x4},{ym} h-4.5 v-4 h4.5 v8 h-4.5",
}


def number(text, cx, top):
    width, gap = 4.5, 3.0
    x = cx - (len(text) * width + (len(text) - 1) * gap) / 2
    d = []
    for ch in text:
        d.append(DIGITS[ch].format(x=fmt(x), y=fmt(top), x1=fmt(x + 1), x4=fmt(x + width),
                                   ym=fmt(top + 4)))
        x += width + gap
    return path(" ".join(d))


# --- care symbols -------------------------------------------------------------------------------

def tub_wave(x_from=3.0, x_to=29.0):
    # The water line: a wave of half-periods 3.25 units long from x 3 to 29, drawn between x_from
    # and x_to so that a hand can cross it.
    segments = []
    x = 3.0
    up = True
    while x < 29.0 - 1e-9:
        if x >= x_from - 1e-9 and x + 3.25 <= x_to + 1e-9:
            ctrl = 4.5 if up else 9.5
            segments.append(f"M{fmt(x)},7 Q{fmt(x + 1.625)},{fmt(ctrl)} {fmt(x + 3.25)},7")
        x += 3.25
        up = not up
    return path(" ".join(segments))


def tub(extra=(), mild=0, wave=None):
    return [path("M3,7 L6.5,22 H25.5 L29,7"), wave or tub_wave(), *extra, *bars(mild)]


def wash(temperature, mild=0):
    return tub([number(temperature, 16, 11)], mild)


def wash_dots(count):
    rows = {
        1: [(16, 14.5)],
        2: [(12.5, 14.5), (19.5, 14.5)],
        3: [(10, 14.5), (16, 14.5), (22, 14.5)],
        4: [(12.5, 12), (19.5, 12), (12.5, 17.5), (19.5, 17.5)],
        5: [(10, 12), (16, 12), (22, 12), (13, 17.5), (19, 17.5)],
        6: [(10, 12), (16, 12), (22, 12), (10, 17.5), (16, 17.5), (22, 17.5)],
    }[count]
    return tub([dot(x, y) for x, y in rows])


def hand_wash():
    # A hand dipped into the water from above, drawn solid: a palm, three fingers with gaps
    # between them and a thumb; the water line stops where the hand crosses it.
    hand = ("M-4,-2 H4 V8 H-4 Z "
            "M-4,7 H-2 V13.5 A1,1 0 0 1 -4,13.5 Z "
            "M-1,7 H1 V15 A1,1 0 0 1 -1,15 Z "
            "M2,7 H4 V13.5 A1,1 0 0 1 2,13.5 Z "
            "M-4,1 L-3,4 L-7,9.5 A1,1 0 0 1 -8.6,8.3 Z")
    return tub([f'<path d="{hand}" fill="#000" stroke="none" '
                'transform="translate(18.5,0) rotate(15)"/>'],
               wave=tub_wave(3, 9.5) + tub_wave(22.5, 29))


def triangle(extra=()):
    return [path("M16,4 L29,26 H3 Z"), *extra]


def square(extra=()):
    return [path("M4,4 H28 V28 H4 Z"), *extra]


def tumble(dots=0, solid=False, crossed=False):
    parts = ['<circle cx="16" cy="16" r="9"' + (' fill="#000"' if solid else "") + "/>"]
    parts += [dot(x, 16) for x in {0: [], 1: [16], 2: [13, 19], 3: [11, 16, 21]}[dots]]
    if crossed:
        parts.append(cross(4, 4, 28, 28))
    return square(parts)


SHADE = path("M4,12 L12,4")


def iron(dots=0, lift=0.0, extra=()):
    y = lambda v: fmt(v - lift)  # noqa: E731  the whole iron moves up by `lift`
    body = (f"M3,{y(24)} C4,{y(17)} 8,{y(12)} 13,{y(12)} H28 V{y(24)} Z "
            f"M12,{y(12)} V{y(7)} H25 C27,{y(7)} 28,{y(8)} 28,{y(10)} V{y(12)}")
    parts = [path(body)]
    xs = {0: [], 1: [17.5], 2: [14.5, 20.5], 3: [11.5, 17.5, 23.5]}[dots]
    parts += [dot(x, 18.5 - lift) for x in xs]
    return [*parts, *extra]


def circle(letter=None, mild=0, crossed=False):
    parts = ['<circle cx="16" cy="12" r="10"/>']
    letters = {
        "P": "M13.5,17 V7 H17 C20,7 20,12 17,12 H13.5",
        "F": "M13.5,17 V7 H19 M13.5,12 H18",
        "W": "M10,7 L12.5,17 L16,10.5 L19.5,17 L22,7",
    }
    if letter:
        parts.append(path(letters[letter]))
    if crossed:
        parts.append(cross(7, 3, 25, 21))
    return parts + bars(mild)


CARE = {
    # Washing
    101: wash("95"),
    102: wash("70"),
    103: wash("60"),
    104: wash("60", 1),
    105: wash("50", 1),
    106: wash("40"),
    107: wash("40", 1),
    108: wash("40", 2),
    109: wash("30"),
    110: wash("30", 1),
    111: wash("30", 2),
    112: hand_wash(),
    113: tub([cross(4, 3, 28, 25)]),
    114: tub(),
    121: wash_dots(1),
    122: wash_dots(2),
    123: wash_dots(3),
    124: wash_dots(4),
    125: wash_dots(5),
    126: wash_dots(6),
    # Bleaching
    201: triangle(),
    202: triangle([path("M11,24 L16,15.5 M16,24 L21,15.5")]),
    203: triangle([cross(5, 5, 27, 27)]),
    # Drying
    301: tumble(2),
    302: tumble(1),
    303: tumble(3),
    304: tumble(solid=True),
    305: tumble(),
    306: tumble(crossed=True),
    307: square([path("M16,8 V24")]),
    308: square([path("M13,8 V24 M19,8 V24")]),
    309: square([path("M8,16 H24")]),
    310: square([path("M8,13 H24 M8,19 H24")]),
    311: square([SHADE, path("M18,8 V24")]),
    312: square([SHADE, path("M10,18 H24")]),
    313: square([cross(4, 4, 28, 28)]),
    314: square([path("M4,6 Q16,17 28,6")]),
    315: square([path("M11,8 V24 M16,8 V24 M21,8 V24")]),
    # Ironing
    401: iron(1),
    402: iron(2),
    403: iron(3),
    404: iron(extra=[cross(4, 5, 28, 27)]),
    405: iron(lift=6, extra=[path("M11,22 V29 M16,22 V29 M21,22 V29"), cross(5, 20, 27, 31)]),
    406: iron(),
    # Professional care
    501: circle("P"),
    502: circle("P", 1),
    503: circle("F"),
    504: circle("F", 1),
    505: circle(crossed=True),
    506: circle("W"),
    507: circle("W", 1),
    508: circle("W", 2),
    509: circle("W", crossed=True),
    510: circle(),
}

# --- sockets ------------------------------------------------------------------------------------
# Every socket is seen from the front on the same face plate and at one scale, 1 unit = 1.4 mm,
# so that a pattern keeps its true pin spacing and the types compare in size (D and M differ only
# in it). Openings are filled black and never narrower than 2 units; a pin that stands out of the
# socket is a ring. Positions are in millimetres from the middle between the two current pins, y
# pointing down; tools/socket_dimensions.txt names the figures.

MM = 1 / 1.4
FACE = '<rect x="1" y="1" width="30" height="30" rx="5"/>'


def units(v_mm):
    return v_mm * MM


def rounded(x, y, d):
    return ("round", x, y, d)


def slot(x, y, w, h, angle=0.0):
    return ("slot", x, y, w, h, angle)


def half(x, y, r, round_side):
    # A D-shaped opening whose flat edge is centred on (x, y); round_side is "up" or "down".
    return ("half", x, y, r, round_side)


def pin(x, y, d):
    return ("pin", x, y, d)


def extent(opening):
    kind, x, y = opening[:3]
    x, y = units(x), units(y)
    if kind == "round":
        r = max(units(opening[3]), 2) / 2
        return x - r, y - r, x + r, y + r
    if kind == "pin":
        r = units(opening[3]) / 2 + STROKE / 2
        return x - r, y - r, x + r, y + r
    if kind == "half":
        r = max(units(opening[3]), 1.5)
        return (x - r, y - r, x + r, y) if opening[4] == "up" else (x - r, y, x + r, y + r)
    w, h, angle = max(units(opening[3]), 2), max(units(opening[4]), 2), opening[5]
    c, s = abs(math.cos(math.radians(angle))), abs(math.sin(math.radians(angle)))
    half_w, half_h = (w * c + h * s) / 2, (w * s + h * c) / 2
    return x - half_w, y - half_h, x + half_w, y + half_h


def draw(opening, ox, oy):
    kind, x, y = opening[:3]
    x, y = ox + units(x), oy + units(y)
    if kind == "round":
        return dot(x, y, max(units(opening[3]), 2) / 2)
    if kind == "pin":
        return f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(units(opening[3]) / 2)}"/>'
    if kind == "half":
        r = max(units(opening[3]), 1.5)
        sweep = 1 if opening[4] == "up" else 0
        return filled(f"M{fmt(x - r)},{fmt(y)} A{fmt(r)},{fmt(r)} 0 0 {sweep} {fmt(x + r)},{fmt(y)} Z")
    w, h, angle = max(units(opening[3]), 2), max(units(opening[4]), 2), opening[5]
    rotate = f' transform="rotate({fmt(angle)} {fmt(x)} {fmt(y)})"' if angle else ""
    return (f'<rect x="{fmt(x - w / 2)}" y="{fmt(y - h / 2)}" width="{fmt(w)}" height="{fmt(h)}"'
            f' fill="#000" stroke="none"{rotate}/>')


def socket(openings, outline=(), centred=True):
    # The pattern's middle on the plate's middle, or (centred False) the middle between the
    # current pins there, as a round recess needs.
    ox = oy = 16.0
    if centred:
        boxes = [extent(o) for o in openings]
        ox -= (min(b[0] for b in boxes) + max(b[2] for b in boxes)) / 2
        oy -= (min(b[1] for b in boxes) + max(b[3] for b in boxes)) / 2
    return [FACE, *outline, *(draw(o, ox, oy) for o in openings)]


RECESS = '<circle cx="16" cy="16" r="11"/>'
EURO_PAIR = [rounded(-9.5, 0, 4.8), rounded(9.5, 0, 4.8)]
# Neutral (the taller slot) left, live right, 12.7 mm apart; the slots a little larger than the
# 7.9 and 6.35 mm blades.
NEMA_PAIR = [slot(-6.35, 0, 2, 8.9), slot(6.35, 0, 2, 7.4)]


def us_plug(earth):
    # The plug from the side, blades up: its body, the cord, the two 15.9 mm blades 12.7 mm apart
    # and, for the earthed plug, the longer round earth pin (19.1 mm, 4.76 mm across) between them.
    top = 19.0
    parts = [f'<rect x="6" y="{fmt(top)}" width="20" height="8" rx="3"/>', path("M16,27 V31")]
    for x in (-6.35, 6.35):
        parts.append(draw(slot(x, 0, 2.6, 15.9), 16, top - units(15.9) / 2))
    if earth:
        r = units(4.76) / 2
        tip = top - units(19.1)
        parts.append(filled(f"M{fmt(16 - r)},{fmt(top)} V{fmt(tip + r)} A{fmt(r)},{fmt(r)} 0 0 1 "
                            f"{fmt(16 + r)},{fmt(tip + r)} V{fmt(top)} Z"))
    return parts


PLUGS = {
    101: socket(NEMA_PAIR),
    102: us_plug(earth=False),
    103: socket([*NEMA_PAIR, half(0, 11.9 - 2.4, 2.8, "up")]),
    104: us_plug(earth=True),
    105: socket(EURO_PAIR, [RECESS], centred=False),
    106: socket([rounded(-9.55, 0, 5.1), rounded(9.55, 0, 5.1), rounded(0, -22.2, 7.1)]),
    107: socket([*EURO_PAIR, pin(0, -10, 4.8)], [RECESS], centred=False),
    108: socket(EURO_PAIR, [RECESS, path("M13.5,7.5 H18.5 M13.5,24.5 H18.5")], centred=False),
    109: socket([slot(-11.1, 0, 6.35, 4), slot(11.1, 0, 6.35, 4), slot(0, -22.2, 4, 8)]),
    110: socket([slot(-9.5, 0, 2, 7.5, -30), slot(9.5, 0, 2, 7.5, 30), slot(0, 11, 2, 7.5)]),
    111: socket([slot(-6.9, 0, 2, 7.1, 30), slot(6.9, 0, 2, 7.1, -30), slot(0, 10.3, 2, 8)]),
    112: socket([rounded(-9.5, 0, 4), rounded(9.5, 0, 4), rounded(0, 5, 4)],
                [path("M7,10 H25 L29,16 L25,22 H7 L3,16 Z")]),
    113: socket([*EURO_PAIR, half(0, 13 - 3.4, 3.4, "down")]),
    114: socket([rounded(-9.5, 0, 4), rounded(0, 0, 4), rounded(9.5, 0, 4)]),
    115: socket([rounded(-12.7, 0, 7.05), rounded(12.7, 0, 7.05), rounded(0, -28.6, 8.7)]),
}


def write(folder, icons):
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("*.svg"):
        old.unlink()
    for number, parts in icons.items():
        (folder / f"{number}.svg").write_text(svg(parts), encoding="utf-8")
    print(f"{folder}: {len(icons)} icons")


def main():
    write(DATA / "labels", CARE)
    write(DATA / "plugs", PLUGS)


if __name__ == "__main__":
    main()

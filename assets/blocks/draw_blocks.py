#!/usr/bin/env python3
"""Draws the block pictures: one folder of shapes per palette category, plus the bin, the
canvas tile and the WITH connector. Run it after changing a shape; the sizes and nine-slice
borders here must match editor/BlockArt.cpp (its tests check the files against that table).

All numbers are canvas units. Every statement-like picture keeps a transparent band of PAD
above its top edge and a tab of TAB below its bottom edge: stacked blocks overlap by
PAD + TAB = 48, the connector overlap of the layout.
"""
from pathlib import Path

HERE = Path(__file__).resolve().parent

CATEGORIES = {  # folder: (fill, outline)
    "output": ("#1565C0", "#0D47A1"),
    "sensors": ("#2E7D32", "#1B5E20"),
    "control": ("#BF360C", "#8F2A09"),
    "operators": ("#6A1B9A", "#4A148C"),
    "functions": ("#AD1457", "#880E4F"),
    "variables": ("#00695C", "#004D40"),
    "advanced": ("#37474F", "#263238"),
}

PAD = 24          # transparent band above a statement's top edge
TAB = 24          # depth of the tab below it (and of the notch cut into the top edge)
STROKE = 3        # outline, about 1/100 of the statement height
HALF = STROKE / 2
RADIUS = 36       # corners, about 1/6 of the statement height
ARM = 64          # width of a container's left arm; its body slot sits at x = ARM
STATEMENT_H = 215
# The notch and the tab, as x offsets from the block's left edge: wide at the edge, narrow at depth.
NOTCH = (60, 75, 135, 150)
TAB_X = (66, 80, 130, 144)  # inset, so the outlines of tab and notch stay apart
BAR = 129         # thickness of a container's bottom (and else) bar
BAR_BAND = BAR + TAB  # the bar and the tab below it, from the bar's top edge down
ARM_OUTLINE_START = 28  # the arm's inner outline starts below what the part above covers


def mix(colour, other, amount):
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * amount):02X}" for x, y in zip(a, b))


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def path(d, fill="none", stroke="none", width=STROKE, extra=""):
    return (f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" '
            f'stroke-linejoin="round" stroke-linecap="round"{extra}/>\n')


def f(v):
    return f"{v:g}"


def notch(x0, y, depth=TAB, xs=NOTCH):
    """Points of a notch cut down into a top edge at y (left to right)."""
    a, b, c, d = xs
    return f"L {f(x0 + a)} {f(y)} L {f(x0 + b)} {f(y + depth)} L {f(x0 + c)} {f(y + depth)} L {f(x0 + d)} {f(y)} "


def tab(x0, y, bottom):
    """Points of a tab hanging below a bottom edge at y (right to left)."""
    a, b, c, d = TAB_X
    bottom -= 2.5
    return f"L {f(x0 + d)} {f(y)} L {f(x0 + c)} {f(bottom)} L {f(x0 + b)} {f(bottom)} L {f(x0 + a)} {f(y)} "


def arc(x, y):
    return f"A {RADIUS} {RADIUS} 0 0 1 {f(x)} {f(y)} "


def right_side(w, top, bottom):
    """From the top edge's end down the rounded right side to the bottom edge."""
    r = w - HALF
    return (f"L {f(r - RADIUS)} {f(top)} " + arc(r, top + RADIUS) + f"L {f(r)} {f(bottom - RADIUS)} " +
            arc(r - RADIUS, bottom))


def highlight(x0, x1, y, colour):
    """A thin light line just inside a top edge: blocks read as raised, not flat."""
    return path(f"M {f(x0)} {f(y)} L {f(x1)} {f(y)}", stroke=colour, width=4, extra=' stroke-opacity="0.35"')


# Statement blocks: a notch on top, a tab below, rounded corners.
def statement(fill, outline, w=600, h=STATEMENT_H, top=PAD, notched=True):
    bottom = h - TAB
    d = f"M {f(HALF + RADIUS)} {f(top)} " + (notch(0, top) if notched else "")
    d += right_side(w, top, bottom) + tab(0, bottom, h - HALF)
    d += f"L {f(HALF + RADIUS)} {f(bottom)} A {RADIUS} {RADIUS} 0 0 1 {f(HALF)} {f(bottom - RADIUS)} "
    d += f"L {f(HALF)} {f(top + RADIUS)} A {RADIUS} {RADIUS} 0 0 1 {f(HALF + RADIUS)} {f(top)} Z"
    light = mix(fill, "#FFFFFF", 0.6)
    return svg(w, h, path(d, fill, outline) + highlight(NOTCH[3] + 12, w - RADIUS - 8, top + 6, light))


# The Start and definition blocks: a rounded cap instead of a notch, a tab below.
def hat(fill, outline, w=600, h=255, dome=300, top=64):
    bottom = h - TAB
    d = f"M {f(HALF)} {f(top + 20)} C {f(HALF)} {f(HALF + 4)} {f(dome * 0.75)} {f(HALF)} {f(dome)} {f(top)} "
    d += right_side(w, top, bottom) + tab(0, bottom, h - HALF)
    d += f"L {f(HALF + RADIUS)} {f(bottom)} A {RADIUS} {RADIUS} 0 0 1 {f(HALF)} {f(bottom - RADIUS)} Z"
    light = mix(fill, "#FFFFFF", 0.6)
    return svg(w, h, path(d, fill, outline) + highlight(dome + 12, w - RADIUS - 8, top + 6, light))


# Root blocks that take nothing below (variable declarations): a plain rounded block.
def root(fill, outline, w=600, h=167):
    d = (f"M {f(HALF + RADIUS)} {f(HALF)} " + right_side(w, HALF, h - HALF) +
         f"L {f(HALF + RADIUS)} {f(h - HALF)} A {RADIUS} {RADIUS} 0 0 1 {f(HALF)} {f(h - HALF - RADIUS)} "
         f"L {f(HALF)} {f(HALF + RADIUS)} A {RADIUS} {RADIUS} 0 0 1 {f(HALF + RADIUS)} {f(HALF)} Z")
    light = mix(fill, "#FFFFFF", 0.6)
    return svg(w, h, path(d, fill, outline) + highlight(RADIUS + 8, w - RADIUS - 8, HALF + 6, light))


# A container's top bar: notch on top, the inner tab into its mouth, square bottom-left where the
# arm (drawn by the body part behind it) continues.
def container_top(fill, outline, w=930, h=STATEMENT_H):
    top, bottom = PAD, h - TAB
    edge = (f"M {f(HALF)} {f(h)} L {f(HALF)} {f(top + RADIUS)} " + arc(HALF + RADIUS, top) + notch(0, top) +
            right_side(w, top, bottom) + tab(ARM, bottom, h - HALF))
    fill_d = edge + f"L {f(ARM)} {f(bottom)} L {f(ARM)} {f(h)} Z"
    line_d = edge + f"L {f(ARM - HALF)} {f(bottom)}"
    light = mix(fill, "#FFFFFF", 0.6)
    return svg(w, h, path(fill_d, fill) + path(line_d, stroke=outline) +
               highlight(NOTCH[3] + 12, w - RADIUS - 8, top + 6, light))


def bar(w, y, inner_tab, h):
    """A bar across the container from the arm: notch on its top edge at the mouth, rounded right
    end; below it either the inner tab (an else bar) or nothing, drawn by the caller."""
    bar_bottom = y + BAR
    d = f"L {f(ARM)} {f(y)} " + notch(ARM, y) + right_side(w, y, bar_bottom)
    if inner_tab:
        d += tab(ARM, bar_bottom, h - HALF)
    return d, bar_bottom


# The part below a container's top bar: the left arm down the mouth and the bottom bar, with
# the tab to the next block (none on a forever loop, which ends its chain).
def container_body(fill, outline, w=930, h=300, next_tab=True):
    y = h - BAR_BAND
    bar_d, bar_bottom = bar(w, y, False, h)
    closing = (tab(0, bar_bottom, h - HALF) if next_tab else "") + \
        f"L {f(HALF + RADIUS)} {f(bar_bottom)} A {RADIUS} {RADIUS} 0 0 1 {f(HALF)} {f(bar_bottom - RADIUS)} "
    fill_d = f"M {f(HALF)} 0 L {f(ARM)} 0 " + bar_d + closing + "Z"
    line_d = (f"M {f(ARM)} {ARM_OUTLINE_START} " + bar_d + closing + f"L {f(HALF)} 0")
    return svg(w, h, path(fill_d, fill) + path(line_d, stroke=outline))


# The middle of an if-else block: the "then" mouth and the else bar, whose inner tab leads into
# the else mouth; the arm runs on into the part below.
def if_else_middle(fill, outline, w=930, h=300):
    y = h - BAR_BAND
    bar_d, bar_bottom = bar(w, y, True, h)
    fill_d = f"M {f(HALF)} 0 L {f(ARM)} 0 " + bar_d + f"L {f(ARM)} {f(bar_bottom)} L {f(ARM)} {f(h)} L {f(HALF)} {f(h)} Z"
    line_d = f"M {f(ARM)} {ARM_OUTLINE_START} " + bar_d + f"L {f(ARM - HALF)} {f(bar_bottom)} M {f(HALF)} {f(h)} L {f(HALF)} 0"
    return svg(w, h, path(fill_d, fill) + path(line_d, stroke=outline))


# Value blocks: round ends for numbers, pointed ends for true/false. Each end keeps a short
# straight run (STRAIGHT) in its middle, the part that stretches when the block grows taller.
STRAIGHT = 12


def right_end(x, h, half, round_end):
    """From the top edge at x, round or pointed, down to the bottom edge at x."""
    r = (h - STRAIGHT) / 2 - half
    mid0, mid1 = h / 2 - STRAIGHT / 2, h / 2 + STRAIGHT / 2
    if round_end:
        return (f"A {f(r)} {f(r)} 0 0 1 {f(x + r)} {f(mid0)} L {f(x + r)} {f(mid1)} "
                f"A {f(r)} {f(r)} 0 0 1 {f(x)} {f(h - half)} ")
    return f"L {f(x + r)} {f(mid0)} L {f(x + r)} {f(mid1)} L {f(x)} {f(h - half)} "


def left_end(x, h, half, round_end):
    """From the bottom edge at x, round or pointed, up to the top edge at x."""
    r = (h - STRAIGHT) / 2 - half
    mid0, mid1 = h / 2 - STRAIGHT / 2, h / 2 + STRAIGHT / 2
    if round_end:
        return (f"A {f(r)} {f(r)} 0 0 1 {f(x - r)} {f(mid1)} L {f(x - r)} {f(mid0)} "
                f"A {f(r)} {f(r)} 0 0 1 {f(x)} {f(half)} ")
    return f"L {f(x - r)} {f(mid1)} L {f(x - r)} {f(mid0)} L {f(x)} {f(half)} "


def end_width(h):
    return (h - STRAIGHT) / 2


def lozenge(w, h, half, round_end):
    x0, x1 = end_width(h), w - end_width(h)
    return (f"M {f(x0)} {f(half)} L {f(x1)} {f(half)} " + right_end(x1, h, half, round_end) +
            f"L {f(x0)} {f(h - half)} " + left_end(x0, h, half, round_end) + "Z")


def value(fill, outline, w=300, h=120, round_end=True):
    return svg(w, h, path(lozenge(w, h, HALF, round_end), fill, outline))


# Compare blocks come in three pictures that the layout places side by side (overlapping by one
# unit) and grows around what is plugged in: an end, a plain middle, the other end.
# Open sides run a little past the picture, so the seam with the next picture shows no line end.
OPEN = 4


def compare_end(fill, outline, left, round_end, w=220, h=120):
    e = end_width(h)
    if left:
        line_d = (f"M {f(w + OPEN)} {f(h - HALF)} L {f(e)} {f(h - HALF)} " + left_end(e, h, HALF, round_end) +
                  f"L {f(w + OPEN)} {f(HALF)}")
    else:
        line_d = (f"M {f(-OPEN)} {f(HALF)} L {f(w - e)} {f(HALF)} " + right_end(w - e, h, HALF, round_end) +
                  f"L {f(-OPEN)} {f(h - HALF)}")
    return svg(w, h, path(line_d + " Z", fill) + path(line_d, stroke=outline))


def compare_middle(fill, outline, w=191, h=120):
    fill_d = f"M {-OPEN} {f(HALF)} L {f(w + OPEN)} {f(HALF)} L {f(w + OPEN)} {f(h - HALF)} L {-OPEN} {f(h - HALF)} Z"
    line_d = f"M {-OPEN} {f(HALF)} L {f(w + OPEN)} {f(HALF)} M {-OPEN} {f(h - HALF)} L {f(w + OPEN)} {f(h - HALF)}"
    return svg(w, h, path(fill_d, fill) + path(line_d, stroke=outline))


# Empty inputs: white with a dashed outline in the block's outline colour; lit, a pale tint of the
# block's colour with a solid outline, while a dragged block would go in.
DASHES = ' stroke-dasharray="14 9"'


def slot(fill, outline, round_end, lit, w=192, h=80):
    width = 4
    body = mix(fill, "#FFFFFF", 0.7) if lit else "#FFFFFF"
    return svg(w, h, path(lozenge(w, h, width / 2, round_end), body, outline, width, "" if lit else DASHES))


# A value typed into a block: white with a thin solid outline, round ends.
def field(fill, outline, w=192, h=80):
    return svg(w, h, path(lozenge(w, h, HALF, True), "#FFFFFF", outline))


# Where a statement would go in a next-block or body slot: a pale block-shaped glow.
def statement_slot_lit(fill, outline, w=600, h=120):
    width = 4
    half = width / 2
    r = 30
    d = (f"M {f(half + r)} {f(half)} L {f(w - half - r)} {f(half)} A {r} {r} 0 0 1 {f(w - half)} {f(half + r)} "
         f"L {f(w - half)} {f(h - half - r)} A {r} {r} 0 0 1 {f(w - half - r)} {f(h - half)} "
         f"L {f(half + r)} {f(h - half)} A {r} {r} 0 0 1 {f(half)} {f(h - half - r)} "
         f"L {f(half)} {f(half + r)} A {r} {r} 0 0 1 {f(half + r)} {f(half)} Z")
    return svg(w, h, path(d, mix(fill, "#FFFFFF", 0.7), outline, width))


# A palette tab: the category's colour, rounded on the side away from the palette.
def tab_picture(fill, outline, w=40, h=40):
    r = 10
    d = (f"M {-OPEN} 1 L {f(w - 1 - r)} 1 A {r} {r} 0 0 1 {f(w - 1)} {f(1 + r)} L {f(w - 1)} {f(h - 1 - r)} "
         f"A {r} {r} 0 0 1 {f(w - 1 - r)} {f(h - 1)} L {-OPEN} {f(h - 1)}")
    return svg(w, h, path(d + " Z", fill) + path(d, stroke=outline, width=2))


SHAPES = {
    "statement": statement,
    "hat": hat,
    "root": root,
    "container-top": container_top,
    "container-body": container_body,
    "container-body-end": lambda fill, outline: container_body(fill, outline, next_tab=False),
    "if-else-middle": if_else_middle,
    "value-round": value,
    "value-hex": lambda fill, outline: value(fill, outline, round_end=False),
    "compare-left-round": lambda fill, outline: compare_end(fill, outline, True, True),
    "compare-left-hex": lambda fill, outline: compare_end(fill, outline, True, False),
    "compare-middle": compare_middle,
    "compare-right-round": lambda fill, outline: compare_end(fill, outline, False, True),
    "compare-right-hex": lambda fill, outline: compare_end(fill, outline, False, False),
    "slot-value": lambda fill, outline: slot(fill, outline, True, False),
    "slot-value-lit": lambda fill, outline: slot(fill, outline, True, True),
    "slot-condition": lambda fill, outline: slot(fill, outline, False, False),
    "slot-condition-lit": lambda fill, outline: slot(fill, outline, False, True),
    "slot-statement-lit": statement_slot_lit,
    "tab": tab_picture,
    "field": field,
}


# The canvas: a very light grey-blue with a faint dot, tiled.
def canvas_tile(w=100, h=100):
    return svg(w, h, f'<rect x="0" y="0" width="{w}" height="{h}" fill="#EEF2F8"/>\n'
               f'<circle cx="{w / 2:g}" cy="{h / 2:g}" r="5" fill="#C3CEDE"/>\n')


# The WITH connector: a rounded line with a dot at each end, stretched along its length.
def connector(w=53, h=200):
    c = w / 2
    return svg(w, h, f'<path d="M {c:g} 22 L {c:g} {h - 22}" stroke="#546E7A" stroke-width="10" '
               f'stroke-linecap="round" fill="none"/>\n'
               f'<circle cx="{c:g}" cy="16" r="13" fill="#546E7A"/>\n'
               f'<circle cx="{c:g}" cy="{h - 16}" r="13" fill="#546E7A"/>\n')


# The bin, with its lid closed and lifted for the drop animation.
BIN_BODY = ('<path d="M 40 88 L 52 226 Q 54 238 66 238 L 134 238 Q 146 238 148 226 L 160 88 Z" '
            'fill="#90A4AE" stroke="#37474F" stroke-width="6" stroke-linejoin="round"/>\n'
            '<path d="M 76 110 L 80 214 M 100 110 L 100 214 M 124 110 L 120 214" stroke="#546E7A" '
            'stroke-width="8" stroke-linecap="round" fill="none"/>\n')
LID = ('<path d="M 26 64 L 174 64 Q 180 64 180 70 L 180 80 L 20 80 L 20 70 Q 20 64 26 64 Z" fill="#78909C" '
       'stroke="#37474F" stroke-width="6" stroke-linejoin="round"/>\n'
       '<path d="M 80 64 L 80 52 Q 80 46 86 46 L 114 46 Q 120 46 120 52 L 120 64" fill="none" '
       'stroke="#37474F" stroke-width="6" stroke-linejoin="round"/>\n')


def bin_picture(open_lid):
    lid = f'<g transform="rotate(-20 20 80)">\n{LID}</g>\n' if open_lid else LID
    return svg(200, 240, BIN_BODY + lid)


def write(path_name, text):
    target = HERE / path_name
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(text)


def main():
    for folder, (fill, outline) in CATEGORIES.items():
        for name, draw in SHAPES.items():
            write(f"{folder}/{name}.svg", draw(fill, outline))
    write("canvas-tile.svg", canvas_tile())
    write("connector.svg", connector())
    write("bin-closed.svg", bin_picture(False))
    write("bin-open.svg", bin_picture(True))


if __name__ == "__main__":
    main()

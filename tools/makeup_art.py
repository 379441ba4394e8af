#!/usr/bin/env python3
"""Draws the makeup scene's items on the paper doll's sheet (500 x 1000, y down): the paint colours
(blush, eye shadow, lashes, lipstick), the lenses and the hairstyles, each with its icon.

    python3 tools/makeup_art.py assets

Paint colours are square pictures around the part they colour: the painting layers show them where
the brush has been. Lenses and hairstyles are cut from the wardrobe's cuts, framed to their doll
layers. The contest reads the same pictures back by the names the makeup stores."""
import json
import pathlib
import sys

TOOLS = pathlib.Path(__file__).resolve().parent
WARDROBE = TOOLS / "art" / "Wardrobe"


def framed(inside, box, w, h):
    x, y, bw, bh = box
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x} {y} {bw} {bh}" width="{w}" height="{h}">'
            f'{inside}</svg>\n')


def lighter(hex_colour, share):
    c = [int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(v + (255 - v) * share):02X}" for v in c)


def cut(name, colours):
    text = (WARDROBE / name).read_text()
    inside = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    for key, value in colours.items():
        inside = inside.replace("{" + key + "}", value)
    return inside


def swatch(colour):
    """A paint's icon: a round pan of the colour with a shine."""
    return (f'<circle cx="100" cy="100" r="86" fill="#FFFFFF" stroke="#E1BEE7" stroke-width="8"/>'
            f'<circle cx="100" cy="100" r="68" fill="{colour}"/>'
            f'<ellipse cx="78" cy="74" rx="22" ry="12" fill="{lighter(colour, 0.6)}" opacity="0.8"/>')


def blush(c):
    g = (f'<defs><radialGradient id="b"><stop offset="0" stop-color="{c}" stop-opacity="0.85"/>'
         f'<stop offset="1" stop-color="{c}" stop-opacity="0"/></radialGradient></defs>')
    return g + '<ellipse cx="212" cy="190" rx="17" ry="12" fill="url(#b)"/><ellipse cx="288" cy="190" rx="17" ry="12" fill="url(#b)"/>'


def eyeshade(c):
    left = "M207 157 C211 139 239 137 245 157 C237 149 215 149 207 157 Z"
    right = "M293 157 C289 139 261 137 255 157 C263 149 285 149 293 157 Z"
    return f'<g fill="{c}" opacity="0.9"><path d="{left}"/><path d="{right}"/></g>'


def lashes(c):
    strokes = []
    for cx, sign in ((226, -1), (274, 1)):
        strokes.append(f'<path d="M{cx - 18} 156 C{cx - 10} 146 {cx + 10} 146 {cx + 18} 156" fill="none" stroke="{c}" stroke-width="3" stroke-linecap="round"/>')
        for k in range(-3, 4):
            x = cx + k * 5
            y = 150 + abs(k) * 0.9
            strokes.append(f'<path d="M{x} {y} l{k * 1.5 + sign * 1} -7" stroke="{c}" stroke-width="2" stroke-linecap="round"/>')
    return "".join(strokes)


def lips(c):
    upper = "M233 202 C239 196 246 198 250 200 C254 198 261 196 267 202 C260 203 240 203 233 202 Z"
    lower = "M233 202 C240 204 260 204 267 202 C261 213 239 213 233 202 Z"
    return f'<path d="{upper}" fill="{c}"/><path d="{lower}" fill="{lighter(c, 0.15)}"/>' \
           f'<ellipse cx="246" cy="207" rx="5" ry="1.6" fill="#FFFFFF" opacity="0.45"/>'


BLUSH = ["#F48FB1", "#EF9A9A", "#F8BBD0", "#FFAB91", "#CE93D8", "#E57373"]
SHADES = ["#BA68C8", "#64B5F6", "#F06292", "#FFB74D", "#81C784", "#9575CD"]
LASHES = ["#1F1218", "#4E2C1A", "#1565C0", "#6A1B9A", "#AD1457", "#00695C",
          "#37474F", "#BF360C", "#283593", "#4A148C", "#C2185B", "#2E7D32"]
LIPS = ["#EC407A", "#C2185B", "#E53935", "#F48FB1", "#AD1457", "#FF7043",
        "#D81B60", "#BA68C8", "#B71C1C", "#F06292", "#8E24AA", "#FF8A80"]

# Paint pictures: a square box around the part, drawn at the painting canvas's 256 px.
PAINTS = [("Face Blushon", BLUSH, blush, (196, 136, 108, 108)),
          ("EYESHADE", SHADES, eyeshade, (205, 105, 90, 90)),
          ("Eyes open", LASHES, lashes, (205, 105, 90, 90)),
          ("Lips", LIPS, lips, (230, 185, 40, 40))]
LENS_AREA, HAIR_AREA = (208, 148, 84, 24), (110, 26, 280, 470)


def write(path, svg):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(svg)


def main(out):
    velmora = pathlib.Path(out) / "Velmora"
    for folder, colours, draw, box in PAINTS:
        for n, c in enumerate(colours, 1):
            write(velmora / folder / f"{n}.svg", framed(draw(c), box, 256, 256))
            write(velmora / "Makeup icons" / folder / f"{n}.svg", framed(swatch(c), (0, 0, 200, 200), 200, 200))
    palettes = json.loads((WARDROBE / "wardrobe.json").read_text())["palettes"]
    cut_items(velmora, "Eye Lens", ["lens_plain.svg", "lens_sunburst.svg", "lens_ring.svg"], palettes["lens"], 7,
              LENS_AREA, (210, 142, 32, 32))
    cut_items(velmora, "Hair", ["hair_ponytail.svg", "hair_bob.svg", "hair_waves.svg"], palettes["hair"], 10,
              HAIR_AREA, (90, 26, 320, 320))


def cut_items(velmora, folder, cuts, palette, count, area, icon_box):
    """Item n takes cut (n-1) % cuts in colour (n-1) % colours, framed to its doll layer; its icon
    shows the same drawing framed to `icon_box`."""
    for n in range(1, count + 1):
        c = dict(palette[(n - 1) % len(palette)])
        c["light"] = lighter(c["main"], 0.45)
        inside = cut(cuts[(n - 1) % len(cuts)], c)
        write(velmora / folder / f"{n}.svg", framed(inside, area, area[2], area[3]))
        write(velmora / "Makeup icons" / folder / f"{n}.svg", framed(inside, icon_box, 200, 200))

if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets")

#!/usr/bin/python3
"""Generates the game's first content layer into assets/: the player's skeleton
(atlas, JSON, page), the letter sheet, particle and prop images, the tile set
with normal maps, materials, the slow-motion colour table, sound effects, the
cue pool, the player's physics material and two test levels.

    make_content.py [--out DIR]   write everything (default: the repository's assets/)
    make_content.py --check       regenerate into a temporary folder and compare with
                                  assets/: images by pixels, text exactly, sounds by
                                  decoded length and RMS (Ogg streams differ in serials)

Needs Debian's python3-pil, python3-numpy, sox with libsox-fmt-all (Ogg Vorbis)
and fonts-dejavu-core; the game itself reads only the committed outputs.
"""
import argparse
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
import wave

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

import breakables
import checkpoint_level
import sewers
import enemies
import game_levels
import jack_boss
import crow_boss
import editor_content
import music
import menus
import plane_bosses
import startup
import tank_boss

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_LICENCE = "/usr/share/doc/fonts-dejavu-core/copyright"
RATE = 44100
PEAK = 10 ** (-3 / 20)  # -3 dBFS


def out_path(out, rel):
    path = os.path.join(out, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def save_png(img, out, rel):
    img.save(out_path(out, rel), optimize=False, compress_level=9)


def write_text(out, rel, text):
    with open(out_path(out, rel), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def write_json(out, rel, value, indent=1):
    write_text(out, rel, json.dumps(value, indent=indent, sort_keys=False) + "\n")


def rgba(hex6, a=255):
    return (int(hex6[0:2], 16), int(hex6[2:4], 16), int(hex6[4:6], 16), a)


# --------------------------------------------------------------------------
# Letter sheet: 8 x 10 cells of 90 x 128, index n = 8 * row + column.

SHEET_CHARS = ([chr(c) for c in range(ord("A"), ord("Z") + 1)] +
               [chr(c) for c in range(ord("a"), ord("z") + 1)] +
               list("123456789") + ["0"] + list("!?") + list(".,-()/\\:") + list(";+&'~"))
CELL_W, CELL_H, BASELINE, INSET = 90, 128, 98, 4
# Letters fill most of their cell's height (a capital is about 0.62 of it), so
# a menu text of scale 0.6 reads at 14 pixels and more at 1280 x 720; the font
# is drawn a little narrower so that its wide letters still fit the cell.
LETTER_SIZE, LETTER_NARROWING = 100, 0.85


def letter_sheet(out):
    assert len(SHEET_CHARS) == 77
    font = ImageFont.truetype(FONT, LETTER_SIZE)
    sheet = Image.new("RGBA", (CELL_W * 8, CELL_H * 10), (0, 0, 0, 0))
    for n, ch in enumerate(SHEET_CHARS):
        wide = Image.new("RGBA", (CELL_W * 2, CELL_H), (0, 0, 0, 0))
        ImageDraw.Draw(wide).text((CELL_W, BASELINE), ch, font=font, anchor="ms",
                                  fill=(255, 255, 255, 255), stroke_width=3,
                                  stroke_fill=(24, 22, 30, 255))
        left, _, right, _ = wide.getbbox()
        glyph = wide.crop((left, 0, right, CELL_H))
        width = min(CELL_W - 2 * INSET, max(1, round((right - left) * LETTER_NARROWING)))
        glyph = glyph.resize((width, CELL_H), Image.LANCZOS)
        cell = Image.new("RGBA", (CELL_W, CELL_H), (0, 0, 0, 0))
        cell.alpha_composite(glyph, ((CELL_W - width) // 2, 0))
        box = cell.getbbox()
        if not box or box[0] < INSET or box[1] < INSET or box[2] > CELL_W - INSET or box[3] > CELL_H - INSET:
            raise SystemExit("glyph %r leaves its cell: %s" % (ch, box))
        sheet.paste(cell, ((n % 8) * CELL_W, (n // 8) * CELL_H))
    save_png(sheet, out, "art/TextSheet_V3.png")
    with open(FONT_LICENCE, encoding="utf-8") as f:
        write_text(out, "art/TextSheet_V3.LICENSE.txt",
                   "TextSheet_V3.png is drawn from DejaVu Sans Bold; the font's licence follows.\n\n" + f.read())


# --------------------------------------------------------------------------
# Small drawing helpers (supersampled for smooth edges).

SS = 4


def canvas(w, h):
    return Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))


def finish(img):
    return img.resize((img.width // SS, img.height // SS), Image.LANCZOS)


def scaled(points):
    return [(x * SS, y * SS) for x, y in points]


def ellipse(d, box, fill, outline=None, width=0):
    x0, y0, x1, y1 = box
    d.ellipse((x0 * SS, y0 * SS, x1 * SS, y1 * SS), fill=fill, outline=outline, width=width * SS)


def rrect(d, box, r, fill, outline=None, width=0):
    x0, y0, x1, y1 = box
    d.rounded_rectangle((x0 * SS, y0 * SS, x1 * SS, y1 * SS), r * SS, fill=fill, outline=outline,
                        width=width * SS)


def whiten(img):
    """White on transparent: only the alpha carries the shape (blurs and filters darken edges)."""
    arr = np.array(img.convert("RGBA"))
    arr[..., :3] = 255
    return Image.fromarray(arr, "RGBA")


def soft_dot(size, power=2.0, colour=(255, 255, 255)):
    y, x = np.mgrid[0:size, 0:size]
    c = (size - 1) / 2
    r = np.sqrt((x - c) ** 2 + (y - c) ** 2) / (size / 2)
    a = np.clip(1 - r, 0, 1) ** power
    arr = np.zeros((size, size, 4), np.uint8)
    arr[..., 0], arr[..., 1], arr[..., 2] = colour
    arr[..., 3] = np.round(a * 255).astype(np.uint8)
    return Image.fromarray(arr, "RGBA")


# --------------------------------------------------------------------------
# The player's rig. Rig units: y up, feet at the origin; 0.0015 world units each.

OUTLINE = rgba("1b1d2b")
# Bright cyan with a dark outline, the tentacles magenta: the player reads
# against the dusk backdrops, the dark rooms and the pale hospital alike, and
# stays below the bloom's threshold under the rooms' lamps.
SKIN = rgba("5cc6da")
SKIN_LIGHT = rgba("a6ecf6")
SKIN_DARK = rgba("3a98b0")
TENTACLE = rgba("c35fe0")
TENTACLE_LIGHT = rgba("f0b6ff")
PX_PER_UNIT = 0.5  # page pixels per rig unit

# Joints in rig units.
J = {
    "hip": (0, 600), "hip_tip": (0, 780), "torso_tip": (0, 1160), "neck": (0, 1130), "head_tip": (0, 1450),
    "f_hip": (45, 620), "f_knee": (62, 340), "f_ankle": (48, 70),
    "b_hip": (-45, 620), "b_knee": (-60, 340), "b_ankle": (-46, 70),
    "l_shoulder": (-110, 1110), "l_elbow": (-228, 900), "l_tip": (-250, 660),
    "r_shoulder": (110, 1110), "r_elbow": (228, 900), "r_tip": (250, 660),
}
SEGMENTS = 6


def angle_of(a, b):
    return math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))


def dist(a, b):
    return math.hypot(b[0] - a[0], b[1] - a[1])


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


class Bone:
    def __init__(self, name, parent, origin, rotation, length):
        self.name, self.parent, self.origin, self.rotation, self.length = name, parent, origin, rotation, length


def rig_bones():
    """Bones with world origins and rotations (setup pose, scale 1)."""
    b = [Bone("root", None, (0, 0), 0, 0),
         Bone("Bone_Hip", "root", J["hip"], 90, dist(J["hip"], J["hip_tip"])),
         Bone("Bone_Torso", "Bone_Hip", J["hip_tip"], 90, dist(J["hip_tip"], J["torso_tip"])),
         Bone("Bone_Head", "Bone_Torso", J["neck"], 90, dist(J["neck"], J["head_tip"]))]
    for side, pre in (("Back", "b"), ("Front", "f")):
        b.append(Bone("Bone_%sLeg1" % side, "Bone_Hip", J[pre + "_hip"], angle_of(J[pre + "_hip"], J[pre + "_knee"]),
                      dist(J[pre + "_hip"], J[pre + "_knee"])))
        b.append(Bone("Bone_%sLeg2" % side, "Bone_%sLeg1" % side, J[pre + "_knee"],
                      angle_of(J[pre + "_knee"], J[pre + "_ankle"]), dist(J[pre + "_knee"], J[pre + "_ankle"])))
    for side, pre, control in (("L", "l", "Bone_TentacleControl1"), ("R", "r", "Bone_TentacleControl2")):
        s, e, t = J[pre + "_shoulder"], J[pre + "_elbow"], J[pre + "_tip"]
        b.append(Bone("Bone_%sTentacle1" % side, "Bone_Torso", s, angle_of(s, e), dist(s, e)))
        b.append(Bone("Bone_%sTentacle2" % side, "Bone_%sTentacle1" % side, e, angle_of(e, t), dist(e, t)))
        b.append(Bone(control, "root", t, 0, 0))
        total = dist(s, e) + dist(e, t)
        for i in range(SEGMENTS):
            p0, p1 = along_chain(s, e, t, total * i / SEGMENTS), along_chain(s, e, t, total * (i + 1) / SEGMENTS)
            b.append(Bone("Bone_%sTentacleSeg%d" % (side, i), "Bone_Torso", p0, angle_of(p0, p1), dist(p0, p1)))
    return b


def along_chain(s, e, t, d):
    l1 = dist(s, e)
    if d <= l1:
        return lerp(s, e, d / l1)
    return lerp(e, t, (d - l1) / dist(e, t))


def world_matrix(bone):
    r = math.radians(bone.rotation)
    return (math.cos(r), -math.sin(r), math.sin(r), math.cos(r))


def to_local(bone, p):
    """A rig point in the bone's own space (setup pose, rotation only)."""
    a, b, c, d = world_matrix(bone)
    dx, dy = p[0] - bone.origin[0], p[1] - bone.origin[1]
    return (a * dx + c * dy, b * dx + d * dy)


def r3(v):
    v = round(v, 3)
    return 0 if v == 0 else (int(v) if v == int(v) else v)


def quad(centre, up_angle, w, h):
    """Corners BL, BR, TR, TL of an upright image rotated so its up points along up_angle."""
    ua = math.radians(up_angle)
    ux, uy = math.cos(ua), math.sin(ua)
    rx, ry = uy, -ux
    cx, cy = centre
    return [(cx - rx * w / 2 - ux * h / 2, cy - ry * w / 2 - uy * h / 2),
            (cx + rx * w / 2 - ux * h / 2, cy + ry * w / 2 - uy * h / 2),
            (cx + rx * w / 2 + ux * h / 2, cy + ry * w / 2 + uy * h / 2),
            (cx - rx * w / 2 + ux * h / 2, cy - ry * w / 2 + uy * h / 2)]


def draw_torso(w, h):
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    rrect(d, (3, 3, w - 3, h - 3), w * 0.42, SKIN, OUTLINE, 3)
    ellipse(d, (w * 0.30, h * 0.22, w * 0.86, h * 0.86), SKIN_LIGHT)
    for i in range(3):
        y = h * (0.35 + 0.15 * i)
        d.line(scaled([(w * 0.42, y), (w * 0.74, y)]), fill=SKIN, width=3 * SS)
    return finish(img)


def draw_hip(w, h):
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    rrect(d, (3, 3, w - 3, h - 3), h * 0.45, SKIN_DARK, OUTLINE, 3)
    d.line(scaled([(6, h * 0.45), (w - 6, h * 0.45)]), fill=OUTLINE, width=2 * SS)
    return finish(img)


def draw_head(w, h):
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    ellipse(d, (4, 10, w - 4, h - 4), SKIN, OUTLINE, 3)
    ellipse(d, (w * 0.12, h * 0.05, w * 0.38, h * 0.40), SKIN, OUTLINE, 3)     # ear
    ellipse(d, (w * 0.52, h * 0.30, w * 0.86, h * 0.64), (245, 240, 220, 255), OUTLINE, 3)  # eye
    ellipse(d, (w * 0.66, h * 0.38, w * 0.80, h * 0.55), OUTLINE)
    ellipse(d, (w * 0.70, h * 0.40, w * 0.75, h * 0.46), (255, 255, 255, 255))
    d.arc(scaled([(w * 0.55, h * 0.66), (w * 0.85, h * 0.84)]), 20, 150, fill=OUTLINE, width=3 * SS)
    return finish(img)


def draw_limb(w, h, foot):
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    lw = 46 if not foot else 42
    x0 = (w - lw) / 2 if not foot else w * 0.18
    rrect(d, (x0, 3, x0 + lw, h - (3 if not foot else 26)), lw / 2, SKIN_DARK, OUTLINE, 3)
    if foot:
        rrect(d, (x0 - 6, h - 44, w - 4, h - 4), 18, SKIN_DARK, OUTLINE, 3)
    return finish(img)


def draw_tentacle(w, h):
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, w * SS, h * SS), fill=TENTACLE)
    d.rectangle((0, 0, 3 * SS, h * SS), fill=OUTLINE)
    d.rectangle(((w - 3) * SS, 0, w * SS, h * SS), fill=OUTLINE)
    for i in range(1, 12):
        y = h * i / 12
        ellipse(d, (w * 0.35, y - 4, w * 0.65, y + 4), TENTACLE_LIGHT)
    d.rectangle((0, (h - 3) * SS, w * SS, h * SS), fill=OUTLINE)
    return finish(img)


def rig_parts(bones):
    """Every visible slot, back to front: (slot, bone, kind, image, corners or strip data)."""
    byname = {b.name: b for b in bones}
    parts = []

    def add_quad(slot, bone, centre, up, w, h, image):
        parts.append({"slot": slot, "bone": bone, "kind": "quad", "image": image,
                      "corners": quad(centre, up, w, h)})

    def limb(slot, bone, a, b, width, extra, foot=False):
        up = angle_of(b, a)
        length = dist(a, b) + 2 * extra
        centre = lerp(a, b, 0.5)
        w = width
        if foot:  # the shin's image carries the foot, stepping forward
            w, length = 150, length + 40
            centre = (centre[0] + 34, centre[1] - 20)
        add_quad(slot, bone, centre, up, w, length, draw_limb(int(w * PX_PER_UNIT), int(length * PX_PER_UNIT), foot))

    parts.append({"slot": "LTentacle", "side": "L", "kind": "strip",
                  "image": draw_tentacle(40, 220)})
    limb("BackLeg1", "Bone_BackLeg1", J["b_hip"], J["b_knee"], 96, 30)
    limb("BackLeg2", "Bone_BackLeg2", J["b_knee"], J["b_ankle"], 92, 26, foot=True)
    add_quad("Hip", "Bone_Hip", (0, 690), 90, 270, 220, draw_hip(135, 110))
    add_quad("Torso", "Bone_Torso", (0, 975), 90, 330, 430, draw_torso(165, 215))
    limb("FrontLeg1", "Bone_FrontLeg1", J["f_hip"], J["f_knee"], 96, 30)
    limb("FrontLeg2", "Bone_FrontLeg2", J["f_knee"], J["f_ankle"], 92, 26, foot=True)
    add_quad("Head", "Bone_Head", (20, 1292), 90, 300, 300, draw_head(150, 150))
    parts.append({"slot": "RTentacle", "side": "R", "kind": "strip",
                  "image": draw_tentacle(40, 220)})
    for p in parts:
        p["region"] = p["slot"]
    return parts


def pack(parts, page_w):
    """Shelf packing, tallest first, 2 px apart; regions are unrotated and unstripped."""
    order = sorted(range(len(parts)), key=lambda i: (-parts[i]["image"].height, parts[i]["slot"]))
    x = y = shelf = 2
    shelf_h = 0
    for i in order:
        img = parts[i]["image"]
        if x + img.width + 2 > page_w:
            x, y = 2, y + shelf_h + 2
            shelf_h = 0
        parts[i]["xy"] = (x, y)
        x += img.width + 2
        shelf_h = max(shelf_h, img.height)
    page_h = 1
    while page_h < y + shelf_h + 2:
        page_h *= 2
    page = Image.new("RGBA", (page_w, page_h), (0, 0, 0, 0))
    for p in parts:
        page.paste(p["image"], p["xy"])
    return page


def weighted(bone_index, x, y):
    return [1, bone_index, r3(x), r3(y), 1]


def tentacle_mesh(side, index, byname):
    """A strip of 2 x 7 vertices, each row held by the segment it starts (the last by the tip)."""
    segs = [byname["Bone_%sTentacleSeg%d" % (side, i)] for i in range(SEGMENTS)]
    half = [38 - 24 * r / SEGMENTS for r in range(SEGMENTS + 1)]
    a_side, b_side = [], []
    for r in range(SEGMENTS + 1):
        seg = segs[min(r, SEGMENTS - 1)]
        x = 0 if r < SEGMENTS else seg.length
        a_side.append((index[seg.name], x, half[r]))
        b_side.append((index[seg.name], x, -half[r]))
    verts, uvs = [], []
    n = SEGMENTS + 1
    for r in range(n):  # down side A
        verts += weighted(*a_side[r])
        uvs += [0, r3(r / SEGMENTS)]
    for r in reversed(range(n)):  # back up side B
        verts += weighted(*b_side[r])
        uvs += [1, r3(r / SEGMENTS)]
    tris = []
    for r in range(SEGMENTS):
        a0, a1 = r, r + 1
        b0, b1 = 2 * n - 1 - r, 2 * n - 2 - r
        tris += [a0, a1, b1, a0, b1, b0]
    return verts, uvs, tris, 2 * n


def tentacle_path(side, index, byname):
    b1, b2 = byname["Bone_%sTentacle1" % side], byname["Bone_%sTentacle2" % side]
    i1, i2 = index[b1.name], index[b2.name]
    h1, h2 = b1.length / 3, b2.length / 3
    v = []
    v += weighted(i1, -h1, 0) + weighted(i1, 0, 0) + weighted(i1, h1, 0)
    v += weighted(i1, b1.length - h1, 0) + weighted(i2, 0, 0) + weighted(i2, h2, 0)
    v += weighted(i2, b2.length - h2, 0) + weighted(i2, b2.length, 0) + weighted(i2, b2.length + h2, 0)
    total = b1.length + b2.length
    return {"type": "path", "closed": False, "constantSpeed": True,
            "lengths": [r3(b1.length), r3(total), r3(total)], "vertexCount": 9, "vertices": v}


# What the state animations key: every body bone turns, the hip and the tentacle
# targets move (the tentacles' own bones follow their IK). Each state animation
# keys all of it, so a walk held on track 0 never shows through the others.
ROTATED = ["Bone_Hip", "Bone_Torso", "Bone_Head", "Bone_BackLeg1", "Bone_BackLeg2", "Bone_FrontLeg1",
           "Bone_FrontLeg2"]
MOVED = ["Bone_Hip", "Bone_TentacleControl1", "Bone_TentacleControl2"]
BODY_BONES = ROTATED + MOVED[1:]


def pose_walk(p, big):
    s, c = math.sin(2 * math.pi * p), math.cos(2 * math.pi * p)
    k = 1.8 if big else 1.0
    pose = {
        "Bone_Hip": (0, 0, -14 * k * math.cos(4 * math.pi * p)),
        "Bone_Torso": (-6 * k - 3 * math.sin(4 * math.pi * p), 0, 0),
        "Bone_Head": (3 * k + 2 * math.sin(4 * math.pi * p), 0, 0),
        "Bone_FrontLeg1": (26 * k * s, 0, 0),
        "Bone_FrontLeg2": (-24 * k * max(0, -c) - 6, 0, 0),
        "Bone_BackLeg1": (-26 * k * s, 0, 0),
        "Bone_BackLeg2": (-24 * k * max(0, c) - 6, 0, 0),
        "Bone_TentacleControl1": (0, 60 * k * s - (60 if big else 0), 20 * c + (90 if big else 0)),
        "Bone_TentacleControl2": (0, -60 * k * s - (60 if big else 0), -20 * c + (90 if big else 0)),
    }
    return pose


def pose_idle(p):
    s = math.sin(2 * math.pi * p)
    return {"Bone_Hip": (0, 0, 6 * s), "Bone_Torso": (1.5 * s, 0, 0), "Bone_Head": (2 * math.sin(2 * math.pi * p + 1), 0, 0),
            "Bone_TentacleControl1": (0, -10 * s, 12 * s), "Bone_TentacleControl2": (0, 10 * s, 12 * s)}


def pose_jump_up(p):
    s = math.sin(2 * math.pi * p)
    return {"Bone_Hip": (0, 0, 10), "Bone_Torso": (-4, 0, 0), "Bone_Head": (6, 0, 0),
            "Bone_FrontLeg1": (34 + 4 * s, 0, 0), "Bone_FrontLeg2": (-50, 0, 0),
            "Bone_BackLeg1": (10 - 4 * s, 0, 0), "Bone_BackLeg2": (-40, 0, 0),
            "Bone_TentacleControl1": (0, -40, 300 + 30 * s), "Bone_TentacleControl2": (0, 40, 300 - 30 * s)}


def pose_fall(p):
    s = math.sin(2 * math.pi * p)
    return {"Bone_Hip": (0, 0, 0), "Bone_Torso": (3, 0, 0), "Bone_Head": (-4 + 2 * s, 0, 0),
            "Bone_FrontLeg1": (18 + 6 * s, 0, 0), "Bone_FrontLeg2": (-12, 0, 0),
            "Bone_BackLeg1": (-14 - 6 * s, 0, 0), "Bone_BackLeg2": (-16, 0, 0),
            "Bone_TentacleControl1": (0, -80 + 20 * s, 380), "Bone_TentacleControl2": (0, 80 - 20 * s, 380)}


def pose_land(p):
    q = 1 - 0.4 * p
    return {"Bone_Hip": (0, 0, -90 * q), "Bone_Torso": (-10 * q, 0, 0), "Bone_Head": (8 * q, 0, 0),
            "Bone_FrontLeg1": (42 * q, 0, 0), "Bone_FrontLeg2": (-70 * q, 0, 0),
            "Bone_BackLeg1": (30 * q, 0, 0), "Bone_BackLeg2": (-64 * q, 0, 0),
            "Bone_TentacleControl1": (0, -30, 60 * q), "Bone_TentacleControl2": (0, 30, 60 * q)}


def pose_dash(p):
    s = math.sin(2 * math.pi * p)
    return {"Bone_Hip": (-10, 0, 20), "Bone_Torso": (-28, 0, 0), "Bone_Head": (14, 0, 0),
            "Bone_FrontLeg1": (30, 0, 0), "Bone_FrontLeg2": (-40, 0, 0),
            "Bone_BackLeg1": (-40, 0, 0), "Bone_BackLeg2": (-20, 0, 0),
            "Bone_TentacleControl1": (0, -330, 280 + 15 * s), "Bone_TentacleControl2": (0, -520, 330 - 15 * s)}


def pose_wall_run(p):
    s, c = math.sin(2 * math.pi * p), math.cos(2 * math.pi * p)
    return {"Bone_Hip": (0, 0, 10 * c), "Bone_Torso": (8, 0, 0), "Bone_Head": (4, 0, 0),
            "Bone_FrontLeg1": (60 + 30 * s, 0, 0), "Bone_FrontLeg2": (-50 - 20 * max(0, c), 0, 0),
            "Bone_BackLeg1": (60 - 30 * s, 0, 0), "Bone_BackLeg2": (-50 - 20 * max(0, -c), 0, 0),
            "Bone_TentacleControl1": (0, 60, 420 + 40 * s), "Bone_TentacleControl2": (0, 40, 440 - 40 * s)}


def pose_wall_slide(p):
    s = math.sin(2 * math.pi * p)
    return {"Bone_Hip": (0, 0, 4 * s), "Bone_Torso": (6, 0, 0), "Bone_Head": (-6, 0, 0),
            "Bone_FrontLeg1": (70, 0, 0), "Bone_FrontLeg2": (-80, 0, 0),
            "Bone_BackLeg1": (40, 0, 0), "Bone_BackLeg2": (-60, 0, 0),
            "Bone_TentacleControl1": (0, 30, 40 + 10 * s), "Bone_TentacleControl2": (0, -10, 520)}


def pose_sit(p):
    s = math.sin(2 * math.pi * p)
    return {"Bone_Hip": (0, 0, -270), "Bone_Torso": (2 * s, 0, 0), "Bone_Head": (4 + 3 * s, 0, 0),
            "Bone_FrontLeg1": (78, 0, 0), "Bone_FrontLeg2": (-84, 0, 0),
            "Bone_BackLeg1": (70, 0, 0), "Bone_BackLeg2": (-80, 0, 0),
            "Bone_TentacleControl1": (0, 40, -20 + 8 * s), "Bone_TentacleControl2": (0, -40, -20 + 8 * s)}


# (name, frames at 60 per second, loop, pose function, keys per loop, state animation)
ANIMATIONS = [
    ("Idle_f120_Loop", 120, True, pose_idle, 8, True),
    ("Walk_f60_Loop", 60, True, lambda p: pose_walk(p, False), 8, True),
    ("Run_f30_Loop", 30, True, lambda p: pose_walk(p, True), 8, True),
    ("Jump_up_f20_Loop", 20, True, pose_jump_up, 4, True),
    ("Jump_Falling_F120_Loop", 120, True, pose_fall, 8, True),
    ("Jump_f5_Landing", 5, False, pose_land, 1, True),
    ("dash_f10_Loop", 10, True, pose_dash, 4, True),
    ("Wall_Run_f36_Loop_InProgress", 36, True, pose_wall_run, 6, True),
    ("Wall_Slide_f_Loop_InProgress", 60, True, pose_wall_slide, 4, True),
    ("Sit Idle2", 120, True, pose_sit, 8, True),
    ("Idle", 120, True, pose_idle, 8, False),
    ("IdleWithLeg", 60, True, lambda p: dict(pose_idle(p), Bone_FrontLeg1=(20 * math.sin(2 * math.pi * p), 0, 0)), 8, False),
    ("JustLegs", 60, True, lambda p: {k: v for k, v in pose_walk(p, False).items() if "Leg" in k}, 8, False),
    ("jump1", 18, False, lambda p: pose_land(1 - p), 1, False),
    ("jump2", 30, False, lambda p: pose_jump_up(p), 2, False),
    ("jump3", 18, False, pose_land, 1, False),
]


def animation_json(frames, loop, pose, keys, state):
    duration = frames / 60.0
    samples = [(duration * i / keys, pose((i % keys) / keys if loop else i / keys)) for i in range(keys + 1)]
    bones = sorted({b for _, p in samples for b in p} | (set(BODY_BONES) if state else set()),
                   key=lambda b: BODY_BONES.index(b) if b in BODY_BONES else 99)
    out = {}
    for b in bones:
        timelines = {}
        for t, p in samples:
            a, x, y = p.get(b, (0, 0, 0))
            time = r3(t) if t < duration else duration
            if b in ROTATED:
                timelines.setdefault("rotate", []).append({"time": time, "angle": r3(a)})
            elif a:
                raise SystemExit("%s turns a bone that is not keyed for turning" % b)
            if b in MOVED:
                timelines.setdefault("translate", []).append({"time": time, "x": r3(x), "y": r3(y)})
            elif x or y:
                raise SystemExit("%s moves a bone that is not keyed for moving" % b)
        out[b] = timelines
    return {"bones": out}


def player_rig(out):
    bones = rig_bones()
    byname = {b.name: b for b in bones}
    index = {b.name: i for i, b in enumerate(bones)}
    parts = rig_parts(bones)
    page = pack(parts, 256)
    save_png(page, out, "spine/Skeleton_Player.png")

    # Atlas, written from the same table.
    lines = ["", "Skeleton_Player.png", "size: %d,%d" % page.size, "format: RGBA8888", "filter: Linear,Linear",
             "repeat: none"]
    for p in sorted(parts, key=lambda q: q["slot"]):
        w, h = p["image"].size
        lines += [p["region"], "  rotate: false", "  xy: %d, %d" % p["xy"], "  size: %d, %d" % (w, h),
                  "  orig: %d, %d" % (w, h), "  offset: 0, 0", "  index: -1"]
    write_text(out, "spine/Skeleton_Player.atlas", "\n".join(lines) + "\n")

    jbones = []
    for b in bones:
        e = {"name": b.name}
        if b.parent:
            par = byname[b.parent]
            lx, ly = to_local(par, b.origin)
            e.update({"parent": b.parent, "x": r3(lx), "y": r3(ly)})
            rot = r3(((b.rotation - par.rotation + 180) % 360) - 180)
            if rot:
                e["rotation"] = rot
        if b.length:
            e["length"] = r3(b.length)
        jbones.append(e)

    slots, skin = [], {}
    for p in parts:
        if p["kind"] == "quad":
            bone = byname[p["bone"]]
            verts = []
            for c in p["corners"]:
                lx, ly = to_local(bone, c)
                verts += [r3(lx), r3(ly)]
            w, h = p["image"].size
            att = {"type": "mesh", "uvs": [0, 1, 1, 1, 1, 0, 0, 0], "triangles": [0, 1, 2, 0, 2, 3],
                   "vertices": verts, "hull": 4, "width": w, "height": h}
            slots.append({"name": p["slot"], "bone": p["bone"], "attachment": p["slot"]})
        else:
            verts, uvs, tris, hull = tentacle_mesh(p["side"], index, byname)
            w, h = p["image"].size
            att = {"type": "mesh", "uvs": uvs, "triangles": tris, "vertices": verts, "hull": hull,
                   "width": w, "height": h}
            slots.append({"name": p["slot"], "bone": "Bone_Torso", "attachment": p["slot"]})
        skin[p["slot"]] = {p["slot"]: att}
    for side in ("L", "R"):
        name = "%sTentaclePath" % side
        slots.insert(0, {"name": name, "bone": "Bone_Torso", "attachment": name})
        skin[name] = {name: tentacle_path(side, index, byname)}

    ik, paths = [], []
    for order, (side, cname, pname, control) in enumerate((("L", "IK_LTentacle", "PC_LeftTentacle", "Bone_TentacleControl1"),
                                                           ("R", "IK_RTentacle", "PC_RightTentacle", "Bone_TentacleControl2"))):
        s, e, t = J[side.lower() + "_shoulder"], J[side.lower() + "_elbow"], J[side.lower() + "_tip"]
        v1, v2 = (e[0] - s[0], e[1] - s[1]), (t[0] - e[0], t[1] - e[1])
        ik.append({"name": cname, "order": order, "bones": ["Bone_%sTentacle1" % side, "Bone_%sTentacle2" % side],
                   "target": control, "bendPositive": (v1[0] * v2[1] - v1[1] * v2[0]) > 0})
        paths.append({"name": pname, "order": 2 + order,
                      "bones": ["Bone_%sTentacleSeg%d" % (side, i) for i in range(SEGMENTS)],
                      "target": "%sTentaclePath" % side, "positionMode": "percent", "spacingMode": "percent",
                      "rotateMode": "chainScale", "position": 0, "spacing": round(1.0 / SEGMENTS, 7)})

    anims = {}
    for name, frames, loop, pose, keys, state in ANIMATIONS:
        anims[name] = animation_json(frames, loop, pose, keys, state)

    doc = {"skeleton": {"hash": "marlow-rig-1", "spine": "3.6.52", "width": 800, "height": 1600},
           "bones": jbones, "slots": slots, "ik": ik, "path": paths, "skins": {"default": skin},
           "animations": anims}
    write_json(out, "spine/Skeleton_Player.json", doc)
    return bones, parts


def compose_pose(bones, parts, px, angle):
    """The setup pose drawn flat from the rig's parts, turned by `angle` degrees (for the death prop)."""
    byname = {b.name: b for b in bones}
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))

    def place(p):
        x, y = p[0] * ca - p[1] * sa, p[0] * sa + p[1] * ca
        return x * px, -y * px

    quads = []
    for p in parts:
        if p["kind"] == "quad":
            quads.append((p["image"], [place(c) for c in p["corners"]]))
        else:
            side = p["side"]
            s, e, t = J[side.lower() + "_shoulder"], J[side.lower() + "_elbow"], J[side.lower() + "_tip"]
            for a, b in ((s, e), (e, t)):
                up = angle_of(b, a)
                img = p["image"].crop((0, 0, p["image"].width, p["image"].height // 2))
                quads.append((img, [place(c) for c in quad(lerp(a, b, 0.5), up, 56, dist(a, b) + 20)]))
    xs = [c[0] for _, cs in quads for c in cs]
    ys = [c[1] for _, cs in quads for c in cs]
    x0, y0 = math.floor(min(xs)) - 4, math.floor(min(ys)) - 4
    w, h = math.ceil(max(xs)) - x0 + 4, math.ceil(max(ys)) - y0 + 4
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    for img, cs in quads:
        # Affine map from output pixels back into the part image (BL, BR, TL corners).
        bl, br, _, tl = [(c[0] - x0, c[1] - y0) for c in cs]
        iw, ih = img.size
        ex = ((br[0] - bl[0]) / iw, (br[1] - bl[1]) / iw)
        ey = ((bl[0] - tl[0]) / ih, (bl[1] - tl[1]) / ih)
        det = ex[0] * ey[1] - ex[1] * ey[0]
        inv = (ey[1] / det, -ey[0] / det, -ex[1] / det, ex[0] / det)
        ox, oy = tl
        coeffs = (inv[0], inv[1], -(inv[0] * ox + inv[1] * oy), inv[2], inv[3], -(inv[2] * ox + inv[3] * oy))
        layer = img.transform((w, h), Image.AFFINE, coeffs, resample=Image.BILINEAR)
        out = Image.alpha_composite(out, layer)
    return out


# --------------------------------------------------------------------------
# Flat art.

def smoke_puff(out, name, cols, rows, drift):
    size = 64
    sheet = Image.new("RGBA", (cols * size, rows * size), (0, 0, 0, 0))
    for f in range(8):
        t = f / 7
        img = Image.new("RGBA", (size * SS, size * SS), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        alpha = int(230 * (1 - 0.9 * t) ** 1.5)
        for k, (ox, oy, r) in enumerate(((0, 0, 0.22), (-0.12, 0.05, 0.16), (0.13, 0.06, 0.15), (0.02, -0.1, 0.14))):
            cx = 0.5 + drift[0] * t * 0.3 + ox * (1 + t)
            cy = 0.55 - drift[1] * t * 0.3 + oy * (1 + t)
            rr = r * (0.7 + 0.9 * t)
            ellipse(d, ((cx - rr) * size, (cy - rr) * size, (cx + rr) * size, (cy + rr) * size),
                    (255, 255, 255, alpha))
        img = img.filter(ImageFilter.GaussianBlur(SS * 1.5))
        sheet.paste(finish(img), ((f % cols) * size, (f // cols) * size))
    save_png(whiten(sheet), out, "art/%s.png" % name)


def particles(out):
    save_png(soft_dot(64, 1.6), out, "art/Particle_Lamp.png")
    spark = Image.new("RGBA", (32 * SS, 32 * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(spark)
    c = 16 * SS
    for a in range(0, 180, 45):
        r = math.radians(a)
        L = (14 if a % 90 == 0 else 8) * SS
        d.line((c - math.cos(r) * L, c - math.sin(r) * L, c + math.cos(r) * L, c + math.sin(r) * L),
               fill=(255, 255, 255, 255), width=2 * SS)
    spark = Image.alpha_composite(finish(spark), soft_dot(32, 3.0))
    save_png(whiten(spark), out, "art/Particle_Spark.png")
    spiral = Image.new("RGBA", (64 * SS, 64 * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(spiral)
    pts = [(32 * SS + math.cos(t) * t * 2.9 * SS, 32 * SS + math.sin(t) * t * 2.9 * SS)
           for t in np.linspace(0.3, 3.4 * math.pi, 200)]
    d.line(pts, fill=(255, 255, 255, 255), width=3 * SS, joint="curve")
    save_png(whiten(finish(spiral)), out, "art/Particle_Spiral.png")
    # A bright crescent for sparks, flames and bubbles.
    arc = Image.new("RGBA", (64 * SS, 64 * SS), (0, 0, 0, 0))
    ImageDraw.Draw(arc).arc((8 * SS, 8 * SS, 56 * SS, 56 * SS), 200, 340, fill=(255, 255, 255, 255), width=6 * SS)
    save_png(whiten(finish(arc.filter(ImageFilter.GaussianBlur(SS)))), out, "art/Particle_Arc.png")
    # A ragged, thick smudge: the body of acid and water.
    charcoal = Image.new("RGBA", (64 * SS, 64 * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(charcoal)
    for k in range(9):
        a = k * 2.4
        r = 12 + 5 * math.sin(k * 1.7)
        cx, cy = 32 + 9 * math.cos(a), 32 + 9 * math.sin(a)
        ellipse(d, (cx - r, cy - r, cx + r, cy + r), (255, 255, 255, 255))
    save_png(whiten(finish(charcoal.filter(ImageFilter.GaussianBlur(3 * SS)))), out, "art/Particle_Charcoal_Thick.png")
    # The beams' particles: a thin smudge and a four-pointed twinkle.
    smudge = Image.new("RGBA", (64 * SS, 64 * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(smudge)
    for k in range(5):
        cx, cy = 20 + 6 * k, 32 + 4 * math.sin(k * 1.3)
        ellipse(d, (cx - 7, cy - 4, cx + 7, cy + 4), (255, 255, 255, 255))
    save_png(whiten(finish(smudge.filter(ImageFilter.GaussianBlur(2 * SS)))), out, "art/Particle_Charcoal.png")
    twinkle = Image.new("RGBA", (64 * SS, 64 * SS), (0, 0, 0, 0))
    points = [(32 + (30 if k % 2 == 0 else 4) * math.sin(k * math.pi / 4),
               32 - (30 if k % 2 == 0 else 4) * math.cos(k * math.pi / 4)) for k in range(8)]
    ImageDraw.Draw(twinkle).polygon(scaled(points), fill=(255, 255, 255, 255))
    save_png(Image.alpha_composite(whiten(finish(twinkle)), soft_dot(64, 3.0)), out, "art/Particle_Twinkle.png")
    bird = Image.new("RGBA", (64 * SS, 64 * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(bird)
    ellipse(d, (14, 14, 48, 48), (255, 255, 255, 255))
    d.polygon(scaled([(46, 26), (62, 32), (46, 38)]), fill=(255, 255, 255, 255))
    ellipse(d, (33, 24, 39, 30), (0, 0, 0, 0))
    save_png(whiten(finish(bird)), out, "art/BirdHead.png")


def book_pages(out):
    """The test book's two pages: paper, a heading and ruled lines of writing."""
    font = ImageFont.truetype(FONT, 28)
    for page in (1, 2):
        img = Image.new("RGBA", (384, 512), rgba("e8dcc0"))
        d = ImageDraw.Draw(img)
        d.rectangle((0, 0, 383, 511), outline=rgba("8c7a5a"), width=6)
        d.text((192, 48), "Page %d" % page, font=font, fill=rgba("3a2e22"), anchor="mm")
        rng = np.random.default_rng(400 + page)
        for line in range(12):
            y = 100 + line * 32
            x = 36
            while x < 330:
                w = int(rng.integers(18, 70))
                d.rectangle((x, y, min(x + w, 348), y + 6), fill=rgba("5a4a3a"))
                x += w + 12
        save_png(img, out, "art/Book_Test_Page%02d.png" % page)


def props(out):
    metal, metal_dark, wood = rgba("8a8f9a"), rgba("4d525c"), rgba("7a5434")
    img = canvas(128, 64)
    d = ImageDraw.Draw(img)
    # Dark iron with bolts and a slot: the lever's own bright lamp hangs just above it.
    rrect(d, (8, 20, 120, 60), 10, rgba("23262c"), OUTLINE, 3)
    d.rectangle(scaled([(16, 44), (112, 50)]), fill=rgba("3a3f48"))
    for bx in (18, 110):
        ellipse(d, (bx - 4, 28, bx + 4, 36), rgba("5a606c"), OUTLINE, 1)
    ellipse(d, (48, 4, 80, 36), rgba("3a3f48"), OUTLINE, 3)
    ellipse(d, (58, 14, 70, 26), OUTLINE)
    save_png(finish(img), out, "art/Prop_LeverBase.png")
    img = canvas(64, 128)  # shown at 2.5 x 5
    d = ImageDraw.Draw(img)
    rrect(d, (27, 20, 37, 124), 4, metal, OUTLINE, 2)
    ellipse(d, (18, 2, 46, 30), rgba("c8493a"), OUTLINE, 3)
    save_png(finish(img), out, "art/Prop_Lever.png")
    img = canvas(64, 64)
    d = ImageDraw.Draw(img)
    ellipse(d, (6, 6, 58, 58), None, OUTLINE, 10)
    ellipse(d, (8, 8, 56, 56), None, rgba("d9b44a"), 6)
    rrect(d, (26, 40, 38, 64), 4, wood, OUTLINE, 2)
    save_png(finish(img), out, "art/GrappleHandle.png")
    img = canvas(128, 128)
    d = ImageDraw.Draw(img)
    ellipse(d, (20, 20, 108, 108), rgba("2e3440"), OUTLINE, 4)
    ellipse(d, (38, 38, 90, 90), rgba("d9b44a"), OUTLINE, 4)
    ellipse(d, (54, 54, 74, 74), rgba("fff2b0"))
    save_png(finish(img), out, "art/Grapple_temp.png")
    # The buddy and its blink: one sprite swaps between the two, so they share a size.
    for name, open_eyes in (("Prop_HealthBuddy", True), ("Prop_HealthBuddyEye", False)):
        img = canvas(128, 128)
        d = ImageDraw.Draw(img)
        ellipse(d, (14, 24, 114, 120), rgba("e57a9a"), OUTLINE, 4)
        ellipse(d, (34, 40, 94, 96), rgba("f6b3c6"))
        d.arc(scaled([(50, 84), (78, 102)]), 20, 160, fill=OUTLINE, width=3 * SS)
        for x in (30, 98):
            d.line(scaled([(x, 34), (x - (10 if x < 64 else -10), 8)]), fill=OUTLINE, width=4 * SS)
        for cx in (48, 80):
            if open_eyes:
                ellipse(d, (cx - 10, 52, cx + 10, 74), (255, 255, 255, 255), OUTLINE, 3)
                ellipse(d, (cx - 4, 58, cx + 5, 69), OUTLINE)
            else:
                d.arc(scaled([(cx - 10, 56), (cx + 10, 70)]), 0, 180, fill=OUTLINE, width=3 * SS)
        save_png(finish(img), out, "art/%s.png" % name)
    for name, full in (("Prop_Hive", True), ("Prop_Hive_Empty", False)):
        img = canvas(224, 224)  # shown square, pulsing around 8 units
        d = ImageDraw.Draw(img)
        for i in range(5):
            y0 = 30 + i * 36
            wdt = 150 - abs(i - 2) * 26
            rrect(d, (112 - wdt / 2, y0, 112 + wdt / 2, y0 + 44), 20, rgba("c9953c" if full else "8c7a5c"), OUTLINE, 4)
        ellipse(d, (94, 120, 130, 156), rgba("3a2414"), OUTLINE, 3)
        if full:
            ellipse(d, (102, 128, 122, 148), rgba("f6b3c6"))
        d.line(scaled([(112, 0), (112, 32)]), fill=OUTLINE, width=6 * SS)
        save_png(finish(img), out, "art/%s.png" % name)


def preset_art(out):
    """Art the object presets name: plain shapes, light so the presets' tints show."""
    save_png(Image.new("RGBA", (16, 16), (255, 255, 255, 255)), out, "art/Blank.png")
    # The screen fades and flashes tint it.
    save_png(Image.new("RGBA", (16, 16), (255, 255, 255, 255)), out, "art/BlankBox.png")
    img = canvas(64, 64)
    ellipse(ImageDraw.Draw(img), (1, 1, 63, 63), (255, 255, 255, 255))
    save_png(finish(img), out, "art/Circle.png")
    save_png(soft_dot(64, 1.2), out, "art/Smoke.png")
    # The weapon's spike points right (its aim); drawn pale so a red tint reads red.
    img = canvas(128, 64)
    d = ImageDraw.Draw(img)
    d.polygon(scaled([(4, 20), (80, 14), (124, 32), (80, 50), (4, 44)]), fill=rgba("d8dce6"), outline=OUTLINE)
    d.line(scaled([(8, 32), (118, 32)]), fill=rgba("ffffff"), width=3 * SS)
    d.line(scaled([(4, 20), (80, 14), (124, 32), (80, 50), (4, 44), (4, 20)]), fill=OUTLINE, width=3 * SS)
    save_png(finish(img), out, "art/Spike.png")
    # Shown at 5 x 1: a shaft with a leaf head to the right.
    img = canvas(320, 64)
    d = ImageDraw.Draw(img)
    rrect(d, (4, 27, 250, 37), 4, rgba("7a5434"), OUTLINE, 2)
    d.polygon(scaled([(236, 14), (316, 32), (236, 50), (248, 32)]), fill=rgba("c0c6d2"), outline=OUTLINE)
    d.line(scaled([(236, 14), (316, 32), (236, 50), (248, 32), (236, 14)]), fill=OUTLINE, width=3 * SS)
    save_png(finish(img), out, "art/Spear_Player.png")
    # Marbled disc: veins from a fixed seed.
    rng = np.random.default_rng(21)
    y, x = np.mgrid[0:128, 0:128] / 128.0
    veins = np.sin((x * 3 + y * 5 + 0.6 * np.sin(y * 9 + rng.uniform(0, 6)) + 0.4 * np.sin(x * 13)) * math.pi)
    shade = 0.82 + 0.18 * np.abs(veins) ** 0.3
    r = np.sqrt((x - 0.5) ** 2 + (y - 0.5) ** 2)
    arr = np.zeros((128, 128, 4), np.uint8)
    for i, c in enumerate((232, 226, 236)):
        arr[..., i] = np.round(c * shade * (1 - 0.25 * r)).astype(np.uint8)
    arr[..., 3] = np.round(np.clip((0.5 - r) * 128, 0, 1) * 255).astype(np.uint8)
    save_png(Image.fromarray(arr, "RGBA"), out, "art/Marble.png")
    # Torso sheet: 8 x 6 cells, frames 0-39 a breathing loop (rows top down).
    cell, frames = 64, 40
    sheet = Image.new("RGBA", (cell * 8, cell * 6), (0, 0, 0, 0))
    for n in range(frames):
        b = math.sin(2 * math.pi * n / frames)
        img = canvas(cell, cell)
        d = ImageDraw.Draw(img)
        w = 18 + 1.5 * b
        rrect(d, (32 - w, 14 - b, 32 + w, 60), 10, rgba("e8e4d8"), OUTLINE, 3)
        d.polygon(scaled([(26, 14 - b), (32, 24 - b), (38, 14 - b)]), fill=rgba("3a4a6a"))
        d.line(scaled([(32, 24 - b), (32, 56)]), fill=OUTLINE, width=2 * SS)
        for yb in (32, 42, 52):
            ellipse(d, (34, yb - 1.5, 37, yb + 1.5), OUTLINE)
        sheet.paste(finish(img), ((n % 8) * cell, (n // 8) * cell))
    save_png(sheet, out, "art/SpriteSheet_DoctorTorso.png")
    # Foreground picture of the prototype level, drawn behind its objects: a dusk street.
    w, h = 512, 256
    arr = np.zeros((h, w, 4), np.uint8)
    yy = np.linspace(0, 1, h)[:, None]
    sky = np.array([24, 36, 70]) * (1 - yy[..., None]) + np.array([92, 88, 120]) * yy[..., None]
    arr[..., :3] = np.repeat(sky, w, 1).astype(np.uint8)
    arr[..., 3] = 255
    img = Image.fromarray(arr, "RGBA")
    d = ImageDraw.Draw(img)
    rng = np.random.default_rng(22)
    x = 0
    while x < w:
        bw, bh = int(rng.integers(30, 70)), int(rng.integers(60, 170))
        d.rectangle((x, h - bh, x + bw - 4, h), fill=rgba("2a2438"))
        for wy in range(h - bh + 10, h - 12, 18):
            for wx in range(x + 6, x + bw - 12, 14):
                if rng.random() < 0.35:
                    d.rectangle((wx, wy, wx + 6, wy + 8), fill=rgba("e8c070"))
        x += bw
    save_png(img, out, "art/Backdrop_Demo.png")


def projectile_art(out):
    """The bullets', ring's, weak spot's and hospital layers' art; shapes white or pale so tints show."""
    img = canvas(64, 64)  # a bullet: a pale orb with a bright core
    d = ImageDraw.Draw(img)
    ellipse(d, (6, 6, 58, 58), rgba("e6d8f0"), OUTLINE, 3)
    ellipse(d, (18, 14, 38, 34), rgba("ffffff"))
    save_png(Image.alpha_composite(finish(img), soft_dot(64, 2.5)), out, "art/Bullet_Art.png")
    img = canvas(320, 64)  # the enemy's spear, shown at 5 x 1, head to the right
    d = ImageDraw.Draw(img)
    rrect(d, (4, 27, 250, 37), 4, rgba("4a2e3c"), OUTLINE, 2)
    d.polygon(scaled([(224, 8), (316, 32), (224, 56), (240, 32)]), fill=rgba("d26a4a"), outline=OUTLINE)
    d.line(scaled([(224, 8), (316, 32), (224, 56), (240, 32), (224, 8)]), fill=OUTLINE, width=3 * SS)
    save_png(finish(img), out, "art/Spear_Enemy.png")
    img = canvas(128, 128)
    ellipse(ImageDraw.Draw(img), (8, 8, 120, 120), None, (255, 255, 255, 255), 10)
    save_png(whiten(finish(img).filter(ImageFilter.GaussianBlur(1.5))), out, "art/Particle_Ring.png")
    save_png(soft_dot(64, 1.0), out, "art/Particle.png")
    img = canvas(64, 64)
    pts = [(32 + (30 if k % 2 == 0 else 11) * math.cos(math.pi * k / 5 - math.pi / 2),
            32 + (30 if k % 2 == 0 else 11) * math.sin(math.pi * k / 5 - math.pi / 2)) for k in range(10)]
    ImageDraw.Draw(img).polygon(scaled(pts), fill=(255, 255, 255, 255))
    save_png(whiten(Image.alpha_composite(finish(img), soft_dot(64, 3.0))), out, "art/Particle_Star.png")
    img = canvas(64, 64)
    ImageDraw.Draw(img).polygon(scaled([(32, 4), (60, 58), (4, 58)]), fill=(255, 255, 255, 255))
    save_png(finish(img), out, "art/UI_Triangle.png")
    # The hospital's parallax layers: a far wall of windows, a near row of beds and screens.
    w, h = 512, 256
    rng = np.random.default_rng(23)
    yy = np.linspace(0, 1, h)[:, None, None]
    arr = np.repeat(np.array([52, 70, 74]) * (1 - yy) + np.array([30, 40, 44]) * yy, w, 1)
    arr = np.concatenate([arr, np.full((h, w, 1), 255)], -1).astype(np.uint8)
    img = Image.fromarray(arr, "RGBA")
    d = ImageDraw.Draw(img)
    for x in range(16, w, 64):
        d.rectangle((x, 40, x + 36, 120), fill=rgba("9fc4c0"), outline=rgba("1e2a2e"), width=3)
        d.line((x + 18, 40, x + 18, 120), fill=rgba("1e2a2e"), width=2)
    d.rectangle((0, 196, w, h), fill=rgba("243033"))
    save_png(img, out, "art/HospitalBackground.png")
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    x = 8
    while x < w - 60:
        bw = int(rng.integers(70, 110))
        rrect(d, (x, 170, x + bw, 196), 6, rgba("c8d0d4"), OUTLINE, 3)
        d.line(scaled([(x + 8, 196), (x + 8, 236)]), fill=OUTLINE, width=4 * SS)
        d.line(scaled([(x + bw - 8, 196), (x + bw - 8, 236)]), fill=OUTLINE, width=4 * SS)
        if rng.random() < 0.5:
            rrect(d, (x + bw / 2 - 14, 110, x + bw / 2 + 14, 140), 3, rgba("2e3a40"), OUTLINE, 3)
            d.line(scaled([(x + bw / 2, 140), (x + bw / 2, 170)]), fill=OUTLINE, width=3 * SS)
        x += bw + int(rng.integers(20, 50))
    save_png(finish(img), out, "art/HospitalMidground.png")


def height_normal(height, strength):
    """A tangent-space normal map (128, 128, 255 flat) from a height field in 0..1, wrapping at the edges."""
    gx = (np.roll(height, -1, 1) - np.roll(height, 1, 1)) * strength
    gy = (np.roll(height, -1, 0) - np.roll(height, 1, 0)) * strength
    n = np.stack([-gx, gy, np.ones_like(height)], -1)
    n /= np.linalg.norm(n, axis=-1, keepdims=True)
    rgb = np.round((n * 0.5 + 0.5) * 255).astype(np.uint8)
    a = np.full(height.shape + (1,), 255, np.uint8)
    return Image.fromarray(np.concatenate([rgb, a], -1), "RGBA")


def tile(out, name, w, h, base, mortar, bricks_per_row, rows, seed):
    rng = np.random.default_rng(seed)
    height = np.zeros((h, w))
    colour = np.zeros((h, w, 3))
    rh = h / rows
    for r in range(rows):
        bw = w / bricks_per_row
        shift = (bw / 2) * (r % 2)
        for b in range(-1, bricks_per_row + 1):
            x0, x1 = int(round(b * bw + shift)) + 2, int(round((b + 1) * bw + shift)) - 2
            y0, y1 = int(round(r * rh)) + 2, int(round((r + 1) * rh)) - 2
            shade = 0.85 + 0.3 * rng.random()
            xs = np.arange(max(0, x0), min(w, x1))
            if len(xs) == 0:
                continue
            colour[y0:y1, xs] = np.array(base) * shade
            yy, xx = np.mgrid[y0:y1, 0:len(xs)]
            edge = np.minimum.reduce([yy - y0, y1 - 1 - yy, xs[xx] - x0, x1 - 1 - xs[xx]])
            height[y0:y1, xs] = np.clip(edge / 4.0, 0, 1)
    gaps = height == 0
    colour[gaps] = mortar
    colour += rng.normal(0, 6, colour.shape)
    height += rng.normal(0, 0.04, height.shape) * (~gaps)
    arr = np.concatenate([np.clip(colour, 0, 255), np.full((h, w, 1), 255)], -1).astype(np.uint8)
    save_png(Image.fromarray(arr, "RGBA"), out, "art/%s.png" % name)
    save_png(height_normal(height, 2.5), out, "art/%s_Norm.png" % name)


def lamp(out):
    w, h = 64, 192
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    rrect(d, (26, 40, 38, 188), 4, rgba("3b3f48"), OUTLINE, 2)
    rrect(d, (14, 178, 50, 192), 4, rgba("3b3f48"), OUTLINE, 2)
    d.polygon(scaled([(12, 40), (52, 40), (44, 6), (20, 6)]), fill=rgba("ffd79a"), outline=OUTLINE)
    d.line(scaled([(10, 40), (54, 40)]), fill=OUTLINE, width=4 * SS)
    img = finish(img)
    save_png(img, out, "art/Prop_Lamp.png")
    a = np.asarray(img)[..., 3] / 255.0
    height = np.zeros((h, w))
    xs = np.arange(w)
    height[:, :] = np.clip(1 - np.abs(xs - 32) / 8, 0, 1)[None, :] * a
    save_png(height_normal(height, 3.0), out, "art/Prop_Lamp_Norm.png")


def backdrop(out):
    w, h = 512, 256
    y = np.linspace(0, 1, h)[:, None, None]
    top, bottom = np.array([38, 30, 62]), np.array([196, 112, 92])
    arr = top * (1 - y) + bottom * y
    arr = np.repeat(arr, w, 1)
    xs = np.arange(w)
    ridge = (h * 0.72 + 18 * np.sin(xs / 37.0) + 10 * np.sin(xs / 13.0 + 1)).astype(int)
    for x in range(w):
        arr[ridge[x]:, x] = np.array([44, 34, 58]) * (0.9 + 0.1 * math.sin(x / 50.0))
    arr = np.concatenate([arr, np.full((h, w, 1), 255)], -1).astype(np.uint8)
    save_png(Image.fromarray(arr, "RGBA"), out, "art/Backdrop_Dusk.png")


def flat_art(out, bones, parts):
    smoke_puff(out, "FX_SmokePuff1", 2, 5, (-1, 0.4))
    smoke_puff(out, "FX_SmokePuff2", 4, 2, (0, 1))
    smoke_puff(out, "FX_SmokePuff3", 2, 5, (1, 0.4))
    particles(out)
    props(out)
    preset_art(out)
    projectile_art(out)
    book_pages(out)
    tile(out, "Tile_StoneFloor", 128, 128, (112, 104, 98), (52, 48, 50), 2, 2, 11)
    tile(out, "Tile_StonePlatform", 128, 64, (128, 110, 92), (58, 50, 46), 2, 1, 12)
    tile(out, "Tile_BrickWall", 128, 128, (124, 72, 60), (60, 50, 48), 2, 4, 13)
    lamp(out)
    backdrop(out)
    save_png(compose_pose(bones, parts, 0.25, -90), out, "art/PlayerDeathPose.png")


# Every sprite texture and its material; tiles and the lamp have normal maps.
def materials(out):
    lit = {"Tile_StoneFloor": 0.25, "Tile_StonePlatform": 0.25, "Tile_BrickWall": 0.2, "Prop_Lamp": 0.5}
    flat = ["FX_SmokePuff1", "FX_SmokePuff2", "FX_SmokePuff3", "Particle_Spark", "Particle_Lamp", "Particle_Spiral",
            "Particle_Arc", "Particle_Charcoal_Thick", "Particle_Charcoal", "Particle_Twinkle",
            "Book_Test_Page01", "Book_Test_Page02",
            "BirdHead", "PlayerDeathPose", "Prop_LeverBase", "Prop_Lever", "GrappleHandle", "Grapple_temp",
            "Prop_HealthBuddy", "Prop_HealthBuddyEye", "Prop_Hive", "Prop_Hive_Empty", "Backdrop_Dusk", "Blank", "BlankBox", "Circle", "Smoke", "Spike", "Spear_Player",
            "Marble", "SpriteSheet_DoctorTorso", "Backdrop_Demo", "Bullet_Art", "Spear_Enemy", "Particle_Ring",
            "Particle", "Particle_Star", "UI_Triangle", "HospitalBackground", "HospitalMidground"]
    for name in flat + sorted(lit) + ["TextSheet_V3"]:
        write_material(out, name, lit.get(name), emissive=name == "TextSheet_V3")  # letters glow at their own colour


def write_material(out, name, specular=None, emissive=False):
    """The material of the sprite texture `name`.png; with a specular intensity it has a normal map."""
    mat = {"diff_path": name + ".png", "emis_path": "dflt_spec.png", "emissiveness": 0.0,
           "norm_path": name + "_Norm.png" if specular is not None else "dflt_norm.png", "normalness": 1.0,
           "shininess": 8.0, "spec_path": "dflt_spec.png", "specular_intensity": specular or 0.0}
    if emissive:
        mat.update({"emis_path": name + ".png", "emissiveness": 1.0})
    write_text(out, "materials/%s.mat" % name, json.dumps({"mat": mat}, indent="\t", sort_keys=True) + "\n")


def correction_table(out):
    """SlowDownCorrection.tga: 32 tiles of 32 x 32 side by side, tile b holding blue b, row g, column r."""
    s = 32
    r = np.arange(s)[None, None, :] / (s - 1)
    g = np.arange(s)[None, :, None] / (s - 1)
    b = np.arange(s)[:, None, None] / (s - 1)
    r, g, b = np.broadcast_arrays(r, g, b)
    lum = 0.299 * r + 0.587 * g + 0.114 * b
    sat = 0.35
    cr, cg, cb = lum + (r - lum) * sat, lum + (g - lum) * sat, lum + (b - lum) * sat
    cr, cg, cb = cr * 0.86, cg * 0.95 + 0.01, cb * 1.08 + 0.04  # colder
    vol = np.clip(np.stack([cr, cg, cb], -1), 0, 1)
    img = np.zeros((s, s * s, 4), np.uint8)
    for i in range(s):
        img[:, i * s:(i + 1) * s, :3] = np.round(vol[i] * 255)
    img[..., 3] = 255
    Image.fromarray(img, "RGBA").save(out_path(out, "SlowDownCorrection.tga"), compression=None)


# --------------------------------------------------------------------------
# Sounds: mono 44.1 kHz, peak -3 dBFS, sound from the first sample.

def env(n, attack, decay):
    t = np.arange(n) / RATE
    return np.minimum(1, (t + 1.0 / RATE) / max(attack, 1e-4)) * np.exp(-t / decay)


def noise(rng, n):
    return rng.uniform(-1, 1, n)


def lowpass(x, cutoff):
    """One-pole low-pass run forwards."""
    a = math.exp(-2 * math.pi * cutoff / RATE)
    y = np.empty_like(x)
    acc = 0.0
    for i, v in enumerate(x):
        acc = (1 - a) * v + a * acc
        y[i] = acc
    return y


def sweep(f0, f1, n, shape=1.0):
    t = np.linspace(0, 1, n, endpoint=False) ** shape
    f = f0 + (f1 - f0) * t
    return np.sin(2 * np.pi * np.cumsum(f) / RATE)


def synth(name, seed):
    rng = np.random.default_rng(seed)
    n = lambda secs: int(RATE * secs)
    if name.startswith("FootStepConcrete"):
        k = int(name[-1])
        m = n(0.12)
        x = lowpass(noise(rng, m), 2200 + 300 * k) * env(m, 0.001, 0.025) + 0.5 * np.sin(
            2 * np.pi * (110 + 12 * k) * np.arange(m) / RATE) * env(m, 0.001, 0.02)
    elif name.startswith("FootStepGrass"):
        k = int(name[-1])
        m = n(0.18)
        x = (noise(rng, m) - lowpass(noise(rng, m), 900)) * env(m, 0.002, 0.05 + 0.01 * k)
    elif name == "PlayerLand":
        m = n(0.35)
        x = sweep(120, 45, m) * env(m, 0.001, 0.09) + 0.6 * lowpass(noise(rng, m), 900) * env(m, 0.001, 0.05)
    elif name == "PlayerJump":
        m = n(0.22)
        x = sweep(260, 620, m, 0.6) * env(m, 0.002, 0.09) * 0.8 + 0.3 * noise(rng, m) * env(m, 0.001, 0.03)
    elif name == "PlayerHoldFire":
        m = n(1.2)
        t = np.arange(m) / RATE
        x = (sweep(180, 720, m, 0.8) + 0.4 * sweep(360, 1440, m, 0.8)) * np.minimum(1, (t + 1.0 / RATE) / 0.02) * (0.5 + 0.5 * t / 1.2)
    elif name == "Grapple":
        m = n(0.4)
        x = (noise(rng, m) - lowpass(noise(rng, m), 1500)) * env(m, 0.002, 0.15) * 0.6 + sweep(900, 300, m) * env(m, 0.002, 0.1)
    elif name == "GrappleExit":
        m = n(0.3)
        x = sweep(300, 1100, m) * env(m, 0.002, 0.08) + 0.4 * noise(rng, m) * env(m, 0.001, 0.04)
    elif name == "PlayerDamaged":
        m = n(0.4)
        t = np.arange(m) / RATE
        x = np.sign(np.sin(2 * np.pi * (220 - 140 * t) * t)) * env(m, 0.001, 0.12) * 0.7 + 0.4 * noise(rng, m) * env(m, 0.001, 0.05)
    elif name == "Death":
        m = n(1.4)
        x = sweep(440, 55, m, 0.7) * env(m, 0.003, 0.6) + 0.3 * lowpass(noise(rng, m), 600) * env(m, 0.003, 0.8)
    elif name == "SonicBoom":
        m = n(1.1)
        x = lowpass(noise(rng, m), 400) * env(m, 0.001, 0.3) * 3 + sweep(90, 30, m) * env(m, 0.001, 0.35)
    elif name == "SmallExplode":
        m = n(0.7)
        x = lowpass(noise(rng, m), 1200) * env(m, 0.001, 0.15) * 2 + sweep(150, 40, m) * env(m, 0.001, 0.12)
    elif name == "LatchLoop":
        # Whole cycles of every partial over the loop, so its end meets its start.
        m = n(1.0)
        t = np.arange(m) / RATE
        x = (np.sin(2 * np.pi * 110 * t) + 0.5 * np.sin(2 * np.pi * 220 * t) + 0.25 * np.sin(2 * np.pi * 330 * t)) * (
            0.75 + 0.25 * np.sin(2 * np.pi * 8 * t))
        spectrum = np.fft.rfft(noise(rng, m))
        spectrum[int(m * 3000 / RATE):] = 0  # band-limited noise that is itself periodic over the loop
        x += 0.15 * np.fft.irfft(spectrum, m) / np.max(np.abs(np.fft.irfft(spectrum, m)))
    elif name == "LatchDone":
        m = n(0.35)
        x = lowpass(noise(rng, m), 1800) * env(m, 0.001, 0.03) + sweep(600, 500, m) * env(m, 0.001, 0.1) * 0.6
    elif name == "HealthBuddyObtain":
        m = n(0.6)
        t = np.arange(m) / RATE
        x = np.zeros(m)
        for i, f in enumerate((660, 880, 1320)):
            s0 = int(i * 0.08 * RATE)
            tt = t[: m - s0]
            x[s0:] += np.sin(2 * np.pi * f * tt) * env(m - s0, 0.002, 0.18)
    elif name == "Dash":
        m = n(0.3)
        x = (noise(rng, m) - lowpass(noise(rng, m), 2500)) * env(m, 0.001, 0.08) + 0.5 * sweep(500, 150, m) * env(m, 0.001, 0.06)
    elif name == "Box_Break":
        m = n(0.5)
        x = lowpass(noise(rng, m), 3000) * env(m, 0.001, 0.06) + 0.5 * lowpass(noise(rng, m), 500) * env(m, 0.001, 0.14)
    elif name == "spookd":
        m = n(1.4)
        t = np.arange(m) / RATE
        wobble = 1.0 + 0.04 * np.sin(2 * np.pi * 5.5 * t)
        f = (520 * (180 / 520) ** (t / t[-1])) * wobble
        phase = 2 * np.pi * np.cumsum(f) / RATE
        x = (np.sin(phase) + 0.35 * np.sin(1.5 * phase)) * env(m, 0.003, 0.45) + \
            0.15 * lowpass(noise(rng, m), 700) * env(m, 0.2, 0.5)
    else:
        raise SystemExit("no recipe for sound " + name)
    x = x - (np.mean(x) if name == "LatchLoop" else 0)
    return x / np.max(np.abs(x)) * PEAK


SOUNDS = (["FootStepConcrete%d" % i for i in range(3)] + ["FootStepGrass%d" % i for i in range(3)] +
          ["PlayerLand", "PlayerJump", "PlayerHoldFire", "Grapple", "GrappleExit", "PlayerDamaged", "Death",
           "SonicBoom", "SmallExplode", "LatchLoop", "LatchDone", "HealthBuddyObtain", "Dash", "Box_Break", "spookd"])
# Sounds named with another extension where presets play them by file name.
SOUND_FORMAT = {"spookd": "mp3"}


def write_sound(out, name, samples, scratch):
    """Encodes to Ogg Vorbis (or MP3); the encoder moves peaks, so the level is corrected from the decoded file."""
    ext = SOUND_FORMAT.get(name, "ogg")
    wav = os.path.join(scratch, name + ".wav")
    encoded = os.path.join(scratch, name + "." + ext)
    for _ in range(3):
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(np.round(np.clip(samples, -1, 1) * 32767).astype("<i2").tobytes())
        subprocess.run(["sox", "-q", wav, "-C", "5" if ext == "ogg" else "128", encoded], check=True)
        peak = float(np.max(np.abs(decoded(encoded))))
        if abs(20 * math.log10(peak / PEAK)) < 0.1:
            break
        samples = samples * (PEAK / peak)
    # Keep a committed file that decodes the same: only its stream serial would change.
    kept = out_path(out, "sound/%s.%s" % (name, ext))
    if not (os.path.exists(kept) and np.array_equal(decoded(kept), decoded(encoded))):
        shutil.copyfile(encoded, kept)


def sounds(out):
    with tempfile.TemporaryDirectory() as scratch:
        for i, name in enumerate(SOUNDS):
            write_sound(out, name, synth(name, 100 + i), scratch)


def prop(kind, value):
    p = {"propBool": False, "propFloat": 0.0, "propInt": 0, "propLongLong": 0, "propUnsigned": 0}
    p[kind] = value
    return p


TRACK_DEFAULTS = ["playRandom", "loop", "mode", "volume", "randVolume", "pitch", "randPitch", "stream", "delay",
                  "randDelay", "fadeIn", "fadeOut", "offset3DX", "offset3DY", "offset3DZ", "randOffset3DX",
                  "randOffset3DY", "randOffset3DZ", "playInOrder", "index"]
MEMBER = {"loop": "propBool", "playInOrder": "propBool", "playRandom": "propBool", "stream": "propBool",
          "mode": "propUnsigned", "randDelay": "propUnsigned", "index": "propUnsigned", "delay": "propLongLong"}

# cue: (files, master volume, track volume, random pitch, random volume, loop)
CUES = {
    "PlayerLand": (["PlayerLand.ogg"], 1.0, 0.8, 0.05, 0.1, False),
    "FootstepConcrete": (["FootStepConcrete0.ogg", "FootStepConcrete1.ogg", "FootStepConcrete2.ogg"], 1.0, 0.6, 0.08, 0.15, False),
    "PlayerJump": (["PlayerJump.ogg"], 1.0, 0.7, 0.05, 0.1, False),
    "FootstepGrass": (["FootStepGrass0.ogg", "FootStepGrass1.ogg", "FootStepGrass2.ogg"], 1.0, 0.6, 0.08, 0.15, False),
    "PlayerHoldFire": (["PlayerHoldFire.ogg"], 1.0, 0.6, 0.0, 0.0, False),
    "Grapple": (["Grapple.ogg"], 1.0, 0.8, 0.05, 0.05, False),
    "GrappleExit": (["GrappleExit.ogg"], 1.0, 0.7, 0.05, 0.05, False),
    "PlayerDamaged": (["PlayerDamaged.ogg"], 1.0, 0.9, 0.04, 0.0, False),
    "Death": (["Death.ogg"], 1.0, 1.0, 0.0, 0.0, False),
    "SonicBoom": (["SonicBoom.ogg"], 1.0, 1.0, 0.03, 0.0, False),
    "SmallExplode": (["SmallExplode.ogg"], 1.0, 0.9, 0.06, 0.1, False),
    "LatchLoop": (["LatchLoop.ogg"], 1.0, 0.5, 0.0, 0.0, True),
    "LatchDone": (["LatchDone.ogg"], 1.0, 0.8, 0.03, 0.0, False),
    "HealthBuddyObtain": (["HealthBuddyObtain.ogg"], 1.0, 0.8, 0.0, 0.0, False),
}
CUES.update(jack_boss.CUES)
CUES.update(crow_boss.CUES)


def cue_pool(out):
    pool = []
    cues = {**CUES, **sewers.CUES, **enemies.CUES, **breakables.CUES, **startup.CUES, **tank_boss.CUES}
    for name in sorted(cues):
        files, master, volume, rand_pitch, rand_vol, loop = cues[name]
        track = []
        values = {"volume": volume, "pitch": 1.0, "randPitch": rand_pitch, "randVolume": rand_vol, "loop": loop}
        for key in TRACK_DEFAULTS:
            kind = MEMBER.get(key, "propFloat")
            track.append({"KEY": key, "VAL": prop(kind, values.get(key, False if kind == "propBool" else 0))})
        track.append({"KEY": "randVol", "VAL": prop("propFloat", rand_vol)})
        cue = [{"KEY": "masterVolume", "VAL": prop("propFloat", master)},
               {"KEY": "masterPitch", "VAL": prop("propFloat", 1.0)},
               {"KEY": "length", "VAL": prop("propFloat", 0.0)},
               {"KEY": "3DLevel", "VAL": prop("propFloat", 0.0)},
               {"KEY": "DSPType", "VAL": prop("propFloat", 0.0)}]
        pool.append({"KEY": name, "VAL": {"properties": cue, "tracks": [{"filenames": files, "properties": track}]}})
    write_json(out, "sound/AudioSystemCuePool.json", {"a": {"_cuePool": pool}})


def physics(out):
    write_text(out, "physics/materials/player.json",
               json.dumps({"density": 1.0, "friction": 0.0, "hp": False, "restitution": 0.0}, indent="\t") + "\n")
    # Boulders: heavy, rough and a little bouncy.
    write_text(out, "physics/materials/boulder.json",
               json.dumps({"density": 3.0, "friction": 0.6, "hp": False, "restitution": 0.2}, indent="\t") + "\n")
    # A regular hexagon in the unit box, counter-clockwise like box.json.
    hexagon = [[round(0.5 * math.cos(math.radians(a)), 6), round(0.5 * math.sin(math.radians(a)), 6)]
               for a in range(0, 360, 60)]
    write_text(out, "physics/colliders/hexagon.json", json.dumps({"v": hexagon}, indent="\t") + "\n")


# --------------------------------------------------------------------------
# Levels. Every component record written whole, with the keys the engine writes.

class Level:
    def __init__(self, seed):
        self.objects = []
        self.next_id = seed

    def obj(self, name, pos, scale=(1, 1), rotation=0.0, **components):
        o = {"name": name, "id": {"x": self.next_id, "y": 26},
             "Transform": {"localpos": vec(pos), "localscl": vec(scale), "rotation": rotation}}
        self.next_id += 1
        o.update(components)
        o["children"] = None
        self.objects.append(o)
        return o

    def solid(self, name, centre, size):
        """A static box collider with no sprite."""
        self.obj(name, centre, size, RigidBody=rigid_body(mode=1), Collider=collider())

    def tiles(self, name, texture, x0, y0, cols, rows, w, h, z=0):
        """Sprites of one tile each, from the lower-left corner (x0, y0)."""
        for r in range(rows):
            for c in range(cols):
                self.obj("%s_%d_%d" % (name, c, r), (x0 + (c + 0.5) * w, y0 + (r + 0.5) * h), (w, h),
                         Sprite=sprite(texture, z))

    def write(self, out, rel, clear, ambient, space="GAMEPLAY", **renderer):
        """`space` names the space the level is read into; `renderer` replaces values of
        the "renderer" record (oldRenderer=True: drawn unlit)."""
        game_levels.with_chain(self, rel)
        menus.with_pause_manager(self)
        doc = {"name": space, "objects": self.objects, "archetypes_required": [], "archetype_instances": [],
               "clear_color": vec(clear),
               "renderer": {"vignette_internal": vec((0, 0)), "oldRenderer": False, "clearcolor": vec(lit_clear(clear)),
                            "ambientLight": vec(ambient), "AmbientLightIntensity": 8.0, "deferred_frag": "",
                            "deferred_vert": "", "bloom_passes": 5, "exposure": 1.0, "bloom_threshold": 1.0,
                            "bloom_intensity": 1.0, "deferred_transparent_pass": False, "interp_cclut": 0.0,
                            "ColorCorrectionInput": "", "ColorCorrectionInput2": ""}}
        doc["renderer"].update(renderer)
        write_json(out, rel, doc)


def tone_map(h):
    """The lit frame's filmic curve (exposure 1, which the shader multiplies by 10)."""
    x = max(0.0, h * 10.0 - 0.004)
    return x * (6.2 * x + 0.5) / (x * (6.2 * x + 1.7) + 0.06)


def lit_clear(colour):
    """The lit scene's clear colour that the tone map (plus the clear itself) turns into `colour`."""
    out = []
    for c in colour[:3]:
        lo, hi = 0.0, 1.0
        for _ in range(60):
            mid = (lo + hi) / 2
            lo, hi = (mid, hi) if tone_map(mid) + mid < c else (lo, mid)
        out.append(round(lo, 5))
    return out + [1.0]


def vec(v):
    return dict(zip("xyzw", [float(c) for c in v]))


def sprite(texture, z=0, tint=(1, 1, 1, 1)):
    return {"component_id": 1, "tintColor": vec(tint), "scale_offset": vec((1, 1)),
            "translation_offset": vec((0, 0)), "rotation_offset": 0.0, "zlayer": z, "depth": 0, "blendType": 0,
            "texture_name": texture, "material_name": "", "visible": True, "transparent_layer": False,
            "uvOverwrite": []}


def rigid_body(mode):
    return {"vel": vec((0, 0)), "accel": vec((0, 0)), "ang_vel": 0.0, "ang_accel": 0.0, "g_multi": 1.0,
            "mode": mode, "active": True, "ignore_drag": False, "ignore_grav": False, "pos_lock": False,
            "rot_lock": False, "allow_slp": True, "mat": "dflt.json"}


def tag_names(*names):
    """The names of a Tag component (92): Tag_01 to Tag_05, the unused ones empty."""
    names = list(names) + [""] * (5 - len(names))
    return {"Tag_%02d" % (i + 1): n for i, n in enumerate(names)}


def tag(*names):
    """A Tag component (92) with up to five names."""
    return {"component_id": 92, **tag_names(*names)}


# Level geometry sits on layer 0 and ignores no layer, so it meets the player
# and every body not set to ignore layer 0; ground probes find it on layer 0.
def collider():
    return {"tl_offs": vec((0, 0)), "scl_offs": vec((1, 1)), "rot_offs": 0.0, "ghost": False, "sendsEvents": True,
            "slf_lyr": 1, "ellipse": False, "col_nm": "box.json", "ign_lyr": 0}


def light(colour, intensity, radius, depth=1):
    # In front of the sprites (depth 0), so it lights their faces; the
    # brightness is "color_intensity" ("intensity" is stored, not used).
    return {"component_id": 8, "depth": depth, "color": vec(colour), "intensity": intensity,
            "quadratic_vs_linear": 1.0, "radius": radius, "type": 0, "color_intensity": intensity}


def spawner(grapple, dash):
    return {"component_id": 82, "SpawnWithCheats": False, "HasGrapple": grapple, "HasWeapon": False,
            "HasDash": dash, "InitialCameraZoom": 1.6}


def room_shell(level, x0, x1, height, ceiling=False):
    """Backdrop, floor and side walls (and with `ceiling` a ceiling): colliders apart from their tiles."""
    width = x1 - x0
    # Wide enough that the camera at its spawn zoom never sees past it from
    # anywhere in the room, leading the player to a wall (the view is about
    # 48 x 27 units at 16:9, led up to 13 ahead).
    size = max(width + 110, 2 * (height + 36))
    level.obj("Backdrop", ((x0 + x1) / 2, height / 2), (size, size / 2), Sprite=sprite("Backdrop_Dusk.png", -10))
    level.solid("Floor", ((x0 + x1) / 2, -0.5), (width, 1))
    level.tiles("FloorTile", "Tile_StoneFloor.png", x0, -1, int(width), 1, 1, 1)
    for name, x in (("LeftWall", x0 - 0.5), ("RightWall", x1 + 0.5)):
        level.solid(name, (x, height / 2 - 0.5), (1, height + 1))
        level.tiles(name + "Tile", "Tile_BrickWall.png", x - 0.5, -1, 1, int(height) + 1, 1, 1)
    if ceiling:
        # A player climbing a wall meets it, rather than going over the wall into the void beside the room.
        level.solid("Ceiling", ((x0 + x1) / 2, height + 0.5), (width + 2, 1))
        level.tiles("CeilingTile", "Tile_BrickWall.png", x0 - 1, height, int(width) + 2, 1, 1, 1)


def platform(level, name, x0, top, length):
    level.solid(name, (x0 + length / 2, top - 0.25), (length, 0.5))
    level.tiles(name + "Tile", "Tile_StonePlatform.png", x0, top - 0.5, int(length), 1, 1, 0.5)


def levels(out):
    room = Level(2600)
    room_shell(room, -16, 16, 16, ceiling=True)
    # Steps of at most 3.5 units: the default jump rises 32^2 / (2 * 10 * 5.4) = 9.5.
    platform(room, "PlatformLow", -9, 3.0, 4)
    platform(room, "PlatformMid", -1, 6.5, 4)
    platform(room, "PlatformHigh", 7, 10.0, 4)
    room.obj("Lamp", (4, 1.5), (1, 3), Sprite=sprite("Prop_Lamp.png", 1))
    room.obj("LampLight", (4, 2.7), LightComponent=light((1.0, 0.72, 0.42), 2.0, 12.0))
    room.obj("PlayerSpawner", (-12, 0.2), PlayerSpawner=spawner(False, False))
    menus.room_hints(room, sys.modules[__name__], (-12, 3))
    room.write(out, "Levels/Test_Room.json", (0.18, 0.12, 0.24, 1), (0.30, 0.24, 0.34, 1))

    climb = Level(2700)
    room_shell(climb, -12, 24, 28, ceiling=True)
    # A shaft four units wide between the left wall and an inner wall, climbed by
    # wall jumps; from its top a ledge, then two latches to swing across to a far ledge.
    climb.solid("ShaftWall", (-7.5, 10), (1, 20))
    climb.tiles("ShaftWallTile", "Tile_BrickWall.png", -8, 0, 1, 20, 1, 1)
    platform(climb, "Ledge", -7, 20.0, 6)
    platform(climb, "FarLedge", 18, 14.0, 6)
    for name, pos in (("LatchA", (5, 23)), ("LatchB", (13, 24))):
        climb.obj(name, pos, Sprite=sprite("Grapple_temp.png", 2), Latch={"component_id": 65, "IsStationary": True})
    climb.obj("ShaftLight", (-10, 10), LightComponent=light((0.35, 0.8, 1.0), 2.5, 14.0))
    climb.obj("LatchLight", (9, 21), LightComponent=light((1.0, 0.35, 0.8), 2.5, 14.0))
    climb.obj("PlayerSpawner", (-10, 0.2), PlayerSpawner=spawner(True, True))
    climb.write(out, "Levels/Test_Climb.json", (0.08, 0.10, 0.20, 1), (0.18, 0.20, 0.30, 1))


def generate(out):
    letter_sheet(out)
    bones, parts = player_rig(out)
    flat_art(out, bones, parts)
    materials(out)
    correction_table(out)
    sounds(out)
    cue_pool(out)
    physics(out)
    levels(out)
    sewers.generate(out, sys.modules[__name__])
    enemies.generate(out, sys.modules[__name__])
    breakables.generate(out, sys.modules[__name__])
    jack_boss.generate(out)
    crow_boss.generate(out)
    plane_bosses.generate(out)
    checkpoint_level.generate(out, sys.modules[__name__])
    startup.generate(out, sys.modules[__name__])
    music.generate(out, sys.modules[__name__])
    game_levels.generate(out)
    menus.generate(out, sys.modules[__name__])
    tank_boss.generate(out, sys.modules[__name__])
    editor_content.generate(out, sys.modules[__name__])


# --------------------------------------------------------------------------
# --check

def decoded(path):
    raw = subprocess.run(["sox", path, "-t", "f32", "-"], check=True, capture_output=True).stdout
    return np.frombuffer(raw, "<f4")


def compare(fresh, kept):
    problems = []
    names = set()
    for base in (fresh, kept):
        for d, _, files in os.walk(base):
            for f in files:
                names.add(os.path.relpath(os.path.join(d, f), base))
    generated = set()
    for d, _, files in os.walk(fresh):
        for f in files:
            generated.add(os.path.relpath(os.path.join(d, f), fresh))
    for rel in sorted(generated):
        a, b = os.path.join(fresh, rel), os.path.join(kept, rel)
        if not os.path.exists(b):
            problems.append("missing: " + rel)
            continue
        ext = os.path.splitext(rel)[1].lower()
        if ext in (".png", ".tga"):
            ia, ib = Image.open(a).convert("RGBA"), Image.open(b).convert("RGBA")
            if ia.size != ib.size or ImageChops.difference(ia, ib).getbbox():
                problems.append("pixels differ: " + rel)
        elif ext in (".ogg", ".mp3"):
            sa, sb = decoded(a), decoded(b)
            ra, rb = math.sqrt(np.mean(sa.astype(np.float64) ** 2)), math.sqrt(np.mean(sb.astype(np.float64) ** 2))
            if len(sa) != len(sb) or abs(ra - rb) > 0.01 * max(ra, 1e-9):
                problems.append("sound differs: %s (%d vs %d samples, RMS %.5f vs %.5f)" % (rel, len(sa), len(sb), ra, rb))
        else:
            with open(a, "rb") as fa, open(b, "rb") as fb:
                if fa.read() != fb.read():
                    problems.append("text differs: " + rel)
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    if not args.check:
        generate(args.out)
        return 0
    with tempfile.TemporaryDirectory() as tmp:
        generate(tmp)
        problems = compare(tmp, args.out)
    for p in problems:
        print(p)
    print("content up to date" if not problems else "%d file(s) out of date: run tools/assets/make_content.py" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

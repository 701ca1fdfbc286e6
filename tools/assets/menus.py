"""The menus' and the heads-up display's content: the interface sounds and the
two themes, the HUD's title and name cards, the key prompts, and the pause
manager every level with a player gets.

Called by make_content.py's generate with the module itself as `kit`, whose
drawing, sound and level helpers it uses.
"""
import math
import tempfile

import numpy as np
from PIL import ImageChops, ImageDraw, ImageFilter, ImageFont

# The interface sounds (the sound manager's table) and the two themes.
SOUNDS = ["UI_Clickless0", "UI_Clickless1", "UI_Click0", "UI_Click1", "UI_Select0", "UI_Select1",
          "UI_Phrase0", "UI_Phrase1", "Credits", "Loop_MarlowTheme"]

# The HUD's name cards: the place each names.
NAME_CARDS = {"Name_Sanitarium": "The Sanitarium", "Name_RatDen": "The Rat Den",
              "Name_HissingGrove": "The Hissing Grove", "Name_DocNABox": "Doc in a Box",
              "Name_Nocturnum": "Nocturnum", "Name_RatBoss": "The Rat King"}

# The pause manager's record in a level file (component type 50, no fields).
PAUSE_MANAGER = {"component_id": 50}


def font(size):
    return ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", size)


def centred_text(d, w, h, text, size, fill, s, dy=0):
    f = font(size * s)
    box = d.textbbox((0, 0), text, font=f)
    tw, th = box[2] - box[0], box[3] - box[1]
    d.text(((w * s - tw) / 2 - box[0], (h * s - th) / 2 - box[1] + dy * s), text, font=f, fill=fill)


# Boxes given in supersampled pixels (the kit's own helpers scale them again).
def oval(d, box, fill, outline=None, width=0):
    d.ellipse(box, fill=fill, outline=outline, width=width)


def rounded(d, box, r, fill, outline=None, width=0):
    d.rounded_rectangle(box, r, fill=fill, outline=outline, width=width)


def fitted_size(text, width, start):
    size = start
    while size > 8 and font(size).getlength(text) > width:
        size -= 2
    return size


# --------------------------------------------------------------------------
# Images

def marlow_logo(kit):
    """The game's name in white over a charcoal smear, as wide as the HUD shows it (20 x 11.3)."""
    w, h = 512, 288
    s = kit.SS
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    for k in range(24):
        y = 110 + 70 * math.sin(k * 0.7) * 0.4 + k * 1.5
        d.line([(40 * s, y * s), ((w - 40) * s, (y + 30 * math.cos(k)) * s)], fill=kit.rgba("2e2c30", 150),
               width=14 * s)
    img = img.filter(ImageFilter.GaussianBlur(6 * s))
    d = ImageDraw.Draw(img)
    centred_text(d, w, h, "MARLOW", 96, kit.rgba("f4f1ea"), s, -10)
    centred_text(d, w, h, "a tale of the asylum", 22, kit.rgba("c8c2b8"), s, 70)
    return kit.finish(img)


def name_card(kit, text):
    """A place's name on a dark ribbon, 2 : 1 as the cards are shown (20 x 10)."""
    w, h = 512, 256
    s = kit.SS
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rectangle((0, 88 * s, w * s, 168 * s), fill=kit.rgba("141018", 200))
    for y in (88, 166):
        d.rectangle((24 * s, y * s, (w - 24) * s, (y + 2) * s), fill=kit.rgba("b89a5a"))
    centred_text(d, w, h, text, fitted_size(text, 440, 56), kit.rgba("f0e8d8"), s)
    return kit.finish(img)


def beast_defeated(kit):
    w, h = 440, 320  # 17.86 x 13
    s = kit.SS
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    oval(d, (40 * s, 60 * s, (w - 40) * s, (h - 60) * s), kit.rgba("3a0c0c", 170))
    img = img.filter(ImageFilter.GaussianBlur(16 * s))
    d = ImageDraw.Draw(img)
    centred_text(d, w, h, "BEAST", 64, kit.rgba("e8d8b0"), s, -36)
    centred_text(d, w, h, "DEFEATED", 64, kit.rgba("e8d8b0"), s, 40)
    return kit.finish(img)


def key_cap(kit, label, w=256, h=128):
    """A keyboard key, twice as wide as a pad button (shown at 2 x 1)."""
    s = kit.SS
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    rounded(d, (6 * s, 6 * s, (w - 6) * s, (h - 6) * s), 18 * s, kit.rgba("dcd8d0"), kit.rgba("5a5650"), 4 * s)
    rounded(d, (18 * s, 14 * s, (w - 18) * s, (h - 26) * s), 12 * s, kit.rgba("f2efe8"))
    centred_text(d, w, h - 12, label, fitted_size(label, w - 60, 40), kit.rgba("2a2824"), s)
    return kit.finish(img)


def images(out, kit):
    kit.save_png(marlow_logo(kit), out, "art/Marlow_Logo_Charcoal_White.png")
    kit.write_material(out, "Marlow_Logo_Charcoal_White")
    for name, text in NAME_CARDS.items():
        kit.save_png(name_card(kit, text), out, "art/%s.png" % name)
        kit.write_material(out, name)
    kit.save_png(beast_defeated(kit), out, "art/BeastDefeated.png")
    kit.write_material(out, "BeastDefeated")
    for name, label in (("Control_Space", "Space"), ("Control_BackSpace", "Backspace")):
        kit.save_png(key_cap(kit, label), out, "art/%s.png" % name)
        kit.write_material(out, name)


# --------------------------------------------------------------------------
# The menu screens' pictures, each drawn at the aspect it is shown at.

def frame_border(kit):
    """A thin frame with a clear inside: screens overlap each other and the paused level."""
    w, h = 768, 432  # 38.4 x 21.6
    s = kit.SS
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rectangle((10 * s, 10 * s, (w - 10) * s, (h - 10) * s), outline=kit.rgba("d8d0c0"), width=3 * s)
    d.rectangle((18 * s, 18 * s, (w - 18) * s, (h - 18) * s), outline=kit.rgba("8a8070", 160), width=1 * s)
    for x, y in ((10, 10), (w - 10, 10), (10, h - 10), (w - 10, h - 10)):
        oval(d, ((x - 6) * s, (y - 6) * s, (x + 6) * s, (y + 6) * s), kit.rgba("d8d0c0"))
    return kit.finish(img)


def menu_backdrop(kit):
    """The main menu's night scene, square (42 x 42): only its middle band is on screen."""
    w = h = 512
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    s = kit.SS
    for y in range(h):
        t = y / h
        c = (int(18 + 30 * t), int(16 + 22 * t), int(34 + 26 * t), 255)
        d.line([(0, y * s), (w * s, y * s)], fill=c, width=s)
    oval(d, (330 * s, 150 * s, 390 * s, 210 * s), kit.rgba("e8e4d0"))  # the moon the beams fall from
    # The asylum's roofline and a window row, darker than the sky.
    d.polygon(kit.scaled([(0, 330), (80, 300), (140, 320), (200, 280), (260, 310), (512, 300), (512, 512), (0, 512)]),
              fill=kit.rgba("0c0a12"))
    for k in range(8):
        x = 30 + k * 60
        d.rectangle((x * s, 340 * s, (x + 14) * s, 362 * s), fill=kit.rgba("3a3420"))
    return kit.finish(img)


def gradient(kit):
    """Dark on the left, where the buttons are, clear to the right."""
    w, h = 512, 320
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    s = kit.SS
    for x in range(w):
        a = int(235 * (1 - x / w) ** 1.4)
        d.line([(x * s, 0), (x * s, h * s)], fill=(0, 0, 0, a), width=s)
    return kit.finish(img)


def moonbeam(kit):
    """A soft beam of light, brightest along its middle (drawn additive at alpha 0.25)."""
    w, h = 64, 512
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    s = kit.SS
    for x in range(w):
        a = int(255 * math.exp(-((x - w / 2) / (w / 5)) ** 2))
        d.line([(x * s, 0), (x * s, h * s)], fill=(255, 250, 230, a), width=s)
    img = img.filter(ImageFilter.GaussianBlur(2 * s))
    fade = kit.canvas(w, h)
    fd = ImageDraw.Draw(fade)
    for y in range(h):
        fd.line([(0, y * s), (w * s, y * s)], fill=(255, 255, 255, int(255 * min(1, y / 60, (h - y) / 120))), width=s)
    img.putalpha(ImageChops.multiply(img.getchannel("A"), fade.getchannel("A")))
    return kit.finish(img)


def triangle(kit):
    w = h = 64
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    d.polygon(kit.scaled([(14, 8), (56, 32), (14, 56)]), fill=kit.rgba("f0e8d8"))
    return kit.finish(img)


def underline(kit):
    w, h = 256, 16
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    s = kit.SS
    rounded(d, (4 * s, 5 * s, (w - 4) * s, 11 * s), 3 * s, kit.rgba("ffffff"))
    return kit.finish(img)


def pad_button(kit, letter, colour):
    w = h = 128
    s = kit.SS
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    oval(d, (8 * s, 8 * s, 120 * s, 120 * s), kit.rgba("2a2830"), kit.rgba(colour), 6 * s)
    centred_text(d, w, h, letter, 60, kit.rgba(colour), s)
    return kit.finish(img)


def bumper(kit, label):
    w = h = 128
    s = kit.SS
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    rounded(d, (6 * s, 34 * s, 122 * s, 94 * s), 26 * s, kit.rgba("2a2830"), kit.rgba("d8d4cc"), 5 * s)
    centred_text(d, w, h, label, 40, kit.rgba("f0ece4"), s)
    return kit.finish(img)


def outline_box(kit, w, h, inset=8):
    s = kit.SS
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    rounded(d, (inset * s, inset * s, (w - inset) * s, (h - inset) * s), 10 * s, None, kit.rgba("f0ece4"), 5 * s)
    return kit.finish(img)


def check_mark(kit):
    """White, so that the menu's green tint shows as green."""
    w = h = 128
    s = kit.SS
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    d.line(kit.scaled([(30, 66), (54, 92), (100, 34)]), fill=kit.rgba("ffffff"), width=14 * s, joint="curve")
    return kit.finish(img)


def arrow(kit, right):
    w, h = 180, 100  # 1.78 x 1
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    pts = [(60, 20), (120, 50), (60, 80)] if right else [(120, 20), (60, 50), (120, 80)]
    d.polygon(kit.scaled(pts), fill=kit.rgba("f0ece4"))
    return kit.finish(img)


def howto(kit, name, width):
    """An illustration of one move, 7 units tall."""
    h = 256
    w = width
    s = kit.SS
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    rounded(d, (4 * s, 4 * s, (w - 4) * s, (h - 4) * s), 12 * s, kit.rgba("1c1a24", 220), kit.rgba("8a8070"), 3 * s)
    ink = kit.rgba("e8e0d0")
    ground = h - 50
    d.line([(16 * s, ground * s), ((w - 16) * s, ground * s)], fill=kit.rgba("6a6458"), width=3 * s)

    def figure(x, y, lean=0.0):
        oval(d, ((x - 12) * s, (y - 70) * s, (x + 12) * s, (y - 46) * s), ink)
        d.line([(x * s, (y - 46) * s), ((x + lean) * s, (y - 18) * s)], fill=ink, width=7 * s)
        d.line([((x + lean) * s, (y - 18) * s), ((x - 10) * s, y * s)], fill=ink, width=6 * s)
        d.line([((x + lean) * s, (y - 18) * s), ((x + 12) * s, y * s)], fill=ink, width=6 * s)

    if name == "Howto_Movement":
        figure(w / 2, ground, 6)
        for k in range(3):
            d.line([((30 + 12 * k) * s, (ground - 40) * s), ((44 + 12 * k) * s, (ground - 40) * s)], fill=ink, width=3 * s)
        d.polygon(kit.scaled([(w - 40, ground - 120), (w - 20, ground - 110), (w - 40, ground - 100)]), fill=ink)
    elif name == "Howto_Jump":
        figure(w / 2, ground - 70)
        d.arc(((w / 2 - 50) * s, (ground - 140) * s, (w / 2 + 50) * s, (ground + 20) * s), 200, 340, fill=ink, width=3 * s)
    elif name == "Howto_Grapple":
        figure(w / 2 - 10, ground - 30, -4)
        oval(d, ((w - 34) * s, 24 * s, (w - 14) * s, 44 * s), kit.rgba("c8a060"))
        d.line([((w / 2 - 4) * s, (ground - 70) * s), ((w - 24) * s, 34 * s)], fill=kit.rgba("c8a060"), width=3 * s)
    else:  # dash
        figure(w / 2 + 20, ground, 14)
        for k in range(4):
            y = ground - 20 - 12 * k
            d.line([(20 * s, y * s), ((w / 2 - 10) * s, y * s)], fill=kit.rgba("8a8070"), width=3 * s)
    return kit.finish(img)


def control_picture(kit, kind, w):
    h = 200
    s = kit.SS
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    light, dark = kit.rgba("f0ece4"), kit.rgba("3a3840")
    if kind == "Control_Key":
        rounded(d, (10 * s, 10 * s, (w - 10) * s, (h - 10) * s), 22 * s, light, dark, 6 * s)
    elif kind == "Control_Stick":
        oval(d, (14 * s, 26 * s, (w - 14) * s, (h - 10) * s), dark, light, 6 * s)
        oval(d, ((w / 2 - 40) * s, 60 * s, (w / 2 + 40) * s, 140 * s), light)
    elif kind == "Control_Button":
        oval(d, (10 * s, 16 * s, (w - 10) * s, (h - 10) * s), light, dark, 6 * s)
    else:  # trigger
        d.polygon(kit.scaled([(30, 190), (30, 60), (60, 20), (w - 40, 20), (w - 20, 60), (w - 20, 190)]), fill=light,
                  outline=dark)
    return kit.finish(img)


def team_photo(kit):
    """The team: drawn figures in two rows, 3 : 2."""
    w, h = 384, 256
    s = kit.SS
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, w * s, h * s), fill=kit.rgba("d8c8a8"))
    d.rectangle((0, 170 * s, w * s, h * s), fill=kit.rgba("8a6a48"))
    rng = np.random.default_rng(808)
    shirts = ["6a3a3a", "3a4a6a", "4a6a3a", "6a5a3a", "4a3a6a", "3a6a6a"]
    for row, (y, count, size) in enumerate(((120, 7, 1.0), (170, 6, 1.15))):
        for k in range(count):
            x = (k + 0.5 + 0.5 * (row == 1)) * w / (count + 0.5 * (row == 1) + 0.2) + rng.uniform(-6, 6)
            r = 16 * size
            body = kit.rgba(shirts[(k + row) % len(shirts)])
            rounded(d, ((x - r * 1.4) * s, (y - r * 0.4) * s, (x + r * 1.4) * s, (y + r * 3) * s), 10 * s, body)
            oval(d, ((x - r) * s, (y - 2.4 * r) * s, (x + r) * s, (y - 0.4 * r) * s), kit.rgba("e8c8a8"))
            oval(d, ((x - r) * s, (y - 2.5 * r) * s, (x + r) * s, (y - 1.6 * r) * s), kit.rgba("3a2a20"))
    d.rectangle((0, 0, w * s, h * s), outline=kit.rgba("f4f0e8"), width=8 * s)
    return kit.finish(img)


def screen_images(out, kit):
    pictures = {
        "UI_CanvasBorder2": frame_border(kit), "marlowsplash": menu_backdrop(kit), "UI_Gradient": gradient(kit),
        "Moonbeam": moonbeam(kit), "UI_Triangle2": triangle(kit), "UI_Underline": underline(kit),
        "Button_A": pad_button(kit, "A", "6ac86a"), "Button_B": pad_button(kit, "B", "d85a5a"),
        "Control_LB": bumper(kit, "LB"), "Control_RB": bumper(kit, "RB"),
        "Control_Q": key_cap(kit, "Q", 128, 128), "Control_E": key_cap(kit, "E", 128, 128),
        "CheckButtonOutline": outline_box(kit, 128, 128, 14), "CheckButtonCheck": check_mark(kit),
        "LeftArrowSymbol": arrow(kit, False), "RightArrowSymbol": arrow(kit, True),
        "LongBoxOutline": outline_box(kit, 384, 100), "BoxOutline": outline_box(kit, 200, 150),
        "Howto_Movement": howto(kit, "Howto_Movement", 183), "Howto_Jump": howto(kit, "Howto_Jump", 173),
        "Howto_Grapple": howto(kit, "Howto_Grapple", 128), "Howto_Dash": howto(kit, "Howto_Dash", 189),
        "Control_Key": control_picture(kit, "Control_Key", 248), "Control_Stick": control_picture(kit, "Control_Stick", 178),
        "Control_Button": control_picture(kit, "Control_Button", 194),
        "Control_Trigger": control_picture(kit, "Control_Trigger", 175),
        "Team_Photo2": team_photo(kit),
    }
    for name, img in pictures.items():
        kit.save_png(img, out, "art/%s.png" % name)
        kit.write_material(out, name)


# --------------------------------------------------------------------------
# Sounds

def tone(f, n, partials=(1.0, 0.4, 0.15)):
    t = np.arange(n) / 44100
    return sum(a * np.sin(2 * np.pi * f * (k + 1) * t) for k, a in enumerate(partials))


def theme(kit, chords, bar, melody, seed):
    """A loop of whole bars whose every partial ends a whole number of cycles
    into the loop and whose envelopes end where they began, so it meets itself."""
    rate = kit.RATE
    n_bar = int(rate * bar)
    total = n_bar * len(chords)
    loop = total / rate
    t = np.arange(total) / rate

    def whole(f):  # the nearest frequency with whole cycles in the loop
        return round(f * loop) / loop

    x = np.zeros(total)
    for k, chord in enumerate(chords):
        # Each chord swells in and out over its bar (zero at both ends) and overlaps the next a little.
        start = k * n_bar
        span = n_bar
        env = np.sin(np.pi * np.arange(span) / span) ** 2
        for f in chord:
            seg = np.arange(start, start + span) % total
            x[seg] += 0.3 * env * (np.sin(2 * np.pi * whole(f) * t[seg]) + 0.3 * np.sin(2 * np.pi * whole(2 * f) * t[seg]))
    # A bell melody, one note a half bar, decaying within its slot.
    slot = n_bar // 2
    for k, f in enumerate(melody):
        start = k * slot
        m = np.arange(slot)
        env = (1 - np.exp(-m / (0.004 * rate))) * np.exp(-m / (0.5 * rate)) * (1 - m / slot)
        x[start:start + slot] += 0.25 * env * np.sin(2 * np.pi * whole(f) * t[start:start + slot])
    # A soft wind bed, faded to the same value at both ends of the loop.
    rng = np.random.default_rng(seed)
    wind = kit.lowpass(kit.noise(rng, total), 400)
    x += 0.05 * wind * np.sin(np.pi * np.arange(total) / total)
    return x


def synth(kit, name, seed):
    rng = np.random.default_rng(seed)
    rate = kit.RATE
    n = lambda secs: int(rate * secs)
    if name.startswith("UI_Clickless"):
        # A soft tick as the selection moves.
        m = n(0.08)
        f = 1400 if name.endswith("0") else 1550
        x = tone(f, m, (1.0, 0.2)) * kit.env(m, 0.001, 0.02) + 0.2 * kit.lowpass(kit.noise(rng, m), 3000) * kit.env(m, 0.0005, 0.008)
    elif name.startswith("UI_Click"):
        m = n(0.12)
        f = 900 if name.endswith("0") else 1000
        x = tone(f, m, (1.0, 0.5, 0.2)) * kit.env(m, 0.0005, 0.03) + 0.5 * kit.noise(rng, m) * kit.env(m, 0.0002, 0.004)
    elif name.startswith("UI_Select"):
        # A short rising pair for a tab switch.
        m = n(0.18)
        base = 660 if name.endswith("0") else 740
        x = tone(base, m, (1.0, 0.3)) * kit.env(m, 0.002, 0.05)
        x[n(0.06):] += tone(base * 1.5, m - n(0.06), (1.0, 0.3)) * kit.env(m - n(0.06), 0.002, 0.06)
    elif name == "UI_Phrase0":
        # The dialog opens: a questioning fall and rise.
        m = n(0.5)
        x = (kit.sweep(520, 440, m) + 0.3 * kit.sweep(1040, 880, m)) * kit.env(m, 0.01, 0.25)
        x[n(0.25):] += 0.8 * tone(587, m - n(0.25), (1.0, 0.3)) * kit.env(m - n(0.25), 0.01, 0.12)
    elif name == "UI_Phrase1":
        # Yes: a settled major third.
        m = n(0.6)
        x = (tone(523, m, (1.0, 0.3)) + tone(659, m, (1.0, 0.3))) * kit.env(m, 0.005, 0.3)
    elif name == "Credits":
        x = theme(kit, ((196, 247, 294), (165, 196, 247), (131, 165, 196), (147, 185, 220)) * 2, 3.0,
                  (392, 440, 494, 440, 392, 330, 294, 330, 392, 494, 587, 494, 440, 392, 330, 392), seed)
    elif name == "Loop_MarlowTheme":
        x = theme(kit, ((110, 131, 165), (98, 123, 147), (87, 110, 131), (82, 104, 123)) * 2, 3.0,
                  (440, 392, 330, 294, 330, 392, 440, 523, 494, 440, 392, 330, 294, 262, 294, 330), seed)
    else:
        raise SystemExit("no recipe for sound " + name)
    return x / np.max(np.abs(x)) * kit.PEAK


def sounds(out, kit):
    with tempfile.TemporaryDirectory() as scratch:
        for i, name in enumerate(SOUNDS):
            kit.write_sound(out, name, synth(kit, name, 600 + i), scratch)


# --------------------------------------------------------------------------
# Levels

def has_player(objects):
    return any("PlayerSpawner" in o or "PlayerController" in o for o in objects)


def with_pause_manager(level):
    """The shared level writer's step: a level with a player can be paused."""
    if has_player(level.objects) and not any("PauseManager" in o for o in level.objects):
        level.obj("PauseManager", (0, 0), PauseManager=dict(PAUSE_MANAGER))


def room_hints(level, kit, spawn):
    """The move hint, once, where the player starts."""
    body = kit.rigid_body(mode=1)
    collider = kit.collider()
    collider["ghost"] = True
    level.obj("MoveHint", spawn, (2, 6), RigidBody=body, Collider=collider,
              TextPopUpTrigger={"component_id": 87, "_PopType": 3, "_killYourself": True})


def generate(out, kit):
    images(out, kit)
    screen_images(out, kit)
    sounds(out, kit)

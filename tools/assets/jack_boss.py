"""The Jack boss's content: the head sheet, box, hand and swarming bird images
with their materials, the boss's sounds and its music loop, its two cues, the
box's physics material and the level JackBossLevel with its two arenas (the
second, with the road to it and the move trigger, shared with the final
elevator by `second_arena`).

Run by make_content.py; uses its drawing, sound and level helpers.
"""
import math

import numpy as np
from PIL import Image, ImageDraw

# cue: (files, master volume, track volume, random pitch, random volume, loop), as make_content.CUES
CUES = {
    "DoctorBossDeath": (["DoctorBossDeath.ogg"], 1.0, 1.0, 0.0, 0.0, False),
}

# "Fireball.ogg" and the cue "JumperJump" come from the enemies' module.
SOUNDS = ["ImpactWhack0", "ImpactWhack1", "DocBoxPop0", "DocBoxPop1", "DocBoxPop2", "BoxHit", "DoctorBossDeath",
          "DocInABoss"]

TEXTURES = ["SpriteSheet_DoctorHead", "DoctorBox", "DoctorHand_Wave", "SpriteSheet_Flyerenemy"]


def mc():
    import make_content
    return make_content


# --------------------------------------------------------------------------
# Images

def head_sheet(out):
    """8 x 6 cells, frames 0-40: a grinning painted head whose jaw chatters and eyes roll."""
    m = mc()
    cell, frames = 96, 41
    sheet = Image.new("RGBA", (cell * 8, cell * 6), (0, 0, 0, 0))
    for n in range(frames):
        p = 2 * math.pi * n / frames
        jaw = 4 + 4 * (0.5 + 0.5 * math.sin(2 * p))
        look = 3 * math.sin(p)
        img = m.canvas(cell, cell)
        d = ImageDraw.Draw(img)
        m.ellipse(d, (10, 8, 86, 84), m.rgba("f2e6d0"), m.OUTLINE, 3)
        m.ellipse(d, (6, 30, 22, 50), m.rgba("d8462e"), m.OUTLINE, 2)   # ears / tufts
        m.ellipse(d, (74, 30, 90, 50), m.rgba("d8462e"), m.OUTLINE, 2)
        d.polygon(m.scaled([(28, 12), (48, -2 + 2 * math.sin(p)), (68, 12)]), fill=m.rgba("3b6fd0"))
        for ex in (34, 62):
            m.ellipse(d, (ex - 9, 30, ex + 9, 48), m.rgba("ffffff"), m.OUTLINE, 2)
            m.ellipse(d, (ex - 4 + look, 35, ex + 4 + look, 43), m.rgba("1b1d2b"))
        m.ellipse(d, (42, 46, 54, 58), m.rgba("e23a3a"), m.OUTLINE, 2)  # nose
        m.rrect(d, (26, 62, 70, 62 + jaw + 6), 5, m.rgba("5a1a2a"), m.OUTLINE, 2)
        for tx in range(30, 68, 8):
            d.rectangle((tx * m.SS, 62 * m.SS, (tx + 5) * m.SS, 66 * m.SS), fill=m.rgba("ffffff"))
        sheet.paste(m.finish(img), ((n % 8) * cell, (n // 8) * cell))
    m.save_png(sheet, out, "art/SpriteSheet_DoctorHead.png")


def box_art(out):
    m = mc()
    img = m.canvas(128, 128)
    d = ImageDraw.Draw(img)
    m.rrect(d, (4, 4, 124, 124), 8, m.rgba("b0302a"), m.OUTLINE, 4)
    for i, c in enumerate(("e8b830", "3b6fd0", "e8b830", "3b6fd0")):
        x0, y0 = 16 + 52 * (i % 2), 16 + 52 * (i // 2)
        m.rrect(d, (x0, y0, x0 + 44, y0 + 44), 5, m.rgba(c), m.OUTLINE, 2)
        cx, cy = x0 + 22, y0 + 22
        star = []
        for k in range(10):
            r = 16 if k % 2 == 0 else 7
            a = math.pi / 2 + k * math.pi / 5
            star.append((cx + r * math.cos(a), cy - r * math.sin(a)))
        d.polygon(m.scaled(star), fill=m.rgba("fff4e0"))
    m.save_png(m.finish(img), out, "art/DoctorBox.png")


def hand_art(out):
    """A white glove waving, fingers up, thumb to the right (the left hand mirrors it)."""
    m = mc()
    img = m.canvas(64, 64)
    d = ImageDraw.Draw(img)
    for i, x in enumerate((14, 24, 34, 44)):
        top = 6 + 3 * abs(i - 1.5)
        m.rrect(d, (x - 1, top, x + 8, 36), 4, m.rgba("f4f4f8"), m.OUTLINE, 2)
    m.rrect(d, (46, 30, 60, 40), 5, m.rgba("f4f4f8"), m.OUTLINE, 2)
    m.rrect(d, (12, 26, 54, 52), 10, m.rgba("f4f4f8"), m.OUTLINE, 2)
    m.rrect(d, (16, 50, 50, 60), 3, m.rgba("d8462e"), m.OUTLINE, 2)
    m.save_png(m.finish(img), out, "art/DoctorHand_Wave.png")


def bird_sheet(out):
    """8 x 4 cells, frames 0-30: a small dark flyer flapping, facing right."""
    m = mc()
    cell, frames = 64, 31
    sheet = Image.new("RGBA", (cell * 8, cell * 4), (0, 0, 0, 0))
    for n in range(frames):
        flap = math.sin(2 * math.pi * n / frames)
        img = m.canvas(cell, cell)
        d = ImageDraw.Draw(img)
        tip = 32 - 22 * flap
        d.polygon(m.scaled([(26, 32), (14, tip), (38, 30)]), fill=m.rgba("4a3a5a"), outline=m.OUTLINE)
        d.polygon(m.scaled([(30, 32), (40, tip + 4), (44, 30)]), fill=m.rgba("5e4a72"), outline=m.OUTLINE)
        m.ellipse(d, (18, 26, 48, 40), m.rgba("2e2438"), m.OUTLINE, 2)
        m.ellipse(d, (42, 24, 56, 36), m.rgba("2e2438"), m.OUTLINE, 2)
        m.ellipse(d, (49, 27, 53, 31), m.rgba("f0d040"))
        d.polygon(m.scaled([(55, 29), (62, 31), (55, 33)]), fill=m.rgba("e8a030"))
        sheet.paste(m.finish(img), ((n % 8) * cell, (n // 8) * cell))
    m.save_png(sheet, out, "art/SpriteSheet_Flyerenemy.png")


# --------------------------------------------------------------------------
# Sounds

def synth(name, seed):
    m = mc()
    rng = np.random.default_rng(seed)
    RATE = m.RATE
    n = lambda secs: int(RATE * secs)
    env, noise, lowpass, sweep = m.env, m.noise, m.lowpass, m.sweep
    if name.startswith("ImpactWhack"):
        k = int(name[-1])
        s = n(0.4)
        x = sweep(180 - 40 * k, 50, s) * env(s, 0.001, 0.08) * 1.5 + lowpass(noise(rng, s), 2500 - 800 * k) * env(s, 0.001, 0.04)
    elif name.startswith("DocBoxPop"):
        k = int(name[-1])
        s = n(0.16)
        x = sweep(900 + 150 * k, 300, s, 0.5) * env(s, 0.001, 0.03) + 0.4 * noise(rng, s) * env(s, 0.001, 0.01)
    elif name == "BoxHit":
        s = n(0.3)
        t = np.arange(s) / RATE
        x = (np.sin(2 * np.pi * 140 * t) + 0.6 * np.sin(2 * np.pi * 310 * t)) * env(s, 0.001, 0.05) + \
            0.5 * lowpass(noise(rng, s), 1400) * env(s, 0.001, 0.03)
    elif name == "DoctorBossDeath":
        s = n(2.2)
        x = lowpass(noise(rng, s), 700) * env(s, 0.002, 0.6) * 3 + sweep(120, 25, s, 0.6) * env(s, 0.002, 0.8) + \
            0.3 * (noise(rng, s) - lowpass(noise(rng, s), 3000)) * env(s, 0.001, 0.15)
    elif name == "DocInABoss":
        x = music_loop(rng)
    else:
        raise SystemExit("no recipe for sound " + name)
    return x / np.max(np.abs(x)) * m.PEAK


def music_loop(rng):
    """Eight bars of a lopsided music-box waltz, 140 beats a minute; every note ends inside the loop."""
    m = mc()
    RATE = m.RATE
    beat = 60.0 / 140
    length = int(RATE * beat * 24)
    x = np.zeros(length)
    scale = [0, 2, 3, 5, 7, 8, 11, 12]
    melody = [0, 4, 3, 7, 6, 4, 5, 3, 2, 0, 1, 3, 4, 7, 6, 5, 4, 2, 3, 1, 0, 2, 1, 0]
    bass = [0, 0, 5, 5, 3, 3, 4, 4]
    for i, step in enumerate(melody):
        f = 440 * 2 ** ((scale[step] - 9) / 12)
        s = int(RATE * beat * 0.9)
        t = np.arange(s) / RATE
        note = (np.sin(2 * np.pi * f * t) + 0.3 * np.sin(2 * np.pi * 2 * f * t) + 0.15 * np.sin(2 * np.pi * 3 * f * t))
        note *= m.env(s, 0.003, 0.18) * np.linspace(1, 0, s) ** 0.3
        start = int(RATE * beat * i)
        x[start:start + s] += 0.6 * note
    for i, step in enumerate(bass):
        f = 110 * 2 ** ((scale[step] - 9) / 12)
        s = int(RATE * beat * 2.8)
        t = np.arange(s) / RATE
        note = np.sign(np.sin(2 * np.pi * f * t)) * 0.3 * m.env(s, 0.01, 0.5) * np.linspace(1, 0, s)
        start = int(RATE * beat * 3 * i)
        x[start:start + s] += m.lowpass(note, 900)
    for i in range(24):
        s = int(RATE * 0.05)
        start = int(RATE * beat * i)
        x[start:start + s] += 0.15 * m.lowpass(m.noise(rng, s), 6000) * m.env(s, 0.001, 0.01)
    return x


# --------------------------------------------------------------------------
# The level: arena 1 high up, a shaft down to a low road and arena 2 at its end.

ARENA1_FLOOR = 150.0
ARENA1_CEILING = 190.0
ARENA2_FLOOR = -4.27
ARENA2_CEILING = 40.0
ROAD_CEILING = 12.0
TILE = 4.0


def tiled(level, name, texture, x0, y0, x1, y1, z=0):
    """Sprites of TILE-sized tiles over the box (x0, y0)-(x1, y1); the last row and column shrink to fit."""
    m = mc()
    y, r = y0, 0
    while y < y1 - 1e-6:
        h = min(TILE, y1 - y)
        x, c = x0, 0
        while x < x1 - 1e-6:
            w = min(TILE, x1 - x)
            level.obj("%s_%d_%d" % (name, c, r), (x + w / 2, y + h / 2), (w, h), Sprite=m.sprite(texture, z))
            x, c = x + w, c + 1
        y, r = y + h, r + 1


def block(level, name, texture, x0, y0, x1, y1):
    level.solid(name, ((x0 + x1) / 2, (y0 + y1) / 2), (x1 - x0, y1 - y0))
    tiled(level, name + "Tile", texture, x0, y0, x1, y1)


def ghost_box():
    c = mc().collider()
    c["ghost"] = True
    return c


def barrier(level, x, y0, y1):
    """A wall that is broken when the level starts, rebuilt when the fight is engaged and opened by the boss's death."""
    m = mc()
    level.obj("BossBarrier", (x, (y0 + y1) / 2), (2, y1 - y0),
              Sprite=m.sprite("Tile_BrickWall.png", 1), RigidBody=m.rigid_body(mode=1), Collider=m.collider(),
              Fracturing={"component_id": 61, "_NumSlices": m.vec((2, 10)), "_FractureOnStart": True,
                          "_FadeDebrie": True, "_FadeTime": 1.5, "_VelMagRange": m.vec((5, 15)),
                          "_VelAngleRange": m.vec((0, 360)), "_MoveOwnerOnDestruct": True,
                          "_KillOwnerOnFadeDone": False, "_DestroyAfterFade": True},
              Construction={"component_id": 62},
              FractureFromBoss={"component_id": 143})


# Where the move trigger puts the boss: its second arena's floor and bounds are the trigger's own.
ARENA2_LEFT, ARENA2_RIGHT = 321.0, 392.0
MOVE_TRIGGER_X = 300.0


def second_arena(level, road_x0, ceiling_x0):
    """The low road from `road_x0` (its ceiling from `ceiling_x0`) to the second arena, the move trigger on the
    road that sends the boss there, and their lights and backdrop; the boss's own level and the final elevator's
    share it."""
    m = mc()
    level.obj("BackdropLow", ((road_x0 + ARENA2_RIGHT) / 2 + 10, 35), (ARENA2_RIGHT - road_x0 + 80, 150),
              Sprite=m.sprite("Backdrop_Dusk.png", -11))
    block(level, "RoadFloor", "Tile_StoneFloor.png", road_x0, ARENA2_FLOOR - 4, ARENA2_RIGHT, ARENA2_FLOOR)
    # The earth under the road, down past the lowest view.
    level.obj("RoadEarth", ((road_x0 + ARENA2_RIGHT) / 2, ARENA2_FLOOR - 24), (ARENA2_RIGHT - road_x0 + 40, 40),
              Sprite=m.sprite("Blank.png", -1, (0.09, 0.07, 0.10, 1)))
    block(level, "RoadCeiling", "Tile_BrickWall.png", ceiling_x0, ROAD_CEILING, ARENA2_LEFT, ROAD_CEILING + 2)
    block(level, "Arena2Above", "Tile_BrickWall.png", ARENA2_LEFT, ROAD_CEILING, ARENA2_LEFT + 2, ARENA2_CEILING)
    block(level, "Arena2Ceiling", "Tile_BrickWall.png", ARENA2_LEFT, ARENA2_CEILING, ARENA2_RIGHT, ARENA2_CEILING + 2)
    block(level, "Arena2RightWall", "Tile_BrickWall.png", ARENA2_RIGHT - 4, ARENA2_FLOOR, ARENA2_RIGHT, ARENA2_CEILING)
    level.obj("BossMoveTrigger", (MOVE_TRIGGER_X, ARENA2_FLOOR + 8), (2, 16), Collider=ghost_box(),
              RigidBody=m.rigid_body(mode=1), BossMoveTrigger={"component_id": 89})
    # Cold lamps down the road, warm ones where the boss lands.
    for i, x in enumerate(range(int(road_x0) + 16, int(ARENA2_LEFT), 40)):
        level.obj("RoadLight%d" % i, (x, 6), LightComponent=m.light((0.55, 0.8, 1.0), 3.0, 26.0))
    for i, x in enumerate((335, 355, 375)):
        level.obj("Arena2Light%d" % i, (x, 20), LightComponent=m.light((1.0, 0.62, 0.55), 3.5, 30.0))


def level(out):
    m = mc()
    lv = m.Level(5000)
    # Behind arena 1 and the shaft, its hills below arena 1's floor (the road's is second_arena's).
    lv.obj("BackdropHigh", (60, 160), (200, 120), Sprite=m.sprite("Backdrop_Dusk.png", -10))
    # The outer left wall, from the road up past arena 1's ceiling.
    block(lv, "LeftWall", "Tile_BrickWall.png", 0, ARENA2_FLOOR - 1, 4, ARENA1_CEILING + 1)
    # The rock under arena 1, its floor top at 150; the shaft (x 4-10) runs down beside it.
    block(lv, "UpperGround", "Tile_StoneFloor.png", 10, ROAD_CEILING, 112, ARENA1_FLOOR)
    block(lv, "UpperCeiling", "Tile_BrickWall.png", 4, ARENA1_CEILING, 116, ARENA1_CEILING + 2)
    block(lv, "UpperRightWall", "Tile_BrickWall.png", 112, ROAD_CEILING, 116, ARENA1_CEILING)
    # A ledge across the shaft's top, so the way down is a drop the player chooses.
    block(lv, "ShaftLedge", "Tile_StonePlatform.png", 4, ARENA1_FLOOR - 0.5, 6, ARENA1_FLOOR)
    barrier(lv, 34, ARENA1_FLOOR, ARENA1_CEILING)
    barrier(lv, 92, ARENA1_FLOOR, ARENA1_CEILING)
    lv.obj("BossSpawner", (63, 154), BossSpawner={
        "component_id": 78, "state": 2, "speed": 40.0, "acceleration": 25.0, "minimumSpeed": 8.0,
        "groundPosition": ARENA1_FLOOR, "leftPosition": 42.0, "rightPosition": 84.0, "dropPositionY": 0.0,
        "dropPositionX": 0.0, "rubbleMinPosition": m.vec((0, 0)), "rubbleMaxPosition": m.vec((0, 0))})
    # Inside the arena, 19 from the boss: the fight is engaged as the level starts.
    lv.obj("PlayerSpawner", (44, ARENA1_FLOOR + 0.2), PlayerSpawner=m.spawner(True, True))
    lv.objects[-1]["PlayerSpawner"]["HasWeapon"] = True
    # The low road: floor top -4.27 from the shaft's foot to arena 2's far wall.
    second_arena(lv, 4, 112)
    barrier(lv, 322, ARENA2_FLOOR, ROAD_CEILING)
    lv.obj("Checkpoint", (200, ARENA2_FLOOR + 2), (2, 4), Collider=ghost_box(), RigidBody=m.rigid_body(mode=1),
           Sprite=m.sprite("Prop_Lamp.png", 1),
           Checkpoint={"component_id": 56, "IsActive": False, "OnlyOnce": False, "CheckpointID": 1,
                       "RespawnLocation": m.vec((200, ARENA2_FLOOR + 2))})
    # Light: warm lamps over arena 1, cold ones down the shaft.
    for i, x in enumerate((40, 63, 86)):
        lv.obj("ArenaLight%d" % i, (x, 165), LightComponent=m.light((1.0, 0.72, 0.5), 3.5, 30.0))
    lv.obj("EntryLight", (18, 165), LightComponent=m.light((1.0, 0.8, 0.6), 2.5, 20.0))
    lv.obj("ShaftLight", (7, 70), LightComponent=m.light((0.4, 0.7, 1.0), 2.5, 60.0))
    lv.write(out, "Levels/JackBossLevel.json", (0.10, 0.08, 0.16, 1), (0.34, 0.30, 0.40, 1))


# --------------------------------------------------------------------------

def generate(out):
    import tempfile
    m = mc()
    head_sheet(out)
    box_art(out)
    hand_art(out)
    bird_sheet(out)
    for name in TEXTURES:
        m.write_material(out, name)
    with tempfile.TemporaryDirectory() as scratch:
        for i, name in enumerate(SOUNDS):
            m.write_sound(out, name, synth(name, 500 + i), scratch)
    m.write_text(out, "physics/materials/high_friction.json",
                 json_text({"density": 1.0, "friction": 2.0, "hp": False, "restitution": 0.0}))
    level(out)


def json_text(value):
    import json
    return json.dumps(value, indent="\t") + "\n"

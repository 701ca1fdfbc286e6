"""The crow boss's content: its head sheets, body, leg and node images with
their materials, the flying bird sheet's material, the boss's sounds and
cues, the archetype BirdBoss.json and the level CrowBossLevel with its
arena.

Run by make_content.py; uses its drawing, sound and level helpers.
"""
import math

import numpy as np
from PIL import Image, ImageDraw

# cue: (files, master volume, track volume, random pitch, random volume, loop), as make_content.CUES
CUES = {
    "BirdShoot": (["BirdShoot.ogg"], 1.0, 0.7, 0.08, 0.1, False),
    "CrowSnakeDestroy": (["CrowSnakeDestroy.ogg"], 1.0, 1.0, 0.0, 0.0, False),
    "BassCandyBoom": (["BassCandyBoom.ogg"], 1.0, 1.0, 0.0, 0.0, False),
    "AlienCreature": (["AlienCreature.ogg"], 1.0, 0.5, 0.1, 0.1, False),
    "TinyAlienCreature": (["TinyAlienCreature.ogg"], 1.0, 0.4, 0.15, 0.15, False),
    "MegaBassCandy": (["MegaBassCandy.ogg"], 1.0, 1.0, 0.0, 0.0, False),
    "RatBossDeath": (["RatBossDeath.ogg"], 1.0, 1.0, 0.0, 0.0, False),
}

SOUNDS = ["BirdShoot", "CrowSnakeDestroy", "BassCandyBoom", "AlienCreature", "TinyAlienCreature", "MegaBassCandy",
          "RatBossDeath"]

# "SpriteSheet_Flyerenemy.png" and its material come from the Jack boss's module.
TEXTURES = ["Crow_BodyTemp2", "Final_Crow_Idle", "Final_Crow_Anticipation", "Final_Crow_Attack", "CrowLeg",
            "BirdNodeClear", "BirdCritterNode"]

FEATHER = "2a2233"
FEATHER_LIGHT = "4b3d5c"
BEAK = "e8a030"
EYE = "f03c3c"


def mc():
    import make_content
    return make_content


# --------------------------------------------------------------------------
# Images

def crow_head(d, m, cell, beak_open, lean, eye):
    """A crow's head looking right; `beak_open` in pixels, `lean` shifts it forwards."""
    s = cell / 96
    cx = 44 * s + lean
    m.ellipse(d, (cx - 30 * s, 22 * s, cx + 26 * s, 74 * s), m.rgba(FEATHER), m.OUTLINE, 3)
    for k in range(4):   # a crest of ragged feathers
        x = cx - 26 * s + 10 * k * s
        d.polygon(m.scaled([(x, 30 * s), (x + 6 * s, 8 * s + 4 * k * s), (x + 12 * s, 30 * s)]),
                  fill=m.rgba(FEATHER_LIGHT), outline=m.OUTLINE)
    top = [(cx + 20 * s, 40 * s), (cx + 50 * s, 48 * s - beak_open / 2), (cx + 20 * s, 50 * s)]
    low = [(cx + 20 * s, 52 * s), (cx + 44 * s, 54 * s + beak_open / 2), (cx + 18 * s, 62 * s)]
    d.polygon(m.scaled(top), fill=m.rgba(BEAK), outline=m.OUTLINE)
    d.polygon(m.scaled(low), fill=m.rgba("c47a20"), outline=m.OUTLINE)
    m.ellipse(d, (cx + 2 * s, 36 * s, cx + 2 * s + eye, 36 * s + eye), m.rgba(EYE), m.OUTLINE, 2)


def head_sheet(out, rel, columns, rows, frames, motion):
    m = mc()
    cell = 96
    sheet = Image.new("RGBA", (cell * columns, cell * rows), (0, 0, 0, 0))
    for n in range(frames):
        beak, lean, eye = motion(n / frames)
        img = m.canvas(cell, cell)
        crow_head(ImageDraw.Draw(img), m, cell, beak, lean, eye)
        sheet.paste(m.finish(img), ((n % columns) * cell, (n // columns) * cell))
    m.save_png(sheet, out, rel)


def body_art(out):
    """A round body segment of layered feathers."""
    m = mc()
    img = m.canvas(64, 64)
    d = ImageDraw.Draw(img)
    m.ellipse(d, (4, 8, 60, 56), m.rgba(FEATHER), m.OUTLINE, 3)
    for k, y in enumerate((18, 28, 38)):
        d.arc(tuple(c * m.SS for c in (12, y, 52, y + 16)), 20, 160, fill=m.rgba(FEATHER_LIGHT), width=3 * m.SS)
    m.save_png(m.finish(img), out, "art/Crow_BodyTemp2.png")


def leg_art(out):
    """A thin jointed leg ending in a three-toed claw, drawn upright."""
    m = mc()
    img = m.canvas(16, 64)
    d = ImageDraw.Draw(img)
    m.rrect(d, (6, 2, 10, 40), 2, m.rgba("3a3040"), m.OUTLINE, 1)
    m.rrect(d, (5, 38, 11, 56), 2, m.rgba("5a4a60"), m.OUTLINE, 1)
    for dx in (-5, 0, 5):
        d.line(m.scaled([(8, 56), (8 + dx, 63)]), fill=m.rgba(BEAK), width=2 * m.SS)
    m.save_png(m.finish(img), out, "art/CrowLeg.png")


def node_art(out):
    """The see-through joint between segments, and the small critters' node."""
    m = mc()
    img = m.canvas(32, 32)
    d = ImageDraw.Draw(img)
    m.ellipse(d, (8, 8, 24, 24), m.rgba(FEATHER_LIGHT, 110))
    m.save_png(m.finish(img), out, "art/BirdNodeClear.png")
    img = m.canvas(32, 32)
    d = ImageDraw.Draw(img)
    m.ellipse(d, (6, 8, 26, 24), m.rgba("5e4a72"), m.OUTLINE, 2)
    m.ellipse(d, (12, 12, 20, 20), m.rgba("8a70a8"))
    m.save_png(m.finish(img), out, "art/BirdCritterNode.png")


def art(out):
    head_sheet(out, "art/Final_Crow_Idle.png", 8, 6, 41,
               lambda p: (4 + 4 * math.sin(2 * math.pi * p), 2 * math.sin(2 * math.pi * p), 12))
    head_sheet(out, "art/Final_Crow_Anticipation.png", 9, 8, 71,
               lambda p: (2 + 14 * p, -8 * p, 12 + 6 * p))
    head_sheet(out, "art/Final_Crow_Attack.png", 7, 6, 41,
               lambda p: (18 + 4 * math.sin(6 * math.pi * p), 10 + 4 * math.sin(2 * math.pi * p), 18))
    body_art(out)
    leg_art(out)
    node_art(out)


# --------------------------------------------------------------------------
# Sounds

def synth(name, seed):
    m = mc()
    rng = np.random.default_rng(seed)
    RATE = m.RATE
    n = lambda secs: int(RATE * secs)
    env, noise, lowpass, sweep = m.env, m.noise, m.lowpass, m.sweep
    if name == "BirdShoot":
        s = n(0.25)
        x = sweep(1400, 500, s, 0.6) * env(s, 0.001, 0.06) + 0.3 * noise(rng, s) * env(s, 0.001, 0.02)
    elif name == "CrowSnakeDestroy":
        s = n(1.4)
        t = np.arange(s) / RATE
        caw = np.sign(np.sin(2 * np.pi * (520 + 80 * np.sin(2 * np.pi * 7 * t)) * t))
        x = lowpass(caw, 2200) * env(s, 0.01, 0.5) + 0.4 * lowpass(noise(rng, s), 900) * env(s, 0.05, 0.6)
    elif name == "BassCandyBoom":
        s = n(1.2)
        x = sweep(90, 30, s, 0.5) * env(s, 0.002, 0.5) * 1.5 + lowpass(noise(rng, s), 500) * env(s, 0.001, 0.2)
    elif name == "AlienCreature":
        s = n(0.6)
        t = np.arange(s) / RATE
        x = np.sin(2 * np.pi * (300 + 120 * np.sin(2 * np.pi * 11 * t)) * t) * env(s, 0.02, 0.25)
    elif name == "TinyAlienCreature":
        s = n(0.25)
        t = np.arange(s) / RATE
        x = np.sin(2 * np.pi * (900 + 300 * np.sin(2 * np.pi * 23 * t)) * t) * env(s, 0.005, 0.08)
    elif name == "MegaBassCandy":
        s = n(2.5)
        x = sweep(70, 20, s, 0.4) * env(s, 0.002, 1.0) * 2 + lowpass(noise(rng, s), 400) * env(s, 0.001, 0.5)
    elif name == "RatBossDeath":
        s = n(2.0)
        x = lowpass(noise(rng, s), 1200) * env(s, 0.002, 0.5) * 2 + sweep(200, 40, s, 0.7) * env(s, 0.002, 0.7)
    else:
        raise SystemExit("no recipe for sound " + name)
    return x / np.max(np.abs(x)) * m.PEAK


# --------------------------------------------------------------------------
# The archetype: the head as the _BirdHead preset makes it, with the body node
# and the death sequence it needs.

def archetype(out):
    m = mc()
    head = {"name": "BirdBoss", "id": {"x": 6000, "y": 26},
            "Transform": {"localpos": m.vec((0, 0)), "localscl": m.vec((1, 1)), "rotation": 0.0},
            "Sprite": m.sprite("BirdHead.png", 0, (1, 0, 0, 1))}
    head["RigidBody"] = m.rigid_body(mode=0)
    head["RigidBody"]["g_multi"] = 0.0
    collider = m.collider()
    collider["ghost"] = True
    collider["ellipse"] = True
    head["Collider"] = collider
    head["BirdHead"] = {"component_id": 13, "speed": 60.0, "acceleration": 60.0, "minimumSpeed": 25.0}
    head["BirdNode"] = {"component_id": 14}
    head["BossDeath"] = {"component_id": 125, "m_DeathType": 2}
    head["children"] = None
    m.write_json(out, "archetypes/BirdBoss.json", head)


# --------------------------------------------------------------------------
# The level: a 220 x 140 arena over a pit of acid. The floor (top at y 0) is
# cut into blocks; those the crow digs through break on its body and are
# rebuilt at the end of each dig while a safe shelters the player.

HALF_WIDTH, HEIGHT, BLOCK = 110, 140, 10
FIRST_DIG = {-45: "ReformFromCrow", -35: "ReformFromCrow", 35: "ReformFromCrow"}
SECOND_DIG = {45: "ReformFromCrow2", -25: "ReformFromCrow2"}


def zone(m, size_name=None, **components):
    col = m.collider()
    col["ghost"] = True
    components["Collider"] = col
    components["RigidBody"] = m.rigid_body(mode=1)
    return components


def breakable_block():
    """Shatters where the crow's body passes and waits for the crow to rebuild it."""
    m = mc()
    return {"Fracturing": {"component_id": 61, "_NumSlices": m.vec((4, 2)), "_FracturePercent": 1.0,
                           "_ResetFracturedFlagAfterTime": False, "_GravityMull": 1.0, "_HasColliders": False,
                           "_CollidesWithPlayer": False, "_CollidesWithSelves": False, "_SoundName": "",
                           "_SpawnArchetype": "", "_ApplyPhysicsMaterial": "", "_FadeDebrie": True,
                           "_DestroyAfterFade": False, "_KillOwnerOnFadeDone": False, "_FadeDelay": 0.5,
                           "_FadeTime": 1.0, "_VelMagRange": m.vec((5, 15)), "_VelAngleRange": m.vec((30, 150)),
                           "_FractureOnStart": False, "_HideOwnerOnDestruct": True, "_KillOwnerOnDestruct": False,
                           "_MoveOwnerOnDestruct": True, "_FractureOnEnterCamera": False},
            "Construction": {"component_id": 62, "m_RecordInterval": 3, "m_RecordTime": 0.6,
                             "_ConstructOnEnterCamera": False, "m_ConstructMultiplier": 2.0,
                             "_ConstToDiffLocation": False, "_DiffLocation": m.vec((0, 0))},
            "FractureOnCollide": {"component_id": 76, "ReconstructAfterTime": False, "TheTime": 0.0,
                                  "FractureOnWeaponAndDash": False, "m_ObjectToFractureOn": "BirdNode"}}


def arena(lv):
    """The floor, the walls and the backdrop: the part another crow level could share."""
    m = mc()
    # The backdrop's hills lie under the floor, its dusk over the whole arena; below them the pit's dark earth
    # reaches past the lowest the camera goes (the dug holes, the acid far below).
    top, hills = HEIGHT + 40, -6.0
    tall = (top - hills) / 0.72
    lv.obj("Backdrop", (0, top - tall / 2), (2 * HALF_WIDTH + 120, tall), Sprite=m.sprite("Backdrop_Dusk.png", -10))
    pit_top = top - tall
    lv.obj("PitBackdrop", (0, (pit_top - 430) / 2), (2 * HALF_WIDTH + 120, pit_top + 430),
           Sprite=m.sprite("Blank.png", -10, (0.17, 0.13, 0.23, 1)))
    for x in range(-HALF_WIDTH + BLOCK // 2, HALF_WIDTH, BLOCK):
        reform = FIRST_DIG.get(x) or SECOND_DIG.get(x)
        extra = breakable_block() if reform else {}
        lv.obj("Floor%+d" % x, (x, -1), (BLOCK, 2), Sprite=m.sprite("Tile_StoneFloor.png", 1),
               RigidBody=m.rigid_body(mode=1), Collider=m.collider(),
               Tag=m.tag("Wall", reform) if reform else m.tag("Wall"), **extra)
    for name, x in (("LeftWall", -HALF_WIDTH - 1), ("RightWall", HALF_WIDTH + 1)):
        lv.obj(name, (x, HEIGHT / 2 - 2), (2, HEIGHT + 4), Sprite=m.sprite("Tile_BrickWall.png", 1),
               RigidBody=m.rigid_body(mode=1), Collider=m.collider(), Tag=m.tag("Wall"))


def level(out):
    m = mc()
    lv = m.Level(6100)
    arena(lv)
    lv.obj("PlayerSpawner", (-90, 0.2), PlayerSpawner=m.spawner(False, True))
    lv.objects[-1]["PlayerSpawner"]["HasWeapon"] = True
    # Inside the phase triggers and wholly on blocks no dig breaks: one on a dig
    # block's edge let a respawn (or the next-checkpoint cheat) drop into its hole.
    for i, x in enumerate((-90, -18, 52)):
        lv.obj("Checkpoint", (x, 0.2), (2, 4), **zone(m, Checkpoint={
            "component_id": 56, "IsActive": False, "OnlyOnce": False, "CheckpointID": i,
            "RespawnLocation": m.vec((x, 0.2)), "SFXName": ""}))
    for name, x in (("TriggerCrowPhase2", -20), ("TriggerCrowPhase3", 50)):
        lv.obj(name, (x, 4), (6, 10), **zone(m, EnvironmentTrigger={"component_id": 114, "KillOnTrigger": True}))
    for name, x in (("TriggerCrowPhase2", -75), ("TriggerCrowPhase3", 85)):
        lv.obj(name, (x, 1.5), (4, 4), Sprite=m.sprite("Prop_Lamp.png", 1),
               **zone(m, BossReconstructSafe={"component_id": 146}))
    # The death leaves the player at "PlayerSafeSpot" with the dug blocks still
    # broken: right of them, so the floor from there to the exit is whole.
    for name, at in (("Crow_Target_Dig", (-40, -3)), ("Crow_Target_Shoot", (40, 6)), ("Crow_Target_Dig2", (40, -3)),
                     ("Crow_Target_Shoot2", (-40, 6)), ("Death_Target", (0, 25)), ("DeathCenter", (0, 45)),
                     ("PlayerSafeSpot", (95, 0.2)), ("SwarmAnchorLeft", (-60, 50)), ("SwarmAnchorRight", (60, 50))):
        lv.obj(name, at)
    # Far below the pit, a floor of acid across the whole arena: a player who
    # drops through a hole the chasing acid does not cover is hurt until the
    # checkpoint takes it back, instead of falling for good.
    lv.obj("PitFloor", (0, -400), (2 * HALF_WIDTH + 4, 4), RigidBody=m.rigid_body(mode=1), Collider=m.collider(),
           HazardCollider={"component_id": 54})
    # Narrow and low: each unit of acid is a grid of animated nodes.
    lv.obj("ChasingHazard", (0, -210), (60, 4), Sprite=m.sprite("Blank.png", 2, (1, 1, 1, 0)),
           **zone(m, HazardCollider={"component_id": 54}, HazardSprite={"component_id": 55, "Type": 1}))
    lv.obj("BirdSwarm", (0, 60), BirdSwarm={
        "component_id": 141, "amount": 5, "minLength": 4, "maxLength": 8, "minDistanceFromTarget_x": 5.0,
        "maxDistanceFromTarget_x": 15.0, "minDistanceFromTarget_y": 5.0, "maxDistanceFromTarget_y": 15.0,
        "NeverHasHearts": False, "AlwaysHasAtLeastOneHeart": False, "NeverSpringsTrap": False,
        "AlwaysSpringsTrap": False, "secondAnchor": "SwarmAnchorLeft", "thirdAnchor": "SwarmAnchorRight",
        "trapTriggerName": ""})
    for i, x in enumerate(range(-90, 91, 45)):
        lv.obj("ArenaLight%d" % i, (x, 30), LightComponent=m.light((0.8, 0.6, 1.0), 3.0, 45.0))
    # Lamps low over the floor, where the player fights.
    for i, x in enumerate(range(-100, 101, 25)):
        lv.obj("FloorLight%d" % i, (x, 6), LightComponent=m.light((1.0, 0.78, 0.6), 2.5, 18.0))
    lv.obj("SkyLight", (0, 90), LightComponent=m.light((1.0, 0.5, 0.4), 2.5, 80.0))
    rel = "Levels/CrowBossLevel.json"
    lv.write(out, rel, (0.10, 0.06, 0.14, 1), (0.36, 0.30, 0.42, 1))
    import json
    import os
    path = os.path.join(out, rel)
    with open(path) as f:
        doc = json.load(f)
    doc["archetypes_required"] = ["BirdBoss.json"]
    doc["archetype_instances"] = [{"archetypename": "BirdBoss.json",
                                   "tsp": {"localpos": m.vec((10, 8)), "localscl": m.vec((1, 1)), "rotation": 0.0}}]
    m.write_json(out, rel, doc)


# --------------------------------------------------------------------------

def generate(out):
    import tempfile
    m = mc()
    art(out)
    for name in TEXTURES:
        m.write_material(out, name)
    with tempfile.TemporaryDirectory() as scratch:
        for i, name in enumerate(SOUNDS):
            m.write_sound(out, name, synth(name, 700 + i), scratch)
    archetype(out)
    level(out)

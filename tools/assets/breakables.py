"""Breakable props: the crate, wall and debris images with their materials, the
debris archetype, the rebuild's crumble (a break played backward), the two
cues, and the level Test_Breakables that shows them along the autoplay's run."""
import tempfile

import numpy as np
from PIL import ImageDraw

# cue: (files, master volume, track volume, random pitch, random volume, loop), as make_content's CUES
CUES = {
    "BreakableObject": (["Box_Break.ogg"], 1.0, 0.9, 0.06, 0.1, False),
    "Construction": (["Construction.ogg"], 1.0, 0.8, 0.03, 0.0, False),
}
TEXTURES = ["Crate", "Wall_Crumble", "Debris"]


def images(mc, out):
    wood, wood_dark, plank = mc.rgba("a0703e"), mc.rgba("5e3d1f"), mc.rgba("c08a50")
    img = mc.canvas(128, 128)
    d = ImageDraw.Draw(img)
    mc.rrect(d, (4, 4, 124, 124), 8, wood, mc.OUTLINE, 4)
    for y in (30, 64, 98):
        mc.rrect(d, (14, y - 10, 114, y + 10), 4, plank, wood_dark, 2)
    d.line(mc.scaled([(14, 14), (114, 114)]), fill=wood_dark, width=10 * mc.SS)
    d.line(mc.scaled([(114, 14), (14, 114)]), fill=wood_dark, width=10 * mc.SS)
    mc.save_png(mc.finish(img), out, "art/Crate.png")

    stone, mortar = mc.rgba("8c8478"), mc.rgba("4a443c")
    img = mc.canvas(64, 128)  # shown 1 x 4 or 1.5 x 6
    d = ImageDraw.Draw(img)
    mc.rrect(d, (0, 0, 64, 128), 4, mortar)
    for row in range(8):
        shift = 0 if row % 2 == 0 else -16
        for col in range(3):
            x0 = shift + col * 32 + 2
            mc.rrect(d, (max(x0, 2), row * 16 + 2, min(x0 + 28, 62), row * 16 + 14), 3, stone)
    # Cracks where it gives way.
    d.line(mc.scaled([(20, 8), (34, 40), (26, 70), (42, 104), (36, 124)]), fill=mc.OUTLINE, width=2 * mc.SS)
    mc.save_png(mc.finish(img), out, "art/Wall_Crumble.png")

    rock, rock_dark = mc.rgba("7b7166"), mc.rgba("51493f")
    img = mc.canvas(128, 64)
    d = ImageDraw.Draw(img)
    for box, fill in (((4, 26, 60, 62), rock_dark), ((40, 14, 100, 62), rock), ((78, 30, 124, 62), rock_dark),
                      ((20, 38, 70, 62), rock), ((56, 4, 84, 30), rock_dark)):
        mc.ellipse(d, box, fill, mc.OUTLINE, 3)
    mc.save_png(mc.finish(img), out, "art/Debris.png")
    for name in TEXTURES:
        mc.write_material(out, name)


def crumble(mc, out):
    """The break's sound reversed: the pieces rattle in and land together."""
    backward = mc.synth("Box_Break", 7)[::-1]
    # The break's tail, reversed, fades in from silence: start where it is heard.
    start = int(np.argmax(np.abs(backward) > 0.1 * np.max(np.abs(backward))))
    with tempfile.TemporaryDirectory() as scratch:
        mc.write_sound(out, "Construction", backward[start:].copy(), scratch)


def archetype(mc, out):
    """A piece of debris that fades away: what the pillar breaks into."""
    debris = {"name": "Debris", "id": {"x": 2890, "y": 26},
              "Transform": {"localpos": mc.vec((0, 0)), "localscl": mc.vec((1, 1)), "rotation": 0.0},
              "Sprite": mc.sprite("Debris.png", 1), "RigidBody": mc.rigid_body(mode=0),
              "Collider": mc.collider(), "FractureDebrie": {"component_id": 110}, "children": None}
    mc.write_json(out, "archetypes/Debris.json", debris)


def fracturing(slices, **changes):
    f = {"component_id": 61, "_NumSlices": {"x": float(slices[0]), "y": float(slices[1])}, "_FracturePercent": 1.0,
         "_ResetFracturedFlagAfterTime": False, "_GravityMull": 1.0, "_HasColliders": True,
         "_CollidesWithPlayer": False, "_CollidesWithSelves": False, "_SoundName": "", "_SpawnArchetype": "",
         "_ApplyPhysicsMaterial": "", "_FadeDebrie": False, "_DestroyAfterFade": True, "_KillOwnerOnFadeDone": True,
         "_FadeDelay": 0.0, "_FadeTime": 1.0, "_VelMagRange": {"x": 4.0, "y": 8.0},
         "_VelAngleRange": {"x": 0.0, "y": 180.0}, "_FractureOnStart": False, "_HideOwnerOnDestruct": False,
         "_KillOwnerOnDestruct": False, "_MoveOwnerOnDestruct": True, "_FractureOnEnterCamera": False}
    f.update(changes)
    return f


def construction(record_time=3.0):
    return {"component_id": 62, "m_RecordInterval": 5, "m_RecordTime": record_time, "_ConstructOnEnterCamera": False,
            "m_ConstructMultiplier": 1.0, "_ConstToDiffLocation": False, "_DiffLocation": {"x": 0.0, "y": 0.0}}


def ghost_collider(mc):
    c = mc.collider()
    c["ghost"] = True
    return c


def level(mc, out):
    lv = mc.Level(2800)
    mc.room_shell(lv, -16, 64, 16, ceiling=True)
    lv.obj("PlayerSpawner", (-12, 0.2), PlayerSpawner=mc.spawner(False, True))
    # Crates on the run: a ghost the dash shatters and a barrier across the way.
    for name, x, scale, barrier in (("Crate", -4, (2, 2), False), ("CrateBarrier", 4, (1.5, 3), True)):
        lv.obj(name, (x, scale[1] / 2), scale, Sprite=mc.sprite("Crate.png", 1),
               BreakableObject={"component_id": 109, "WarningThisComponentDeletesOwner": True, "Barrier": barrier,
                                "Slices": mc.vec((4, 4))})
    # A wall the dash smashes; its rubble fades with it.
    lv.obj("CrumblingWall", (12, 2), (1, 4), Sprite=mc.sprite("Wall_Crumble.png", 1),
           RigidBody=mc.rigid_body(mode=1), Collider=mc.collider(), Fracturing=fracturing((2, 4)),
           WallDestruction={"component_id": 67, "m_FadeTime": 2.0, "m_CollidingTime": 0.5})
    # A bridge overhead that breaks as the player passes under it and gathers
    # again further on.
    lv.obj("Bridge", (22, 5), (6, 0.5), Sprite=mc.sprite("Tile_StonePlatform.png", 1),
           RigidBody=mc.rigid_body(mode=1), Collider=mc.collider(), Fracturing=fracturing((6, 1)),
           Construction=construction())
    lv.obj("BridgeBreaker", (20, 1.5), (1, 3), Collider=ghost_collider(mc),
           FracturingTrigger={"component_id": 68, "m_ObjectName": "Bridge", "_ThroughSpaceName": ""})
    lv.obj("BridgeMender", (32, 1.5), (1, 3), Collider=ghost_collider(mc),
           ConstructionTrigger={"component_id": 70, "m_ObjectName": "Bridge", "_ThroughSpaceName": ""})
    # A heap that falls apart upward at the start and settles, locked.
    lv.obj("Heap", (40, 1), (3, 2), Sprite=mc.sprite("Debris.png", 1), Fracturing=fracturing((3, 2)),
           FractureOnStart={"component_id": 71, "m_WithPlayer": False, "m_WithEachOther": False},
           LockDebrie={"component_id": 75, "m_TimeToLock": 3.0},
           ApplyFracturedVelocity={"component_id": 69, "m_VelType": 2, "m_VelRange": {"x": 2.0, "y": 6.0},
                                   "m_GravMull": 1.0})
    # A pillar that crumbles into fading debris once it is wholly in view.
    lv.obj("Pillar", (52, 3), (1.5, 6), Sprite=mc.sprite("Wall_Crumble.png", 1),
           Fracturing=fracturing((2, 4), _SpawnArchetype="Debris", _FractureOnEnterCamera=True))
    lv.obj("LampLight", (24, 8), LightComponent=mc.light((1.0, 0.72, 0.42), 2.5, 18.0))
    lv.write(out, "Levels/Test_Breakables.json", (0.14, 0.12, 0.18, 1), (0.30, 0.26, 0.30, 1))


def generate(out, mc):
    """`mc` is make_content, whose helpers this draws and writes with."""
    images(mc, out)
    crumble(mc, out)
    archetype(mc, out)
    level(mc, out)

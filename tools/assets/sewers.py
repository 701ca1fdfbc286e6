"""The sewer level, Levels/Asylum_Sewers.json, and what only it shows and plays:
the machinery's images and materials, the hiss, slam, wheel, door and wake
sounds and the cues "PistonUp" and "PistonDown".

Called by make_content.py, whose drawing, sound and level helpers it uses (the
`kit` argument is that module).
"""
import math
import tempfile

import numpy as np
from PIL import Image, ImageDraw

import sewers_fill

# cue: (files, master volume, track volume, random pitch, random volume, loop), as make_content's CUES.
CUES = {
    "PistonUp": (["Sewer_PistonHiss.ogg"], 1.0, 0.7, 0.05, 0.05, False),
    "PistonDown": (["Sewer_PistonSlam.ogg"], 1.0, 0.7, 0.05, 0.05, False),
}

SOUNDS = ["Sewer_PistonHiss", "Sewer_PistonSlam", "Sewer_Wheel", "Sewer_Door", "Sewer_ShadowWake"]

IMAGES = ["Sewer_Far", "Sewer_Mid", "Sewer_PistonHead", "Sewer_PistonRod", "Sewer_Rubble", "Sewer_Wheel", "Sewer_Gear",
          "Sewer_Door", "Sewer_Platform", "Sewer_Crate", "Sewer_Shadow", "Sewer_Sign", "Sewer_SignLit"]

STONE, STONE_DARK, RUST, METAL, METAL_DARK, SLIME = "6f6a5e", "45423b", "8c4a2f", "8a8f9a", "4d525c", "5d7a3a"


# --------------------------------------------------------------------------
# Images

def far_wall(w, h):
    """The back wall: low arches of the old sewer over its channel, dim and even."""
    y = np.linspace(0, 1, h)[:, None, None]
    arr = np.array([96, 118, 104]) * (1 - y) + np.array([62, 76, 68]) * y
    arr = np.repeat(arr, w, 1)
    img = Image.fromarray(np.concatenate([arr, np.full((h, w, 1), 255)], -1).astype(np.uint8), "RGBA")
    d = ImageDraw.Draw(img)
    span = w // 8
    for i in range(8):
        x0 = i * span
        d.pieslice((x0 + span * 0.12, h * 0.3, x0 + span * 0.88, h * 0.9), 180, 360, fill=(40, 50, 45, 255))
        d.rectangle((x0 + span * 0.12, h * 0.6, x0 + span * 0.88, h * 0.86), fill=(40, 50, 45, 255))
    d.rectangle((0, int(h * 0.86), w, h), fill=(52, 96, 74, 255))  # the water channel
    return img


def pipes(w, h, seed):
    """The middle layer: pipes along the wall on their brackets, on nothing."""
    rng = np.random.default_rng(seed)
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for i in range(3):
        y = int(h * (0.2 + 0.28 * i + 0.05 * rng.random()))
        r = 3 + i
        d.rectangle((0, y - r, w, y + r), fill=(120, 112, 98, 255), outline=(40, 36, 32, 255))
        for x in range(int(w * rng.random() * 0.1), w, w // 12):
            d.rectangle((x, y - r - 2, x + 3, y + r + 2), fill=(84, 78, 70, 255))
    return img


def piston_head(kit):
    img = kit.canvas(128, 96)
    d = ImageDraw.Draw(img)
    kit.rrect(d, (8, 8, 120, 76), 8, kit.rgba(METAL), kit.OUTLINE, 4)
    kit.rrect(d, (4, 64, 124, 92), 6, kit.rgba(METAL_DARK), kit.OUTLINE, 4)
    for x in (24, 64, 104):
        kit.ellipse(d, (x - 7, 28, x + 7, 42), kit.rgba("c9cdd6"), kit.OUTLINE, 2)
    d.line(kit.scaled([(12, 80), (116, 80)]), fill=kit.rgba("2b2e35"), width=3 * kit.SS)
    return kit.finish(img)


def piston_rod(kit):
    img = kit.canvas(32, 256)
    d = ImageDraw.Draw(img)
    kit.rrect(d, (6, 0, 26, 256), 4, kit.rgba("b2b7c0"), kit.OUTLINE, 3)
    d.line(kit.scaled([(12, 4), (12, 252)]), fill=kit.rgba("e6e9ef"), width=3 * kit.SS)
    return kit.finish(img)


def rubble(kit):
    img = kit.canvas(128, 64)
    d = ImageDraw.Draw(img)
    rng = np.random.default_rng(31)
    for row in range(3):
        for col in range(4 - row % 2):
            x0 = 4 + col * 30 + (row % 2) * 15 + rng.integers(-3, 4)
            y0 = 44 - row * 20 + rng.integers(-2, 3)
            shade = STONE if (row + col) % 2 else "857d6c"
            kit.rrect(d, (x0, y0, x0 + 28, y0 + 18), 4, kit.rgba(shade), kit.OUTLINE, 2)
    for x in (20, 70, 108):
        kit.ellipse(d, (x - 6, 2, x + 6, 10), kit.rgba(SLIME))
    return kit.finish(img)


def wheel(kit, size, spokes, rim, hub):
    img = kit.canvas(size, size)
    d = ImageDraw.Draw(img)
    c = size / 2
    for k in range(spokes):
        a = 2 * math.pi * k / spokes
        x, y = c + math.cos(a) * (size * 0.44), c + math.sin(a) * (size * 0.44)
        d.line(kit.scaled([(c, c), (x, y)]), fill=kit.OUTLINE, width=int(size * 0.06) * kit.SS)
        d.line(kit.scaled([(c, c), (x, y)]), fill=kit.rgba(rim), width=int(size * 0.035) * kit.SS)
        # Paddles (teeth on a gear) at the rim.
        px, py = c + math.cos(a) * (size * 0.46), c + math.sin(a) * (size * 0.46)
        kit.ellipse(d, (px - size * 0.05, py - size * 0.05, px + size * 0.05, py + size * 0.05), kit.rgba(rim),
                    kit.OUTLINE, 2)
    kit.ellipse(d, (size * 0.1, size * 0.1, size * 0.9, size * 0.9), None, kit.OUTLINE, int(size * 0.05))
    kit.ellipse(d, (size * 0.11, size * 0.11, size * 0.89, size * 0.89), None, kit.rgba(rim), int(size * 0.03))
    kit.ellipse(d, (c - size * 0.12, c - size * 0.12, c + size * 0.12, c + size * 0.12), kit.rgba(hub), kit.OUTLINE, 3)
    return kit.finish(img)


def door(kit):
    img = kit.canvas(64, 256)
    d = ImageDraw.Draw(img)
    kit.rrect(d, (2, 2, 62, 254), 4, kit.rgba(RUST), kit.OUTLINE, 4)
    for x in (16, 32, 48):
        d.line(kit.scaled([(x, 8), (x, 248)]), fill=kit.rgba("5a2c1c"), width=5 * kit.SS)
    for y in (40, 128, 216):
        kit.rrect(d, (4, y - 6, 60, y + 6), 2, kit.rgba(METAL_DARK), kit.OUTLINE, 2)
    return kit.finish(img)


def platform_art(kit):
    img = kit.canvas(128, 32)
    d = ImageDraw.Draw(img)
    kit.rrect(d, (2, 2, 126, 30), 4, kit.rgba(METAL_DARK), kit.OUTLINE, 3)
    for x in range(10, 128, 18):
        d.line(kit.scaled([(x, 6), (x + 8, 26)]), fill=kit.rgba(METAL), width=3 * kit.SS)
    return kit.finish(img)


def crate(kit):
    img = kit.canvas(64, 64)
    d = ImageDraw.Draw(img)
    kit.rrect(d, (2, 2, 62, 62), 3, kit.rgba("8a6236"), kit.OUTLINE, 3)
    d.line(kit.scaled([(6, 6), (58, 58)]), fill=kit.rgba("5e3f1f"), width=5 * kit.SS)
    d.line(kit.scaled([(58, 6), (6, 58)]), fill=kit.rgba("5e3f1f"), width=5 * kit.SS)
    d.rectangle(kit.scaled([(2, 2), (62, 62)]), outline=kit.OUTLINE, width=3 * kit.SS)
    return kit.finish(img)


def shadow(kit):
    """A hunched figure of smoke: dark, its edge soft."""
    w, h = 128, 192
    y, x = np.mgrid[0:h, 0:w]
    body = ((x - 64) / 40.0) ** 2 + ((y - 120) / 70.0) ** 2 < 1
    head = ((x - 64) / 24.0) ** 2 + ((y - 44) / 26.0) ** 2 < 1
    mask = (body | head).astype(float)
    img = Image.fromarray((mask * 255).astype(np.uint8), "L").resize((w // 4, h // 4), Image.BILINEAR)
    alpha = np.asarray(img.resize((w, h), Image.BILINEAR), float) / 255.0
    arr = np.zeros((h, w, 4), np.uint8)
    arr[..., :3] = (18, 14, 26)
    arr[..., 3] = np.round(alpha * 230).astype(np.uint8)
    eyes = (((x - 54) / 5.0) ** 2 + ((y - 42) / 3.0) ** 2 < 1) | (((x - 74) / 5.0) ** 2 + ((y - 42) / 3.0) ** 2 < 1)
    arr[eyes] = (230, 210, 120, 255)
    return Image.fromarray(arr, "RGBA")


def sign(kit, lit):
    img = kit.canvas(128, 64)
    d = ImageDraw.Draw(img)
    kit.rrect(d, (4, 4, 124, 60), 6, kit.rgba("2f3a2c" if not lit else "3f6a3a"), kit.OUTLINE, 4)
    # An arrow to the right, glowing once the sewer wakes.
    colour = kit.rgba("f2e08a" if lit else "6d6a55")
    d.polygon(kit.scaled([(22, 26), (80, 26), (80, 14), (108, 32), (80, 50), (80, 38), (22, 38)]), fill=colour,
              outline=kit.OUTLINE)
    return kit.finish(img)


def art(out, kit):
    kit.save_png(far_wall(512, 256), out, "art/Sewer_Far.png")
    kit.save_png(pipes(1024, 256, 42), out, "art/Sewer_Mid.png")
    kit.save_png(piston_head(kit), out, "art/Sewer_PistonHead.png")
    kit.save_png(piston_rod(kit), out, "art/Sewer_PistonRod.png")
    kit.save_png(rubble(kit), out, "art/Sewer_Rubble.png")
    kit.save_png(wheel(kit, 256, 8, "7a5434", METAL), out, "art/Sewer_Wheel.png")
    kit.save_png(wheel(kit, 96, 10, METAL, RUST), out, "art/Sewer_Gear.png")
    kit.save_png(door(kit), out, "art/Sewer_Door.png")
    kit.save_png(platform_art(kit), out, "art/Sewer_Platform.png")
    kit.save_png(crate(kit), out, "art/Sewer_Crate.png")
    kit.save_png(shadow(kit), out, "art/Sewer_Shadow.png")
    kit.save_png(sign(kit, False), out, "art/Sewer_Sign.png")
    kit.save_png(sign(kit, True), out, "art/Sewer_SignLit.png")
    for name in IMAGES:
        kit.write_material(out, name)


# --------------------------------------------------------------------------
# Sounds

def synth(kit, name, seed):
    rng = np.random.default_rng(seed)
    n = lambda secs: int(kit.RATE * secs)
    if name == "Sewer_PistonHiss":
        m = n(0.6)
        x = (kit.noise(rng, m) - kit.lowpass(kit.noise(rng, m), 2500)) * kit.env(m, 0.03, 0.25) + \
            0.3 * kit.sweep(90, 140, m) * kit.env(m, 0.02, 0.2)
    elif name == "Sewer_PistonSlam":
        m = n(0.7)
        x = kit.lowpass(kit.noise(rng, m), 700) * kit.env(m, 0.001, 0.12) * 2 + \
            kit.sweep(110, 38, m) * kit.env(m, 0.001, 0.2) + 0.3 * kit.noise(rng, m) * kit.env(m, 0.001, 0.02)
    elif name == "Sewer_Wheel":
        m = n(2.0)
        t = np.arange(m) / kit.RATE
        creak = np.sin(2 * np.pi * (180 + 40 * np.sin(2 * np.pi * 0.7 * t)) * t)
        splash = kit.lowpass(kit.noise(rng, m), 1200) * (0.5 + 0.5 * np.sin(2 * np.pi * 2.5 * t) ** 2)
        x = (0.4 * creak + splash) * np.minimum(1, (t + 1.0 / kit.RATE) / 0.1) * np.minimum(1, (2.0 - t) / 0.3)
    elif name == "Sewer_Door":
        m = n(1.6)
        t = np.arange(m) / kit.RATE
        grind = kit.lowpass(kit.noise(rng, m), 400) * (0.6 + 0.4 * np.sign(np.sin(2 * np.pi * 9 * t)))
        x = (grind + 0.3 * kit.sweep(70, 55, m)) * np.minimum(1, (t + 1.0 / kit.RATE) / 0.05) * \
            np.minimum(1, (1.6 - t) / 0.25)
    elif name == "Sewer_ShadowWake":
        m = n(1.8)
        t = np.arange(m) / kit.RATE
        f = 60 + 30 * t
        x = (np.sin(2 * np.pi * np.cumsum(f) / kit.RATE) + 0.5 * np.sin(2 * np.pi * np.cumsum(1.51 * f) / kit.RATE)) * \
            kit.env(m, 0.4, 0.7) + 0.2 * kit.lowpass(kit.noise(rng, m), 500) * kit.env(m, 0.3, 0.8)
    else:
        raise SystemExit("no recipe for sound " + name)
    return x / np.max(np.abs(x)) * kit.PEAK


def sounds(out, kit):
    with tempfile.TemporaryDirectory() as scratch:
        for i, name in enumerate(SOUNDS):
            kit.write_sound(out, name, synth(kit, name, 300 + i), scratch)


# --------------------------------------------------------------------------
# The level. Records are written whole, with the keys the engine writes.

def ghost(kit):
    c = kit.collider()
    c["ghost"] = True
    return c


def emitter():
    return {"component_id": 11, "_positional": True, "_lowpassCull": True, "playOnStart": False, "loop": False,
            "isFilenameAndNotCue": False, "CueName": ""}


def mover(moves, times, kind, looping=False, reverse=False, trigger="", delay=0.0):
    """A MoveObject record; kind 1 reads the legs as places, 2 as displacements."""
    moves = list(moves) + [(0, 0)] * (5 - len(moves))
    times = list(times) + [0.0] * (5 - len(times))
    record = {"component_id": 63, "Triggered": not trigger, "RequireConstantTrigger": False, "TriggerName": trigger,
              "_DelayOnceTriggered": delay, "movements_amount": len([t for t in times if t > 0])}
    for k in range(5):
        record["move_%d" % (k + 1)] = {"x": float(moves[k][0]), "y": float(moves[k][1])}
    for k in range(5):
        record["time_%d" % (k + 1)] = float(times[k])
    record.update({"m_IsLooping": looping, "m_IsReverseLoop": reverse, "m_MovementType": kind})
    return record


def piston(kit, end, delay):
    return {"component_id": 117, "delayTimer": delay, "startLocation": kit.vec((0, 0)), "goalPosition": kit.vec((0, 0)),
            "isMovingUp": False, "StartActive": False, "EndLocation": kit.vec(end), "MoveSpeed": 8.0,
            "ActivatorName": "SewerEntrance", "FullyOpenWaitTime": 1.6, "FullyCloseWaitTime": 0.8,
            "StartSFXName": "", "Volume": 1.0}


def water_wheel(speed, activator, sound, volume):
    return {"component_id": 116, "StartActive": False, "RotationSpeed": speed, "ActivatorName": activator,
            "SFXName": sound, "Volume": volume}


def fracturing(kit):
    return {"component_id": 61, "_NumSlices": {"x": 3, "y": 2}, "_FracturePercent": 1.0,
            "_ResetFracturedFlagAfterTime": False, "_GravityMull": 0.3, "_HasColliders": False,
            "_CollidesWithPlayer": False, "_CollidesWithSelves": False, "_SoundName": "", "_SpawnArchetype": "",
            "_ApplyPhysicsMaterial": "", "_FadeDebrie": False, "_DestroyAfterFade": False,
            "_KillOwnerOnFadeDone": False, "_FadeDelay": 0.0, "_FadeTime": 1.0, "_VelMagRange": {"x": 2, "y": 5},
            "_VelAngleRange": {"x": 30, "y": 150}, "_FractureOnStart": False, "_HideOwnerOnDestruct": True,
            "_KillOwnerOnDestruct": False, "_MoveOwnerOnDestruct": False, "_FractureOnEnterCamera": False}


def construction():
    # A short recording played back twice as fast: whole again well before the next slam.
    return {"component_id": 62, "m_RecordInterval": 3, "m_RecordTime": 0.6, "_ConstructOnEnterCamera": False,
            "m_ConstructMultiplier": 2.0, "_ConstToDiffLocation": False, "_DiffLocation": {"x": 0, "y": 0}}


def dust(kit):
    emit = {"component_id": 7, "id": 0, "spawnOnEdge": False, "width": 3.0, "height": 0.5, "emission": 1, "shape": 1,
            "lineOption": 0, "startRotation": 0.0, "custom_behavior_name": "", "custom_behavior_shader_name": "",
            "GetOriginFromTransform": True}
    system = {"component_id": 6, "zlayer": 2, "timeWarmth": 0.0, "minDuration": 0.4, "duration": 1.0,
              "velocity": kit.vec((0, 3)), "startColor": kit.vec((0.55, 0.5, 0.4, 0.9)),
              "endColor": kit.vec((0.35, 0.32, 0.28, 0.0)), "numParticles": 60, "emissionRate": 60,
              "startPosition": kit.vec((0, 0)), "minSize": kit.vec((0.3, 0.3)), "maxSize": kit.vec((0.9, 0.9)),
              "speed": 4.0, "looping": False, "acceleration": kit.vec((0, -4)), "useTexture": True,
              "texture_name": "Smoke.png", "pst": 0, "emissive_": 0.0, "material_name": "", "TransparencySorted": True,
              "effectIntensity": 1.0, "growRate": 0.5, "minRandSpeed": 1.0, "maxRandSpeed": 5.0,
              "minRandVel": kit.vec((-3, 0)), "maxRandVel": kit.vec((3, 4)), "minSpinIntensity": -1.0,
              "maxSpinIntensity": 1.0, "activeIntermediateColors": False, "intColor1": kit.vec((1, 1, 1, 1)),
              "intColor2": kit.vec((1, 1, 1, 1)), "intColor3": kit.vec((1, 1, 1, 1)), "depth": 0,
              "translateSystem": False, "cullingBoxFatten": kit.vec((2, 2)), "update_every_x_frames": 1}
    return emit, system


def parallax(x, y):
    return {"component_id": 43, "x_scroll_speed": x, "y_scroll_speed": y}


def shadow_node(next_name, wait, speed):
    return {"component_id": 111, "NextNodeName": next_name, "WaitTime": wait, "NextSpeed": speed, "PassSFX": "",
            "AngerShadow": False, "StartPlayerStoryState": False, "StopPlayerStoryState": False}


def machine_bay(kit, level, name, x, delay):
    """A piston over a block of rubble on the bay's ledge (its top at y 12)."""
    head = kit.rigid_body(0)
    head.update({"pos_lock": True, "ignore_grav": True, "allow_slp": False})
    level.obj(name, (x, 18.5), (3, 2), Sprite=kit.sprite("Sewer_PistonHead.png", 1), RigidBody=head,
              Collider=ghost(kit), HazardCollider={"component_id": 54}, AudioEmitter=emitter(),
              SewerPiston=piston(kit, (x, 13.9), delay))
    # The rod rides with its head once the head exists.
    level.obj(name + "Rod", (x, 24), (1, 9), Sprite=kit.sprite("Sewer_PistonRod.png", 0),
              ParentOnInit={"component_id": 77, "m_ParentName": name})
    level.obj(name + "Block", (x, 12.5), (3, 1), Collider=kit.collider(),
              PistonImpact={"component_id": 130, "_BreakSprite": name + "Rubble",
                            "_RubbleParticle": name + "Dust", "_ConstructDelay": 0.3})
    level.obj(name + "Rubble", (x, 12.5), (3, 1), Sprite=kit.sprite("Sewer_Rubble.png", 1), Fracturing=fracturing(kit),
              Construction=construction())
    emit, system = dust(kit)
    level.obj(name + "Dust", (x, 13), ParticleEmitter=emit, ParticleSystemData=system)


def carried_crate(kit, level, name, at):
    level.obj(name, at, (1, 1), Sprite=kit.sprite("Sewer_Crate.png", 1), RigidBody=kit.rigid_body(0),
              Collider=kit.collider())


def trigger(kit, level, name, at, size, **components):
    level.obj(name, at, size, Collider=ghost(kit), **components)


def level(out, kit):
    sewer = kit.Level(4800)
    x0, x1, height = -24, 84, 26
    width = x1 - x0
    # The far layer scrolls slowly and covers the view from anywhere in the room.
    sewer.obj("SewerFar", (30, 13), (170, 80), Sprite=kit.sprite("Sewer_Far.png", -9), Parallax=parallax(0.2, 0.25))
    sewer.obj("SewerMid", (30, 12), (180, 56), Sprite=kit.sprite("Sewer_Mid.png", -6), Parallax=parallax(0.6, 0.6))
    sewer.solid("Floor", ((x0 + x1) / 2, -0.5), (width, 1))
    # The ground the camera sees below the floor, down past the view's reach.
    sewer.obj("Ground", ((x0 + x1) / 2, -21), (width + 140, 40), Sprite=kit.sprite("Blank.png", -1, (0.09, 0.08, 0.07, 1)))
    sewer.tiles("FloorTile", "Tile_StoneFloor.png", x0, -1, width, 1, 1, 1)
    sewer.solid("Ceiling", ((x0 + x1) / 2, height + 0.5), (width + 2, 1))
    for name, x in (("LeftWall", x0 - 0.5), ("RightWall", x1 + 0.5)):
        sewer.solid(name, (x, height / 2), (1, height + 2))
        sewer.tiles(name + "Tile", "Tile_BrickWall.png", x - 0.5, -1, 1, height + 2, 1, 1)

    # The entrance: the player arrives inside the trigger that wakes the sewer,
    # and is walked into the first room.
    sewer.obj("PlayerSpawner", (-20, 0.2), PlayerSpawner=kit.spawner(True, True))
    trigger(kit, sewer, "SewerEntrance", (-20, 3), (4, 6), EnvironmentTrigger={"component_id": 114, "KillOnTrigger": True})
    trigger(kit, sewer, "WalkIn", (-20, 3), (3, 6),
            ForceWalkTrigger={"component_id": 136, "_TriggerType": 1, "_WalkDirection": 1, "_WalkTime": 1.0,
                              "_WalkDistance": 50.0})
    sewer.obj("SewerSign", (-14, 7), (4, 2), Sprite=kit.sprite("Sewer_Sign.png", 1),
              EnvironmentSprite={"component_id": 115, "ActivatorName": "SewerEntrance",
                                 "NewSprite": "Sewer_SignLit.png"})
    sewer.obj("SignLight", (-14, 7), LightComponent=kit.light((0.9, 1.0, 0.6), 2.0, 10.0))

    # The wheel, turned by the water once the sewer wakes.
    sewer.obj("SewerWheel", (-2, 9), (7, 7), Sprite=kit.sprite("Sewer_Wheel.png", -3), AudioEmitter=emitter(),
              SewerWaterWheel=water_wheel(-1.2, "SewerEntrance", "Sewer_Wheel.ogg", 0.6))

    # A shadow in the vault, woken as the player passes, drifting over three nodes.
    sewer.obj("SewerShadow", (-6, 18), (3, 4.5), Sprite=kit.sprite("Sewer_Shadow.png", -2),
              ShadowMover={"component_id": 112, "NodeName": "", "WaitTime": -1.0, "Speed": 5.0,
                           "DriftMagnitude": 1.5})
    trigger(kit, sewer, "ShadowWake", (-8, 3), (2, 6), AudioEmitter=emitter(),
            ShadowTrigger={"component_id": 113, "ShadowName": "SewerShadow", "NextNodeName": "ShadowNode1",
                           "WaitTime": 2.0, "NextSpeed": 3.0, "WakeSFX": "Sewer_ShadowWake.ogg", "AngerShadow": False,
                           "StartPlayerStoryState": False, "StopPlayerStoryState": False})
    sewer.obj("ShadowNode1", (0, 21), ShadowNode=shadow_node("ShadowNode2", 0.5, 3.0))
    sewer.obj("ShadowNode2", (-8, 16), ShadowNode=shadow_node("ShadowNode3", 0.5, 3.0))
    sewer.obj("ShadowNode3", (-16, 21), ShadowNode=shadow_node("", -1.0, 3.0))

    # The machine bay: two pistons slamming on their blocks of rubble, out of step.
    kit.platform(sewer, "PistonLedge", 6, 12.0, 16)
    machine_bay(kit, sewer, "PistonA", 10, 0.0)
    machine_bay(kit, sewer, "PistonB", 18, 1.2)
    sewer.obj("BayLight", (14, 16), LightComponent=kit.light((1.0, 0.7, 0.45), 2.5, 16.0))

    # A lift that starts with the sewer, and a shuttle that runs there and back.
    platform_body = {"Sprite": kit.sprite("Sewer_Platform.png", 1), "Collider": kit.collider(),
                     "MovingPlatform": {"component_id": 64}}
    sewer.obj("SewerLift", (26, 0.75), (4, 0.5),
              MoveObject=mover([(0, 8), (0, 0), (0, -8), (0, 0)], [2.5, 1.5, 2.5, 1.5], 2, looping=True,
                               trigger="SewerEntrance", delay=0.5), **platform_body)
    carried_crate(kit, sewer, "LiftCrate", (26, 1.5))
    sewer.obj("SewerShuttle", (30, 6), (4, 0.5),
              MoveObject=mover([(36, 6), (36, 10)], [3.0, 2.0], 1, looping=True, reverse=True), **platform_body)
    carried_crate(kit, sewer, "ShuttleCrate", (30, 6.75))

    # The door to the second room, opened by a grapple switch; a gear grinds as it goes.
    # Its base's picture named here: the switch swaps in only the texture, and the material stays the level's.
    sewer.obj("DoorSwitch", (33, 17), Sprite=kit.sprite("Prop_LeverBase.png", 1),
              GrappleSwitch={"component_id": 128, "_TargetName": "SewerDoor", "_SpaceTarget": "DoorOpened"})
    sewer.obj("SewerDoor", (40, 4), (2, 8), Sprite=kit.sprite("Sewer_Door.png", 2), Collider=kit.collider(),
              AudioEmitter=emitter(), MoveObject=mover([], [], 0),
              SwitchDoor={"component_id": 129, "_TimeToMove": 2.0, "_CurrentState": False,
                          "_ClosedPosition": kit.vec((40, 4)), "_OpenPosition": kit.vec((40, 11.5))})
    sewer.solid("DoorLintel", (40, 17), (2, 18))
    sewer.tiles("DoorLintelTile", "Tile_BrickWall.png", 39, 8, 2, 18, 1, 1)
    sewer.obj("DoorGear", (37.5, 9.5), (2.5, 2.5), Sprite=kit.sprite("Sewer_Gear.png", 1), AudioEmitter=emitter(),
              SewerWaterWheel=water_wheel(3.0, "DoorOpened", "Sewer_Door.ogg", 0.8))
    sewer.obj("DoorLight", (36, 10), LightComponent=kit.light((0.6, 0.9, 1.0), 2.0, 12.0))

    # The second room: steps up to a fan that never stops.
    kit.platform(sewer, "StepLow", 50, 3.5, 6)
    kit.platform(sewer, "StepHigh", 62, 7.0, 6)
    sewer.obj("SewerFan", (74, 14), (5, 5), Sprite=kit.sprite("Sewer_Gear.png", -2),
              ConstantRotation={"component_id": 44, "rotationSpeed": 0.8})
    sewer.obj("FanLight", (70, 10), LightComponent=kit.light((0.7, 1.0, 0.7), 2.5, 16.0))
    sewers_fill.fill(sewer, kit)
    sewer.write(out, "Levels/Asylum_Sewers.json", (0.06, 0.09, 0.07, 1), (0.34, 0.40, 0.34, 1))


def generate(out, kit):
    art(out, kit)
    sounds(out, kit)
    level(out, kit)

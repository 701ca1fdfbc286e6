"""The tank boss's and the rollers' content for make_content.py: the tank's and
the roller's bodies and the roller's eye (`Tank_Body`, `Roller_Body`,
`RollerEye`) with a material each, the charge sparks' archetype
`archetypes/RollerChargeParticles.json`, the sounds and cues "LazerLoop"
(looping) and "RollerLaunch", and the level `Levels/TankBossLevel.json`: a
corridor with the tank, then four rollers from green to black.

Called by make_content.generate with that module, whose drawing, sound and
level helpers it uses. `arena` builds the tank's corridor into any level.
"""
import math
import tempfile

import numpy as np
from PIL import ImageDraw

import jack_boss
from enemies import component

# cue: (files, master volume, track volume, random pitch, random volume, loop), as make_content's CUES.
CUES = {
    "LazerLoop": (["LazerLoop.ogg"], 1.0, 0.6, 0.0, 0.0, True),
    "RollerLaunch": (["RollerLaunch.ogg"], 1.0, 0.9, 0.05, 0.05, False),
}

ART = ["Tank_Body", "Roller_Body", "RollerEye", "Tank_Laser"]

HULL = (86, 104, 72, 255)
HULL_LIGHT = (128, 150, 104, 255)
TREAD = (44, 42, 48, 255)
STEEL = (150, 154, 166, 255)
LENS = (255, 70, 50, 255)

# Rollers from green to black: (difficulty, tint of the shared body).
ROLLER_TINTS = {0: (0.55, 1.0, 0.55, 1), 1: (1.0, 0.95, 0.45, 1), 2: (1.0, 0.45, 0.4, 1), 3: (0.4, 0.4, 0.48, 1)}
ROLLER_SCALE = {0: 4.0, 1: 4.0, 2: 4.0, 3: 8.0}


# --------------------------------------------------------------------------
# Images

def tank_body(mc):
    """Side view, 5:3 like the tank's 10 x 6 object: treads below, a hull, a squat turret and its laser lens."""
    w, h = 250, 150
    img = mc.canvas(w, h)
    d = ImageDraw.Draw(img)
    mc.rrect(d, (8, 104, 242, 146), 20, TREAD, mc.OUTLINE, 3)
    for i in range(7):
        x = 30 + 32 * i
        mc.ellipse(d, (x - 12, 112, x + 12, 136), STEEL, mc.OUTLINE, 2)
    d.polygon(mc.scaled([(14, 106), (30, 60), (220, 60), (236, 106)]), fill=HULL, outline=mc.OUTLINE)
    mc.rrect(d, (40, 66, 210, 80), 4, HULL_LIGHT)
    for x in (30, 220):  # the plates over the side weak spots
        mc.rrect(d, (x - 14, 64, x + 14, 102), 5, (170, 70, 64, 255), mc.OUTLINE, 2)
    mc.rrect(d, (80, 20, 170, 64), 14, HULL, mc.OUTLINE, 3)
    mc.rrect(d, (112, 6, 138, 24), 5, STEEL, mc.OUTLINE, 2)
    mc.ellipse(d, (116, 2, 134, 18), LENS, mc.OUTLINE, 2)
    for x in (96, 154):
        mc.ellipse(d, (x - 5, 36, x + 5, 46), STEEL, mc.OUTLINE, 1)
    return mc.finish(img)


def roller_body(mc):
    """A plated ball, light grey so the level's tint gives each roller its colour."""
    s = 128
    img = mc.canvas(s, s)
    d = ImageDraw.Draw(img)
    mc.ellipse(d, (4, 4, s - 4, s - 4), (200, 204, 210, 255), mc.OUTLINE, 4)
    for i in range(6):  # plate seams, so the spin shows
        a = math.radians(60 * i + 15)
        d.line(mc.scaled([(s / 2 + 22 * math.cos(a), s / 2 + 22 * math.sin(a)),
                          (s / 2 + 58 * math.cos(a), s / 2 + 58 * math.sin(a))]), fill=mc.OUTLINE, width=3 * mc.SS)
    mc.ellipse(d, (s / 2 - 24, s / 2 - 24, s / 2 + 24, s / 2 + 24), (160, 164, 172, 255), mc.OUTLINE, 3)
    for i in range(6):
        a = math.radians(60 * i + 45)
        x, y = s / 2 + 40 * math.cos(a), s / 2 + 40 * math.sin(a)
        mc.ellipse(d, (x - 4, y - 4, x + 4, y + 4), (120, 124, 132, 255), mc.OUTLINE, 1)
    return mc.finish(img)


def roller_eye(mc):
    """An eye whose pupil looks along +x: the roller turns it toward the player."""
    s = 64
    img = mc.canvas(s, s)
    d = ImageDraw.Draw(img)
    mc.ellipse(d, (8, 14, 56, 50), (250, 246, 236, 255), mc.OUTLINE, 3)
    mc.ellipse(d, (30, 20, 54, 44), (230, 60, 40, 255), mc.OUTLINE, 2)
    mc.ellipse(d, (37, 27, 49, 37), (20, 16, 24, 255))
    mc.ellipse(d, (40, 28, 44, 32), (255, 255, 255, 255))
    return mc.finish(img)


def tank_laser(mc):
    """The laser's sprite, white for the tank's red tint: the beam is cast from the object's centre and the
    sprite stretched both ways, so the left half is empty."""
    w, h = 256, 16
    img = mc.canvas(w, h)
    d = ImageDraw.Draw(img)
    for i, (a, inset) in enumerate(((70, 0), (150, 3), (255, 5))):
        mc.rrect(d, (w / 2, inset, w - 2, h - inset), (h - 2 * inset) / 2, (255, 255, 255, a))
    return mc.finish(img)


def art(out, mc):
    mc.save_png(tank_body(mc), out, "art/Tank_Body.png")
    mc.save_png(tank_laser(mc), out, "art/Tank_Laser.png")
    mc.save_png(roller_body(mc), out, "art/Roller_Body.png")
    mc.save_png(roller_eye(mc), out, "art/RollerEye.png")
    for name in ART:
        mc.write_material(out, name)


# --------------------------------------------------------------------------
# Sounds

def synth(mc, name, seed):
    rng = np.random.default_rng(seed)
    RATE = mc.RATE
    if name == "LazerLoop":
        # One second of an electric hum: every partial and the wobble whole cycles, so it loops cleanly.
        n = RATE
        t = np.arange(n) / RATE
        wobble = 1 + 0.3 * np.sin(2 * np.pi * 6 * t)
        x = (np.sin(2 * np.pi * 110 * t) + 0.5 * np.sin(2 * np.pi * 220 * t) + 0.35 * np.sin(2 * np.pi * 330 * t) +
             0.2 * np.sign(np.sin(2 * np.pi * 55 * t))) * wobble
        hiss = rng.uniform(-1, 1, n)
        x = x + 0.25 * (hiss - mc.lowpass(hiss, 3000)) * wobble
    elif name == "RollerLaunch":
        # A whoosh rising out of a low thump.
        n = int(RATE * 0.7)
        x = 1.4 * mc.sweep(70, 35, n, 0.5) * mc.env(n, 0.001, 0.12) + \
            mc.lowpass(mc.noise(rng, n), 1800) * mc.env(n, 0.05, 0.25) * 3 + 0.4 * mc.sweep(300, 900, n) * mc.env(n, 0.01, 0.2)
    else:
        raise SystemExit("no recipe for sound " + name)
    return x / np.max(np.abs(x)) * mc.PEAK


def sounds(out, mc):
    with tempfile.TemporaryDirectory() as scratch:
        for i, name in enumerate(["LazerLoop", "RollerLaunch"]):
            mc.write_sound(out, name, synth(mc, name, 700 + i), scratch)


# --------------------------------------------------------------------------
# The sparks a charging roller throws from under itself; the roller rates and places them.

def charge_particles(out, mc):
    emit = {"component_id": 7, "id": 0, "spawnOnEdge": False, "width": 1.0, "height": 0.2, "emission": 1, "shape": 0,
            "lineOption": 0, "startRotation": 0.0, "custom_behavior_name": "", "custom_behavior_shader_name": "",
            "GetOriginFromTransform": True}
    system = {"component_id": 6, "zlayer": 4, "timeWarmth": 0.0, "minDuration": 0.15, "duration": 0.45,
              "velocity": mc.vec((0, 2)), "startColor": mc.vec((1.0, 0.95, 0.6, 1.0)),
              "endColor": mc.vec((1.0, 0.3, 0.05, 0.0)), "numParticles": 400, "emissionRate": 0,
              "startPosition": mc.vec((0, 0)), "minSize": mc.vec((0.3, 0.3)), "maxSize": mc.vec((0.5, 0.5)),
              "speed": 12.0, "looping": True, "acceleration": mc.vec((0, -30)), "useTexture": True,
              "texture_name": "Particle_Spark.png", "pst": 0, "emissive_": 1.0, "material_name": "",
              "TransparencySorted": True, "effectIntensity": 3.0, "growRate": -0.5, "minRandSpeed": 6.0,
              "maxRandSpeed": 16.0, "minRandVel": mc.vec((-6, 2)), "maxRandVel": mc.vec((6, 10)),
              "minSpinIntensity": -4.0, "maxSpinIntensity": 4.0, "activeIntermediateColors": True,
              "intColor1": mc.vec((1.0, 0.9, 0.4, 1.0)), "intColor2": mc.vec((1.0, 0.6, 0.15, 0.9)),
              "intColor3": mc.vec((0.9, 0.35, 0.05, 0.5)), "depth": 1, "translateSystem": False,
              "cullingBoxFatten": mc.vec((4, 4)), "update_every_x_frames": 1}
    sparks = {"name": "RollerChargeParticles", "id": {"x": 6990, "y": 26},
              "Transform": {"localpos": mc.vec((0, 0)), "localscl": mc.vec((1, 1)), "rotation": 0.0},
              "ParticleEmitter": emit, "ParticleSystemData": system, "children": None}
    mc.write_json(out, "archetypes/RollerChargeParticles.json", sparks)


# --------------------------------------------------------------------------
# The level

FLOOR = 0.0
CEILING = 26.0
TANK_X = 60.0


def audio_emitter():
    return component(11, CueName="", _lowpassCull=True, _positional=True, isFilenameAndNotCue=False, loop=False,
                     playOnStart=False)


def wall_block(mc, level, name, x0, y0, x1, y1, texture, *tags):
    level.obj(name, ((x0 + x1) / 2, (y0 + y1) / 2), (x1 - x0, y1 - y0), RigidBody=mc.rigid_body(mode=1),
              Collider=mc.collider(), Tag=mc.tag(*tags))
    jack_boss.tiled(level, name + "Tile", texture, x0, y0, x1, y1)


def tank_record(mc):
    """The tank: idle until first hit with a laser sweeping -60 to 60 degrees and bombs lobbed back toward the way in."""
    return component(98, FlipLaser=False, MoveSpeed=8.0, FireSpeed=25.0, ActivateDistance=60.0,
                     Idle_BehaviorUntilFirstHit=True, Idle_LaserOn=True,
                     Idle_MinMaxLaserAngleDegrees=mc.vec((-60, 60)), Idle_LaserMoveSpeed=30.0,
                     Idle_LaserPauseTime=0.5, Idle_BombsOn=True, Idle_BombThrowDirection=mc.vec((-0.45, 0.89)),
                     Idle_BombThrowForce=18.0, Idle_BombThrowDelay=1.5)


def arena(mc, level, x0, x1, tank_x=TANK_X, spawner_x=None):
    """The tank's corridor from x0 to x1: floor, ceiling and end walls tagged "Wall", a pillar hanging
    between the way in and the tank tagged "StopBeam", the tank 6 tall on the floor at tank_x, lamps, and a
    player spawner with the weapon (at spawner_x, else near the left end)."""
    width = x1 - x0
    # Its skyline at and below the floor, its sky up past the ceiling.
    level.obj("Backdrop", ((x0 + x1) / 2, FLOOR - 20 + (CEILING + 60) / 2), (width + 80, CEILING + 60),
              Sprite=mc.sprite("Backdrop_Dusk.png", -10))
    wall_block(mc, level, "Floor", x0, FLOOR - 2, x1, FLOOR, "Tile_StoneFloor.png", "Wall")
    wall_block(mc, level, "Ceiling", x0, CEILING, x1, CEILING + 2, "Tile_BrickWall.png", "Wall")
    wall_block(mc, level, "LeftWall", x0 - 2, FLOOR - 2, x0, CEILING + 2, "Tile_BrickWall.png", "Wall")
    wall_block(mc, level, "RightWall", x1, FLOOR - 2, x1 + 2, CEILING + 2, "Tile_BrickWall.png", "Wall")
    # Hangs from the ceiling to 10 above the floor: the player walks under it, the laser's high sweep ends on it.
    wall_block(mc, level, "StopBeamPillar", tank_x - 13, 10, tank_x - 11, CEILING, "Tile_BrickWall.png", "StopBeam")
    tank_body = mc.rigid_body(mode=0)
    tank_body["rot_lock"] = True
    level.obj("Tank", (tank_x, FLOOR + 3), (10, 6), Sprite=mc.sprite("Tank_Body.png", 2), RigidBody=tank_body,
              Collider=mc.collider(), Tag=mc.tag("Enemy"), Tank=tank_record(mc))
    sx = spawner_x if spawner_x is not None else x0 + 12
    level.obj("PlayerSpawner", (sx, FLOOR + 0.2), PlayerSpawner=component(
        82, SpawnWithCheats=False, HasGrapple=True, HasWeapon=True, HasDash=True, InitialCameraZoom=1.6))
    for i, x in enumerate(range(int(x0) + 15, int(x1), 30)):
        level.obj("CorridorLamp%d" % i, (x, CEILING - 1.5), (1, 3), Sprite=mc.sprite("Prop_Lamp.png", 1))
        level.obj("CorridorLight%d" % i, (x, CEILING - 4), LightComponent=mc.light((1.0, 0.78, 0.55), 2.5, 22.0))
    level.obj("TankLight", (tank_x, 12), LightComponent=mc.light((1.0, 0.45, 0.35), 3.0, 20.0))


def roller(mc, level, name, x, difficulty, trigger_distance=0.0, trigger_name=""):
    scale = ROLLER_SCALE[difficulty]
    body = mc.rigid_body(mode=0)
    body["rot_lock"] = True  # the roller turns itself
    collider = dict(mc.collider(), ellipse=True)
    # On layer 3, beside the level's layer 0: its own ground probe (layers 0-2) does not find its shell.
    collider["slf_lyr"] = 8
    level.obj(name, (x, FLOOR + scale / 2), (scale, scale), Sprite=mc.sprite("Roller_Body.png", 2, ROLLER_TINTS[difficulty]),
              RigidBody=body, Collider=collider, AudioEmitter=audio_emitter(),
              Roller=component(97, StartTriggered=False, TriggerName=trigger_name, TriggerDistance=trigger_distance,
                               Difficulty=difficulty),
              EnemyHealth=component(118, m_StartingHealth=1, m_MyEnemyType=1),
              Fracturing=component(
                  61, _NumSlices=mc.vec((4, 4)), _FracturePercent=1.0, _ResetFracturedFlagAfterTime=False,
                  _GravityMull=1.0, _HasColliders=True, _CollidesWithPlayer=False, _CollidesWithSelves=True,
                  _SoundName="SmallExplode", _SpawnArchetype="", _ApplyPhysicsMaterial="", _FadeDebrie=True,
                  _DestroyAfterFade=True, _KillOwnerOnFadeDone=True, _FadeDelay=1.5, _FadeTime=1.0,
                  _VelMagRange=mc.vec((40, 60)), _VelAngleRange=mc.vec((0, 359)), _FractureOnStart=False,
                  _HideOwnerOnDestruct=True, _KillOwnerOnDestruct=False, _MoveOwnerOnDestruct=True,
                  _FractureOnEnterCamera=False))
    level.obj(name + "Light", (x, FLOOR + scale + 3), LightComponent=mc.light((0.7, 0.9, 1.0), 2.0, 14.0))


def level(out, mc):
    lv = mc.Level(6900)
    arena(mc, lv, 0.0, 300.0)
    # Past the tank the rollers wait, green to black; the yellow one is let out by a lever.
    roller(mc, lv, "RollerGreen", 120.0, 0, trigger_distance=30.0)
    lv.obj("RollerLever", (150.0, 16.0), Sprite=mc.sprite("Prop_LeverBase.png", 1),
           GrappleSwitch=component(128, _TargetName="", _SpaceTarget="ReleaseYellowRoller"))
    roller(mc, lv, "RollerYellow", 165.0, 1, trigger_name="ReleaseYellowRoller")
    roller(mc, lv, "RollerRed", 205.0, 2, trigger_distance=30.0)
    roller(mc, lv, "RollerBlack", 255.0, 3, trigger_distance=35.0)
    lv.write(out, "Levels/TankBossLevel.json", (0.10, 0.09, 0.14, 1), (0.30, 0.27, 0.34, 1))


def generate(out, mc):
    art(out, mc)
    sounds(out, mc)
    charge_particles(out, mc)
    level(out, mc)

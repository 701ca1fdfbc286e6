"""The ordinary enemies' content for make_content.py: the spider pictures
(`Team_Photo`, the jumper's `Spider_Body_New` and legs), the string's white
`Blankbox`, the turret, shooter and laser-emitter art, a material each, the
sounds `Fireball.ogg` and `JumperJump.ogg` (with the cue `JumperJump`) and the
test level `Levels/Test_Enemies.json`.

Called by make_content.generate with that module, whose drawing, sound and
level helpers it uses.
"""
import math
import tempfile

import numpy as np
from PIL import Image, ImageDraw

# cue: (files, master volume, track volume, random pitch, random volume, loop), as make_content's CUES.
CUES = {"JumperJump": (["JumperJump.ogg"], 1.0, 0.8, 0.05, 0.05, False)}

SPIDER_BODY = (54, 40, 62, 255)
SPIDER_LIGHT = (112, 84, 128, 255)
SPIDER_EYE = (236, 70, 56, 255)
METAL = (92, 98, 110, 255)
METAL_DARK = (52, 56, 66, 255)
BRASS = (196, 150, 70, 255)


def spider_picture(mc, size, legs_down):
    """A round spider seen from the front: eight bent legs, a body, a head with four red eyes."""
    img = mc.canvas(size, size)
    d = ImageDraw.Draw(img)
    c = size / 2
    for side in (-1, 1):
        for i in range(4):
            a = math.radians(25 + 28 * i)
            knee = (c + side * size * 0.36 * math.cos(a), c - size * (0.30 if not legs_down else 0.18) * math.sin(a) + 4 * i)
            foot = (c + side * size * 0.47 * math.cos(a * 0.7), c + size * 0.12 + size * 0.08 * i)
            d.line(mc.scaled([(c, c), knee, foot]), fill=mc.OUTLINE, width=int(size * 0.06) * mc.SS, joint="curve")
            d.line(mc.scaled([(c, c), knee, foot]), fill=SPIDER_LIGHT, width=int(size * 0.03) * mc.SS, joint="curve")
    mc.ellipse(d, (c - size * 0.26, c - size * 0.20, c + size * 0.26, c + size * 0.30), SPIDER_BODY, mc.OUTLINE, 3)
    mc.ellipse(d, (c - size * 0.14, c - size * 0.10, c + size * 0.06, c + size * 0.10), SPIDER_LIGHT)
    mc.ellipse(d, (c - size * 0.16, c - size * 0.36, c + size * 0.16, c - size * 0.10), SPIDER_BODY, mc.OUTLINE, 3)
    for ex, ey, r in ((-0.07, -0.26, 0.035), (0.07, -0.26, 0.035), (-0.12, -0.20, 0.022), (0.12, -0.20, 0.022)):
        mc.ellipse(d, (c + size * (ex - r), c + size * (ey - r), c + size * (ex + r), c + size * (ey + r)), SPIDER_EYE)
    return mc.finish(img)


def spider_leg(mc, mirrored):
    """One leg standing upright in a tall image: thigh up to the knee, shin down to a point."""
    w, h = 48, 160
    img = mc.canvas(w, h)
    d = ImageDraw.Draw(img)
    knee = (w * 0.70, h * 0.30)
    path = [(w * 0.5, 6), knee, (w * 0.45, h - 6)]
    d.line(mc.scaled(path), fill=mc.OUTLINE, width=14 * mc.SS, joint="curve")
    d.line(mc.scaled(path), fill=SPIDER_LIGHT, width=7 * mc.SS, joint="curve")
    mc.ellipse(d, (knee[0] - 7, knee[1] - 7, knee[0] + 7, knee[1] + 7), SPIDER_BODY, mc.OUTLINE, 2)
    leg = mc.finish(img)
    return leg.transpose(Image.FLIP_LEFT_RIGHT) if mirrored else leg


def turret(mc):
    img = mc.canvas(128, 128)
    d = ImageDraw.Draw(img)
    mc.rrect(d, (6, 34, 86, 94), 12, METAL_DARK, mc.OUTLINE, 3)  # barrel to the left, where it fires
    mc.rrect(d, (0, 50, 30, 78), 6, METAL, mc.OUTLINE, 3)
    mc.ellipse(d, (48, 24, 124, 104), METAL, mc.OUTLINE, 4)
    mc.ellipse(d, (72, 48, 100, 76), SPIDER_EYE)
    return mc.finish(img)


def shooter(mc):
    img = mc.canvas(128, 128)
    d = ImageDraw.Draw(img)
    mc.ellipse(d, (10, 10, 118, 118), METAL_DARK, mc.OUTLINE, 4)
    for i in range(8):
        a = math.radians(45 * i)
        x, y = 64 + 46 * math.cos(a), 64 + 46 * math.sin(a)
        mc.ellipse(d, (x - 7, y - 7, x + 7, y + 7), BRASS, mc.OUTLINE, 2)
    mc.ellipse(d, (36, 36, 92, 92), METAL, mc.OUTLINE, 3)
    mc.ellipse(d, (52, 52, 76, 76), (255, 150, 60, 255))
    return mc.finish(img)


def laser_emitter(mc):
    """Its beam leaves from the top of the picture (the object's "up")."""
    img = mc.canvas(96, 128)
    d = ImageDraw.Draw(img)
    mc.rrect(d, (8, 56, 88, 124), 10, METAL_DARK, mc.OUTLINE, 3)
    mc.rrect(d, (30, 16, 66, 64), 6, METAL, mc.OUTLINE, 3)
    mc.ellipse(d, (34, 2, 62, 30), (255, 90, 40, 255), mc.OUTLINE, 3)
    mc.rrect(d, (20, 80, 76, 96), 4, BRASS, mc.OUTLINE, 2)
    return mc.finish(img)


ART = ["Team_Photo", "Spider_Body_New", "Spider_Leg", "Spider_Leg_Left", "Blankbox", "Enemy_Turret",
       "Enemy_Shooter", "Enemy_LaserEmitter"]


def art(out, mc):
    mc.save_png(spider_picture(mc, 128, False), out, "art/Team_Photo.png")
    mc.save_png(spider_picture(mc, 128, True), out, "art/Spider_Body_New.png")
    mc.save_png(spider_leg(mc, False), out, "art/Spider_Leg.png")
    mc.save_png(spider_leg(mc, True), out, "art/Spider_Leg_Left.png")
    # A file of its own beside BlankBox.png: the spider's string names it so.
    mc.save_png(Image.new("RGBA", (16, 16), (255, 255, 255, 255)), out, "art/Blankbox.png")
    mc.save_png(turret(mc), out, "art/Enemy_Turret.png")
    mc.save_png(shooter(mc), out, "art/Enemy_Shooter.png")
    mc.save_png(laser_emitter(mc), out, "art/Enemy_LaserEmitter.png")
    for name in ART:
        mc.write_material(out, name)


def synth(mc, name, seed):
    rng = np.random.default_rng(seed)
    m = int(mc.RATE * (0.9 if name == "Fireball" else 0.45))
    if name == "Fireball":
        # A roaring whoosh: low noise swelling and dying, over a falling tone.
        x = mc.lowpass(mc.noise(rng, m), 700) * mc.env(m, 0.001, 0.35) * 3 + \
            0.5 * mc.sweep(220, 70, m) * mc.env(m, 0.001, 0.25)
    else:  # JumperJump: a scratchy spring.
        x = (mc.noise(rng, m) - mc.lowpass(mc.noise(rng, m), 1800)) * mc.env(m, 0.001, 0.06) + \
            mc.sweep(140, 520, m, 0.5) * mc.env(m, 0.002, 0.12)
    return x / np.max(np.abs(x)) * mc.PEAK


def sounds(out, mc):
    with tempfile.TemporaryDirectory() as scratch:
        for i, name in enumerate(["Fireball", "JumperJump"]):
            mc.write_sound(out, name, synth(mc, name, 300 + i), scratch)


def component(component_id, **fields):
    return dict(fields, component_id=component_id)


def ghost_collider(mc):
    return dict(mc.collider(), ghost=True)


def level(out, mc):
    room = mc.Level(2800)
    mc.room_shell(room, -30, 30, 20, ceiling=True)
    for o in room.objects:
        if o["name"] in ("Floor", "LeftWall", "RightWall", "Ceiling"):
            o["Tag"] = component(92, **mc.tag_names("Wall"))
    room.obj("PlayerSpawner", (-4, 0.2), PlayerSpawner=component(
        82, SpawnWithCheats=False, HasGrapple=False, HasWeapon=True, HasDash=True, InitialCameraZoom=1.6))

    spider_body = mc.rigid_body(mode=0)
    spider_body.update({"pos_lock": True, "rot_lock": True, "ignore_grav": True})
    room.obj("Spider", (-14, 2.5), (4, 4), Sprite=mc.sprite("Team_Photo.png", 2),
             Collider=ghost_collider(mc), RigidBody=spider_body, Feedback=component(32),
             Spider=component(45, Attacks=True, StringScale=0.5),
             EnemyHealth=component(118, m_StartingHealth=1, m_MyEnemyType=0),
             Fracturing=component(
                 61, _NumSlices=mc.vec((4, 4)), _FracturePercent=1.0, _ResetFracturedFlagAfterTime=False,
                 _GravityMull=1.0, _HasColliders=False, _CollidesWithPlayer=False, _CollidesWithSelves=False,
                 _SoundName="SmallExplode", _SpawnArchetype="", _ApplyPhysicsMaterial="", _FadeDebrie=True,
                 _DestroyAfterFade=True, _KillOwnerOnFadeDone=True, _FadeDelay=1.0, _FadeTime=1.0,
                 _VelMagRange=mc.vec((5, 12)), _VelAngleRange=mc.vec((0, 360)), _FractureOnStart=False,
                 _HideOwnerOnDestruct=True, _KillOwnerOnDestruct=False, _MoveOwnerOnDestruct=True,
                 _FractureOnEnterCamera=False))
    room.obj("Jumper", (14, 3), (3, 3), Sprite=mc.sprite("Spider_Body_New.png", 2),
             Collider=ghost_collider(mc), RigidBody=mc.rigid_body(mode=0),
             Jumper=component(126, StartTriggered=False, TriggerName="", TriggerDistance=25.0, Difficulty=0,
                              MovesHorizontally=False),
             AudioEmitter=component(11, CueName="JumperJump", _lowpassCull=True, _positional=True,
                                    isFilenameAndNotCue=False, loop=False, playOnStart=False))
    room.obj("Shooter", (22, 12), (2, 2), Sprite=mc.sprite("Enemy_Shooter.png", 2), Shooter=component(47))
    room.obj("Turret", (28, 2.5), (3, 3), Sprite=mc.sprite("Enemy_Turret.png", 2),
             Turrent=component(134, _Frequency=1.5, _InitialDelay=1.0, _AngleOfShot=180.0, _SpeedOfShot=10.0))
    room.obj("Laser", (6, 18), (1.5, 2), rotation=math.pi, Sprite=mc.sprite("Enemy_LaserEmitter.png", 2),
             LaserBeam=component(131, AlwaysActive=False, _ActiveDistance=60.0, _BeamRange=30.0))
    room.obj("SpiderLight", (-14, 7), LightComponent=mc.light((0.75, 0.45, 1.0), 2.5, 14.0))
    room.obj("MiddleLight", (4, 10), LightComponent=mc.light((1.0, 0.72, 0.42), 2.0, 18.0))
    room.obj("TurretLight", (24, 6), LightComponent=mc.light((1.0, 0.4, 0.3), 2.5, 14.0))
    room.write(out, "Levels/Test_Enemies.json", (0.12, 0.10, 0.18, 1), (0.26, 0.22, 0.32, 1))


def generate(out, mc):
    art(out, mc)
    sounds(out, mc)
    level(out, mc)

"""The plane bosses' content: the two planes of the pair, the single plane's
body sheets and its wall-running corners with their materials, and the
levels PlanePairLevel and PlaneBossLevel.

The arenas are builder functions taking a level and an origin, so other levels
(the elevator's) can set the same fights in place.

Run by make_content.py; uses its drawing, sound and level helpers.
"""
import math

import numpy as np
from PIL import Image, ImageDraw

# The death's cue "RatBossDeath" and its sound come from the crow's module.

PLANE_TEXTURES = ["Plane_Red", "Plane_Teal"]
# name: (columns, rows, frames)
SHEETS = {
    "Ratboss_Idle": (17, 11, 181),
    "Ratboss_Attack": (7, 6, 41),
    "Ratboss_Lazer": (10, 5, 41),
    "Rodent_Wall_Run": (7, 6, 41),
    "Rodent_Hurt": (10, 8, 73),
}


def mc():
    import make_content
    return make_content


def component(component_id, **fields):
    return dict(fields, component_id=component_id)


# --------------------------------------------------------------------------
# Images

def plane_art(out, name, body, wing):
    """A stubby propeller plane seen from the side, nose to the right (+x)."""
    m = mc()
    img = m.canvas(128, 64)
    d = ImageDraw.Draw(img)
    d.polygon(m.scaled([(40, 30), (70, 6), (84, 6), (74, 30)]), fill=m.rgba(wing), outline=m.OUTLINE)
    m.rrect(d, (12, 22, 112, 44), 11, m.rgba(body), m.OUTLINE, 3)
    d.polygon(m.scaled([(6, 14), (22, 24), (22, 36), (6, 34)]), fill=m.rgba(wing), outline=m.OUTLINE)
    m.ellipse(d, (70, 18, 92, 32), m.rgba("bfe8ff"), m.OUTLINE, 2)
    d.polygon(m.scaled([(44, 36), (76, 36), (86, 56), (70, 56)]), fill=m.rgba(wing), outline=m.OUTLINE)
    m.rrect(d, (110, 20, 116, 46), 3, m.rgba("3a3a44"), m.OUTLINE, 2)
    d.ellipse((114 * m.SS, 6 * m.SS, 122 * m.SS, 58 * m.SS), fill=(220, 220, 230, 150))
    m.save_png(m.finish(img), out, "art/%s.png" % name)


def sheet(out, name, cell, draw):
    m = mc()
    cols, rows, frames = SHEETS[name]
    pic = Image.new("RGBA", (cell * cols, cell * rows), (0, 0, 0, 0))
    for n in range(frames):
        img = m.canvas(cell, cell)
        draw(ImageDraw.Draw(img), 2 * math.pi * n / frames, cell)
        pic.paste(m.finish(img), ((n % cols) * cell, (n // cols) * cell))
    m.save_png(pic, out, "art/%s.png" % name)


def body_frame(look):
    """The big flying body: a round, whiskered beast with a propeller hat."""
    def draw(d, p, cell):
        m = mc()
        c = cell / 2
        bob = 2 * math.sin(p)
        fur = {"idle": "7a6a80", "attack": "8c4a52", "laser": "5a5a8c"}[look]
        m.ellipse(d, (6, 10 + bob, cell - 6, cell - 6 + bob), m.rgba(fur), m.OUTLINE, 3)
        for ex in (-1, 1):
            m.ellipse(d, (c + ex * 18 - 9, 4 + bob, c + ex * 18 + 9, 20 + bob), m.rgba("c89aa8"), m.OUTLINE, 2)
        eye = "ffe040" if look != "laser" else "ff4040"
        squint = 3 if look == "attack" else 6 + math.sin(3 * p)
        for ex in (-1, 1):
            m.ellipse(d, (c + ex * 10 - 6, c - 6 - squint / 2 + bob, c + ex * 10 + 6, c - 6 + squint / 2 + bob),
                      m.rgba(eye), m.OUTLINE, 2)
        mouth = 4 + (6 * (0.5 + 0.5 * math.sin(4 * p)) if look != "idle" else 1)
        m.rrect(d, (c - 10, c + 8 + bob, c + 10, c + 8 + mouth + bob), 3, m.rgba("3a1020"), m.OUTLINE, 2)
        for wx in (-1, 1):
            for k in (-1, 0, 1):
                y = c + 6 + 3 * k + bob
                d.line(((c + wx * 14) * m.SS, y * m.SS, (c + wx * 30) * m.SS, (y + 2 * k) * m.SS),
                       fill=m.OUTLINE, width=m.SS)
        blade = 14 * math.cos(6 * p)
        d.line(((c - blade) * m.SS, (6 + bob) * m.SS, (c + blade) * m.SS, (6 + bob) * m.SS),
               fill=m.rgba("d0d0dc"), width=3 * m.SS)
        if look == "laser":
            m.ellipse(d, (c - 5, c + 10 + bob, c + 5, c + 20 + bob), m.rgba("ff8080"))
    return draw


def rodent_frame(hurt):
    """A small wall-running creature, seen from above, head up; hurt: tumbling."""
    def draw(d, p, cell):
        m = mc()
        c = cell / 2
        step = math.sin(2 * p) * (3 if not hurt else 0)
        spin = p if hurt else 0.0
        def rot(x, y):
            return (c + (x - c) * math.cos(spin) - (y - c) * math.sin(spin),
                    c + (x - c) * math.sin(spin) + (y - c) * math.cos(spin))
        for side in (-1, 1):
            for k, dy in enumerate((-8, 8)):
                s = step if (k + (side > 0)) % 2 else -step
                x0, y0 = rot(c + side * 8, c + dy)
                x1, y1 = rot(c + side * 18, c + dy + s)
                d.line((x0 * m.SS, y0 * m.SS, x1 * m.SS, y1 * m.SS), fill=m.OUTLINE, width=3 * m.SS)
        body = [rot(c + 10 * math.cos(a), c + 16 * math.sin(a)) for a in np.linspace(0, 2 * math.pi, 24)]
        d.polygon(m.scaled(body), fill=m.rgba("9a8070" if not hurt else "c06050"), outline=m.OUTLINE)
        hx, hy = rot(c, c - 16)
        m.ellipse(d, (hx - 7, hy - 7, hx + 7, hy + 7), m.rgba("b09080"), m.OUTLINE, 2)
        tx, ty = rot(c + 4 * math.sin(3 * p), c + 26)
        d.line((c * m.SS, (c + 14) * m.SS, tx * m.SS, ty * m.SS), fill=m.rgba("d08080"), width=2 * m.SS)
    return draw


def art(out):
    m = mc()
    plane_art(out, "Plane_Red", "d8462e", "a02c20")
    plane_art(out, "Plane_Teal", "2ea8a0", "1d706a")
    sheet(out, "Ratboss_Idle", 64, body_frame("idle"))
    sheet(out, "Ratboss_Attack", 64, body_frame("attack"))
    sheet(out, "Ratboss_Lazer", 64, body_frame("laser"))
    sheet(out, "Rodent_Wall_Run", 48, rodent_frame(False))
    sheet(out, "Rodent_Hurt", 48, rodent_frame(True))
    for name in PLANE_TEXTURES + list(SHEETS):
        m.write_material(out, name)


# --------------------------------------------------------------------------
# Arenas

def wall(level, name, centre, size, texture, *tags):
    """A static box with a collider, one stretched sprite and tags."""
    m = mc()
    o = level.obj(name, centre, size, Sprite=m.sprite(texture, 0), RigidBody=m.rigid_body(mode=1),
                  Collider=m.collider())
    if tags:
        o["Tag"] = component(92, **m.tag_names(*tags))
    return o


def flyer_body():
    body = mc().rigid_body(mode=0)
    body.update({"ignore_grav": True, "g_multi": 0.0, "allow_slp": False})
    return body


def ghost_collider():
    return dict(mc().collider(), ghost=True)


def plane_fracturing():
    m = mc()
    return component(
        61, _NumSlices=m.vec((6, 3)), _FracturePercent=1.0, _ResetFracturedFlagAfterTime=False, _GravityMull=3.0,
        _HasColliders=False, _CollidesWithPlayer=False, _CollidesWithSelves=False, _SoundName="SmallExplode",
        _SpawnArchetype="", _ApplyPhysicsMaterial="", _FadeDebrie=True, _DestroyAfterFade=True,
        _KillOwnerOnFadeDone=True, _FadeDelay=1.0, _FadeTime=1.5, _VelMagRange=m.vec((10, 25)),
        _VelAngleRange=m.vec((0, 360)), _FractureOnStart=False, _HideOwnerOnDestruct=True,
        _KillOwnerOnDestruct=False, _MoveOwnerOnDestruct=True, _FractureOnEnterCamera=False)


PAIR_HALF_WIDTH = 60.0
PAIR_HEIGHT = 50.0


def pair_arena(level, origin=(0.0, 0.0)):
    """The plane pair's hangar: floor top at origin's y, walls 60 to each side, ceiling 50 up;
    the top markers under the ceiling and the two planes, tagged "Sparky" and "Boof"."""
    m = mc()
    ox, oy = origin
    w, h = PAIR_HALF_WIDTH, PAIR_HEIGHT
    level.obj("PairBackdrop", (ox, oy + h / 2), (2 * w + 80, h + 60), Sprite=m.sprite("Backdrop_Dusk.png", -10))
    wall(level, "PairFloor", (ox, oy - 1), (2 * w + 4, 2), "Tile_StoneFloor.png", "Wall")
    wall(level, "PairCeiling", (ox, oy + h + 1), (2 * w + 4, 2), "Tile_BrickWall.png", "Wall")
    wall(level, "PairLeftWall", (ox - w - 1, oy + h / 2), (2, h), "Tile_BrickWall.png", "Wall")
    wall(level, "PairRightWall", (ox + w + 1, oy + h / 2), (2, h), "Tile_BrickWall.png", "Wall")
    level.obj("Airplane_Top", (ox, oy + h - 8))
    level.obj("Airplane_TopLeft", (ox - w + 12, oy + h - 10))
    level.obj("Airplane_TopRight", (ox + w - 12, oy + h - 10))
    for name, tags, partner, x, texture in (("PlaneSparky", "Sparky", "PlaneBoof", -25, "Plane_Red.png"),
                                            ("PlaneBoof", "Boof", "PlaneSparky", 25, "Plane_Teal.png")):
        level.obj(name, (ox + x, oy + 30), (8, 4), Sprite=m.sprite(texture, 5), RigidBody=flyer_body(),
                  Collider=ghost_collider(), Tag=component(92, **m.tag_names(tags, "Enemy")),
                  Airplane=component(99, PartnerName=partner),
                  Feedback=component(32), EnemyHealth=component(118, m_StartingHealth=1, m_MyEnemyType=1),
                  Fracturing=plane_fracturing())
    for i, x in enumerate((-40, 0, 40)):
        level.obj("PairLight%d" % i, (ox + x, oy + 35), LightComponent=m.light((1.0, 0.78, 0.55), 3.0, 40.0))
    level.obj("PairFloorLight", (ox, oy + 6), LightComponent=m.light((0.5, 0.7, 1.0), 2.0, 50.0))


def pair_level(out):
    m = mc()
    lv = m.Level(7000)
    pair_arena(lv)
    lv.obj("PlayerSpawner", (0, 0.2), PlayerSpawner=component(
        82, SpawnWithCheats=False, HasGrapple=True, HasWeapon=True, HasDash=True, InitialCameraZoom=1.6))
    lv.write(out, "Levels/PlanePairLevel.json", (0.10, 0.10, 0.16, 1), (0.30, 0.28, 0.36, 1))


ARENA_HALF = 40.0  # the inner half width and half height of the turning arena
WALL = 4.0


def child(parent, name, local, scale, **components):
    """An object record under `parent`, placed in its frame."""
    m = mc()
    o = {"name": name, "id": {"x": 0, "y": 26},
         "Transform": {"localpos": m.vec(local), "localscl": m.vec(scale), "rotation": 0.0}}
    o.update(components)
    o["children"] = None
    if parent["children"] is None:
        parent["children"] = []
    parent["children"].append(o)
    return o


def plane_arena(level, origin=(0.0, 0.0), safe_spot=None):
    """The single plane's turning box: "Airplane_Top" at its centre, origin + (0, 40), holds the walls,
    floor and ceiling (tagged "Wall" and "RatStopper"), so turning it turns them; the four corner
    creatures, the death centre, the hatch "RatBossEnt", "PlayerSafeSpot" (where the death puts the
    player: 6 over the floor's middle unless given) and the body beside it. Returns the arena's centre."""
    m = mc()
    cx, cy = origin[0], origin[1] + ARENA_HALF
    h, w = ARENA_HALF, WALL
    level.obj("PlaneBackdrop", (cx, cy), (2 * h + 120, 2 * h + 80), Sprite=m.sprite("Backdrop_Dusk.png", -10))
    top = level.obj("Airplane_Top", (cx, cy))
    for name, local, scale, texture in (("Plane_LeftWall", (-h - w / 2, 0), (w, 2 * h + 2 * w), "Tile_BrickWall.png"),
                                        ("Plane_RightWall", (h + w / 2, 0), (w, 2 * h + 2 * w), "Tile_BrickWall.png"),
                                        ("Plane_Floor", (0, -h - w / 2), (2 * h, w), "Tile_StoneFloor.png"),
                                        ("Plane_Ceiling", (0, h + w / 2), (2 * h, w), "Tile_BrickWall.png")):
        # No RigidBody: a child cannot have one; each collider takes a static body of its own.
        child(top, name, local, scale, Sprite=m.sprite(texture, 0), Collider=m.collider(),
              Tag=component(92, **m.tag_names("Wall", "RatStopper")))
    # Held on the wall with no gravity; a fallen one gets ten times the gravity.
    corner_body = mc().rigid_body(mode=0)
    corner_body.update({"pos_lock": True, "rot_lock": True, "g_multi": 0.0, "allow_slp": False})
    for name, (sx, sy) in (("Airplane_TopLeft", (-1, 1)), ("Airplane_TopRight", (1, 1)),
                           ("Airplane_BottomLeft", (-1, -1)), ("Airplane_BottomRight", (1, -1))):
        level.obj(name, (cx + sx * (h - 2), cy + sy * 8), (6.4 * sx, 7), Sprite=m.sprite("Rodent_Wall_Run.png", 8),
                  SpriteAnimation=component(5, playing=False, Loop=True), RigidBody=dict(corner_body),
                  Collider=ghost_collider())
    level.obj("Airplane_DeathCenter", (cx, cy))
    level.obj("RatBossEnt", (cx, cy + h - 1), (16, 2), Sprite=m.sprite("Tile_StonePlatform.png", 1),
              RigidBody=m.rigid_body(mode=1), Collider=m.collider(), Tag=component(92, **m.tag_names("Wall")))
    level.obj("PlayerSafeSpot", safe_spot if safe_spot is not None else (cx, cy - h + 6))
    fracturing = plane_fracturing()
    fracturing.update({"_NumSlices": m.vec((15, 15)), "_KillOwnerOnFadeDone": False, "_HideOwnerOnDestruct": False,
                       "_MoveOwnerOnDestruct": True, "_SoundName": ""})
    level.obj("RatBoss", (cx, cy), (15, 15), Sprite=m.sprite("Ratboss_Idle.png", 10),
              SpriteAnimation=component(5, playing=True, Loop=True), RigidBody=flyer_body(),
              Collider=ghost_collider(), Feedback=component(32),
              AudioEmitter=component(11, CueName="SonicBoom", _lowpassCull=False, _positional=True,
                                     isFilenameAndNotCue=False, loop=False, playOnStart=False),
              AirplaneSingle=component(124, PartnerName=""), BossDeath=component(125, m_DeathType=1),
              Fracturing=fracturing)
    for i, (x, y) in enumerate(((-20, 20), (20, 20), (-20, -20), (20, -20))):
        level.obj("PlaneLight%d" % i, (cx + x, cy + y), LightComponent=m.light((1.0, 0.75, 0.6), 3.0, 40.0))
    return cx, cy


def plane_level(out):
    m = mc()
    lv = m.Level(7500)
    cx, cy = plane_arena(lv)
    lv.obj("PlayerSpawner", (cx - 20, cy - ARENA_HALF + 0.2), PlayerSpawner=component(
        82, SpawnWithCheats=False, HasGrapple=True, HasWeapon=True, HasDash=True, InitialCameraZoom=1.6))
    lv.write(out, "Levels/PlaneBossLevel.json", (0.12, 0.09, 0.12, 1), (0.32, 0.26, 0.30, 1))


# --------------------------------------------------------------------------

def generate(out):
    art(out)
    pair_level(out)
    plane_level(out)

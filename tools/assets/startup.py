"""The game's front and back: the studio splash, the menu's loading level, the
intro level, the title card, the game-logo splash the fall returns to, the two
elevator levels with the credits, and their images and sounds.

Called by make_content.py's generate with the module itself as `kit`, whose
drawing, sound and level helpers it uses.
"""
import math
import tempfile

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

# Files the elevator plays by name, the intro sting, the credits music and the typing tick.
SOUNDS = ["FennelIntro", "Wait_For_Me", "Elevator_Bell", "Elevator_DoorsOpen", "Elevator_DoorsCloseAndStarts",
          "Alarm", "ElevatorBreak", "TypeTick"]

# cue: (files, master volume, track volume, random pitch, random volume, loop), as make_content.CUES.
CUES = {
    "Alarm": (["Alarm.ogg"], 1.0, 0.7, 0.0, 0.0, True),
    "ElevatorBreak": (["ElevatorBreak.ogg"], 1.0, 1.0, 0.02, 0.0, False),
}

IMAGES = ["Logo_Ashgrove", "Logo_Marlow", "UI_Loading", "lightning", "Title_Marlow", "Title_Marker", "Elevator_Cabin"]

# Where the endings walk the player and where the credits ride starts.
FALL_X = 126.6915
JACK_X = 162.0  # the Jack boss's spawner in the final elevator's arena
CREDITS_X, CREDITS_Y = 317.1862, 450.8346

# The credits' placeholders in the order the engine lays them out, each with
# its height up the shaft; the engine holds the texts.
CREDIT_PLACEHOLDERS = (["Credits_MarlowLogo", "Credits_President", "Credits_Instructors"] +
                       ["Credits_Instructor%d" % k for k in range(1, 7)] + ["Credits_GameTeam"] +
                       ["Credits_Role%d" % k for k in range(1, 13)] +
                       ["Credits_ThirdParty", "Credits_Fmod", "Credits_QT", "Credits_Spine", "Credits_SpecialThanks"] +
                       ["Credits_Thanks%d" % k for k in range(1, 5)] + ["Credits_Families", "Credits_AndYou"])


def font(size):
    return ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", size)


# --------------------------------------------------------------------------
# Images

def logo_ashgrove(kit):
    w, h = 512, 256
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    s = kit.SS
    # A bare ash tree: trunk and forked branches, drawn as thick lines.
    ink = kit.rgba("e8e0d0")

    def branch(x, y, angle, length, width, depth):
        if depth == 0 or length < 6:
            return
        x2 = x + length * math.cos(angle)
        y2 = y - length * math.sin(angle)
        d.line([(x * s, y * s), (x2 * s, y2 * s)], fill=ink, width=max(1, int(width * s)))
        for turn in (-0.45, 0.4):
            branch(x2, y2, angle + turn, length * 0.7, width * 0.62, depth - 1)

    branch(110, 236, math.pi / 2, 62, 12, 7)
    d.text((224 * s, 112 * s), "ASHGROVE", font=font(40 * s), fill=ink, anchor="lm")
    d.text((226 * s, 156 * s), "games", font=font(24 * s), fill=kit.rgba("c07a4a"), anchor="lm")
    return kit.finish(img)


def logo_marlow(kit):
    w, h = 512, 256
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    s = kit.SS
    # A tentacle curling under the name.
    pts = [((70 + 380 * t) * s, (190 + 28 * math.sin(t * 9.0) * (1 - t)) * s) for t in np.linspace(0, 1, 80)]
    for k in range(len(pts) - 1):
        d.line([pts[k], pts[k + 1]], fill=kit.rgba("b083c4"), width=int((14 - 11 * k / len(pts)) * s))
    d.text((256 * s, 110 * s), "MARLOW", font=font(96 * s), fill=kit.rgba("f0ece4"), anchor="mm",
           stroke_width=4 * s, stroke_fill=kit.rgba("1b1d2b"))
    return kit.finish(img)


def ui_loading(kit):
    w, h = 683, 200
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    s = kit.SS
    d.text((330 * s, 100 * s), "Loading", font=font(88 * s), fill=kit.rgba("f0ece4"), anchor="mm")
    for k in range(3):
        kit.ellipse(d, ((540 + 38 * k) * s, 112 * s, (562 + 38 * k) * s, 134 * s), kit.rgba("f0ece4"))
    return kit.finish(img)


def lightning(kit):
    size = 64
    img = Image.new("RGBA", (size * kit.SS, size * kit.SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = kit.SS
    bolt = [(34, 2), (18, 30), (30, 32), (22, 62), (46, 26), (33, 25), (42, 2)]
    d.polygon([(x * s, y * s) for x, y in bolt], fill=(255, 255, 255, 255))
    glow = img.filter(ImageFilter.GaussianBlur(6 * s))
    out = Image.alpha_composite(glow, img)
    return kit.finish(out)


def title_marlow(kit):
    w, h = 1024, 256
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    s = kit.SS
    d.text((512 * s, 128 * s), "MARLOW", font=font(200 * s), fill=kit.rgba("e8e4dc"), anchor="mm")
    return kit.finish(img)


def title_marker(kit):
    w, h = 64, 256
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    s = kit.SS
    # A brush stroke: wide in the middle, tapering to both ends.
    for y in range(8, 248):
        half = 22 * math.sin(math.pi * (y - 8) / 240) ** 0.6
        d.line([((32 - half) * s, y * s), ((32 + half) * s, y * s)], fill=kit.rgba("b0302c"), width=s)
    return kit.finish(img)


def elevator_cabin(kit):
    w, h = 256, 336
    img = kit.canvas(w, h)
    d = ImageDraw.Draw(img)
    s = kit.SS
    frame, bars = kit.rgba("5a5f6a"), kit.rgba("8a909c")
    d.rectangle((0, 0, w * s, 14 * s), fill=frame)            # roof
    d.rectangle((0, (h - 24) * s, w * s, h * s), fill=frame)  # floor
    for x in (0, w - 12):
        d.rectangle((x * s, 0, (x + 12) * s, h * s), fill=frame)
    for k in range(1, 8):
        x = k * w // 8
        d.rectangle(((x - 2) * s, 14 * s, (x + 2) * s, 150 * s), fill=bars)
    d.rectangle((12 * s, 150 * s, (w - 12) * s, 158 * s), fill=frame)
    kit.ellipse(d, (118 * s, 22 * s, 138 * s, 42 * s), kit.rgba("d8c070"))  # the lamp the alarm hangs from
    return kit.finish(img)


DRAWN = {"Logo_Ashgrove": logo_ashgrove, "Logo_Marlow": logo_marlow, "UI_Loading": ui_loading,
         "lightning": lightning, "Title_Marlow": title_marlow, "Title_Marker": title_marker,
         "Elevator_Cabin": elevator_cabin}


def images(out, kit):
    for name in IMAGES:
        kit.save_png(DRAWN[name](kit), out, "art/%s.png" % name)
        kit.write_material(out, name)


# --------------------------------------------------------------------------
# Sounds

def tone(f, n, partials=(1.0, 0.5, 0.25)):
    t = np.arange(n) / 44100
    return sum(a * np.sin(2 * np.pi * f * (k + 1) * t) for k, a in enumerate(partials))


def synth(kit, name, seed):
    rng = np.random.default_rng(seed)
    rate = kit.RATE
    n = lambda secs: int(rate * secs)
    if name == "FennelIntro":
        # A rising arpeggio over a held low fifth.
        m = n(3.5)
        x = 0.4 * (tone(98, m) + tone(147, m)) * kit.env(m, 0.3, 2.0)
        for k, f in enumerate((392, 494, 587, 784)):
            s0 = n(0.35 * k)
            x[s0:] += tone(f, m - s0) * kit.env(m - s0, 0.005, 0.6 + 0.2 * k)
    elif name == "Wait_For_Me":
        # Four slow chords, two seconds each, with a soft pulse.
        chords = ((220, 262, 330), (175, 220, 262), (196, 247, 294), (165, 208, 247))
        m = n(2.0)
        parts = []
        for chord in chords:
            c = sum(tone(f, m, (1.0, 0.3)) for f in chord) * kit.env(m, 0.004, 1.4)
            c *= 0.8 + 0.2 * np.sin(2 * np.pi * 2 * np.arange(m) / rate)
            parts.append(c)
        x = np.concatenate(parts)
    elif name == "Elevator_Bell":
        m = n(0.9)
        x = tone(1318, m, (1.0, 0.0, 0.3, 0.0, 0.1)) * kit.env(m, 0.001, 0.35)
    elif name == "Elevator_DoorsOpen":
        m = n(0.7)
        x = kit.lowpass(kit.noise(rng, m), 700) * kit.env(m, 0.08, 0.25) * 3 + 0.3 * kit.sweep(90, 70, m) * kit.env(m, 0.05, 0.3)
    elif name == "Elevator_DoorsCloseAndStarts":
        m = n(1.2)
        x = kit.lowpass(kit.noise(rng, m), 600) * kit.env(m, 0.05, 0.2) * 3
        x[n(0.35):] += 0.8 * kit.lowpass(kit.noise(rng, m - n(0.35)), 200) * kit.env(m - n(0.35), 0.001, 0.1) * 3
        x += 0.4 * kit.sweep(55, 75, m) * np.minimum(1, np.arange(m) / n(0.6))
    elif name == "Alarm":
        # Whole cycles of both tones in one second, so the loop meets itself.
        m = n(1.0)
        t = np.arange(m) / rate
        f = np.where(t < 0.5, 880, 660)
        x = np.sign(np.sin(2 * np.pi * np.cumsum(f) / rate)) * 0.5
        x = kit.lowpass(x, 3000)
    elif name == "ElevatorBreak":
        m = n(1.5)
        x = kit.lowpass(kit.noise(rng, m), 2500) * kit.env(m, 0.001, 0.3) * 2
        for k in range(5):
            s0 = n(0.05 + 0.17 * k)
            x[s0:] += tone(520 + 90 * k, m - s0, (1.0, 0.6, 0.4)) * kit.env(m - s0, 0.001, 0.08)
        x += 0.6 * kit.sweep(120, 35, m) * kit.env(m, 0.001, 0.6)
    elif name == "TypeTick":
        m = n(0.05)
        x = kit.noise(rng, m) * kit.env(m, 0.0005, 0.008) + 0.5 * tone(2200, m, (1.0,)) * kit.env(m, 0.0005, 0.01)
    else:
        raise SystemExit("no recipe for sound " + name)
    if name == "Alarm":
        x = x - np.mean(x)
    return x / np.max(np.abs(x)) * kit.PEAK


def sounds(out, kit):
    with tempfile.TemporaryDirectory() as scratch:
        for i, name in enumerate(SOUNDS):
            kit.write_sound(out, name, synth(kit, name, 700 + i), scratch)


# --------------------------------------------------------------------------
# Level records beyond make_content's

def camera(level, pos, zoom):
    level.obj("Camera", pos, Camera={"component_id": 29},
              CameraController={"component_id": 30, "speed": 0.3, "zoomSpeed": 1.0, "defaultZoom": zoom,
                                "defaultTilt": 0.0, "GoalTilt": 0.0, "CurrentTilt": 0.0, "tiltSpeed": 1.0,
                                "PlayerTilt": 0.0, "DefaultZoom": zoom, "GoalZoom": zoom},
              AudioListener={"component_id": 12})


def sprite_text(text, alignment=0, colour=(1, 1, 1, 1)):
    return {"component_id": 39, "m_DisplayText": text, "m_SpritePath": "TextSheet_V3.png", "m_TextLength": len(text),
            "m_TextColor": kit_vec(colour), "m_Alignment": alignment, "m_ZOrder": 0}


def kit_vec(v):
    return dict(zip("xyzw", [float(c) for c in v]))


def skip_splash():
    return {"component_id": 80, "NextLevel": "MainMenu.json", "InputDelay": 0.125}


def fade_out():
    return {"component_id": 59, "initialColor": kit_vec((1, 1, 1, 1)), "goalAlpha": 0.0, "fadeTime": 2.0,
            "fadeDelay": -1.0, "killWhenFadedOut": False, "IsLightFade": False}


def ghost_collider(kit):
    c = kit.collider()
    c["ghost"] = True
    return c


def trigger_body(kit):
    """A body that meets static ones (mode 2), held where the level or its owner puts it."""
    b = kit.rigid_body(mode=2)
    b.update({"ignore_grav": True, "pos_lock": True})
    return b


def emitter(cue="", loop=False):
    return {"component_id": 11, "_positional": False, "_lowpassCull": False, "playOnStart": False, "loop": loop,
            "isFilenameAndNotCue": False, "CueName": cue}


def plain(kit, level, name, pos, scale, texture, z=0, **components):
    level.obj(name, pos, scale, Sprite=kit.sprite(texture, z), **components)


def write(kit, level, out, rel, clear, ambient, **renderer):
    level.write(out, rel, clear, ambient, **renderer)


# --------------------------------------------------------------------------
# Levels

def splash(kit, out):
    level = kit.Level(4700)
    camera(level, (0, 0), 1.0)
    plain(kit, level, "StudioLogo", (0, 3), (24, 12), "Logo_Ashgrove.png", 1)
    # Centred on x 0: a centred text counts its owner's x twice.
    level.obj("PressEnter", (0, -6), (1.1, 1.1), SpriteText=sprite_text("Press Enter", 0, (0.9, 0.88, 0.82, 1)))
    level.obj("SkipSplash", (0, 0), SkipSplash=skip_splash())
    write(kit, level, out, "Levels/Splash_Ashgrove.json", (0.06, 0.05, 0.07, 1), (1, 1, 1, 1), space="main",
          oldRenderer=True)

    game = kit.Level(4750)
    camera(game, (0, 0), 1.0)
    plain(kit, game, "GameLogo", (0, 2), (26, 13), "Logo_Marlow.png", 1)
    # Reached by the fall: it goes on to the credits, never to the menu.
    game.obj("ToCredits", (0, 0), ForceLoadLevel={"component_id": 79, "Delay": 4.0,
                                                  "LevelName": "CreditsElevator.json"})
    write(kit, game, out, "Levels/MarlowSplashLevel.json", (0.05, 0.04, 0.08, 1), (1, 1, 1, 1), space="main",
          oldRenderer=True)


def main_menu(kit, out):
    level = kit.Level(4800)
    camera(level, (0, 0), 1.0)
    level.obj("MainMenuCreator", (0, 0), MainMenuCreator={"component_id": 81})
    write(kit, level, out, "Levels/MainMenu.json", (0, 0, 0, 1), (0, 0, 0, 0), space="MainMenu",
          oldRenderer=True)


def intro(kit, out):
    import intro_fill
    level = kit.Level(4900)
    kit.room_shell(level, intro_fill.START, intro_fill.END, intro_fill.HEIGHT)
    kit.platform(level, "Crate", 14, 2.5, 4)
    kit.platform(level, "Shelf", 26, 5.5, 5)
    level.obj("Lamp", (6, 1.5), (1, 3), Sprite=kit.sprite("Prop_Lamp.png", 1))
    level.obj("LampLight", (6, 2.7), LightComponent=kit.light((1.0, 0.72, 0.42), 2.0, 14.0))
    level.obj("DoorLight", (intro_fill.EXIT_X - 1, 4), LightComponent=kit.light((0.6, 0.8, 1.0), 2.5, 12.0))
    level.obj("PlayerSpawner", (-16, 0.2), PlayerSpawner=kit.spawner(False, False))
    # Dark ink, large: it is typed over the ward's pale windows.
    level.obj("WakeUpText", (-15, 6), (1.3, 1.3),
              SpriteText=sprite_text("", 1, (0.10, 0.07, 0.12, 1)), AudioEmitter=emitter(),
              TypingText={"component_id": 88, "delay": 0.0, "i": 0, "HasFinished": False, "PreviouslyTyped": "",
                          "Text": "Where... am I?", "SFXName": "TypeTick.ogg", "UseSFX": True,
                          "CharactersBeforePlaying": 2, "FadeWhenFinished": True, "Speed": 0.09, "WaitTime": 1.0,
                          "EndFadeDelay": 2.5, "EndFadeDuration": 1.0})
    # Hints for the HUD: how to move, then how to jump past the crates.
    for name, x, kind in (("MoveHint", -10, 3), ("JumpHint", 10, 3)):
        level.obj(name, (x, 3), (2, 6), RigidBody=kit.rigid_body(mode=1), Collider=ghost_collider(kit),
                  TextPopUpTrigger={"component_id": 87, "_PopType": kind, "_killYourself": True})
    level.obj("ToTitle", (intro_fill.EXIT_X, 4), (2, 8), RigidBody=kit.rigid_body(mode=1), Collider=ghost_collider(kit),
              LevelSwitchTrigger={"component_id": 133, "_LoadLevelName": "MarlowTitle.json",
                                  "_NextSpawnLocationName": "", "_SpawnLocation": kit_vec((0, 0)),
                                  "_PlayerLockedControlTime": 1.0})
    write(kit, level, out, "Levels/Asylum_Intro.json", (0.10, 0.09, 0.14, 1), (0.26, 0.24, 0.30, 1))


def title(kit, out):
    level = kit.Level(5000)
    plain(kit, level, "Title", (0, 1), (0.4, 0.1), "Title_Marlow.png", 2, FadeOutEffect=fade_out())
    plain(kit, level, "TitleMarker", (-13.5, 1), (1.0, 8.0), "Title_Marker.png", 3, FadeOutEffect=fade_out())
    level.obj("TitleLight", (-26, 4), LightComponent=kit.light((1.0, 0.9, 0.75), 6.0, 16.0))
    level.obj("TitleManager", (0, 0),
              TitleManager={"component_id": 142, "Active": True, "TitleFirstGoalSize": kit_vec((24, 6)),
                            "Marker_GoalScale": kit_vec((1.6, 8.0)), "LightEndPosition": kit_vec((26, 4)),
                            "SlightTitleGoalSize": kit_vec((26, 6.5)), "TitleObjectName": "Title",
                            "MarkerObjectName": "TitleMarker", "LightName": "TitleLight"})
    write(kit, level, out, "Levels/MarlowTitle.json", (0.0784314, 0.0784314, 0.0784314, 1), (0.35, 0.35, 0.38, 1))


def cabin(kit, level, pos, credits):
    """The cabin: its floor is the body, its picture drawn above it; origin at the floor's top."""
    s = kit.sprite("Elevator_Cabin.png", 2)
    s["scale_offset"] = kit_vec((8, 10.5))
    s["translation_offset"] = kit_vec((0, 4.6))
    c = kit.collider()
    c["scl_offs"] = kit_vec((8, 1))
    c["tl_offs"] = kit_vec((0, -0.5))
    scatter = {"component_id": 122, "constDuration": 0.15, "randDuration": 0.3, "IsCueNotFilename": False,
               "CueName": "ElevatorBreak.ogg", "enabled": False}
    extra = {} if credits else {"AudioScatter": scatter}
    level.obj("ElevatorCabin", pos, Sprite=s, RigidBody=kit.rigid_body(mode=1), Collider=c, AudioEmitter=emitter(),
              ElevatorBody={"component_id": 102, "IsCreditsElevator": credits}, **extra)


def checkers(kit, level, at):
    x, y = at
    for name, dy, size in (("ElevatorPlayerChecker", 4.3, (5, 7)), ("ElevatorTopChecker", 10.0, (4, 1)),
                           ("ElevatorBottomChecker", -0.3, (4, 1))):
        level.obj(name, (x, y + dy), size, RigidBody=trigger_body(kit), Collider=ghost_collider(kit),
                  HoldCollisionInfo={"component_id": 140})


def final_elevator(kit, out):
    import jack_boss
    level = kit.Level(5100)
    x = FALL_X
    # The lower landing, left of the shaft; the shaft's column stays open all
    # the way down, the fall's 375 units below the top and more.
    kit.platform(level, "LowerLanding", 96, -100, 26.5)
    level.solid("LowerLeftWall", (95.5, -88), (1, 26))
    # A ceiling over the landing: the wall alone was climbed and jumped over,
    # into the open below the level.
    level.solid("LowerCeiling", (108.6, -79), (27.2, 2))
    level.tiles("LowerCeilingTile", "Tile_BrickWall.png", 95, -80, 27, 1, 1, 2)
    level.solid("ShaftLeftWall", (122.2, 45), (1, 270))
    # The shaft's right wall opens on the low road to the Jack's second arena: a player who rides the cabin
    # down to the road's level steps out (and back in for the fall).
    road, road_top = jack_boss.ARENA2_FLOOR, jack_boss.ROAD_CEILING
    jack_boss.block(level, "ShaftRightWall", "Tile_BrickWall.png", 130.7, -250, 131.7, road)
    jack_boss.block(level, "ShaftRightWallUpper", "Tile_BrickWall.png", 130.7, road_top, 131.7, 130)
    level.tiles("ShaftLeftWallTile", "Tile_BrickWall.png", 121.7, -90, 1, 68, 1, 4)
    # Behind the shaft and the landings: dusk up the shaft, its hills under the lower landing (the road's
    # backdrop is the arena's).
    level.obj("BackdropShaft", (127, -39.3), (150, 298.6), Sprite=kit.sprite("Backdrop_Dusk.png", -10))
    level.obj("BackdropTop", (160, 155), (140, 90), Sprite=kit.sprite("Backdrop_Dusk.png", -10))
    jack_boss.second_arena(level, 131.7, 131.7)
    # The arena at the top, right of the shaft, where the Jack boss waits: out
    # of its reach from the cabin, engaged once the player steps out.
    kit.platform(level, "UpperLanding", 131.5, 131.5, 58)
    # Rock under the landing and a thick wall and ceiling: the Jack's box lands
    # hard, and a half-unit platform let it push the player through the floor.
    level.solid("UpperRock", (160.5, 126.25), (58, 10))
    level.solid("ArenaRightWall", (191.5, 150), (4, 40))
    level.solid("ArenaCeiling", (156, 173), (70, 7))
    jack_boss.tiled(level, "UpperRockTile", "Tile_StoneFloor.png", 131.5, 121.25, 189.5, 131.0)
    jack_boss.tiled(level, "ArenaRightWallTile", "Tile_BrickWall.png", 189.5, 130, 193.5, 170)
    jack_boss.tiled(level, "ArenaCeilingTile", "Tile_BrickWall.png", 121, 169.5, 191, 176.5)
    level.obj("BossSpawner", (JACK_X, 135.5), BossSpawner={
        "component_id": 78, "state": 2, "speed": 40.0, "acceleration": 25.0, "minimumSpeed": 8.0,
        "groundPosition": 131.5, "leftPosition": JACK_X - 18, "rightPosition": JACK_X + 18, "dropPositionY": 0.0,
        "dropPositionX": 0.0, "rubbleMinPosition": kit_vec((0, 0)), "rubbleMaxPosition": kit_vec((0, 0))})
    # Tall: the player leaves the cabin jumping.
    level.obj("Checkpoint", (140, 137.5), (2, 12), RigidBody=kit.rigid_body(mode=1), Collider=ghost_collider(kit),
              Checkpoint={"component_id": 56, "IsActive": True, "OnlyOnce": False, "CheckpointID": 1,
                          "RespawnLocation": kit_vec((140, 132)), "SFXName": ""})
    # The shaft's ends: met by the checkers before the cabin's y reaches -100 or 134.
    for name, y in (("ElevatorStopperTop", 143.0), ("ElevatorStopperBottom", -99.5)):
        level.obj(name, (x, y), (6, 2), RigidBody=kit.rigid_body(mode=1), Collider=ghost_collider(kit),
                  Tag=kit.tag("ElevatorStopper"))
    cabin(kit, level, (x, -100), False)
    checkers(kit, level, (x, -100))
    level.obj("LandingLight", (106, -94), LightComponent=kit.light((1.0, 0.8, 0.6), 3.0, 20.0))
    for i, y in enumerate(range(-80, 131, 35)):
        level.obj("ShaftLight%d" % i, (x, y), LightComponent=kit.light((1.0, 0.88, 0.7), 1.5, 18.0))
    for i, lx in enumerate((146, 162, 178)):
        level.obj("ArenaLight%d" % i, (lx, 160), LightComponent=kit.light((1.0, 0.82, 0.62), 1.5, 26.0))
    level.obj("PlayerSpawner", (104, -99.8), PlayerSpawner=kit.spawner(True, True))
    level.objects[-1]["PlayerSpawner"]["HasWeapon"] = True  # the boss is fought with it
    write(kit, level, out, "Levels/FinalElevator.json", (0.05, 0.05, 0.08, 1), (0.34, 0.30, 0.36, 1))


def credits_elevator(kit, out):
    import plane_bosses
    level = kit.Level(5200)
    x, y = CREDITS_X, CREDITS_Y
    start = (x - 3.0, y - 2.5)  # the ending glides it into place
    # The single plane's turning arena to the left, its floor level with the
    # cabin's stop and far enough that its turning corners stay clear of the
    # ledge; the plane's death puts the player on the ledge, 4 left of the stop.
    arena_x = x - 90.0
    cx, cy = plane_bosses.plane_arena(level, (arena_x, y), safe_spot=(x - 4.0, y + 0.5))
    kit.platform(level, "SafeLedge", x - 22.0, y, 18)
    cabin(kit, level, start, True)
    for k, name in enumerate(CREDIT_PLACEHOLDERS):
        level.obj(name, (x, y + 40 + k * (2950 / (len(CREDIT_PLACEHOLDERS) - 1))))
    level.obj("CabinLight", (x, y + 6), LightComponent=kit.light((0.9, 0.85, 0.75), 2.5, 20.0))
    level.obj("PlayerSpawner", (cx - 20, cy - plane_bosses.ARENA_HALF + 0.2), PlayerSpawner=kit.spawner(True, True))
    level.objects[-1]["PlayerSpawner"]["HasWeapon"] = True
    write(kit, level, out, "Levels/CreditsElevator.json", (0.03, 0.03, 0.06, 1), (0.35, 0.35, 0.40, 1))


def generate(out, kit):
    images(out, kit)
    sounds(out, kit)
    splash(kit, out)
    main_menu(kit, out)
    intro(kit, out)
    title(kit, out)
    final_elevator(kit, out)
    credits_elevator(kit, out)

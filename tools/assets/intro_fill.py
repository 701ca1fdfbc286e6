"""Asylum_Intro's fill: the hospital ward the player wakes in, from the bed on
the left to the door to the title on the right.

The player starts with no abilities; the road teaches them in turn: the dash
pick-up, then crates the dash goes through; a hive whose buddies take the hits
to come; the weapon pick-up and its ammunition, then a spider and a turret;
spikes to jump; a book before the door. Every step rises at most 3.5 (the jump
rises about 9.5) and the floor runs unbroken, so nothing is out of reach.

`fill` is called by game_levels.intro with the level startup.intro made;
`START` and `END` are the ward's walls, `CHECKPOINTS` the road's checkpoints by ID
(the last inside the exit).
"""

START, END = -20.0, 120.0  # the ward's walls
EXIT_X = END - 3.0
CHECKPOINTS = (-16.0, 20.0, 50.0, 90.0, EXIT_X)
HEIGHT = 18.0  # the ceiling's underside
# Floor to ceiling: a jump never passes over a checkpoint.
CHECKPOINT_HEIGHT = HEIGHT

# Floor, walls, ceiling and ledges stop bullets by this tag.
STOPPERS = ("Floor", "LeftWall", "RightWall", "Ceiling", "Crate", "Shelf")


def mc():
    import make_content
    return make_content


def zone(**components):
    import game_levels
    return game_levels.zone(**components)


def tag_wall(obj):
    obj["Tag"] = mc().tag("Wall")


def ledge(level, name, x0, top, length):
    m = mc()
    m.platform(level, name, x0, top, length)
    tag_wall(next(o for o in level.objects if o["name"] == name))


def hint(level, name, x, kind):
    """A HUD hint the first touch shows (kind: a HudPopUpType; 1 hides the shown one)."""
    level.obj(name, (x, 3), (2, 6), **zone(TextPopUpTrigger={"component_id": 87, "_PopType": kind,
                                                             "_killYourself": True}))


def ability(level, name, x, kind, tint):
    """A pick-up that gives an ability (2 dash, 3 weapon), its glow and a light on it."""
    m = mc()
    level.obj(name, (x, 1.5), (2, 2), **zone(
        Sprite=m.sprite("Particle_Ring.png", 2, tint), AbilityPickUp={"component_id": 73, "m_pickUpType": kind}))
    level.obj(name + "Light", (x, 2.5), LightComponent=m.light(tint[:3], 2.0, 8.0))


def parallax(x, y):
    import sewers
    return sewers.parallax(x, y)


def hospital(level):
    """The ward behind the road: the far wall with its windows, then a row of beds nearer."""
    m = mc()
    mid = (START + END) / 2
    # Drawn at 0.2 x its place + 0.8 x the camera's: wide enough for the view wherever the camera goes.
    level.obj("HospitalFar", (mid, 9), (110, 55), Sprite=m.sprite("HospitalBackground.png", -9),
              Parallax=parallax(0.2, 0.2))
    # Beds: tiles `w` wide drawn 0.6 x their spacing apart, so spaced w / 0.6 they meet;
    # the picture's bed legs (at 236 of its 256 rows) end on the floor.
    w, h, speed = 28.0, 14.0, 0.6
    x = START - 10
    k = 0
    while x < END + 40:
        level.obj("HospitalBeds%d" % k, (x, 0.2 + h * (236 / 256 - 0.5)), (w, h), Sprite=m.sprite("HospitalMidground.png", -8),
                  Parallax=parallax(speed, 1.0))
        x += w / speed
        k += 1


def flickering_lamp(level, name, x, top, rate):
    """A hanging lamp whose tube blinks out now and then, its light dimming on its own beat."""
    m = mc()
    level.obj(name + "Cord", (x, top - 0.5), (0.08, 1.0), Sprite=m.sprite("Blank.png", 1, (0.12, 0.12, 0.14, 1)))
    level.obj(name, (x, top - 1.2), (1.2, 1.2), Sprite=m.sprite("Particle_Lamp.png", 1, (1.0, 0.9, 0.7, 1)),
              FlickeringSprite={"component_id": 53, "startActive": True, "minFlickerDelay": 0.08,
                                "maxFlickerDelay": 0.2, "minFlickerStartTime": 0.8, "maxFlickerStartTime": 2.6})
    level.obj(name + "Light", (x, top - 2.0), LightComponent=m.light((1.0, 0.85, 0.6), 2.2, 14.0),
              LightFlicker={"component_id": 144, "flickerRate": rate, "startOff": False, "TriggerTurnOn": "",
                            "TriggerTurnOff": ""})


def turret(level, name, at):
    import enemies
    m = mc()
    level.obj(name, at, (3, 3), Sprite=m.sprite("Enemy_Turret.png", 2),
              Turrent=enemies.component(134, _Frequency=2.0, _InitialDelay=1.5, _AngleOfShot=200.0,
                                        _SpeedOfShot=9.0))


def spikes(level, name, x, width):
    m = mc()
    level.obj(name, (x, 0.5), (width, 1), **zone(
        Sprite=m.sprite("Spike.png", 1, (1, 1, 1, 0)),  # the nodes show the spikes
        HazardCollider={"component_id": 54}, HazardSprite={"component_id": 55, "Type": 0}))


def fill(level):
    import game_levels
    m = mc()
    # The walls stop at the ceiling's height: without it a wall jump leaves the ward.
    level.solid("Ceiling", ((START + END) / 2, HEIGHT + 0.5), (END - START + 2, 1))
    level.tiles("CeilingTile", "Tile_BrickWall.png", START, HEIGHT, int(END - START), 1, 1, 1)
    for o in level.objects:
        if o["name"] in STOPPERS:
            tag_wall(o)
    hospital(level)
    for i, (x, rate) in enumerate(((-8, 1.0), (30, 1.6), (62, 0.8), (96, 1.3))):
        flickering_lamp(level, "CeilingLamp%d" % i, x, HEIGHT, rate)

    # The dash, then crates it goes through: a loose one and a stack across the way
    # (2.5 high, so a jump clears it too).
    ability(level, "DashPickUp", 24, 2, (0.55, 0.85, 1.0, 1))
    hint(level, "DashHint", 24, 7)
    for name, x, scale, barrier in (("LooseCrate", 34, (2, 2), False), ("CrateStack", 38, (1.5, 2.5), True)):
        level.obj(name, (x, scale[1] / 2), scale, Sprite=m.sprite("Crate.png", 1),
                  BreakableObject={"component_id": 109, "WarningThisComponentDeletesOwner": True,
                                   "Barrier": barrier, "Slices": m.vec((4, 4))})

    # A hive on the wall the player brushes past: its buddies take the hits to come.
    level.obj("Hive", (42, 2.5), (2, 2.5), **zone(
        Sprite=m.sprite("Prop_Hive.png", 1),
        HealthBuddyHive={"component_id": 106, "spawnDelayTimer": 0.0, "isActive": True, "isPulsingDown": False,
                         "HealthBuddyCount": 2, "SpawnSpeed": 1.0}))

    # The weapon and ammunition for it, then a spider, a turret on a ledge firing
    # down at the floor before it, spikes on the floor.
    ability(level, "WeaponPickUp", 46, 3, (1.0, 0.75, 0.45, 1))
    hint(level, "WeaponHint", 46, 6)
    level.obj("SpearAmmo", (55, 1), (5, 0.5), **zone(
        Sprite=dict(m.sprite("Spear_Player.png", 2, (1, 1, 1, 0)), scale_offset=m.vec((1, 2))),
        AmmoPickUp={"component_id": 96, "weaponType": 0, "amount": 3, "respawn": False, "respawnDelay": 0.0,
                    "isActive": False, "refillForever": False, "delayTimer": 0.0}))
    game_levels.spider(level, "Spider", (64, 4))
    ledge(level, "TurretLedge", 70, 3.5, 6)
    turret(level, "Turret", (74, 5.0))
    hint(level, "HideWeaponHint", 76, 1)
    spikes(level, "Spikes", 82, 4)
    level.obj("SpikeLight", (82, 3), LightComponent=m.light((1.0, 0.3, 0.25), 2.0, 9.0))

    # Before the door: a book on a low cabinet by the wall, at the height of a
    # passing player's hands (held attack opens it).
    level.obj("Cabinet", (103.5, 0.75), (3, 1.5), Sprite=m.sprite("Blank.png", 0, (0.22, 0.16, 0.12, 1)))
    level.obj("Book", (103.5, 1.9), (1.2, 0.85), **zone(Sprite=m.sprite("Book_Test_Page01.png", 2),
                                                        Book={"component_id": 48}))

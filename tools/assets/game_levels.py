"""The game's chain: what links every story level to the next (the exits, the
checkpoints along each road, each level's music), and the forest level
Forest_01.

The order: Splash_Ashgrove, MainMenu, Asylum_Intro, MarlowTitle, Asylum_Sewers,
TankBossLevel, PlanePairLevel, Forest_01, CrowBossLevel, FinalElevator, then
the fall into MarlowSplashLevel, CreditsElevator and back to the menu (the
title, the fall and the credits leave by their own code).

`with_chain` is a step of make_content's shared level writer: it adds a
level's links by its file name, so each level's own module stays as it is.
Run by make_content.py; uses its level helpers.
"""


def mc():
    import make_content
    return make_content


def zone(**components):
    """A ghost box held in place: the player passes through and each contact is reported."""
    m = mc()
    collider = m.collider()
    collider["ghost"] = True
    return dict(components, RigidBody=m.rigid_body(mode=1), Collider=collider)


def exit_trigger(level, to, at, size=(3, 8)):
    level.obj("LevelExit", at, size, **zone(LevelSwitchTrigger={
        "component_id": 133, "_LoadLevelName": to, "_NextSpawnLocationName": "",
        "_SpawnLocation": mc().vec((0, 0)), "_PlayerLockedControlTime": 1.0}))


def checkpoint(level, ident, at, height=4.0):
    """`height`: the zone's, from 2 below `at` (where the player respawns) up."""
    m = mc()
    # Named as the next-checkpoint cheat looks for them.
    level.obj("Checkpoint", (at[0], at[1] - 2 + height / 2), (2, height), **zone(Checkpoint={
        "component_id": 56, "IsActive": False, "OnlyOnce": False, "CheckpointID": ident,
        "RespawnLocation": m.vec(at), "SFXName": ""}))


def level_music(level, name):
    level.obj("LevelMusic", (0, 0), LevelMusic={"component_id": 103, "StartPlaying": True,
                                               "NormalMusic": name, "LowPassMusic": "", "HighPassMusic": ""})


def boss_music(level, at, size):
    """Crossing into a boss's arena turns the fight's music on."""
    level.obj("BossMusic", at, size, **zone(MusicControl={"component_id": 123, "Volume": 0.6, "FadeTimer": 1.0,
                                                         "MusicName": "Music_BossFight.ogg"}))


def barrier(level, x, y0, y1):
    """A wall before the exit that breaks a few seconds after the boss dies."""
    m = mc()
    level.obj("ExitBarrier", (x, (y0 + y1) / 2), (2, y1 - y0), Sprite=m.sprite("Tile_BrickWall.png", 1),
              RigidBody=m.rigid_body(mode=1), Collider=m.collider(),
              Fracturing={"component_id": 61, "_NumSlices": m.vec((2, 10)), "_FractureOnStart": False,
                          "_FadeDebrie": True, "_FadeTime": 1.5, "_VelMagRange": m.vec((5, 15)),
                          "_VelAngleRange": m.vec((0, 360)), "_MoveOwnerOnDestruct": True,
                          "_KillOwnerOnFadeDone": False, "_DestroyAfterFade": True},
              FractureFromBoss={"component_id": 143})


# --------------------------------------------------------------------------
# Each level's links, by its file.

def intro(level):
    import intro_fill
    intro_fill.fill(level)
    level_music(level, "Music_Sanitarium.ogg")
    # The last inside the trigger to the title.
    for ident, x in enumerate(intro_fill.CHECKPOINTS):
        checkpoint(level, ident, (x, 2), intro_fill.CHECKPOINT_HEIGHT)


def title(level):
    level_music(level, "Loop_MarlowTheme.ogg")


def sewers(level):
    level_music(level, "Music_RatDen.ogg")
    for ident, x in enumerate((-16, 30, 56)):
        checkpoint(level, ident, (x, 2))
    exit_trigger(level, "TankBossLevel.json", (81, 4))
    checkpoint(level, 3, (81, 2))


def tank(level):
    level_music(level, "Music_RatDen.ogg")
    boss_music(level, (30, 8), (2, 16))
    for ident, x in enumerate((12, 40, 110, 160, 210, 250)):
        checkpoint(level, ident, (x, 2))
    exit_trigger(level, "PlanePairLevel.json", (296, 4))
    checkpoint(level, 6, (296, 2))


def pair(level):
    import plane_bosses
    w = plane_bosses.PAIR_HALF_WIDTH
    level_music(level, "Music_Nocturnum.ogg")
    boss_music(level, (0, 4), (4, 8))
    checkpoint(level, 0, (-20, 2))
    barrier(level, w - 7, 0, plane_bosses.PAIR_HEIGHT)
    exit_trigger(level, "Forest_01.json", (w - 3, 4))
    checkpoint(level, 1, (w - 3, 2))


def crow(level):
    import crow_boss
    w = crow_boss.HALF_WIDTH
    level_music(level, "Music_Nocturnum.ogg")
    barrier(level, w - 7, 0, crow_boss.HEIGHT)
    exit_trigger(level, "FinalElevator.json", (w - 3, 4))
    checkpoint(level, 3, (w - 3, 2))  # 0-2 are the fight's own


def final_elevator(level):
    import startup
    level_music(level, "Music_Elevator.ogg")
    checkpoint(level, 0, (startup.FALL_X, -98))  # in the cabin at its bottom rest
    # 1 is the landing on top; 2 in the arena, within the Jack's reach.
    # Tall: the arena is crossed jumping.
    checkpoint(level, 2, (startup.JACK_X - 14, 133.5), height=12)
    # 3 on the low road outside the shaft, before the move trigger sends the Jack to its second arena.
    checkpoint(level, 3, (136, -2.27))


def credits_elevator(level):
    import startup
    level_music(level, "Music_Elevator.ogg")
    x, y = startup.CREDITS_X - 90.0, startup.CREDITS_Y
    boss_music(level, (x - 20, y + 4), (4, 8))
    checkpoint(level, 0, (x - 20, y + 2))  # the spawner, 20 from the plane's middle
    checkpoint(level, 1, (x + 10, y + 2))


def marlow_splash(level):
    level_music(level, "Loop_MarlowTheme.ogg")


LINKS = {
    "Levels/Asylum_Intro.json": intro,
    "Levels/MarlowTitle.json": title,
    "Levels/Asylum_Sewers.json": sewers,
    "Levels/TankBossLevel.json": tank,
    "Levels/PlanePairLevel.json": pair,
    "Levels/CrowBossLevel.json": crow,
    "Levels/FinalElevator.json": final_elevator,
    "Levels/CreditsElevator.json": credits_elevator,
    "Levels/MarlowSplashLevel.json": marlow_splash,
}


def with_chain(level, rel):
    """The shared level writer's step: the chain's links of the level written to `rel`."""
    link = LINKS.get(rel)
    if link is not None and not any(o["name"] == "LevelMusic" for o in level.objects):
        link(level)


# --------------------------------------------------------------------------
# Forest_01: about 300 wide, from the pair's hangar to the crow's field.

FOREST_END = 300.0
PIT = (60.0, 100.0)       # the water between the first wood and the second
HIGH_GROUND = 220.0       # from here on the ground is 3.5 higher
HIGH = 3.5
WALL_BOTTOM = -10.0
CEILING = 62.0            # the underside of the sky's lid


def ground(level, name, x0, x1, top):
    m = mc()
    # One stretched sprite a segment: the forest is long, and a tile a unit would be hundreds of sprites.
    level.solid(name, ((x0 + x1) / 2, top - 2), (x1 - x0, 4))
    level.obj(name + "Top", ((x0 + x1) / 2, top - 0.5), (x1 - x0, 1), Sprite=m.sprite("Tile_StoneFloor.png", 0))
    level.obj(name + "Earth", ((x0 + x1) / 2, top - 21), (x1 - x0, 40),
              Sprite=m.sprite("Blank.png", -1, (0.07, 0.09, 0.06, 1)))


def enemy_fracturing(m):
    import enemies
    return enemies.component(
        61, _NumSlices=m.vec((4, 4)), _FracturePercent=1.0, _ResetFracturedFlagAfterTime=False, _GravityMull=1.0,
        _HasColliders=False, _CollidesWithPlayer=False, _CollidesWithSelves=False, _SoundName="SmallExplode",
        _SpawnArchetype="", _ApplyPhysicsMaterial="", _FadeDebrie=True, _DestroyAfterFade=True,
        _KillOwnerOnFadeDone=True, _FadeDelay=1.0, _FadeTime=1.0, _VelMagRange=m.vec((5, 12)),
        _VelAngleRange=m.vec((0, 360)), _FractureOnStart=False, _HideOwnerOnDestruct=True,
        _KillOwnerOnDestruct=False, _MoveOwnerOnDestruct=True, _FractureOnEnterCamera=False)


def spider(level, name, at):
    """A hanging spider; the player's dash kills only what is named "Spider"."""
    import enemies
    m = mc()
    body = m.rigid_body(mode=0)
    body.update({"pos_lock": True, "rot_lock": True, "ignore_grav": True})
    level.obj(name, at, (4, 4), Sprite=m.sprite("Team_Photo.png", 2), Collider=dict(m.collider(), ghost=True),
              RigidBody=body, Feedback=enemies.component(32), Spider=enemies.component(45, Attacks=True, StringScale=0.5),
              EnemyHealth=enemies.component(118, m_StartingHealth=1, m_MyEnemyType=0), Fracturing=enemy_fracturing(m))


def jumper(level, name, at):
    """A red jumper (the hardest kind) that leaps along the road."""
    import enemies
    m = mc()
    level.obj(name, at, (3, 3), Sprite=m.sprite("Spider_Body_New.png", 2, (1.0, 0.35, 0.3, 1)),
              Collider=dict(m.collider(), ghost=True), RigidBody=m.rigid_body(mode=0),
              Jumper=enemies.component(126, StartTriggered=False, TriggerName="", TriggerDistance=25.0, Difficulty=2,
                                       MovesHorizontally=True),
              AudioEmitter=enemies.component(11, CueName="JumperJump", _lowpassCull=True, _positional=True,
                                             isFilenameAndNotCue=False, loop=False, playOnStart=False))


def camera_zoom(level, name, x, zoom):
    level.obj(name, (x, 8), (2, 20), **zone(CameraTrigger={
        "component_id": 31, "DestroyAfterUse": False, "MainAxis": 0, "positiveAnchorName": "",
        "negativeAnchorName": "", "PositiveWeight": 0.0, "NegativeWeight": 0.0, "PositiveZoom": zoom,
        "NegativeZoom": -1.0, "PositiveTilt": 0.0, "NegativeTilt": 0.0, "ChangeBasedOnTime": False,
        "theTime": 0.0, "TargetAxis": 2}))


def god_ray(level, name, x, top):
    m = mc()
    level.obj(name, (x, top - 9), (5, 22), rotation=-0.35,
              Sprite=dict(m.sprite("Blank.png", 3, (1.0, 0.95, 0.75, 0.0)), transparent_layer=True),
              GodRay={"component_id": 57, "initialColor": m.vec((1.0, 0.95, 0.75, 0.25)), "FadeDelay": 0.0,
                      "FadeRate": 0.0, "ShouldFadeIn": True, "ReadyReRoll": False, "minDelay": 1.0, "maxDelay": 4.0,
                      "minFadeTime": 2.0, "maxFadeTime": 3.0})


def free_buddy(level, at):
    """A health buddy waiting to be picked up, as the buddy preset makes it (named so the player takes it)."""
    import enemies
    m = mc()
    body = m.rigid_body(mode=0)
    body["pos_lock"] = True
    # Its sound is the one a made buddy plays as it appears; a placed one appears with the level, silently.
    level.obj("HealthBuddy", at, (1.5, 1.5), Sprite=m.sprite("Prop_HealthBuddy.png", 50), RigidBody=body,
              Collider=dict(m.collider(), ghost=True), Feedback=enemies.component(32),
              LightComponent=m.light((0.0, 1.0, 1.0), 5.0, 10.0),
              HealthBuddies=enemies.component(46, blinkDelay=0.0, isBlinking=False, isPulsingDown=True, isDying=False),
              AudioEmitter=enemies.component(11, CueName="HealthBuddyObtain", _lowpassCull=True, _positional=True,
                                             isFilenameAndNotCue=False, loop=False, playOnStart=False))


def forest(out):
    import breakables
    import reach
    import sewers
    import tank_boss
    m = mc()
    lv = m.Level(8000)
    lv.obj("Backdrop", (FOREST_END / 2, 20), (FOREST_END + 120, 90), Sprite=m.sprite("Backdrop_Dusk.png", -10))
    # The walls meet a ceiling above the view: a player running up a wall reaches it and cannot climb out.
    for name, x in (("LeftWall", -0.5), ("RightWall", FOREST_END + 0.5)):
        lv.solid(name, (x, (WALL_BOTTOM + CEILING) / 2), (1, CEILING - WALL_BOTTOM))
        lv.obj(name + "Bricks", (x, (WALL_BOTTOM + CEILING) / 2), (1, CEILING - WALL_BOTTOM),
               Sprite=m.sprite("Tile_BrickWall.png", 0))
    lv.solid("Ceiling", (FOREST_END / 2, CEILING + 1), (FOREST_END + 2, 2))
    ground(lv, "GroundEntry", 0, PIT[0], 0)
    ground(lv, "GroundMiddle", PIT[1], HIGH_GROUND, 0)
    ground(lv, "GroundHigh", HIGH_GROUND, FOREST_END, HIGH)
    lv.obj("PlayerSpawner", (6, 0.2), PlayerSpawner=m.spawner(True, True))
    lv.objects[-1]["PlayerSpawner"]["HasWeapon"] = True

    # The first wood: a spider, light through the canopy, a hive of free buddies. A trunk behind the spawn
    # stops the spider's shots ("Wall"), which reach across the wood: a player standing at the spawn was shot dead.
    lv.obj("SpawnTrunk", (11, 4), (1.4, 8), **zone(Sprite=m.sprite("Blank.png", -1, (0.16, 0.11, 0.08, 1)),
                                                  Tag=m.tag("Wall")))
    spider(lv, "Spider", (32, 3))
    for i, x in enumerate((18, 44)):
        god_ray(lv, "GodRay%d" % i, x, 22)
    lv.obj("Hive", (50, 6), (2, 2.5), Sprite=m.sprite("Prop_Hive.png", 1),
           HealthBuddyHive={"component_id": 106, "spawnDelayTimer": 0.0, "isActive": True, "isPulsingDown": False,
                            "HealthBuddyCount": 2, "SpawnSpeed": 1.0})

    # The water: a platform ferries across, latches hang over it within reach.
    lv.obj("Water", ((PIT[0] + PIT[1]) / 2, -3), (PIT[1] - PIT[0], 2), **zone(
        Sprite=m.sprite("Blank.png", 1, (0.3, 0.5, 0.8, 0)), HazardCollider={"component_id": 54},
        HazardSprite={"component_id": 55, "Type": 2}))
    lv.obj("WaterFloor", ((PIT[0] + PIT[1]) / 2, -8), (PIT[1] - PIT[0], 4), Sprite=m.sprite("Blank.png", -1, (0.05, 0.08, 0.12, 1)))
    # The water's bed: a player the water hurts but does not kill stands in it, rather than falling for ever.
    lv.solid("WaterBed", ((PIT[0] + PIT[1]) / 2, -6), (PIT[1] - PIT[0], 4))
    lv.obj("Ferry", (PIT[0] + 3, -0.25), (5, 0.5), Sprite=m.sprite("Sewer_Platform.png", 1), Collider=m.collider(),
           MovingPlatform={"component_id": 64},
           MoveObject=sewers.mover([(PIT[1] - 3, -0.25), (PIT[0] + 3, -0.25)], [5.0, 5.0], 1, looping=True))
    for i, x in enumerate((68, 80, 92)):
        lv.obj("Latch%d" % i, (x, 12), Sprite=m.sprite("Grapple_temp.png", 2), Latch={"component_id": 65, "IsStationary": True})
    camera_zoom(lv, "ZoomOverWater", PIT[0] - 4, 2.0)
    camera_zoom(lv, "ZoomBack", PIT[1] + 6, 1.6)

    # The second wood: a turret, a lever that opens the door, a spinning spiked log, jumpers and a roller.
    lv.obj("Turret", (135, 9.5), (3, 3), Sprite=m.sprite("Enemy_Turret.png", 2),
           Turrent={"component_id": 134, "_Frequency": 2.0, "_InitialDelay": 1.0, "_AngleOfShot": 180.0,
                    "_SpeedOfShot": 10.0})
    m.platform(lv, "TurretLedge", 132, 8.0, 6)
    lv.obj("DoorLever", (122, 13), Sprite=m.sprite("Prop_LeverBase.png", 1),
           GrappleSwitch={"component_id": 128, "_TargetName": "ForestDoor", "_SpaceTarget": "ForestDoorOpened"})
    lv.obj("ForestDoor", (142, 4), (2, 8), Sprite=m.sprite("Sewer_Door.png", 2), Collider=m.collider(),
           AudioEmitter=sewers.emitter(), MoveObject=sewers.mover([], [], 0),
           SwitchDoor={"component_id": 129, "_TimeToMove": 2.0, "_CurrentState": False,
                       "_ClosedPosition": m.vec((142, 4)), "_OpenPosition": m.vec((142, 11.5))})
    lv.solid("DoorLintel", (142, 20), (2, 16))
    lv.obj("DoorLintelBricks", (142, 20), (2, 16), Sprite=m.sprite("Tile_BrickWall.png", 0))
    lv.obj("SpikedLog", (165, 8), (7, 1.2), Sprite=m.sprite("Spike.png", 2),
           ConstantRotation={"component_id": 44, "rotationSpeed": 1.5},
           **zone(HazardCollider={"component_id": 54}))
    jumper(lv, "RedJumper1", (178, 2))
    jumper(lv, "RedJumper2", (190, 2))
    tank_boss.roller(m, lv, "ForestRoller", 205.0, 0, trigger_distance=30.0)

    # The rise to the high ground, a wall the dash smashes, a redirect up to the canopy.
    m.platform(lv, "Step", 212, 2.0, HIGH_GROUND - 212)
    lv.obj("CrumblingWall", (236, HIGH + 2), (1, 4), Sprite=m.sprite("Wall_Crumble.png", 1),
           RigidBody=m.rigid_body(mode=1), Collider=m.collider(), Fracturing=breakables.fracturing((2, 4)),
           WallDestruction={"component_id": 67, "m_FadeTime": 2.0, "m_CollidingTime": 0.5})
    lv.obj("DashRedirect", (252, HIGH + 6), (2, 2), Sprite=m.sprite("Particle_Ring.png", 2),
           **zone(DashRedirect={"component_id": 135, "_ShootDirection": 0, "_CoolDown": 1.0}))
    m.platform(lv, "Canopy", 246, HIGH + 14, 12)
    spider(lv, "Spider", (270, HIGH + 3))

    for i, (x, y) in enumerate(((20, 10), (80, 14), (140, 12), (200, 10), (270, 12))):
        lv.obj("ForestLight%d" % i, (x, y), LightComponent=m.light((0.85, 1.0, 0.7), 2.5, 26.0))
    level_music(lv, "Music_HissingGrove.ogg")
    for ident, x in enumerate((8, 104, 150, 226, 262)):
        checkpoint(lv, ident, (x, 2 + (HIGH if x > HIGH_GROUND else 0)))
    exit_trigger(lv, "CrowBossLevel.json", (FOREST_END - 4, HIGH + 4))
    checkpoint(lv, 5, (FOREST_END - 4, HIGH + 2))
    # Free buddies where the road's dangers start: the spider's shots, the turret, the jumpers, the high ground.
    for x, top in ((14, 0), (16.5, 0), (19, 0), (108, 0), (110.5, 0), (172, 0), (230, HIGH), (232.5, HIGH)):
        free_buddy(lv, (x, top + 1.5))
    # The rise is "Wall", so the far spider's shots stop at it rather than at a player climbing it. The rest of
    # the terrain stays untagged: tagged, it changed the autoplayed whole-game play so that the final elevator
    # later rode slowed (not yet understood).
    for o in lv.objects:
        if o["name"] in ("GroundHigh", "Step"):
            o["Tag"] = mc().tag("Wall")
    reach.check(lv.objects, "Forest_01")
    lv.write(out, "Levels/Forest_01.json", (0.08, 0.12, 0.10, 1), (0.30, 0.36, 0.30, 1))


def generate(out):
    forest(out)

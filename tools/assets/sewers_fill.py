"""What lives in the sewer beside its machinery, all in the first room (the
second keeps its open floor to the exit): a pit of acid past the entrance walk
with latches over it and a laser rising out of it, two jumpers under the
piston bay, a shooter on the bay's ledge and a channel of water before the
lift.

Called by sewers.level with the level and make_content's helpers (`kit`)
before the level is written; it adds objects, tags the rooms' structure "Wall"
(what jumpers stand on and bullets and beams stop at) and gives the spawner
the abilities the player has by then.

Every step in reach (`check_reach` holds the generator to it): no rise on
the road (all on the floor), the acid and the water each narrower than a
run-jump clears, each latch within the grapple's reach of the floor before the
acid and of the other.
"""
import math

import game_levels

ACID = (-4.0, 2.5)     # x range on the floor: from past where the entrance walk stops (-7.8)
WATER = (20.5, 23.5)   # a channel across the floor between the bay and the lift
POOL_DEPTH = 1.5
LATCHES = ((-2.5, 11.0), (2.0, 10.5))
RUN_JUMP = 20.0        # a run-jump from the floor lands 20-odd units on
GRAPPLE_REACH = 35.0   # the player's longest latch line
WALLS = ("Floor", "Ceiling", "LeftWall", "RightWall", "DoorLintel", "SewerDoor", "PistonLedge", "StepLow",
         "StepHigh")


def check_reach():
    for name, (x0, x1) in (("acid", ACID), ("water", WATER)):
        if x1 - x0 >= RUN_JUMP:
            raise SystemExit("sewers_fill: the %s is %.1f wide, more than a run-jump clears" % (name, x1 - x0))
    steps = [(ACID[0], 0.0)] + list(LATCHES)
    for a, b in zip(steps, steps[1:]):
        if math.dist(a, b) > GRAPPLE_REACH:
            raise SystemExit("sewers_fill: the latch at %s is out of the grapple's reach from %s" % (b, a))


def pool(kit, level, name, x_range, kind):
    """A hazard lying on the floor; kind 1 is acid, 2 water (the hazard's look). Kept narrow: each
    2.5 units of it is a node with a particle system of its own."""
    x0, x1 = x_range
    # The owner's own sprite is only the nodes' layer: the nodes show the liquid.
    level.obj(name, ((x0 + x1) / 2, POOL_DEPTH / 2), (x1 - x0, POOL_DEPTH), **game_levels.zone(
        Sprite=kit.sprite("Blank.png", 2, (1, 1, 1, 0)), HazardCollider={"component_id": 54},
        HazardSprite={"component_id": 55, "Type": kind}))


def jumper(kit, level, name, x):
    """A green jumper on the floor, leaping straight up; woken from anywhere in the room, as an idle one
    would sink through the floor."""
    import enemies
    level.obj(name, (x, 3), (3, 3), Sprite=kit.sprite("Spider_Body_New.png", 2),
              Collider=dict(kit.collider(), ghost=True), RigidBody=kit.rigid_body(mode=0),
              Jumper=enemies.component(126, StartTriggered=False, TriggerName="", TriggerDistance=60.0, Difficulty=0,
                                       MovesHorizontally=False),
              AudioEmitter=enemies.component(11, CueName="JumperJump", _lowpassCull=True, _positional=True,
                                             isFilenameAndNotCue=False, loop=False, playOnStart=False))


def fill(level, kit):
    check_reach()
    for o in level.objects:
        if o["name"] in WALLS:
            o["Tag"] = kit.tag("Wall")
    # The player comes from the asylum with the dash and the weapon; the sewer adds the grapple.
    for o in level.objects:
        if "PlayerSpawner" in o:
            o["PlayerSpawner"].update({"HasGrapple": True, "HasDash": True, "HasWeapon": True})

    # The acid, its latches and the laser out of it between them: swinging low burns.
    pool(kit, level, "SewerAcid", ACID, 1)
    for i, at in enumerate(LATCHES):
        level.obj("SewerLatch%d" % i, at, Sprite=kit.sprite("Grapple_temp.png", 2),
                  Latch={"component_id": 65, "IsStationary": True})
    level.obj("LatchLight", (0, 11), LightComponent=kit.light((1.0, 0.35, 0.8), 2.5, 12.0))
    level.obj("AcidLight", (-1, 2), LightComponent=kit.light((1.0, 0.45, 0.2), 2.0, 10.0))
    # Lit only with the player near: a beam is dense particles, dear to draw.
    level.obj("SewerLaser", (1.0, 0.5), (1.5, 2), Sprite=kit.sprite("Enemy_LaserEmitter.png", 2),
              LaserBeam={"component_id": 131, "AlwaysActive": False, "_ActiveDistance": 12.0, "_BeamRange": 5.0})

    # Under the piston bay: two jumpers leaping straight up.
    jumper(kit, level, "SewerJumper1", 11.0)
    jumper(kit, level, "SewerJumper2", 19.0)
    # The shooter fires at the player wherever it is; sitting on the bay's ledge it guards the bay:
    # the ledge stops its bullets at anyone below.
    level.obj("SewerShooter", (14.0, 13.2), (2, 2), Sprite=kit.sprite("Enemy_Shooter.png", 2),
              Shooter={"component_id": 47})

    # The channel of water past the bay, before the lift.
    pool(kit, level, "SewerWater", WATER, 2)

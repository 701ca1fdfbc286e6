"""The test level Levels/Test_Checkpoint.json: the player's loop in one room.

From the spawner the player passes a checkpoint, a camera trigger that zooms
the view out, a strip of spikes to die on (the reload brings it back to the
checkpoint with the buddies it had there) and, at the far wall, a level
trigger to Test_Room. Called by make_content.py, whose level helpers it uses (the `kit` argument is
that module).
"""


def zone(mc, **components):
    """A ghost box: the player passes through and each contact is reported."""
    col = mc.collider()
    col["ghost"] = True
    components["Collider"] = col
    return components


def generate(out, mc):
    level = mc.Level(2800)
    mc.room_shell(level, -16, 48, 16, ceiling=True)
    level.obj("PlayerSpawner", (-12, 0.2), PlayerSpawner=mc.spawner(False, False))
    level.obj("CheckpointLamp", (0, 1.5), (1, 3), Sprite=mc.sprite("Prop_Lamp.png", 1))
    level.obj("Checkpoint", (0, 2), (2, 4), **zone(mc,
        Checkpoint={"component_id": 56, "IsActive": False, "OnlyOnce": False, "CheckpointID": 1,
                    "RespawnLocation": mc.vec((0, 2)), "SFXName": ""}))
    # Crossing it to the right zooms out; back to the left returns to the default (-1).
    level.obj("ZoomOutTrigger", (9, 6), (2, 12), **zone(mc,
        CameraTrigger={"component_id": 31, "DestroyAfterUse": False, "MainAxis": 0, "positiveAnchorName": "",
                       "negativeAnchorName": "", "PositiveWeight": 0.0, "NegativeWeight": 0.0,
                       "PositiveZoom": 2.0, "NegativeZoom": -1.0, "PositiveTilt": 0.0, "NegativeTilt": 0.0,
                       "ChangeBasedOnTime": False, "theTime": 0.0, "TargetAxis": 2}))
    level.obj("Spikes", (22, 0.5), (6, 1), **zone(mc,
        Sprite=mc.sprite("Spike.png", 1, (1, 1, 1, 0)),  # the nodes' layer; the nodes show the spikes
        HazardCollider={"component_id": 54},
        HazardSprite={"component_id": 55, "Type": 0}))
    level.obj("SpikeLight", (22, 3), LightComponent=mc.light((1.0, 0.3, 0.25), 2.0, 10.0))
    level.obj("ExitTrigger", (45, 3), (2, 6), **zone(mc,
        LevelSwitchTrigger={"component_id": 133, "_LoadLevelName": "Test_Room.json", "_NextSpawnLocationName": "",
                            "_SpawnLocation": mc.vec((0, 0)), "_PlayerLockedControlTime": 1.5}))
    level.write(out, "Levels/Test_Checkpoint.json", (0.10, 0.08, 0.16, 1), (0.22, 0.18, 0.28, 1))

"""The content the editor's drop and paste commands name: the archetype
`archetypes/Crate.json`, a crate with its lid as a child, drawn with the
breakable props' `Crate.png`."""


def crate(mc, out):
    """A crate whose lid sits on top of it, a child that moves with it."""
    lid = {"name": "CrateLid", "id": {"x": 2891, "y": 62},
           "Transform": {"localpos": mc.vec((0, 0.55)), "localscl": mc.vec((1, 0.1)), "rotation": 0.0},
           "Sprite": mc.sprite("Crate.png", 1), "children": None}
    crate = {"name": "Crate", "id": {"x": 2890, "y": 62},
             "Transform": {"localpos": mc.vec((0, 0)), "localscl": mc.vec((1, 1)), "rotation": 0.0},
             "Sprite": mc.sprite("Crate.png", 1), "children": [lid]}
    mc.write_json(out, "archetypes/Crate.json", crate)


def generate(out, mc):
    """`mc` is make_content, whose helpers this writes with."""
    crate(mc, out)

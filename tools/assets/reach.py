"""Whether a level's road is in the player's reach: from the surface under the
player spawner, every checkpoint and level exit must be reachable by steps
that rise at most MAX_RISE, gaps a run-jump clears (at most JUMP_GAP across)
and latches within LATCH_RANGE (the grapple's reach), riding moving platforms
between the ends of their paths. Walls, doors and hazards are not judged:
routes played by the game (tests/fixtures/routes/) show those are passable.

`check(objects, level)` raises ValueError naming the level and each place out
of reach, and the nearest step that breaks a rule.
"""

import math

MAX_RISE = 3.5
# The default jump from a run covers about 30 units before it lands at the
# height it left (rise 9.5); half of that leaves room for a late jump.
JUMP_GAP = 15.0
LATCH_RANGE = 35.0
# The grapple fires from about the player's middle.
HAND = 1.0


class Surface:
    def __init__(self, name, x0, x1, top):
        self.name, self.x0, self.x1, self.top = name, x0, x1, top

    def gap(self, other):
        return max(0.0, other.x0 - self.x1, self.x0 - other.x1)

    def nearest(self, point):
        return (min(max(point[0], self.x0), self.x1), self.top)


def _box(o):
    t = o["Transform"]
    return t["localpos"]["x"], t["localpos"]["y"], abs(t["localscl"]["x"]), abs(t["localscl"]["y"])


def _solid(o):
    c = o.get("Collider")
    return isinstance(c, dict) and not c.get("ghost", False) and not o["Transform"].get("rotation", 0.0)


def _path(o, x, y):
    """The places a MoveObject visits: its legs as places (kind 1) or as displacements (kind 2)."""
    move = o.get("MoveObject") or {}
    legs = [move["move_%d" % (k + 1)] for k in range(move.get("movements_amount", 0))]
    if move.get("m_MovementType") == 2:
        places = [(x, y)]
        for leg in legs:
            places.append((places[-1][0] + leg["x"], places[-1][1] + leg["y"]))
        return places
    return [(x, y)] + [(leg["x"], leg["y"]) for leg in legs]


def surfaces(objects):
    """The tops of solid boxes; a moving platform's at both ends of its path, joined as a ride."""
    found, rides = [], []
    for o in objects:
        if not _solid(o):
            continue
        x, y, w, h = _box(o)
        path = _path(o, x, y)
        if o.get("MovingPlatform") is not None and path:
            ends = [Surface("%s@%d" % (o["name"], i), px - w / 2, px + w / 2, py + h / 2)
                    for i, (px, py) in enumerate(path)]
            found += ends
            rides += [(a, b) for a in ends for b in ends if a is not b]
        else:
            found.append(Surface(o["name"], x - w / 2, x + w / 2, y + h / 2))
    return found, rides


def ground_under(found, point):
    """The highest surface at or below the point (a little above counts: a checkpoint's box stands on it)."""
    best = None
    for s in found:
        if s.x0 - 0.5 <= point[0] <= s.x1 + 0.5 and s.top <= point[1] + 0.5 and (best is None or s.top > best.top):
            best = s
    return best


def _step(a, b):
    """Why the step from surface a to surface b is out of reach, or None."""
    rise = b.top - a.top
    if rise > MAX_RISE:
        return "%s rises %.2f above %s (at most %.1f)" % (b.name, rise, a.name, MAX_RISE)
    if a.gap(b) > JUMP_GAP:
        return "%s is %.2f across from %s (a run-jump clears %.1f)" % (b.name, a.gap(b), a.name, JUMP_GAP)
    return None


def check(objects, level):
    found, rides = surfaces(objects)
    latches = [(o["name"], (_box(o)[0], _box(o)[1])) for o in objects if o.get("Latch") is not None]
    spawn = next((o for o in objects if o.get("PlayerSpawner") is not None), None)
    if spawn is None:
        return
    start = ground_under(found, _box(spawn)[:2])
    if start is None:
        raise ValueError("%s: no ground under the player spawner" % level)
    reached, todo = {id(start)}, [start]
    reached_latches = set()
    while todo:
        here = todo.pop()
        nexts = [b for a, b in rides if a is here]
        if isinstance(here, Surface):
            nexts += [s for s in found if _step(here, s) is None]
            hand = lambda p, h=here: (h.nearest(p)[0], h.top + HAND)
        else:
            nexts += [s for s in found if math.dist(here[1], s.nearest(here[1])) <= LATCH_RANGE and s.top <= here[1][1]]
            hand = lambda p, h=here: h[1]
        nexts += [l for l in latches if math.dist(hand(l[1]), l[1]) <= LATCH_RANGE]
        for n in nexts:
            key = id(n) if isinstance(n, Surface) else n[0]
            if key in reached or key in reached_latches:
                continue
            (reached if isinstance(n, Surface) else reached_latches).add(key)
            todo.append(n)
    problems = []
    for o in objects:
        if o.get("Checkpoint") is None and o.get("LevelSwitchTrigger") is None:
            continue
        x, y, w, h = _box(o)
        under = ground_under(found, (x, y))
        if under is None:
            problems.append("%s at (%g, %g) has no ground under it" % (o["name"], x, y))
        elif id(under) not in reached:
            reachable = [s for s in found if id(s) in reached]
            near = min(reachable, key=lambda s: (under.gap(s), abs(under.top - s.top)))
            problems.append("%s at (%g, %g) is out of reach: %s" % (o["name"], x, y, _step(near, under)))
    if problems:
        raise ValueError("%s: %s" % (level, "; ".join(problems)))

#!/usr/bin/env python3
"""Writes the seven arena documents under assets/Map/ from the layouts below.

Each layout is drawn for the left half (x < 0) and mirrored, so both sides meet the same ground;
pieces that cross the middle are added once. Edges are given as left, bottom, right, top in
metres (y up, floor of the main level at 0). Run check_arenas.py and preview.py afterwards.
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT_DIR = os.path.join(ROOT, "assets", "Map")

WALL = 1.0        # outer wall thickness, inside the outline so it shows at the ends
FLOOR_DEPTH = 2.0  # ground shown under the main floor
FLAG_SIZE = (0.6, 1.6)
FIGHTER_HALF = 0.3
ENTRY_LEAD = 0.16     # half body minus the two physics steps walked before the jump
JUMP_AREA_WIDTH = 1.0
NORMAL_REACH = 1.76   # horizontal run to the apex at 3.5 m/s is 1.96 m
MOON_REACH = 3.5      # low gravity: the apex comes after 3.9 m
SPRING_WIDTH = 0.9
END_THROW = (0.6, 0.8)  # towards the middle and up
LOW_END_THROW = (0.95, 0.3)  # along the floor, under a ledge that would stop the rise
END_FORCE = 12.0        # lands about 3.5 m from the wall, clear of it



def num(v):
    v = round(v, 3)
    return int(v) if v == int(v) else v


def rect(l, b, r, t, **extra):
    out = {"x": num((l + r) / 2), "y": num((b + t) / 2), "width": num(r - l),
           "height": num(t - b)}
    out.update(extra)
    return out


class ArenaBuilder:
    def __init__(self, name, title, theme, width, height, pit=None):
        """pit: (half width, depth) of a sunken middle, which also shows 1 m of ground under
        its floor; without one the main floor runs wall to wall."""
        self.half = width / 2
        self.height = height
        self.doc = {
            "builder": "arena", "formatVersion": 1, "name": name, "title": title,
            "theme": theme,
            "art": {"floor": f"MapArt/{theme}_floor", "platform": f"MapArt/{theme}_platform",
                    "wall": f"MapArt/{theme}_wall"},
            "outline": [], "ground": [], "jumpAreas": [], "propPoints": [],
            "randomBornPoints": [], "blueBornPoints": [], "redBornPoints": [],
            "zombieBornPoints": [],
            "springs": [], "platforms": [], "birds": [], "clouds": [], "windmills": [],
            "crates": [], "parallax": [],
        }
        h, outer = self.half, self.half + WALL
        bottom = -FLOOR_DEPTH if pit is None else -(pit[1] + 1)
        self.doc["outline"] = [[num(-outer), num(bottom)], [num(outer), num(bottom)],
                               [num(outer), num(height)], [num(-outer), num(height)]]
        if pit is None:
            self.box("floor", -outer, bottom, outer, 0, mirror=False)
        else:
            self.box("floor", -outer, bottom, -pit[0], 0)
            self.box("floor", -pit[0], bottom, pit[0], -pit[1], mirror=False)
        self.box("wall", -outer, bottom, -h, height)
        self.box("bound", -outer, height, outer, height + 1, mirror=False)

    # ----- geometry ------------------------------------------------------------------------

    def box(self, kind, l, b, r, t, mirror=True):
        self.doc["ground"].append(rect(l, b, r, t, kind=kind))
        if mirror:
            self.doc["ground"].append(rect(-r, b, -l, t, kind=kind))

    def jump(self, l, b, r, t, mirror=True):
        self.doc["jumpAreas"].append(rect(l, b, r, t))
        if mirror:
            self.doc["jumpAreas"].append(rect(-r, b, -l, t))

    def climb(self, edge, y, side, reach=NORMAL_REACH, mirror=True):
        """Jump area for a bot on a floor at height y walking towards `side` (+1 right, -1 left)
        to jump onto a ledge whose near edge is at x = edge. A bot jumps one physics step after
        it enters the area, so the entering edge is placed to make it take off `reach` metres
        (plus half its body) short of the ledge: the apex then falls over the ledge's edge."""
        takeoff = edge - side * (FIGHTER_HALF + reach)
        near = takeoff + side * ENTRY_LEAD
        l, r = (near, near + JUMP_AREA_WIDTH) if side > 0 else (near - JUMP_AREA_WIDTH, near)
        self.jump(l, y, r, y + 1.0, mirror)

    # ----- points --------------------------------------------------------------------------

    def points(self, key, pts, mirror=True):
        out = self.doc[key]
        for x, y in pts:
            out.append([num(x), num(y)])
            if mirror and x != 0:
                out.append([num(-x), num(y)])

    def teams(self, blue_pts):
        """Blue points on the left; red ones are their mirror images."""
        for x, y in blue_pts:
            self.doc["blueBornPoints"].append([num(x), num(y)])
            self.doc["redBornPoints"].append([num(-x), num(y)])

    # ----- furniture -----------------------------------------------------------------------

    def bomb_site(self, l, b, r, t, fire):
        site = rect(l, b, r, t, art="MapArt/bomb_site")
        site["fireDeath"] = rect(*fire, art="MapArt/bomb_fire")
        self.doc["bombSite"] = site

    def flags(self, l, b, r, t, flag_x, flag_y):
        """Flag areas at both ends: (l, b, r, t) is the blue one, on the left."""
        fw, fh = FLAG_SIZE
        out = {}
        for side, sign in (("blue", 1), ("red", -1)):
            left, right = (l, r) if sign > 0 else (-r, -l)
            pos = rect(left, b, right, t, art=f"MapArt/flag_base_{side}")
            fx = flag_x * sign
            pos["flag"] = rect(fx - fw / 2, flag_y, fx + fw / 2, flag_y + fh,
                               art=f"MapArt/flag_{side}")
            out[f"{side}FlagPos"] = pos
            out[f"{side}BasePos"] = [num(fx), num(flag_y)]
        self.doc["flag"] = {k: out[k] for k in ("blueFlagPos", "redFlagPos", "blueBasePos",
                                                "redBasePos")}

    # ----- props ---------------------------------------------------------------------------

    def spring(self, x, y, force, direction=(0, 1), mirror=True):
        for sx in ((x, -x) if mirror else (x,)):
            dx = direction[0] if sx == x else -direction[0]
            self.doc["springs"].append({"x": num(sx), "y": num(y), "width": SPRING_WIDTH, "height": 0.15,
                                        "forceDir": [num(dx), num(direction[1])],
                                        "force": num(force), "art": "MapArt/spring"})

    def end_springs(self, heights, force=END_FORCE, under_ledge=()):
        """A spring at the foot of both end walls on each level that meets them: a bot pressed
        against the end is thrown back towards the middle instead of jumping on the spot. On
        the levels in `under_ledge` a ledge hangs low over the pad: a steep throw would hit it
        and drop the bot back onto the pad, so those throw flat."""
        x = -self.half + SPRING_WIDTH / 2
        for y in heights:
            self.spring(x, y, force, LOW_END_THROW if y in under_ledge else END_THROW)

    def platform(self, l, b, r, t, axis, speed, effector, art, mirror=True):
        for sign in ((1, -1) if mirror else (1,)):
            left, right = (l, r) if sign > 0 else (-r, -l)
            p = rect(left, b, right, t)
            p.update({"axis": list(axis), "moveSpeed": num(speed),
                      "effectorSpeed": num(effector), "art": art})
            self.doc["platforms"].append(p)

    def bird(self, x, y, speed, art="MapArt/bird"):
        edge = self.half + 6
        self.doc["birds"].append({"x": num(x), "y": num(y), "width": 0.7, "height": 0.45,
                                  "moveSpeed": num(speed), "moveRange": [num(-edge), num(edge)],
                                  "art": art})

    def cloud(self, x, y, speeds, heights, size, art="MapArt/cloud"):
        edge = self.half + 8
        self.doc["clouds"].append({"x": num(x), "y": num(y), "width": num(size[0]),
                                   "height": num(size[1]), "moveSpeedRange": list(speeds),
                                   "moveRangeX": [num(-edge), num(edge)],
                                   "moveRangeY": list(heights), "art": art})

    def windmill(self, x, y, tower, vane, speed, prefix="MapArt/windmill"):
        self.doc["windmills"].append({"x": num(x), "y": num(y), "towerHeight": num(tower),
                                      "vaneSize": num(vane), "rotateSpeed": num(speed),
                                      "towerArt": f"{prefix}_tower", "vaneArt": f"{prefix}_vane"})

    def crate(self, x, y, mirror=True):
        for sx in ((x, -x) if mirror else (x,)):
            self.doc["crates"].append({"x": num(sx), "y": num(y), "size": 0.9,
                                       "art": "MapArt/crate", "debrisArt": "MapArt/crate_debris"})

    def parallax(self, layers):
        """layers: (art suffix, ratio, centre y, height), farthest first."""
        theme = self.doc["theme"]
        view_half = 7 * 16 / 9 / 2
        cam = self.half + WALL - view_half
        for order, (suffix, ratio, y, height) in enumerate(layers):
            width = 2 * (cam * (1 - ratio) + view_half) + 4
            self.doc["parallax"].append({"art": f"MapArt/{theme}_{suffix}", "ratio": ratio,
                                         "order": order - 10 * len(layers), "y": num(y),
                                         "width": num(round(width)), "height": num(height)})

    def write(self):
        path = os.path.join(OUT_DIR, f"{self.doc['name']}.prefab.json")
        with open(path, "w", encoding="utf-8") as f:
            f.write(dump(self.doc))
        return path


def dump(doc):
    """One line per list entry keeps the files readable and the diffs small."""
    lines = ["{"]
    items = list(doc.items())
    for i, (k, v) in enumerate(items):
        comma = "," if i < len(items) - 1 else ""
        if isinstance(v, list) and v and isinstance(v[0], (dict, list)):
            lines.append(f"  {json.dumps(k)}: [")
            for j, e in enumerate(v):
                lines.append(f"    {json.dumps(e, ensure_ascii=False)}"
                             + ("," if j < len(v) - 1 else ""))
            lines.append(f"  ]{comma}")
        elif isinstance(v, dict) and k in ("bombSite", "flag"):
            lines.append(f"  {json.dumps(k)}: {{")
            sub = list(v.items())
            for j, (sk, sv) in enumerate(sub):
                lines.append(f"    {json.dumps(sk)}: {json.dumps(sv, ensure_ascii=False)}"
                             + ("," if j < len(sub) - 1 else ""))
            lines.append(f"  }}{comma}")
        else:
            lines.append(f"  {json.dumps(k)}: {json.dumps(v, ensure_ascii=False)}{comma}")
    lines.append("}")
    return "\n".join(lines) + "\n"


# ----- the seven arenas ------------------------------------------------------------------------

def map1():
    """Grassland: two mounds, floating boards climbing to a central perch, windmill behind."""
    a = ArenaBuilder("Map1", "Windmill Meadow", "grassland", 36, 14)
    a.box("floor", -14, 0, -9, 1.6)            # mound
    a.box("platform", -18, 3.6, -15.6, 4.0)    # ledge over the flag
    a.box("platform", -7.5, 3.6, -3, 4.0)      # low board
    a.box("platform", -14.8, 6.0, -11, 6.4)    # high board
    a.box("platform", -3, 6.0, 3, 6.4, mirror=False)  # central perch
    a.climb(-14, 0, 1)        # floor -> mound, from the flag
    a.climb(-9, 0, -1)        # floor -> mound, from the middle
    a.climb(-15.6, 1.6, -1)   # mound -> ledge
    a.climb(-7.5, 1.6, 1)     # mound -> low board
    a.climb(-3, 4.0, 1)       # low board -> perch
    a.climb(-14.8, 4.0, 1)    # ledge -> high board
    a.points("randomBornPoints", [(-16.5, 0), (-11.5, 1.6), (-5.5, 4.0), (-4, 0)])
    a.teams([(-16.6, 0), (-15.05, 0), (-16.7, 4.0), (-11.8, 1.6)])
    a.points("propPoints", [(0, 6.4)], mirror=False)
    a.points("propPoints", [(-12.9, 6.4), (-6.5, 4.0), (-8, 0), (-16.3, 4.0)])
    a.bomb_site(-2.5, 0, 2.5, 2.5, (-3, 0, 3, 5))
    a.flags(-18, 0, -14.6, 5.6, -16.4, 0)
    a.crate(-5.8, 0)
    a.end_springs([0, 4.0])
    a.bird(20, 7.0, 2.5)
    a.cloud(-8, 11.5, [0.3, 0.7], [10, 12.5], (4, 1.6))
    a.cloud(12, 10.5, [0.3, 0.7], [10, 12.5], (3, 1.2))
    a.windmill(-12.9, 10.5, 10.5, 5.0, 24)
    a.parallax([("sky", 0.95, 6, 18), ("hills_far", 0.75, 3, 8), ("hills_near", 0.45, 1, 5)])
    return a


def map2():
    """Desert: two-tier mesas at the ends, a stone bridge over the middle with springs below."""
    a = ArenaBuilder("Map2", "Mesa Canyon", "desert", 40, 15)
    a.box("floor", -20, 0, -14, 2.2)          # lower mesa
    a.box("wall", -20, 2.2, -17, 4.6)         # upper mesa
    a.box("platform", -12.5, 4.0, -9, 4.4)    # rock ledge
    a.box("platform", -6.5, 4.2, 6.5, 4.6, mirror=False)  # bridge
    a.climb(-14, 0, -1)         # floor -> lower mesa
    a.climb(-17, 2.2, -1)       # lower mesa -> upper mesa
    a.climb(-12.5, 2.2, 1)      # lower mesa -> rock ledge
    a.climb(-6.5, 4.4, 1, reach=3.3)  # rock ledge -> bridge, a long hop at one height
    a.spring(-7.3, 0, 15)
    a.end_springs([4.6])
    a.points("randomBornPoints", [(-18.5, 4.6), (-15.5, 2.2), (-10, 0), (-3, 0)])
    a.teams([(-18.7, 4.6), (-17.2, 4.6), (-15.8, 2.2), (-12, 0)])
    a.points("propPoints", [(0, 4.6)], mirror=False)
    a.points("propPoints", [(-10.8, 4.4), (-14.8, 2.2), (-9, 0)])
    a.bomb_site(-2.5, 0, 2.5, 2.5, (-3, 0, 3, 4.2))
    a.flags(-20, 2.2, -16.2, 6.2, -18.5, 4.6)
    a.bird(24, 5.3, 3.0, art="MapArt/bird_vulture")
    a.cloud(0, 12, [0.2, 0.5], [11, 13.5], (5, 1.5))
    a.parallax([("sky", 0.95, 6, 20), ("mesas_far", 0.7, 4, 10), ("dunes_near", 0.4, 1, 4)])
    return a


def map3():
    """Snow: a wide crevasse with a drifting ice floe over it, ice blocks and ledges on the sides."""
    a = ArenaBuilder("Map3", "Glacier Pass", "snow", 38, 16, pit=(5.5, 2.0))  # crevasse
    a.box("floor", -15, 0, -11, 2.2)          # ice block
    a.box("platform", -10.5, 4.2, -4.5, 4.6)  # ledge
    a.box("platform", -16, 6.6, -12, 7.0)     # high ledge
    a.box("platform", -2.5, 6.6, 2.5, 7.0, mirror=False)  # ice bridge
    a.climb(-5.5, -2.0, -1)     # out of the crevasse
    a.climb(-15, 0, 1)          # floor -> ice block, outer side
    a.climb(-11, 0, -1)         # floor -> ice block, inner side
    a.climb(-10.5, 2.2, 1)      # ice block -> ledge
    a.climb(-12, 4.6, -1)       # ledge -> high ledge
    a.climb(-2.5, 4.6, 1)       # ledge -> ice bridge
    a.platform(-1.5, -0.4, 1.5, 0, (1, 0), 1.0, 1.0, "MapArt/snow_floe", mirror=False)
    a.end_springs([0])
    a.points("randomBornPoints", [(-17.5, 0), (-13, 2.2), (-7.5, 4.6), (-7, 0)])
    a.points("randomBornPoints", [(0, -2.0)], mirror=False)
    a.teams([(-17.7, 0), (-16.2, 0), (-13.5, 2.2), (-14, 7.0)])
    a.points("propPoints", [(0, 7.0)], mirror=False)
    a.points("propPoints", [(-14.5, 7.0), (-6.5, 4.6), (-9.5, 0), (-4.5, -2.0)])
    a.bomb_site(-3, -2.0, 3, 0.4, (-3.5, -2.0, 3.5, 2.5))
    a.flags(-19, 0, -15.4, 4.0, -17.2, 0)
    a.cloud(-5, 13, [0.2, 0.4], [12, 14.5], (5, 1.8), art="MapArt/cloud_snow")
    a.cloud(10, 12, [0.2, 0.4], [12, 14.5], (4, 1.5), art="MapArt/cloud_snow")
    a.windmill(15.5, 11.5, 11.5, 4.0, 40, prefix="MapArt/windmill_snow")
    a.parallax([("sky", 0.95, 7, 22), ("peaks_far", 0.75, 5, 12), ("pines_near", 0.4, 1.5, 5)])
    return a


def map4():
    """City: stepped buildings at the ends, scaffolds and a billboard over a street of crates."""
    a = ArenaBuilder("Map4", "Rooftop Rumble", "city", 42, 15)
    a.box("floor", -21, 0, -15, 2.4)          # shop roof
    a.box("wall", -21, 2.4, -18, 4.8)         # office roof
    a.box("floor", -4, 0, 4, 2.4, mirror=False)  # kiosk roof in the middle
    a.box("platform", -13.5, 4.4, -8.6, 4.8)  # scaffold
    a.box("platform", -6.6, 6.8, 6.6, 7.2, mirror=False)  # billboard
    a.climb(-15, 0, -1)         # street -> shop roof
    a.climb(-4, 0, 1)           # street -> kiosk roof
    a.climb(-18, 2.4, -1)       # shop roof -> office roof
    a.climb(-13.5, 2.4, 1)      # shop roof -> scaffold
    a.climb(-6.6, 4.8, 1)       # scaffold -> billboard
    a.crate(-11, 0)
    a.end_springs([4.8])
    a.crate(-7.5, 0)
    a.points("randomBornPoints", [(-19.5, 4.8), (-16.5, 2.4), (-10.5, 4.8), (-9, 0)])
    a.points("randomBornPoints", [(0, 7.2)], mirror=False)
    a.teams([(-19.7, 4.8), (-18.2, 4.8), (-16.5, 2.4), (-14, 0)])
    a.points("propPoints", [(0, 7.2), (0, 2.4)], mirror=False)
    a.points("propPoints", [(-11, 4.8), (-13, 0), (-5.5, 0), (-4.5, 7.2)])
    a.bomb_site(-2.5, 2.4, 2.5, 4.6, (-3.5, 2.4, 3.5, 6.8))
    a.flags(-21, 2.4, -17, 6.8, -19.5, 4.8)
    a.bird(25, 5.3, 3.0, art="MapArt/bird_pigeon")
    a.bird(5, 8.0, 2.2, art="MapArt/bird_pigeon")
    a.parallax([("sky", 0.95, 7, 20), ("skyline_far", 0.7, 5, 12), ("street_near", 0.4, 2, 6)])
    return a


def map5():
    """Forest: stumps and branches rising to a crow's nest, a swinging log across the middle."""
    a = ArenaBuilder("Map5", "Old Oak Woods", "forest", 34, 15)
    a.box("floor", -13, 0, -10, 2.4)          # stump
    a.box("platform", -9.5, 4.4, -5, 4.8)     # low branch
    a.box("platform", -17, 6.8, -10.5, 7.2)   # high branch at the wall
    a.box("platform", -3.5, 6.8, 3.5, 7.2, mirror=False)  # middle branch
    a.box("platform", -1.2, 9.2, 1.2, 9.6, mirror=False)  # crow's nest
    a.climb(-13, 0, 1)          # floor -> stump, outer side
    a.climb(-10, 0, -1)         # floor -> stump, inner side
    a.climb(-9.5, 2.4, 1)       # stump -> low branch
    a.climb(-10.5, 4.8, -1)     # low branch -> high branch
    a.climb(-3.5, 4.8, 1)       # low branch -> middle branch
    a.climb(-1.2, 7.2, 1)       # middle branch -> crow's nest
    a.platform(-1.5, 4.4, 1.5, 4.8, (1, 0), 1.5, 1.5, "MapArt/forest_log", mirror=False)
    a.crate(-6.5, 0)
    a.end_springs([0, 7.2])
    a.points("randomBornPoints", [(-15.5, 0), (-11.5, 2.4), (-7, 4.8), (-3, 0)])
    a.points("randomBornPoints", [(0, 9.6)], mirror=False)
    a.teams([(-15.7, 0), (-14.2, 0), (-14, 7.2), (-12, 2.4)])
    a.points("propPoints", [(0, 9.6), (0, 0)], mirror=False)
    a.points("propPoints", [(-12.5, 7.2), (-2.5, 7.2), (-8.5, 0)])
    a.flags(-17, 0, -13.4, 4.0, -15.2, 0)
    a.bird(22, 8.0, 2.6, art="MapArt/bird")
    a.cloud(3, 12.5, [0.3, 0.6], [11.5, 13.5], (4, 1.5))
    a.parallax([("sky", 0.95, 7, 20), ("trees_far", 0.7, 6, 14), ("ferns_near", 0.4, 1, 4)])
    return a


def map_moon():
    """Moon: tall shelves for the low-gravity jumps, a bounce pad in the central crater."""
    a = ArenaBuilder("Map_Moon", "Crater Base", "moon", 44, 18, pit=(5, 2.2))  # crater
    a.doc["gravityScale"] = 0.6
    a.doc["jumpScale"] = 0.6
    a.box("floor", -17, 0, -12, 3.0)          # rock shelf
    a.box("platform", -22, 5.6, -18.5, 6.0)   # wall ledge
    a.box("platform", -10.5, 5.6, -6.5, 6.0)  # floating rock
    a.box("platform", -2.5, 8.6, 2.5, 9.0, mirror=False)  # antenna deck
    a.climb(-5, -2.2, -1, MOON_REACH)   # out of the crater
    a.climb(-17, 0, 1, MOON_REACH)      # plain -> shelf, outer side
    a.climb(-12, 0, -1, MOON_REACH)     # plain -> shelf, inner side
    a.climb(-18.5, 3.0, -1, MOON_REACH)  # shelf -> wall ledge
    a.climb(-10.5, 3.0, 1, MOON_REACH)   # shelf -> floating rock
    a.climb(-2.5, 6.0, 1, 3.6)           # floating rock -> antenna deck
    a.spring(0, -2.2, 10, mirror=False)
    # No crates: in low gravity shots push them to the crater's rim, where they overhang the
    # crater wall and stop the jump out of it.
    a.end_springs([0, 6.0], force=8.0)
    a.points("randomBornPoints", [(-20, 0), (-14.5, 3.0), (-8.5, 6.0), (-8, 0)])
    a.points("randomBornPoints", [(-3.8, -2.2)])
    a.teams([(-20.5, 0), (-19, 0), (-20, 6.0), (-15, 3.0)])
    a.points("propPoints", [(0, 9.0)], mirror=False)
    a.points("propPoints", [(-8.5, 6.0), (-13.5, 3.0), (-20.8, 6.0), (-3, -2.2)])
    a.windmill(-14.5, 7.0, 4.0, 3.0, 30, prefix="MapArt/moon_radar")
    a.parallax([("sky", 0.97, 8, 24), ("earth", 0.9, 13, 6), ("ridges_far", 0.7, 3, 10),
                ("rocks_near", 0.4, 0, 5)])
    return a


def map_zombie():
    """Graveyard: crypts and ledges for the players, an open grave in the middle for zombies."""
    a = ArenaBuilder("Map_Zombie", "Moonlit Graveyard", "graveyard", 40, 16,
                     pit=(3, 2.2))  # open grave
    a.box("platform", -20, 2.0, -17, 2.4)     # wall ledge
    a.box("floor", -11, 0, -7, 2.4)           # crypt
    a.box("platform", -6.5, 4.4, -3, 4.8)     # ledge over the grave
    a.box("platform", -12, 6.8, -8, 7.2)      # bell tower
    a.climb(-3, -2.2, -1)       # out of the grave
    a.climb(-17, 0, -1)         # ground -> wall ledge
    a.climb(-11, 0, 1)          # ground -> crypt, outer side
    a.climb(-7, 0, -1)          # ground -> crypt, inner side
    a.climb(-6.5, 2.4, 1)       # crypt -> ledge
    a.climb(-8, 4.8, -1)        # ledge -> bell tower
    a.points("randomBornPoints", [(-18.5, 2.4), (-15, 0), (-9, 2.4), (-4.8, 4.8)])
    a.teams([(-10, 7.2), (-4.8, 4.8), (-9, 2.4), (-18.5, 2.4)])
    a.points("propPoints", [(-10, 7.2), (-6.3, 0), (-1.5, -2.2), (-13.5, 0)])
    a.points("zombieBornPoints", [(-15.5, 0.5)])
    a.points("zombieBornPoints", [(0, 8.5)], mirror=False)
    a.crate(-5, 0)
    a.end_springs([0, 2.4], under_ledge=[0])
    a.bird(24, 5.5, 2.0, art="MapArt/bird_crow")
    a.cloud(-6, 13, [0.2, 0.5], [12, 14.5], (5, 1.8), art="MapArt/cloud_dark")
    a.windmill(14, 9.5, 9.5, 4.5, 12, prefix="MapArt/windmill_old")
    a.parallax([("sky", 0.95, 7, 22), ("hills_far", 0.75, 3, 9), ("fence_near", 0.4, 0.5, 3)])
    return a


ARENAS = [map1, map2, map3, map4, map5, map_moon, map_zombie]


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for make in ARENAS:
        print(make().write())


if __name__ == "__main__":
    main()

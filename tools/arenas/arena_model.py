"""Reads arena documents and validates their format (keys, types, counts).

Geometry and reachability are judged elsewhere (arena_physics.py); this module only makes sure a
document says everything the arena builder needs, in the shapes docs/arena_format.md defines.
"""
import json
import math
import os

ARENA_NAMES = ["Map1", "Map2", "Map3", "Map4", "Map5", "Map_Moon", "Map_Zombie"]
BOMB_ARENAS = {"Map1", "Map2", "Map3", "Map4"}
FLAG_ARENAS = {"Map1", "Map2", "Map3", "Map4", "Map5"}
ZOMBIE_ARENAS = {"Map_Zombie"}
GROUND_KINDS = {"floor", "platform", "wall", "bound"}
PROP_LISTS = ["springs", "platforms", "birds", "clouds", "windmills", "parallax", "crates"]

MIN_RANDOM_BORN = 6
MIN_TEAM_BORN = 3
MIN_PROP_POINTS = 4

REQUIRED_TOP = {
    "builder", "name", "theme", "art", "outline", "ground", "jumpAreas", "propPoints",
    "randomBornPoints", "blueBornPoints", "redBornPoints", "zombieBornPoints", *PROP_LISTS,
}
OPTIONAL_TOP = {"formatVersion", "title", "bombSite", "flag", "gravityScale", "jumpScale"}

RECT_KEYS = {"x", "y", "width", "height"}

# Keys of each prop kind (all required).
PROP_KEYS = {
    "springs": {"x", "y", "width", "height", "forceDir", "force", "art"},
    "platforms": {"x", "y", "width", "height", "axis", "moveSpeed", "effectorSpeed", "art"},
    "birds": {"x", "y", "width", "height", "moveSpeed", "moveRange", "art"},
    "clouds": {"x", "y", "width", "height", "moveSpeedRange", "moveRangeX", "moveRangeY", "art"},
    "windmills": {"x", "y", "rotateSpeed", "vaneSize", "towerHeight", "towerArt", "vaneArt"},
    "parallax": {"art", "ratio", "order", "y", "width", "height"},
    "crates": {"x", "y", "size", "art", "debrisArt"},
}
ART_FIELDS = {"art", "towerArt", "vaneArt", "debrisArt"}
VECTOR_FIELDS = {"forceDir", "axis", "moveRange", "moveSpeedRange", "moveRangeX", "moveRangeY"}
POSITIVE_FIELDS = {"width", "height", "size", "vaneSize", "towerHeight", "force"}
ART_SLOTS = {"floor", "platform", "wall"}


class Rect:
    """Centre, size and rotation in degrees (counter-clockwise), metres."""

    def __init__(self, x, y, width, height, rotation=0.0):
        self.x, self.y, self.width, self.height, self.rotation = x, y, width, height, rotation

    @property
    def left(self):
        return self.x - self.width / 2

    @property
    def right(self):
        return self.x + self.width / 2

    @property
    def bottom(self):
        return self.y - self.height / 2

    @property
    def top(self):
        return self.y + self.height / 2

    def corners(self):
        """Corner points in counter-clockwise order, rotation applied about the centre."""
        hw, hh = self.width / 2, self.height / 2
        a = math.radians(self.rotation)
        c, s = math.cos(a), math.sin(a)
        pts = []
        for dx, dy in ((-hw, -hh), (hw, -hh), (hw, hh), (-hw, hh)):
            pts.append((self.x + dx * c - dy * s, self.y + dx * s + dy * c))
        return pts


class Arena:
    """A validated arena document with its rectangles turned into Rect objects."""

    def __init__(self, doc, path):
        self.doc = doc
        self.path = path
        self.name = doc["name"]
        self.outline = [tuple(p) for p in doc["outline"]]
        self.ground = [(g["kind"], rect_of(g)) for g in doc["ground"]]
        self.jump_areas = [rect_of(j) for j in doc["jumpAreas"]]
        self.crates = [Rect(c["x"], c["y"] + c["size"] / 2, c["size"], c["size"])
                       for c in doc["crates"]]
        self.springs = [(Rect(s["x"], s["y"] + s["height"] / 2, s["width"], s["height"]), s)
                        for s in doc["springs"]]
        self.gravity_scale = doc.get("gravityScale", 2.0)
        self.jump_scale = doc.get("jumpScale", 1.0)

    def named_points(self):
        """Every point a fighter must be able to stand on, as (label, (x, y))."""
        out = []
        for key, label in (("randomBornPoints", "random"), ("blueBornPoints", "blue"),
                           ("redBornPoints", "red"), ("propPoints", "prop")):
            for i, p in enumerate(self.doc[key]):
                out.append((f"{label}[{i}]", (p[0], p[1])))
        return out

    def born_points(self):
        return [p for label, p in self.named_points() if not label.startswith("prop")]


def rect_of(d):
    return Rect(d["x"], d["y"], d["width"], d["height"], d.get("rotation", 0.0))


def load(path):
    """Returns (Arena or None, problems). Problems are strings; an empty list means valid."""
    try:
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
    except (OSError, ValueError) as e:
        return None, [f"cannot read {path}: {e}"]
    problems = validate(doc, os.path.basename(path))
    if problems:
        return None, problems
    return Arena(doc, path), []


def validate(doc, file_name):
    p = []
    if not isinstance(doc, dict):
        return ["document is not a JSON object"]
    for key in sorted(REQUIRED_TOP - doc.keys()):
        p.append(f"missing key '{key}'")
    for key in sorted(doc.keys() - REQUIRED_TOP - OPTIONAL_TOP):
        p.append(f"unknown key '{key}'")
    if p:
        return p
    name = doc["name"]
    if doc["builder"] != "arena":
        p.append("'builder' must be \"arena\"")
    if name not in ARENA_NAMES:
        p.append(f"'name' {name!r} is not one of {ARENA_NAMES}")
    elif file_name != f"{name}.prefab.json":
        p.append(f"file name {file_name} does not match name {name}")
    if not isinstance(doc["theme"], str) or not doc["theme"]:
        p.append("'theme' must be a non-empty string")
    p += check_art_slots(doc["art"])
    p += check_points(doc["outline"], "outline", minimum=3)
    for i, g in enumerate(doc["ground"]):
        p += check_rect(g, f"ground[{i}]", {"kind"}, {"rotation"})
        if isinstance(g, dict) and g.get("kind") not in GROUND_KINDS:
            p.append(f"ground[{i}].kind must be one of {sorted(GROUND_KINDS)}")
    for i, j in enumerate(doc["jumpAreas"]):
        p += check_rect(j, f"jumpAreas[{i}]")
    p += check_points(doc["propPoints"], "propPoints", minimum=MIN_PROP_POINTS)
    p += check_points(doc["randomBornPoints"], "randomBornPoints", minimum=MIN_RANDOM_BORN)
    p += check_points(doc["blueBornPoints"], "blueBornPoints", minimum=MIN_TEAM_BORN)
    p += check_points(doc["redBornPoints"], "redBornPoints", minimum=MIN_TEAM_BORN)
    if not p:
        if any(pt[0] >= 0 for pt in doc["blueBornPoints"]):
            p.append("blueBornPoints must all lie on the left (x < 0)")
        if any(pt[0] <= 0 for pt in doc["redBornPoints"]):
            p.append("redBornPoints must all lie on the right (x > 0)")
    zombie_min = 1 if name in ZOMBIE_ARENAS else 0
    p += check_points(doc["zombieBornPoints"], "zombieBornPoints", minimum=zombie_min)
    p += check_presence(doc, "bombSite", name in BOMB_ARENAS, check_bomb_site)
    p += check_presence(doc, "flag", name in FLAG_ARENAS, check_flag)
    for key in ("gravityScale", "jumpScale"):
        if key in doc and not positive(doc[key]):
            p.append(f"'{key}' must be a positive number")
    for kind in PROP_LISTS:
        p += check_props(doc[kind], kind)
    return p


def check_presence(doc, key, required, checker):
    if key not in doc or doc[key] is None:
        return [f"missing '{key}' (this arena needs it)"] if required else []
    return checker(doc[key], key)


def check_art_slots(art):
    if not isinstance(art, dict):
        return ["'art' must be an object"]
    p = [f"art.{slot} missing" for slot in sorted(ART_SLOTS - art.keys())]
    p += [f"art.{k} must be an art key string" for k, v in art.items() if not art_key(v)]
    return p


def check_bomb_site(site, where):
    p = check_rect(site, where, {"art", "fireDeath"})
    if not p:
        p += check_rect(site["fireDeath"], f"{where}.fireDeath", {"art"})
    return p


def check_flag(flag, where):
    if not isinstance(flag, dict):
        return [f"{where} must be an object"]
    want = {"blueFlagPos", "redFlagPos", "blueBasePos", "redBasePos"}
    p = [f"{where}.{k} missing" for k in sorted(want - flag.keys())]
    p += [f"{where}.{k} unknown" for k in sorted(flag.keys() - want)]
    if p:
        return p
    for side in ("blue", "red"):
        pos = flag[f"{side}FlagPos"]
        p += check_rect(pos, f"{where}.{side}FlagPos", {"art", "flag"})
        if not p:
            p += check_rect(pos["flag"], f"{where}.{side}FlagPos.flag", {"art"})
        p += check_points([flag[f"{side}BasePos"]], f"{where}.{side}BasePos", minimum=1)
    return p


def check_props(items, kind):
    if not isinstance(items, list):
        return [f"'{kind}' must be a list"]
    need = PROP_KEYS[kind]
    p = []
    for i, item in enumerate(items):
        where = f"{kind}[{i}]"
        if not isinstance(item, dict):
            p.append(f"{where} must be an object")
            continue
        p += [f"{where}.{k} missing" for k in sorted(need - item.keys())]
        p += [f"{where}.{k} unknown" for k in sorted(item.keys() - need)]
        for k, v in item.items():
            if k in ART_FIELDS:
                if not art_key(v):
                    p.append(f"{where}.{k} must be an art key string")
            elif k in VECTOR_FIELDS:
                if not vector(v):
                    p.append(f"{where}.{k} must be a pair of numbers")
            elif k in POSITIVE_FIELDS:
                if not positive(v):
                    p.append(f"{where}.{k} must be a positive number")
            elif not number(v):
                p.append(f"{where}.{k} must be a number")
    return p


def check_rect(d, where, extra=frozenset(), optional=frozenset()):
    if not isinstance(d, dict):
        return [f"{where} must be an object"]
    need = RECT_KEYS | set(extra)
    p = [f"{where}.{k} missing" for k in sorted(need - d.keys())]
    p += [f"{where}.{k} unknown" for k in sorted(d.keys() - need - {"rotation"} - set(optional))]
    for k in ("x", "y", "rotation"):
        if k in d and not number(d[k]):
            p.append(f"{where}.{k} must be a number")
    for k in ("width", "height"):
        if k in d and not positive(d[k]):
            p.append(f"{where}.{k} must be a positive number")
    if "art" in d and not art_key(d["art"]):
        p.append(f"{where}.art must be an art key string")
    return p


def check_points(points, where, minimum=0):
    if not isinstance(points, list):
        return [f"'{where}' must be a list of [x, y] points"]
    p = [f"{where}[{i}] must be [x, y]" for i, pt in enumerate(points) if not vector(pt)]
    if len(points) < minimum:
        p.append(f"'{where}' has {len(points)} entries, needs at least {minimum}")
    return p


def number(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool) and math.isfinite(v)


def positive(v):
    return number(v) and v > 0


def vector(v):
    return isinstance(v, list) and len(v) == 2 and all(number(c) for c in v)


def art_key(v):
    return isinstance(v, str) and v.startswith("MapArt/") and len(v) > len("MapArt/")


def art_keys_used(doc):
    """Every art key a document names, for the list in the format document."""
    keys = set(doc["art"].values())

    def walk(node):
        if isinstance(node, dict):
            for k, v in node.items():
                if k in ART_FIELDS and isinstance(v, str):
                    keys.add(v)
                else:
                    walk(v)
        elif isinstance(node, list):
            for v in node:
                walk(v)

    for key, value in doc.items():
        if key != "art":
            walk(value)
    return keys

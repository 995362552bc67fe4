"""Skeletons: bones, slots with their pictures, skins and animations, written in the engine's
skeleton format (docs/skeleton_format.md), and posed here too for the preview sheets.

Units are world units with y up; pictures are drawn in pixels with y down around their pivot,
100 px to the unit.
"""
import json
import math

from svg import Doc

PX = 100.0


class Part:
    """A picture and where its pivot sits on its bone (world units)."""

    def __init__(self, key, doc, pivot=(0.0, 0.0), box=None):
        self.key, self.doc, self.pivot = key, doc, pivot
        self.box = box or doc.box()

    def attachment(self):
        x0, y0, x1, y1 = self.box
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        return {"picture": self.key, "x": round(self.pivot[0] + cx / PX, 4), "y": round(self.pivot[1] - cy / PX, 4),
                "width": round((x1 - x0) / PX, 4), "height": round((y1 - y0) / PX, 4)}


class Rig:
    def __init__(self, name):
        self.name = name
        self.bones = []        # (name, parent, x, y, rotation, scale)
        self.slots = []        # (name, bone, setup attachment or None)
        self.slot_colors = {}  # slot -> setup colour "rrggbb[aa]", when not white
        self.skins = {"default": {}}   # skin -> slot -> attachment name -> Part
        self.animations = {}

    def bone(self, name, parent, x, y, rotation=0.0, scale=1.0):
        self.bones.append((name, parent, x, y, rotation, scale))

    def slot(self, name, bone, setup=None, color=None):
        self.slots.append((name, bone, setup))
        if color:
            self.slot_colors[name] = color

    def attach(self, slot, name, part, skin="default"):
        self.skins.setdefault(skin, {}).setdefault(slot, {})[name] = part

    def to_json(self):
        bones = []
        for name, parent, x, y, rot, scale in self.bones:
            b = {"name": name}
            if parent:
                b["parent"] = parent
            if x:
                b["x"] = round(x, 4)
            if y:
                b["y"] = round(y, 4)
            if rot:
                b["rotation"] = rot
            if scale != 1:
                b["scaleX"] = b["scaleY"] = scale
            bones.append(b)
        slots = []
        for name, bone, setup in self.slots:
            s = {"name": name, "bone": bone}
            if setup:
                s["attachment"] = setup
            if name in self.slot_colors:
                s["color"] = self.slot_colors[name]
            slots.append(s)
        skins = [{"name": skin, "attachments": {slot: {n: p.attachment() for n, p in atts.items()}
                                                for slot, atts in slots_.items()}}
                 for skin, slots_ in self.skins.items()]
        doc = {"skeleton": self.name, "bones": bones, "slots": slots, "skins": skins,
               "animations": {n: a.to_json() for n, a in self.animations.items()}}
        return json.dumps(doc, separators=(",", ":")) + "\n"

    # Posing, for the preview sheets ---------------------------------------------------------

    def pose(self, animations=(), time=0.0):
        """World maps (a, b, c, d, tx, ty) of every bone, tracks applied in order at `time`."""
        local = {n: [x, y, r, k, k] for n, _, x, y, r, k in self.bones}
        setup = {n: list(v) for n, v in local.items()}
        attachments = {n: s for n, _, s in self.slots}
        for anim in animations:
            t = anim.clip_time(time)
            for bone, tl in anim.bones.items():
                s = setup[bone]
                if "rotate" in tl:
                    local[bone][2] = s[2] + sample(tl["rotate"], t)
                if "translate" in tl:
                    dx, dy = sample(tl["translate"], t)
                    local[bone][0], local[bone][1] = s[0] + dx, s[1] + dy
                if "scale" in tl:
                    sx, sy = sample(tl["scale"], t)
                    local[bone][3], local[bone][4] = s[3] * sx, s[4] * sy
            for slot, keys in anim.slots.items():
                attachments[slot] = held(keys, t)
        world = {}
        for name, parent, *_ in self.bones:
            x, y, r, sx, sy = local[name]
            c, s = math.cos(math.radians(r)), math.sin(math.radians(r))
            m = (c * sx, s * sx, -s * sy, c * sy, x, y)
            world[name] = compose(world[parent], m) if parent else m
        return world, attachments

    def draw(self, doc, origin, zoom=1.0, animations=(), time=0.0, skin="default", slots=None):
        """Draws the rig into a sheet with its root at `origin` (sheet pixels)."""
        world, attachments = self.pose(animations, time)
        for name, bone, _ in self.slots:
            if slots is not None and name not in slots:
                continue
            att = attachments.get(name)
            if not att:
                continue
            part = self.skins.get(skin, {}).get(name, {}).get(att) or self.skins["default"].get(name, {}).get(att)
            if not part:
                continue
            ox, oy = part.pivot
            pic = (1 / PX, 0, 0, -1 / PX, ox, oy)
            screen = (PX * zoom, 0, 0, -PX * zoom, origin[0], origin[1])
            doc.embed(part.doc, compose(screen, compose(world[bone], pic)))


def compose(m, n):
    a, b, c, d, e, f = m
    a2, b2, c2, d2, e2, f2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2, a * e2 + c * f2 + e, b * e2 + d * f2 + f)


def _ease(t, curve):
    return t * t * (3 - 2 * t) if curve == "smooth" else t


def sample(keys, t):
    """Keys are (time, value..., curve); returns one value or a pair."""
    def val(k):
        return k[1] if len(k) == 3 else (k[1], k[2])
    if t <= keys[0][0]:
        return val(keys[0])
    for k0, k1 in zip(keys, keys[1:]):
        if k0[0] <= t < k1[0]:
            if k0[-1] == "stepped":
                return val(k0)
            u = _ease((t - k0[0]) / (k1[0] - k0[0]), k0[-1])
            v0, v1 = val(k0), val(k1)
            if isinstance(v0, tuple):
                return tuple(a + (b - a) * u for a, b in zip(v0, v1))
            return v0 + (v1 - v0) * u
    return val(keys[-1])


def held(keys, t):
    current = keys[0][1]
    for k in keys:
        if k[0] <= t:
            current = k[1]
    return current


class Anim:
    """One animation: bone timelines relative to the setup pose, slot attachment and colour keys,
    events."""

    def __init__(self, duration, loop):
        self.duration, self.loop = duration, loop
        self.bones, self.slots, self.tints, self.events = {}, {}, {}, []

    def rotate(self, bone, keys):
        self.bones.setdefault(bone, {})["rotate"] = keys
        return self

    def translate(self, bone, keys):
        self.bones.setdefault(bone, {})["translate"] = keys
        return self

    def scale(self, bone, keys):
        self.bones.setdefault(bone, {})["scale"] = keys
        return self

    def show(self, slot, keys):
        self.slots[slot] = keys
        return self

    def tint(self, slot, keys):
        """Slot colour keys (time, "rrggbb[aa]"), blended linearly between keys: fades."""
        self.tints[slot] = keys
        return self

    def event(self, time, name):
        self.events.append((time, name))
        return self

    def clip_time(self, t):
        if self.loop and self.duration > 0:
            return math.fmod(t, self.duration)
        return min(t, self.duration)

    def to_json(self):
        def key(k, names):
            out = {"time": round(k[0], 4)}
            for n, v in zip(names, k[1:-1]):
                out[n] = round(v, 4)
            if k[-1] != "linear":
                out["curve"] = k[-1]
            return out
        bones = {}
        for bone, tl in self.bones.items():
            bones[bone] = {}
            if "rotate" in tl:
                bones[bone]["rotate"] = [key(k, ("angle",)) for k in tl["rotate"]]
            if "translate" in tl:
                bones[bone]["translate"] = [key(k, ("x", "y")) for k in tl["translate"]]
            if "scale" in tl:
                bones[bone]["scale"] = [key(k, ("x", "y")) for k in tl["scale"]]
        out = {"duration": self.duration}
        if bones:
            out["bones"] = bones
        slots = {}
        for s, keys in self.slots.items():
            slots.setdefault(s, {})["attachment"] = [{"time": round(t, 4), "name": n} for t, n in keys]
        for s, keys in self.tints.items():
            slots.setdefault(s, {})["color"] = [{"time": round(t, 4), "color": c} for t, c in keys]
        if slots:
            out["slots"] = slots
        if self.events:
            out["events"] = [{"time": t, "name": n} for t, n in self.events]
        return out


def wave(duration, values, curve="smooth"):
    """Evenly spaced keys through `values`, ending on the first again (a seamless loop).
    Values are numbers (rotations) or pairs (translations, scales)."""
    n = len(values)
    keys = []
    for i in range(n + 1):
        v = values[i % n]
        v = v if isinstance(v, tuple) else (v,)
        keys.append((round(duration * i / n, 4), *v, curve))
    return keys


def keys(*frames, curve="smooth"):
    """Keys from (time, value) or (time, x, y) tuples, all with one curve."""
    return [(f[0], *f[1:], curve) for f in frames]

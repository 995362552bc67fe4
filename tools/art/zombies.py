"""The two zombies: a small shambler and a big brute, one skeleton shape with their own sizes.

Bones (world units, y up, feet at the origin, facing right):
  root ─ topple ─ hip ─ legBack, legFront
                      └ body ─ armBack, armFront (shoulders), head ─ jaw
Animations: idle, walk (loops), rise (2 s, played while the body is moved up out of the ground),
bite (event "TriggerAttackDamage" as the jaws close), fall (dies backwards and lies flat).
"""
from dataclasses import dataclass

from rig import Anim, Part, Rig, keys, wave
from svg import Doc, Path, darken, ink, lighten

W = 2.6


@dataclass(frozen=True)
class Kind:
    res: str        # "Small" / "Big": pictures under ZombieArt/<res>/
    skin: str
    shirt: str
    pants: str
    hair: str
    hip: float      # hip height, world units (before scale)
    torso_w: float  # half width, px
    torso_h: float
    head_r: float
    arm_len: float
    arm_r: float


SMALL = Kind("Small", skin="#8fb27a", shirt="#5d7f9e", pants="#7a5a40", hair="#3a3a2e",
             hip=0.24, torso_w=17, torso_h=34, head_r=25, arm_len=30, arm_r=5.5)
BIG = Kind("Big", skin="#8f86a8", shirt="#a8553e", pants="#4f5a6a", hair="#2e2a36",
           hip=0.4, torso_w=36, torso_h=62, head_r=27, arm_len=52, arm_r=10)


def _tube(doc, x0, y0, x1, y1, r0, r1, color):
    """A limb from (x0, y0) to (x1, y1) with rounded ends."""
    p = Path().M(x0, y0).L(x1, y1)
    doc.path(p, None, ink(color), max(r0, r1) * 2 + W * 2)
    doc.path(p, None, color, max(r0, r1) * 2)
    doc.circle(x1, y1, r1 * 1.05, color)


def head(k):
    doc = Doc("zh")
    r = k.head_r
    s = k.skin
    doc.blob([(-r, -r * 0.2), (-r * 0.8, -r * 0.85), (0, -r * 1.05), (r * 0.85, -r * 0.8), (r * 1.05, -r * 0.1),
              (r * 0.95, r * 0.45), (r * 0.3, r * 0.7), (-r * 0.6, r * 0.65)], doc.shade(s, 0.25, 0.22), ink(s), W)
    # Hair tufts.
    for x, h in ((-r * 0.7, 9), (-r * 0.35, 12), (0, 10), (r * 0.35, 8)):
        doc.poly([(x - 5, -r * 0.8), (x + 1, -r * 0.8 - h), (x + 6, -r * 0.85)], k.hair, ink(k.hair), 1.8)
    # Stitches across the brow.
    doc.line([(-r * 0.7, -r * 0.45), (-r * 0.1, -r * 0.6)], darken(s, 0.45), 1.6)
    for t in (0.15, 0.45, 0.75):
        x, y = -r * 0.7 + r * 0.6 * t, -r * 0.45 - r * 0.15 * t
        doc.line([(x - 1.5, y - 3), (x + 1.5, y + 3)], darken(s, 0.45), 1.4)
    # Eyes: one big and bloodshot, one small and sleepy.
    doc.circle(r * 0.15, -r * 0.05, r * 0.3, "#f4f0c8", ink("#d8d0a0"), 1.6)
    doc.circle(r * 0.2, -r * 0.02, r * 0.11, "#d8283a")
    doc.circle(r * 0.18, -r * 0.05, r * 0.05, "#1a1214")
    doc.circle(r * 0.65, -r * 0.12, r * 0.2, "#f4f0c8", ink("#d8d0a0"), 1.6)
    doc.line([(r * 0.46, -r * 0.18), (r * 0.84, -r * 0.12)], ink(s), 2)
    doc.circle(r * 0.68, -r * 0.06, r * 0.07, "#1a1214")
    # Nose holes and upper teeth.
    doc.circle(r * 0.9, r * 0.15, 1.6, darken(s, 0.55))
    doc.path(Path().M(r * 0.1, r * 0.45).L(r * 0.9, r * 0.38), None, darken(s, 0.5), 2)
    for i in range(4):
        x = r * 0.2 + i * r * 0.18
        doc.poly([(x, r * 0.43), (x + r * 0.08, r * 0.58), (x + r * 0.16, r * 0.42)], "#f0ead0", ink("#d8d0a0"), 1)
    return doc


def jaw(k):
    doc = Doc("zj")
    r = k.head_r
    s = k.skin
    p = Path().M(-r * 0.5, 0).C(-r * 0.5, r * 0.35, r * 0.2, r * 0.55, r * 0.85, r * 0.35).L(r * 0.95, 0)
    p.C(r * 0.5, r * 0.08, 0, r * 0.08, -r * 0.5, 0).Z()
    doc.path(p, doc.shade(darken(s, 0.08), 0.2, 0.2), ink(s), W)
    for i in range(3):
        x = r * 0.25 + i * r * 0.2
        doc.poly([(x, r * 0.1), (x + r * 0.08, -r * 0.05), (x + r * 0.16, r * 0.1)], "#f0ead0", ink("#d8d0a0"), 1)
    return doc


def torso(k):
    doc = Doc("zt")
    w, h = k.torso_w, k.torso_h
    s = k.skin
    outline = [(-w * 0.8, -h), (w * 0.7, -h), (w, -h * 0.55), (w * 1.05, -h * 0.1), (w * 0.7, 6), (-w * 0.8, 6),
               (-w * 1.05, -h * 0.2), (-w * 0.95, -h * 0.6)]
    doc.blob(outline, doc.shade(s, 0.2, 0.2), ink(s), W, tension=0.8)
    # A torn shirt over it, with the belly showing through a rip.
    shirt = [(-w * 0.8, -h), (w * 0.7, -h), (w, -h * 0.55), (w * 1.02, -h * 0.2), (w * 0.6, -h * 0.05),
             (w * 0.4, -h * 0.25), (w * 0.2, -h * 0.02), (-w * 0.2, -h * 0.2), (-w * 0.5, 0), (-w * 1.02, -h * 0.2),
             (-w * 0.95, -h * 0.6)]
    doc.poly(shirt, doc.shade(k.shirt, 0.2, 0.2), ink(k.shirt), W)
    doc.poly([(w * 0.1, -h * 0.7), (w * 0.35, -h * 0.5), (w * 0.05, -h * 0.45)], darken(s, 0.05), ink(k.shirt), 1.4)
    doc.rect(-w * 0.6, -h * 0.75, w * 0.35, h * 0.22, lighten(k.shirt, 0.35), ink(k.shirt), 1.4, radius=2)
    doc.line([(-w * 0.55, -h * 0.7), (-w * 0.3, -h * 0.6)], ink(k.shirt), 1.2)
    # Trouser top.
    doc.path(Path().M(-w * 0.85, -2).L(w * 0.75, -2).L(w * 0.72, 6).L(-w * 0.82, 6).Z(), k.pants, ink(k.pants), 2)
    return doc


def arm(k, back=False):
    doc = Doc("za" + ("b" if back else "f"))
    c = darken(k.skin, 0.18) if back else k.skin
    sleeve = darken(k.shirt, 0.18) if back else k.shirt
    L, r = k.arm_len, k.arm_r
    _tube(doc, 0, 0, L, 4, r, r * 0.9, c)
    # A torn short sleeve over the upper arm.
    doc.poly([(-r * 1.2, -r * 1.3), (L * 0.32, -r * 1.2), (L * 0.28, -r * 0.2), (L * 0.36, r * 0.6), (L * 0.24, r * 1.3),
              (-r * 1.2, r * 1.3)], doc.shade(sleeve), ink(sleeve), W)
    # Claw-like fingers at the end, reaching forward.
    for dy in (-4, 0, 4):
        doc.path(Path().M(L, 4 + dy * 0.6).Q(L + r + 4, 4 + dy, L + r + 6, 6 + dy * 1.3), None, ink(c), 4)
        doc.path(Path().M(L, 4 + dy * 0.6).Q(L + r + 4, 4 + dy, L + r + 6, 6 + dy * 1.3), None, c, 2)
    return doc


def leg(k, back=False):
    doc = Doc("zl" + ("b" if back else "f"))
    pants = darken(k.pants, 0.2) if back else k.pants
    h = k.hip * 100
    doc.rect(-k.arm_r - 2, -4, (k.arm_r + 2) * 2, h - 4, doc.shade(pants), ink(pants), W, radius=4)
    # Ragged cuff and a bare foot.
    x0, x1 = -k.arm_r - 2, k.arm_r + 2
    doc.poly([(x0, h - 10), (x0 + 3, h - 6), (x0 + 6, h - 10), (x1 - 4, h - 6), (x1, h - 10), (x1, h - 12), (x0, h - 12)],
             pants, ink(pants), 1.4)
    foot = darken(k.skin, 0.2) if back else k.skin
    doc.path(Path().M(-k.arm_r - 2, h).C(-k.arm_r - 2, h - 8, k.arm_r + 8, h - 8, k.arm_r + 10, h - 2).L(k.arm_r + 10, h)
             .Z(), doc.shade(foot), ink(foot), W)
    return doc


def shadow(k):
    doc = Doc("zs")
    doc.ellipse(0, 0, k.torso_w * 1.5, 6, doc.radial([(0, "#000000", 0.35), (1, "#000000", 0.0)], 0.5, 0.5, 0.5))
    return doc


def build(k):
    rig = Rig(f"Role_{k.res}Zombie")
    h = k.hip
    th = k.torso_h / 100
    rig.bone("root", None, 0, 0)
    rig.bone("topple", "root", 0, 0)  # falls about the feet; the shadow stays on the root
    rig.bone("hip", "topple", 0, h)
    rig.bone("legBack", "hip", -k.torso_w * 0.45 / 100, 0)
    rig.bone("legFront", "hip", k.torso_w * 0.35 / 100, 0)
    rig.bone("body", "hip", 0, 0)
    rig.bone("armBack", "body", -k.torso_w * 0.2 / 100, th * 0.85)
    rig.bone("armFront", "body", k.torso_w * 0.25 / 100, th * 0.8)
    rig.bone("head", "body", k.torso_w * 0.2 / 100, th * 0.95)
    head_centre = (0.0, k.head_r * 0.8 / 100)
    # The jaw hangs from the skull's mouth line, just under the upper teeth.
    rig.bone("jaw", "head", 0, head_centre[1] - k.head_r * 0.42 / 100)
    base = f"ZombieArt/{k.res}"
    parts = {
        "shadow": Part(f"{base}/shadow", shadow(k)),
        "armBack": Part(f"{base}/arm_far", arm(k, back=True)),
        "legBack": Part(f"{base}/leg_far", leg(k, back=True), (0, 0)),
        "body": Part(f"{base}/body", torso(k)),
        "legFront": Part(f"{base}/leg", leg(k), (0, 0)),
        "jaw": Part(f"{base}/jaw", jaw(k), (0.0, 0.0)),
        "head": Part(f"{base}/head", head(k), head_centre),
        "armFront": Part(f"{base}/arm", arm(k)),
    }
    for name in ("shadow", "armBack", "legBack", "body", "legFront", "jaw", "head", "armFront"):
        bone = {"shadow": "root"}.get(name, name)
        rig.slot(name, bone, name)
        rig.attach(name, name, parts[name])
    rig.animations = animations(k)
    return rig, parts


def animations(k):
    A = {}
    A["idle"] = (Anim(1.2, True)
                 .rotate("body", wave(1.2, [-4, -8]))
                 .rotate("head", wave(1.2, [6, -4]))
                 .rotate("armFront", wave(1.2, [-10, -4]))
                 .rotate("armBack", wave(1.2, [-6, -12]))
                 .rotate("jaw", wave(1.2, [0, -8])))
    A["walk"] = (Anim(0.8, True)
                 .rotate("legBack", wave(0.8, [22, -18]))
                 .rotate("legFront", wave(0.8, [-18, 22]))
                 .translate("hip", wave(0.8, [(0, 0), (0, 0.025), (0, 0), (0, 0.025)]))
                 .rotate("body", wave(0.8, [-10, -4, -10, -14]))
                 .rotate("head", wave(0.8, [8, 2, 10, 4]))
                 .rotate("armFront", wave(0.8, [-2, 6]))
                 .rotate("armBack", wave(0.8, [6, -2]))
                 .rotate("jaw", wave(0.8, [0, -10])))
    A["rise"] = (Anim(2.0, False)
                 .rotate("armFront", keys((0, 70), (0.3, 55), (0.6, 75), (0.9, 50), (1.2, 70), (1.6, 30), (2.0, -6)))
                 .rotate("armBack", keys((0, 80), (0.3, 65), (0.6, 85), (0.9, 60), (1.2, 78), (1.6, 40), (2.0, -8)))
                 .rotate("body", keys((0, 8), (0.5, -8), (1.0, 8), (1.5, -6), (2.0, -6)))
                 .rotate("head", keys((0, 20), (0.6, -10), (1.2, 15), (2.0, 4)))
                 .rotate("jaw", keys((0, -20), (0.4, 0), (0.8, -20), (1.2, 0), (1.6, -16), (2.0, 0))))
    A["bite"] = (Anim(0.8, False)
                 .rotate("body", keys((0, -6), (0.25, 6), (0.4, -24), (0.8, -6)))
                 .rotate("head", keys((0, 4), (0.25, 14), (0.4, -12), (0.8, 4)))
                 .rotate("jaw", keys((0, 0), (0.25, -32), (0.4, 0), (0.6, 0), (0.8, 0)))
                 .rotate("armFront", keys((0, -6), (0.25, 40), (0.4, -30), (0.8, -6)))
                 .rotate("armBack", keys((0, -10), (0.25, 30), (0.4, -24), (0.8, -10)))
                 .event(0.4, "TriggerAttackDamage"))
    A["fall"] = (Anim(0.9, False)
                 .rotate("topple", keys((0, 0), (0.55, 92), (0.7, 84), (0.9, 88)))
                 .translate("topple", keys((0, 0, 0), (0.55, -0.05, 0.04), (0.9, -0.05, 0.06)))
                 .rotate("head", keys((0, 0), (0.55, -20), (0.9, -12)))
                 .rotate("jaw", keys((0, 0), (0.4, -28), (0.9, -22)))
                 .rotate("armFront", keys((0, 0), (0.55, 50), (0.9, 30)))
                 .rotate("armBack", keys((0, 0), (0.55, 70), (0.9, 50)))
                 .rotate("legFront", keys((0, 0), (0.55, -20), (0.9, -10))))
    return A

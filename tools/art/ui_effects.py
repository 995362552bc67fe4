"""The coin and diamond icons of the wallet, the player card and the fly-in effect, and the tap
effect's skeleton.

Icons come in two sizes: `_small` (48 px) for counters and the particles that fly into them, the
plain key (96 px) for panels that show a price or a pack large. The tap effect is a ring, a flash
and six stars bursting from where the finger came down.
"""
import math

from rig import Anim, Part, Rig, keys
from svg import Doc, Path, darken, lighten

OUTLINE = "#2a2230"
GOLD = "#ffc928"
GOLD_EDGE = "#c9801a"
GEM = "#3ec6f2"
GEM_DEEP = "#1f7fd0"

SMALL, LARGE = 48, 96


def star(cx, cy, r, inner=0.45, points=5, turn=-90.0):
    out = []
    for i in range(points * 2):
        a = math.radians(turn + i * 180.0 / points)
        rr = r if i % 2 == 0 else r * inner
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


# Icons ------------------------------------------------------------------------------------------

def coin(size):
    """A gold coin seen from the front: a rim, a sunken face with a raised star, a shine."""
    d = Doc("cn")
    k = size / 96.0
    c = size / 2
    line = max(3.0, 5 * k)
    d.circle(c, c + 2 * k, 42 * k, darken(GOLD_EDGE, 0.15), OUTLINE, line)  # the coin's edge, seen below
    d.circle(c, c, 42 * k, d.shade(GOLD, 0.45, 0.1), OUTLINE, line)
    d.circle(c, c, 30 * k, d.radial([(0, darken(GOLD, 0.08)), (1, darken(GOLD, 0.22))], 0.6, 0.65, 0.8),
             GOLD_EDGE, max(2.0, 3 * k))
    d.poly(star(c, c + 1 * k, 19 * k), d.shade(lighten(GOLD, 0.15), 0.5, 0.12), GOLD_EDGE, max(2.0, 3 * k))
    if size >= LARGE:
        # Notches round the rim read as a coin at the large size only.
        for i in range(16):
            a = math.radians(i * 22.5)
            x, y = c + 36.5 * k * math.cos(a), c + 36.5 * k * math.sin(a)
            d.circle(x, y, 1.6 * k, lighten(GOLD, 0.5), opacity=0.8)
    d.ellipse(c - 16 * k, c - 20 * k, 11 * k, 6 * k, "#ffffff", opacity=0.6, rotation=-35)
    d.bounds = [0, 0, size, size]
    return d


def diamond(size):
    """A cut gem: a flat table on top, facets that catch the light, a point below."""
    d = Doc("dm")
    k = size / 96.0
    c = size / 2
    line = max(3.0, 5 * k)
    top, girdle, tip = 18 * k, 38 * k, 86 * k
    left, right = c - 40 * k, c + 40 * k
    table_l, table_r = c - 20 * k, c + 20 * k
    outline = [(table_l, top), (table_r, top), (right, girdle), (c, tip), (left, girdle)]
    d.poly(outline, GEM, OUTLINE, line)
    # Crown facets: light from the upper left.
    d.poly([(table_l, top), (table_r, top), (c + 12 * k, girdle), (c - 12 * k, girdle)], lighten(GEM, 0.45))
    d.poly([(left, girdle), (table_l, top), (c - 12 * k, girdle)], lighten(GEM, 0.2))
    d.poly([(table_r, top), (right, girdle), (c + 12 * k, girdle)], darken(GEM, 0.05))
    # Pavilion facets down to the point.
    d.poly([(left, girdle), (c - 12 * k, girdle), (c, tip)], darken(GEM, 0.05))
    d.poly([(c - 12 * k, girdle), (c + 12 * k, girdle), (c, tip)], lighten(GEM, 0.3))
    d.poly([(c + 12 * k, girdle), (right, girdle), (c, tip)], GEM_DEEP)
    facet = max(1.5, 2.5 * k)
    edge = darken(GEM_DEEP, 0.25)
    d.line([(left, girdle), (right, girdle)], edge, facet)
    for x in (c - 12 * k, c + 12 * k):
        d.line([(x, girdle), (c, tip)], edge, facet)
    d.line([(table_l, top), (c - 12 * k, girdle)], edge, facet)
    d.line([(table_r, top), (c + 12 * k, girdle)], edge, facet)
    d.poly(outline, None, OUTLINE, line)
    d.poly(star(c - 13 * k, top + 8 * k, 7 * k, inner=0.3, points=4, turn=0), "#ffffff", opacity=0.9)
    d.bounds = [0, 0, size, size]
    return d


def icons():
    """The four icon pictures by key."""
    out = {}
    for name, draw in (("coin", coin), ("diamond", diamond)):
        out[f"EffectArt/icon_{name}"] = (draw(LARGE), (0, 0, LARGE, LARGE))
        out[f"EffectArt/icon_{name}_small"] = (draw(SMALL), (0, 0, SMALL, SMALL))
    return out


# Tap effect -------------------------------------------------------------------------------------

STARS = 6
PALE = "#fff6c8"
SPARK = "#ffd84a"


def ring():
    """A bright ring with dark edges, 96 px across."""
    d = Doc("rg")
    d.circle(0, 0, 44, None, OUTLINE, 12)
    d.circle(0, 0, 44, None, SPARK, 7)
    d.circle(0, 0, 44, None, "#ffffff", 2.5, opacity=0.8)
    return d


def flash():
    """The white-hot middle: a chunky eight-pointed burst."""
    d = Doc("fl")
    d.poly(star(0, 0, 30, inner=0.55, points=8, turn=-90), PALE, OUTLINE, 4)
    d.circle(0, 0, 12, "#ffffff")
    return d


def spark():
    """One of the stars thrown out of the ring."""
    d = Doc("sp")
    d.poly(star(0, 0, 12), d.shade(SPARK, 0.5, 0.1), OUTLINE, 3)
    return d


def click_effect():
    """About 60 px across at rest, 150 px at its widest; 0.6 s, once. The setup pose shows
    nothing, so a frame drawn before the animation starts is empty."""
    rig = Rig("UI_ClickEffect")
    # The root bone is 100 times the skeleton unit: the tap effect is drawn at scale 1 on a canvas,
    # where a local unit is a canvas pixel, and its pictures keep their own size there.
    rig.bone("root", None, 0, 0, scale=100)
    rig.bone("ring", "root", 0, 0)
    rig.bone("flash", "root", 0, 0)
    rig.slot("ring", "ring", "ring", color="ffffff00")
    rig.slot("flash", "flash", "flash", color="ffffff00")
    rig.attach("ring", "ring", Part("EffectArt/ClickEffect/ring", ring()))
    rig.attach("flash", "flash", Part("EffectArt/ClickEffect/flash", flash()))
    spark_part = Part("EffectArt/ClickEffect/spark", spark())
    anim = (Anim(0.6, False)
            .scale("ring", keys((0, 0.25, 0.25), (0.3, 1.05, 1.05), (0.5, 1.3, 1.3)))
            .tint("ring", [(0, "ffffffff"), (0.25, "ffffffff"), (0.5, "ffffff00")])
            .scale("flash", keys((0, 0.4, 0.4), (0.08, 1.15, 1.15), (0.22, 0.2, 0.2)))
            .rotate("flash", keys((0, 0), (0.22, 40)))
            .tint("flash", [(0, "ffffffff"), (0.14, "ffffffff"), (0.22, "ffffff00")]))
    for i in range(STARS):
        name = f"spark{i + 1}"
        a = math.radians(90 + i * 360 / STARS)
        reach = 0.62 if i % 2 == 0 else 0.5
        rig.bone(name, "root", 0, 0)
        rig.slot(name, name, "spark", color="ffffff00")
        rig.attach(name, "spark", spark_part)
        x, y = reach * math.cos(a), reach * math.sin(a)
        anim.translate(name, [(0.04, 0.25 * x, 0.25 * y, "linear"), (0.3, 0.85 * x, 0.85 * y, "smooth"),
                              (0.6, x, y, "linear")])
        anim.scale(name, keys((0.04, 0.6, 0.6), (0.16, 1.2, 1.2), (0.6, 0.3, 0.3)))
        anim.rotate(name, keys((0.04, 0), (0.6, 150 if i % 2 == 0 else -150)))
        anim.tint(name, [(0, "ffffff00"), (0.04, "ffffffff"), (0.4, "ffffffff"), (0.6, "ffffff00")])
    rig.animations["animation"] = anim
    return rig


def build():
    """(the tap effect's skeleton by name, the icon pictures by key)."""
    rig = click_effect()
    return {rig.name: rig}, icons()

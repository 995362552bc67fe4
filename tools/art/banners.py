"""The battle's banner skeletons: the kill-streak ribbon, the item-pickup tip and the full-screen
match transition. The words on them come from the game's text, so the pictures carry none.
"""
import math

from rig import Anim, Part, Rig, keys
from svg import Doc, darken, lighten

# Skin names are the game's enumeration names.
STREAKS = ("Kill", "DoubleKill", "TripleKill", "QuadraKill", "PentaKill", "Legendary", "Revenge")
ITEMS = ("Enlarge", "Shield", "Cure", "Rpg", "Accelerate", "Grenade", "Hurt", "UnlimitedAmmo")

STREAK_COLOURS = {"Kill": "#3f7fd8", "DoubleKill": "#2fa86a", "TripleKill": "#9a4fd6", "QuadraKill": "#e0862a",
                  "PentaKill": "#d8383f", "Legendary": "#e8b828", "Revenge": "#7a1f2b"}
ITEM_COLOURS = {"Enlarge": "#e0862a", "Shield": "#3f9fe0", "Cure": "#3fb860", "Rpg": "#8a8f3a",
                "Accelerate": "#28c0c8", "Grenade": "#5a7a3a", "Hurt": "#d8383f", "UnlimitedAmmo": "#e8b828"}
OUTLINE = "#2a2230"

# The match view the transition covers, in pixels.
VIEW_W, VIEW_H = 1280, 720


def star(cx, cy, r, inner=0.45, points=5, turn=-90.0):
    out = []
    for i in range(points * 2):
        a = math.radians(turn + i * 180.0 / points)
        rr = r if i % 2 == 0 else r * inner
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


# Kill-streak banner ------------------------------------------------------------------------------

def ribbon(colour):
    """A wide ribbon with folded tails; the streak's words sit in its middle."""
    d = Doc("rb")
    tail = darken(colour, 0.35)
    for s in (-1, 1):
        d.poly([(s * 190, -28), (s * 262, -34), (s * 238, 2), (s * 262, 38), (s * 190, 32)], tail, OUTLINE, 4)
        d.poly([(s * 190, 32), (s * 210, 44), (s * 210, 22)], darken(colour, 0.55), OUTLINE, 3)
    d.rect(-210, -38, 420, 76, d.linear([(0, lighten(colour, 0.35)), (0.5, colour), (1, darken(colour, 0.2))]),
           OUTLINE, 5, radius=10)
    d.rect(-196, -28, 392, 8, "#ffffff", opacity=0.35, radius=4)
    d.line([(-200, 26), (200, 26)], darken(colour, 0.3), 3)
    return d


def crest(kind):
    """What rides on the ribbon's top: one star per kill of the streak, a crown, or crossed blades."""
    d = Doc("cr")
    gold, edge = "#ffd23f", "#a8741a"
    if kind == "Legendary":
        d.poly([(-46, 14), (-52, -26), (-24, -4), (0, -36), (24, -4), (52, -26), (46, 14)], d.shade(gold), edge, 4)
        d.rect(-48, 8, 96, 16, d.shade(gold), edge, 4, radius=4)
        for x in (-24, 0, 24):
            d.circle(x, 16, 5, "#e8383f", OUTLINE, 2)
    elif kind == "Revenge":
        for s in (-1, 1):
            d.poly([(s * -38, -30), (s * -30, -38), (s * 34, 22), (s * 26, 30)], d.shade("#dfe6ee"), OUTLINE, 3.5)
            d.rect(s * 22 - 6, 18, 12, 16, "#6a3a1a", OUTLINE, 3, radius=3)
        d.circle(0, -4, 13, d.shade("#e8383f"), OUTLINE, 3.5)
    else:
        count = STREAKS.index(kind) + 1
        gap = 30
        for i in range(count):
            x = (i - (count - 1) / 2) * gap
            y = -abs(i - (count - 1) / 2) * -4
            d.poly(star(x, y, 16), d.shade(gold), edge, 3)
    return d


def kill_streak():
    rig = Rig("UI_KillStreak")
    rig.bone("root", None, 0, 0)
    rig.bone("ribbon", "root", 0, 0)
    rig.bone("crest", "ribbon", 0, 0.52)
    rig.slot("ribbon", "ribbon", "ribbon")
    rig.slot("crest", "crest", "crest")
    for kind in STREAKS:
        rig.attach("ribbon", "ribbon", Part(f"BannerArt/KillStreak/ribbon_{kind}", ribbon(STREAK_COLOURS[kind])), kind)
        rig.attach("crest", "crest", Part(f"BannerArt/KillStreak/crest_{kind}", crest(kind)), kind)
    # The default skin shows the first streak, so a skeleton without a chosen skin still draws.
    rig.skins["default"] = {slot: dict(atts) for slot, atts in rig.skins["Kill"].items()}
    # Pops in, holds while the voice plays, then folds away: 1.5 s, once.
    rig.animations["Serial_killing"] = (Anim(1.5, True)
        .scale("root", keys((0, 0.2, 0.2), (0.18, 1.12, 1.12), (0.3, 1, 1), (1.2, 1, 1), (1.5, 1.25, 0.0)))
        .scale("crest", keys((0, 0, 0), (0.2, 0, 0), (0.38, 1.25, 1.25), (0.5, 1, 1)))
        .rotate("crest", keys((0.5, 0), (0.7, -8), (0.9, 8), (1.1, 0))))
    return rig


# Item-pickup tip --------------------------------------------------------------------------------

def item_icon(d, kind):
    """The item's sign inside the tip's round badge, centred on (0, 0), about 26 px across."""
    white = "#ffffff"
    if kind == "Enlarge":
        for y in (-4, 8):
            d.poly([(-12, y + 4), (0, y - 8), (12, y + 4)], None, white, 4.5, close=False)
    elif kind == "Shield":
        d.poly([(0, -13), (12, -8), (10, 4), (0, 13), (-10, 4), (-12, -8)], white, OUTLINE, 2)
    elif kind == "Cure":
        d.poly([(-4, -12), (4, -12), (4, -4), (12, -4), (12, 4), (4, 4), (4, 12), (-4, 12), (-4, 4), (-12, 4),
                (-12, -4), (-4, -4)], white, OUTLINE, 2)
    elif kind == "Rpg":
        d.poly([(-13, 4), (4, 4), (13, 0), (4, -4), (-13, -4)], white, OUTLINE, 2)
        d.poly([(-13, -4), (-16, -9), (-9, -4)], white, OUTLINE, 1.5)
        d.poly([(-13, 4), (-16, 9), (-9, 4)], white, OUTLINE, 1.5)
    elif kind == "Accelerate":
        d.poly([(3, -14), (-9, 2), (-1, 2), (-4, 14), (9, -3), (1, -3)], white, OUTLINE, 2)
    elif kind == "Grenade":
        d.circle(0, 3, 10, white, OUTLINE, 2)
        d.rect(-4, -12, 8, 6, white, OUTLINE, 2, radius=1)
        d.line([(4, -10), (10, -13)], white, 3)
    elif kind == "Hurt":
        d.poly(star(0, 0, 14, inner=0.5, points=8, turn=-90), white, OUTLINE, 2)
    elif kind == "UnlimitedAmmo":
        d.line([(0, 0), (-6, -7), (-12, 0), (-6, 7), (0, 0), (6, -7), (12, 0), (6, 7), (0, 0)], white, 4.5,
               smooth=True)


def with_icon_at(d, kind, dx):
    """The icon is drawn around the origin; this shifts it onto the badge."""
    icon = Doc("ic")
    item_icon(icon, kind)
    d.embed(icon, (1, 0, 0, 1, dx, 0))


def item_tip_picture(kind):
    colour = ITEM_COLOURS[kind]
    d = Doc("it")
    d.rect(-70, -18, 140, 36, d.linear([(0, lighten(colour, 0.3)), (1, darken(colour, 0.25))]), OUTLINE, 3.5,
           radius=18)
    d.rect(-40, -13, 100, 6, "#ffffff", opacity=0.3, radius=3)
    d.circle(-52, 0, 22, d.shade(darken(colour, 0.15)), OUTLINE, 3.5)
    with_icon_at(d, kind, -52)
    return d


def item_tips():
    rig = Rig("UI_ItemTip")
    rig.bone("root", None, 0, 0)
    rig.bone("tip", "root", 0, 0)
    rig.slot("tip", "tip", "tip")
    for kind in ITEMS:
        rig.attach("tip", "tip", Part(f"BannerArt/ItemTip/{kind}", item_tip_picture(kind)), kind)
    rig.skins["default"] = {slot: dict(atts) for slot, atts in rig.skins[ITEMS[0]].items()}
    # Pops up over the fighter, drifts up a little while it holds, then shrinks away: 1.2 s, once.
    rig.animations["animation"] = (Anim(1.2, True)
        .scale("tip", keys((0, 0, 0), (0.15, 1.15, 1.15), (0.25, 1, 1), (1.0, 1, 1), (1.2, 0.2, 0.2)))
        .translate("tip", keys((0, 0, -0.1), (0.25, 0, 0), (1.0, 0, 0.12), (1.2, 0, 0.18))))
    return rig


# Match transition -------------------------------------------------------------------------------

def shutter(side):
    """One half of the wipe: steel plate with a hazard-striped edge, a little over half the view
    wide so the two halves overlap where they meet. `side` is -1 for the left half."""
    w, h, edge = VIEW_W // 2 + 40, VIEW_H + 40, 44
    d = Doc("sh")
    x0, x1 = (-w, 0) if side < 0 else (0, w)
    d.rect(x0, -h / 2, w, h, d.linear([(0, "#3a4452"), (1, "#232a34")], 0, 0, 1, 1))
    for y in range(-h // 2 + 60, h // 2, 120):
        d.rect(x0 + 30, y, w - 60, 6, "#4c5868", radius=3)
    inner = -edge if side < 0 else 0
    d.rect(inner, -h / 2, edge, h, "#f0c020")
    for y in range(-h // 2 - edge, h // 2 + edge, 48):
        d.poly([(inner, y), (inner + edge, y - 24), (inner + edge, y), (inner, y + 24)], "#2a2a2a")
    return d, (x0, int(-h / 2), x1, int(h / 2))


def emblem():
    """The gear badge that shows while the halves are shut."""
    d = Doc("em")
    teeth = []
    for i in range(24):
        a = math.radians(i * 15)
        r = 78 if i % 2 == 0 else 64
        teeth.append((r * math.cos(a), r * math.sin(a)))
    d.poly(teeth, d.shade("#f0c020"), OUTLINE, 5)
    d.circle(0, 0, 44, d.shade("#3a4452"), OUTLINE, 5)
    d.poly(star(0, 0, 30), d.shade("#f0c020"), OUTLINE, 4)
    return d


def match_cut():
    rig = Rig("UI_MatchCut")
    half = (VIEW_W / 2 + 60) / 100
    rig.bone("root", None, 0, 0)
    rig.bone("left", "root", 0, 0)
    rig.bone("right", "root", 0, 0)
    rig.bone("emblem", "root", 0, 0)
    for side, name in ((-1, "left"), (1, "right")):
        doc, box = shutter(side)
        rig.slot(name, name, name)
        rig.attach(name, name, Part(f"BannerArt/MatchCut/{name}", doc, box=box))
    rig.slot("emblem", "emblem", "emblem")
    rig.attach("emblem", "emblem", Part("BannerArt/MatchCut/emblem", emblem()))
    # Shut from both sides, hold while the battle is laid out behind, open again: 1.3 s, once.
    # The setup pose is shut, so a still frame covers the view.
    rig.animations["start"] = (Anim(1.3, False)
        .translate("left", keys((0, -half, 0), (0.3, 0, 0), (0.9, 0, 0), (1.3, -half, 0)))
        .translate("right", keys((0, half, 0), (0.3, 0, 0), (0.9, 0, 0), (1.3, half, 0)))
        .scale("emblem", keys((0, 0, 0), (0.25, 0, 0), (0.4, 1.15, 1.15), (0.5, 1, 1), (0.85, 1, 1), (0.95, 0, 0))))
    return rig


def build():
    """The three banner skeletons by name."""
    return {rig.name: rig for rig in (kill_streak(), item_tips(), match_cut())}

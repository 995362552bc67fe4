"""The beach crab of the menus: a round red crab with two big claws and stalk eyes, in the
battle's outline style. `walk` scuttles sideways and back, then rests a while (the moment the
player is meant to grab it); `stop` holds it still with the claws snapping, while it is dragged.
"""
from rig import Anim, Part, Rig, keys, wave
from svg import Doc, darken, lighten

OUTLINE = "#2a2230"
SHELL = "#e8553e"
FOLDER = "BannerArt/PangXie"


def body():
    d = Doc("cb")
    d.ellipse(0, 30, 70, 12, OUTLINE, opacity=0.22)
    d.ellipse(0, 0, 64, 40, d.shade(SHELL), OUTLINE, 5)
    d.ellipse(-18, -14, 22, 9, "#ffffff", opacity=0.35, rotation=-12)
    for x in (-28, 0, 28):
        d.circle(x, 12, 4, darken(SHELL, 0.25))
    d.line([(-16, 16), (0, 22), (16, 16)], OUTLINE, 4, smooth=True)
    return d


def eye(side):
    d = Doc("ce" + ("l" if side < 0 else "r"))
    d.line([(0, 0), (side * 4, -26)], darken(SHELL, 0.2), 7)
    d.line([(0, 0), (side * 4, -26)], OUTLINE, 2)
    d.circle(side * 4, -34, 12, "#ffffff", OUTLINE, 4)
    d.circle(side * 6, -33, 5.5, OUTLINE)
    d.circle(side * 7.5, -35, 2, "#ffffff")
    return d


def claw(side):
    """The claw about its shoulder (the pivot), reaching up and out."""
    d = Doc("cc" + ("l" if side < 0 else "r"))
    d.line([(0, 0), (side * 22, -22)], darken(SHELL, 0.15), 12)
    pincer = [(side * 14, -30), (side * 30, -62), (side * 50, -60), (side * 46, -40), (side * 34, -34),
              (side * 44, -24), (side * 34, -14)]
    d.blob(pincer, d.shade(lighten(SHELL, 0.05)), OUTLINE, 5, tension=0.6)
    d.ellipse(side * 30, -48, 6, 4, "#ffffff", opacity=0.4)
    return d


def legs(side):
    d = Doc("cg" + ("l" if side < 0 else "r"))
    for i, (dx, dy) in enumerate(((30, 4), (36, 14), (30, 24))):
        d.line([(0, i * 8), (side * dx, dy), (side * (dx + 10), dy + 16)], darken(SHELL, 0.2), 7)
        d.line([(0, i * 8), (side * dx, dy), (side * (dx + 10), dy + 16)], OUTLINE, 2)
    return d


def build_crab():
    rig = Rig("UI_PangXie")
    # Drawn large for clean outlines, shown at 0.6: about 120 px wide on the menu's beach.
    rig.bone("root", None, 0, 0, scale=0.6)
    rig.bone("body", "root", 0, 0.42)
    for side, s in ((-1, "L"), (1, "R")):
        rig.bone("leg" + s, "body", side * 0.5, -0.12)
        rig.bone("claw" + s, "body", side * 0.52, 0.1)
        rig.bone("eye" + s, "body", side * 0.2, 0.3)
    for side, s in ((-1, "L"), (1, "R")):
        rig.slot("leg" + s, "leg" + s, "leg" + s)
        rig.attach("leg" + s, "leg" + s, Part(f"{FOLDER}/leg{s}", legs(side)))
    rig.slot("body", "body", "body")
    rig.attach("body", "body", Part(f"{FOLDER}/body", body()))
    for side, s in ((-1, "L"), (1, "R")):
        rig.slot("eye" + s, "eye" + s, "eye" + s)
        rig.attach("eye" + s, "eye" + s, Part(f"{FOLDER}/eye{s}", eye(side)))
        rig.slot("claw" + s, "claw" + s, "claw" + s)
        rig.attach("claw" + s, "claw" + s, Part(f"{FOLDER}/claw{s}", claw(side)))
    # Scuttle right and back in 1.6 s with the legs working, then rest 1.2 s: the crab stops.
    walk = Anim(2.8, True)
    scurry = []
    for i in range(9):
        scurry.append((round(i * 0.2, 4), 14 if i % 2 else -14, "smooth"))
    scurry.append((2.8, 0, "smooth"))
    walk.rotate("legL", scurry)
    walk.rotate("legR", [(t, -a, c) for t, a, c in scurry])
    walk.translate("body", keys((0, 0, 0), (0.1, 0.06, 0.03), (0.8, 0.6, 0), (0.9, 0.56, 0.03), (1.6, 0, 0),
                               (2.8, 0, 0)))
    walk.rotate("clawL", keys((0, 0), (1.6, 0), (2.0, 10), (2.4, 0), (2.8, 0)))
    walk.rotate("clawR", keys((0, 0), (1.6, 0), (2.0, -10), (2.4, 0), (2.8, 0)))
    rig.animations["walk"] = walk
    # Held up by the player: legs dangling, claws snapping.
    stop = Anim(0.8, True)
    stop.rotate("clawL", wave(0.8, [0, 22]))
    stop.rotate("clawR", wave(0.8, [0, -22]))
    stop.rotate("legL", wave(0.8, [-8, 8]))
    stop.rotate("legR", wave(0.8, [8, -8]))
    stop.scale("eyeL", wave(0.8, [(1, 1), (1.1, 1.1)]))
    stop.scale("eyeR", wave(0.8, [(1, 1), (1.1, 1.1)]))
    rig.animations["stop"] = stop
    return rig


def build():
    rig = build_crab()
    return {rig.name: rig}

"""The fighter skeleton: one rig shape for all 24 animals, their parts, and the animations.

Bones (world units, y up, the feet at the origin, facing right):
  root ─ hip ─ legBack, legFront
             └ body ─ tail, pack (back: bomb, flags)
                    └ head ─ dizzy (above the head)
                           └ arm (the shoulder) ─ gun ─ handFar, handNear ─ grenade
  root ─ bombInstall (in front of the feet, where a planted bomb goes)
The game tilts body, head and arm to aim (each up to 30°); the arm hangs from the head so the
three tilts add up at the gun. The gun slot holds every gun picture, centred at the weapon
table's (GunPosX, GunPosY) from the gun bone; the skin "gold" swaps in the level-5 looks.

Animations for the leg animator (track 0, whole body): idle, run, jump, dizzy, death; for the
arm animator (track 1, only arm, gun and hands, so it plays over the legs; plant also bows the
head): aim, shoot, reload, throw (event "ThrowGrenade" at the release), plant; for the portraits: default, click.
"""
import bodies
import faces
import guns
import heads
from rig import Anim, Part, Rig, keys, wave

HEAD_CENTRE = (0.02, 0.24)   # the skull's centre from the head bone
ART = "RoleArt"
COMMON = f"{ART}/Common"


def bones(rig):
    rig.bone("root", None, 0, 0)
    rig.bone("hip", "root", 0, 0.22)
    rig.bone("legBack", "hip", -0.07, 0)
    rig.bone("legFront", "hip", 0.06, 0)
    rig.bone("body", "hip", 0, 0)
    rig.bone("tail", "body", -0.14, 0.06)
    rig.bone("pack", "body", -0.18, 0.2)
    rig.bone("head", "body", 0, 0.34)
    rig.bone("dizzy", "head", 0.02, 0.58)
    rig.bone("arm", "head", 0.05, -0.08)
    rig.bone("gun", "arm", 0, 0)
    rig.bone("handFar", "gun", bodies.HAND_FAR[0] / 100, -bodies.HAND_FAR[1] / 100)
    rig.bone("handNear", "gun", bodies.HAND_NEAR[0] / 100, -bodies.HAND_NEAR[1] / 100)
    rig.bone("grenade", "handNear", 0.03, 0.03, 35)
    rig.bone("bombInstall", "root", 0.32, 0.06)


SLOTS = [("shadow", "root", "shadow"), ("flagBlue", "pack", None), ("flagRed", "pack", None),
         ("bomb", "pack", None), ("tail", "tail", "tail"), ("armFar", "gun", "armFar"),
         ("handFar", "handFar", "handFar"), ("legBack", "legBack", "legBack"), ("body", "body", "body"),
         ("legFront", "legFront", "legFront"), ("head", "head", "head"), ("eyes", "head", "eyes"),
         ("eyesDead", "head", None), ("gun", "gun", None), ("armNear", "gun", "armNear"),
         ("handNear", "handNear", "handNear"), ("dizzy", "dizzy", None), ("halo", "root", None)]


def common_parts():
    """Pictures every fighter shares: key -> Part (pivot on its bone)."""
    return {
        "shadow": Part(f"{COMMON}/shadow", bodies.shadow()),
        "bomb": Part(f"{COMMON}/bomb", bodies.bomb()),
        "flagBlue": Part(f"{COMMON}/flagBlue", bodies.flag("#3a7ae0", "fb")),
        "flagRed": Part(f"{COMMON}/flagRed", bodies.flag("#e0403a", "fr")),
        "halo": Part(f"{COMMON}/halo", bodies.halo(), pivot=(0.02, 0.56)),
        "dizzy": Part(f"{COMMON}/dizzy", bodies.dizzy()),
    }


def parts(a):
    """The animal's own pictures: slot or attachment name -> Part."""
    base = f"{ART}/{a.res}"
    out = {
        "head": Part(f"{base}/head", heads.draw_head(a), HEAD_CENTRE),
        "eyes": Part(f"{base}/eyes", faces.eyes(a), HEAD_CENTRE),
        "blink": Part(f"{base}/eyes_blink", faces.blink(a), HEAD_CENTRE),
        "eyesDead": Part(f"{base}/eyes_dead", faces.dead(a), HEAD_CENTRE),
        "body": Part(f"{base}/body", bodies.torso(a)),
        "armNear": Part(f"{base}/arm", bodies.arm(a)),
        "armFar": Part(f"{base}/arm_far", bodies.arm(a, far=True, prefix="af")),
        "handNear": Part(f"{base}/hand", bodies.hand(a)),
        "handFar": Part(f"{base}/hand_far", bodies.hand(a, far=True, prefix="nf")),
        "legFront": Part(f"{base}/leg", bodies.leg(a)),
        "legBack": Part(f"{base}/leg_far", bodies.leg(a, far=True, prefix="lf")),
    }
    t = bodies.tail(a)
    if t:
        out["tail"] = Part(f"{base}/tail", t)
    return out


def gun_parts(gun_pictures, mounts):
    """Slot "gun" attachments: name -> (default Part, gold Part or None)."""
    out = {}
    for gid in range(17):
        name = f"gun{gid:02d}"
        gx, gy, _, _ = mounts[gid]
        doc, box = gun_pictures[f"GunIcon/{name}"]
        plain = Part(f"GunIcon/{name}", doc, (gx / 1000, gy / 1000), box)
        gold = None
        if gid:
            gdoc, gbox = gun_pictures[f"GunIcon/{name}_1"]
            gold = Part(f"GunIcon/{name}_1", gdoc, (gx / 1000, gy / 1000), gbox)
        out[name] = (plain, gold)
    return out


def animations():
    A = {}
    # Track 0: the whole body.
    A["idle"] = (Anim(1.6, True)
                 .scale("body", wave(1.6, [(1, 1), (1.01, 1.03)]))
                 .translate("head", wave(1.6, [(0, 0), (0, -0.008)]))
                 .rotate("head", wave(1.6, [0, 1.5]))
                 .rotate("arm", wave(1.6, [0, -2]))
                 .rotate("tail", wave(1.6, [0, 10, 0, -6]))
                 .show("eyes", [(0, "eyes"), (1.2, "blink"), (1.32, "eyes")]))
    A["run"] = (Anim(0.4, True)
                .rotate("legBack", wave(0.4, [32, -32]))
                .rotate("legFront", wave(0.4, [-32, 32]))
                .translate("hip", wave(0.4, [(0, 0), (0, 0.035), (0, 0), (0, 0.035)]))
                .rotate("body", wave(0.4, [-7, -5]))
                .rotate("head", wave(0.4, [4, 2]))
                .rotate("tail", wave(0.4, [14, -8]))
                .rotate("arm", wave(0.4, [-3, 3])))
    A["jump"] = (Anim(0.5, False)
                 .rotate("legBack", keys((0, 0), (0.15, 38), (0.5, 30)))
                 .rotate("legFront", keys((0, 0), (0.15, -48), (0.5, -40)))
                 .translate("hip", keys((0, 0, 0), (0.15, 0, 0.03), (0.5, 0, 0.02)))
                 .scale("body", keys((0, 1, 1), (0.12, 0.94, 1.08), (0.35, 1, 1)))
                 .rotate("arm", keys((0, 0), (0.15, 10), (0.5, 6)))
                 .rotate("tail", keys((0, 0), (0.2, -24), (0.5, -16))))
    A["dizzy"] = (Anim(0.9, True)
                  .rotate("head", wave(0.9, [0, 10, 0, -10]))
                  .rotate("body", wave(0.9, [0, -4, 0, 4]))
                  .rotate("arm", wave(0.9, [-14, -18]))
                  .translate("dizzy", wave(0.9, [(0, 0), (0.03, 0.005), (0, 0), (-0.03, 0.005)])))
    A["death"] = (Anim(0.6, False)
                  .rotate("body", keys((0, 0), (0.3, 18), (0.6, 14)))
                  .rotate("head", keys((0, 0), (0.3, 22), (0.6, 18)))
                  .rotate("arm", keys((0, 0), (0.35, -55), (0.6, -50)))
                  .rotate("legBack", keys((0, 0), (0.3, 24), (0.6, 20)))
                  .rotate("legFront", keys((0, 0), (0.3, -28), (0.6, -22)))
                  .translate("hip", keys((0, 0, 0), (0.3, 0, -0.05), (0.6, 0, -0.04)))
                  .rotate("tail", keys((0, 0), (0.6, -30))))
    # Track 1: arm, gun and hands only.
    A["aim"] = (Anim(1.6, True)
                .rotate("arm", wave(1.6, [0, -1.5]))
                .rotate("gun", keys((0, 0), (1.6, 0)))
                .translate("gun", keys((0, 0, 0), (1.6, 0, 0)))
                .translate("handFar", keys((0, 0, 0), (1.6, 0, 0))))
    A["shoot"] = (Anim(0.12, False)
                  .translate("gun", keys((0, 0, 0), (0.03, -0.035, 0.004), (0.12, 0, 0)))
                  .rotate("arm", keys((0, 0), (0.03, 5), (0.12, 0)))
                  .rotate("gun", keys((0, 0), (0.12, 0)))
                  .translate("handFar", keys((0, 0, 0), (0.12, 0, 0))))
    A["reload"] = (Anim(0.8, False)
                   .rotate("gun", keys((0, 0), (0.15, 28), (0.6, 28), (0.8, 0)))
                   .rotate("arm", keys((0, 0), (0.15, 6), (0.6, 6), (0.8, 0)))
                   .translate("gun", keys((0, 0, 0), (0.8, 0, 0)))
                   .translate("handFar", keys((0, 0, 0), (0.3, -0.06, -0.1), (0.45, -0.04, -0.06), (0.55, 0, 0))))
    A["throw"] = (Anim(0.6, False)
                  .rotate("arm", keys((0, 0), (0.2, 75), (0.34, -40), (0.6, 0)))
                  .rotate("gun", keys((0, 0), (0.2, 10), (0.34, -10), (0.6, 0)))
                  .translate("gun", keys((0, 0, 0), (0.6, 0, 0)))
                  .translate("handFar", keys((0, 0, 0), (0.6, 0, 0)))
                  .event(0.32, "ThrowGrenade"))
    A["plant"] = (Anim(0.8, True)
                  .rotate("head", wave(0.8, [-12, -9]))
                  .rotate("arm", wave(0.8, [-38, -32]))
                  .rotate("gun", wave(0.8, [12, 8]))
                  .translate("gun", wave(0.8, [(0, 0), (0.015, -0.02)]))
                  .translate("handFar", wave(0.8, [(0, 0), (0, 0.03)])))
    # Portraits.
    A["default"] = (Anim(2.4, True)
                    .scale("body", wave(2.4, [(1, 1), (1.015, 1.035)]))
                    .rotate("head", wave(2.4, [0, 4, 0, -3]))
                    .translate("head", wave(2.4, [(0, 0), (0, -0.01)]))
                    .rotate("arm", wave(2.4, [0, -4]))
                    .rotate("tail", wave(2.4, [0, 14, 0, -8]))
                    .show("eyes", [(0, "eyes"), (1.8, "blink"), (1.92, "eyes")]))
    A["click"] = (Anim(0.7, False)
                  .translate("hip", keys((0, 0, 0), (0.1, 0, -0.03), (0.3, 0, 0.14), (0.55, 0, 0), (0.7, 0, 0)))
                  .scale("body", keys((0, 1, 1), (0.1, 1.1, 0.9), (0.3, 0.94, 1.07), (0.55, 1.06, 0.95), (0.7, 1, 1)))
                  .rotate("head", keys((0, 0), (0.3, 10), (0.55, -4), (0.7, 0)))
                  .rotate("arm", keys((0, 0), (0.3, 35), (0.55, 0), (0.7, 0)))
                  .rotate("legBack", keys((0, 0), (0.3, 30), (0.55, 0)))
                  .rotate("legFront", keys((0, 0), (0.3, -30), (0.55, 0)))
                  .rotate("tail", keys((0, 0), (0.3, 25), (0.7, 0)))
                  .show("eyes", [(0, "eyes"), (0.12, "blink"), (0.5, "eyes")]))
    return A


ANIMATION_NAMES = ("idle", "run", "jump", "dizzy", "death", "aim", "shoot", "reload", "throw", "plant",
                   "default", "click")


def build(a, common, gun_slot):
    rig = Rig(f"Role_{a.res}")
    bones(rig)
    own = parts(a)
    for name, bone, setup in SLOTS:
        if name == "tail" and "tail" not in own:
            continue
        rig.slot(name, bone, setup)
    for name in ("head", "body", "armNear", "armFar", "handNear", "handFar", "legFront", "legBack", "tail", "eyesDead"):
        if name in own:
            rig.attach(name, name, own[name])
    rig.attach("eyes", "eyes", own["eyes"])
    rig.attach("eyes", "blink", own["blink"])
    for name in ("shadow", "bomb", "flagBlue", "flagRed", "halo", "dizzy"):
        rig.attach(name, name, common[name])
    for name, (plain, gold) in gun_slot.items():
        rig.attach("gun", name, plain)
        if gold:
            rig.attach("gun", name, gold, skin="gold")
    anims = animations()
    if "tail" not in own:
        for anim in anims.values():
            anim.bones.pop("tail", None)
    rig.animations = anims
    return rig, own


def gun_table(table_path):
    pics = guns.pictures(table_path)
    return pics, gun_parts(pics, guns.mounts(table_path))

"""Gun pictures, side on and pointing right: "GunIcon/gun00" (rocket launcher) to "gun16", and the
gilded level-5 looks "gun01_1" to "gun16_1" (same outline, so they mount alike).

A gun is drawn around its centre, the point the fighter's gun mount places at the table's
(GunPosX, GunPosY); the muzzle ends at (FirePosX, FirePosY) of the same table, in thousandths
of a world unit, so bullets leave from the barrel's tip. The canvas is symmetric about the
centre, because a picture is pivoted at its middle.
"""
import json
import math
import os

from svg import Doc, Path, darken, ink, lighten

STEEL = {"metal": "#5b6270", "dark": "#353a45", "grip": "#3a3f4a", "wood": "#9a5f32", "accent": "#f0a030",
         "glow": "#4fe0ff", "trim": "#c8ccd4"}
GOLD = {"metal": "#e9b83a", "dark": "#a8741c", "grip": "#7a1e2a", "wood": "#7a1e2a", "accent": "#3fd0ff",
        "glow": "#ff5a9a", "trim": "#fff1b0"}
W = 2.0

# Kinds by id, as the weapon table names them.
KINDS = {0: "rocket", 1: "pistol", 2: "revolver", 3: "smg", 4: "double_shotgun", 5: "assault", 6: "marksman",
         7: "lmg", 8: "sniper", 9: "auto_shotgun", 10: "battle", 11: "gatling", 12: "deagle", 13: "pulse",
         14: "hmg", 15: "heavy_sniper", 16: "destroyer"}
ROCKET_MOUNT = (114, -144, 570, -90)  # the rocket launcher is not in the table


def mounts(table_path):
    """Id -> (GunPosX, GunPosY, FirePosX, FirePosY) from the weapon table, plus the launcher."""
    with open(table_path, encoding="utf-8") as f:
        rows = json.load(f)
    out = {0: ROCKET_MOUNT}
    for r in rows:
        out[r["ID"]] = (r["GunPosX"], r["GunPosY"], r["FirePosX"], r["FirePosY"])
    return out


def muzzle(mount):
    """The barrel's tip in picture pixels from the centre (y down)."""
    gx, gy, fx, fy = mount
    return (fx - gx) / 10.0, -(fy - gy) / 10.0


class Gun:
    def __init__(self, doc, pal, tip):
        self.d, self.p = doc, pal
        self.tx, self.ty = tip

    def fill(self, key, light=0.3, dark=0.2):
        c = self.p[key]
        return self.d.linear([(0, lighten(c, light)), (0.5, c), (1, darken(c, dark))], 0, 0, 0, 1)

    def box(self, x0, y0, x1, y1, key="metal", r=2.0):
        self.d.rect(x0, y0, x1 - x0, y1 - y0, self.fill(key), ink(self.p[key]), W, radius=r)

    def shape(self, pts, key="metal", tension=0.0):
        if tension:
            self.d.blob(pts, self.fill(key), ink(self.p[key]), W, tension=tension)
        else:
            self.d.poly(pts, self.fill(key), ink(self.p[key]), W)

    def barrel(self, x0, h, key="dark", y=None):
        y = self.ty if y is None else y
        self.box(x0, y - h / 2, self.tx, y + h / 2, key, r=1)

    def grip(self, x, y, w=9, h=14, lean=4, key="grip"):
        self.shape([(x, y), (x + w, y), (x + w - lean, y + h), (x - lean - 1, y + h)], key)

    def trigger(self, x, y):
        self.d.path(Path().M(x - 4, y).C(x - 4, y + 7, x + 5, y + 7, x + 5, y), None, ink(self.p["dark"]), 1.6)
        self.d.line([(x, y), (x - 1, y + 4)], ink(self.p["dark"]), 1.6)

    def mag(self, x, y, w=8, h=14, curve=3, key="dark"):
        self.shape([(x, y), (x + w, y), (x + w + curve, y + h), (x + curve, y + h)], key)

    def sight(self, x, y, w=5, h=3):
        self.box(x, y - h, x + w, y, "dark", r=1)

    def scope(self, x0, x1, y, r=4.5):
        self.box(x0 + 3, y - r, x1 - 3, y + r, "dark", r=r)
        for x in (x0, x1 - 6):
            self.box(x, y - r - 1.5, x + 6, y + r + 1.5, "dark", r=2)
        self.d.ellipse(x1 - 1, y, 1.6, r, lighten(self.p["glow"], 0.3))
        self.d.rect(x0 + 6, y + r, 4, 4, self.p["dark"])
        self.d.rect(x1 - 10, y + r, 4, 4, self.p["dark"])

    def stripe(self, x0, x1, y, key="accent"):
        self.d.rect(x0, y - 1.2, x1 - x0, 2.4, self.p[key])

    def shine(self, x0, x1, y):
        self.d.line([(x0, y), (x1, y)], "#ffffff", 1.4, opacity=0.45)


def _pistol(g, slide=("metal", 0.0)):
    tx, ty = g.tx, g.ty
    g.grip(-13, ty + 4, 11, 15, 5)
    g.box(-17, ty - 5, tx, ty + 5, slide[0], r=2.5)
    g.trigger(-1, ty + 5)
    g.sight(tx - 5, ty - 5, 3, 2)
    g.stripe(-12, tx - 6, ty + 1)
    g.shine(-14, tx - 3, ty - 3)


def _revolver(g):
    tx, ty = g.tx, g.ty
    g.shape([(-12, ty + 2), (-3, ty + 2), (-6, ty + 17), (-17, ty + 16)], "wood", tension=0.3)
    g.box(-12, ty - 5, 0, ty + 4, "metal")
    g.d.ellipse(2, ty + 0.5, 7, 6.5, g.fill("metal"), ink(g.p["metal"]), W)
    for dy in (-3, 0.5, 4):
        g.d.line([(-3, ty + dy), (7, ty + dy)], ink(g.p["metal"]), 1.2, opacity=0.7)
    g.box(8, ty - 3.5, tx, ty + 2.5, "metal", r=1.5)
    g.box(8, ty + 2.5, tx - 6, ty + 5, "dark", r=1)
    g.sight(tx - 4, ty - 3.5, 3, 2.5)
    g.trigger(-4, ty + 4)
    g.d.line([(-13, ty - 5), (-16, ty - 8)], ink(g.p["metal"]), 2.4)


def _smg(g):
    tx, ty = g.tx, g.ty
    g.shape([(-34, ty - 3), (-22, ty - 3), (-20, ty + 5), (-34, ty + 9)], "grip")
    g.box(-22, ty - 6, 20, ty + 5, "metal", r=3)
    g.barrel(18, 4)
    g.box(tx - 6, ty - 3.5, tx, ty + 3.5, "dark", r=1)
    g.mag(0, ty + 5, 7, 17, 2)
    g.grip(-14, ty + 5, 9, 12, 4)
    g.trigger(-3, ty + 5)
    g.sight(12, ty - 6, 4, 3)
    g.sight(-18, ty - 6, 4, 3)
    g.stripe(-18, 16, ty + 1)
    g.shine(-20, 18, ty - 4)


def _long_stock(g, x, y, key="wood", drop=8):
    g.shape([(x, y - 4), (x - 4, y - 5), (x - 34, y - 2), (x - 36, y + 9 + drop * 0.4), (x - 20, y + 8),
             (x - 6, y + 6), (x, y + 4)], key, tension=0.25)


def _double_shotgun(g):
    tx, ty = g.tx, g.ty
    _long_stock(g, -6, ty + 2)
    g.box(-8, ty - 3, 8, ty + 8, "metal", r=3)
    g.box(4, ty - 4, tx, ty + 0.5, "dark", r=1.5)
    g.box(4, ty + 0.5, tx, ty + 5, "dark", r=1.5)
    g.box(8, ty + 5, 26, ty + 9, "wood", r=2)
    g.trigger(-3, ty + 8)
    g.shine(6, tx - 2, ty - 2.5)


def _rifle_body(g, stock="grip", wood=False, mag_curve=4, scope=False, hand_len=20):
    tx, ty = g.tx, g.ty
    g.shape([(-44, ty - 3), (-22, ty - 4), (-20, ty + 5), (-30, ty + 6), (-44, ty + 10)], "wood" if wood else stock)
    g.box(-24, ty - 6, 10, ty + 5, "metal", r=2.5)
    g.box(8, ty - 5, 8 + hand_len, ty + 4, "wood" if wood else "grip", r=2)
    g.barrel(8 + hand_len - 2, 3.5)
    g.box(tx - 5, ty - 3, tx, ty + 3, "dark", r=1)
    g.mag(-6, ty + 5, 8, 15, mag_curve)
    g.grip(-17, ty + 5, 8, 12, 4)
    g.trigger(-9, ty + 5)
    if scope:
        g.scope(-16, 8, ty - 10, 4)
    else:
        g.sight(-20, ty - 6, 4, 4)
        g.sight(tx - 12, ty - 2, 3, 4)
    g.shine(-22, 8, ty - 4)


def _assault(g):
    _rifle_body(g)
    g.stripe(-20, 6, g.ty + 1)


def _marksman(g):
    _rifle_body(g, mag_curve=0.5, scope=True, hand_len=24)


def _battle(g):
    _rifle_body(g, wood=True, mag_curve=1, hand_len=22)


def _lmg(g):
    tx, ty = g.tx, g.ty
    g.shape([(-46, ty - 3), (-22, ty - 5), (-20, ty + 5), (-46, ty + 10)], "grip")
    g.box(-24, ty - 7, 10, ty + 6, "metal", r=2.5)
    g.box(8, ty - 5, 32, ty + 4, "dark", r=2)
    for x in range(12, 31, 5):
        g.d.circle(x, ty - 0.5, 1.4, ink(g.p["dark"]))
    g.barrel(30, 3.5)
    g.d.ellipse(-4, ty + 12, 9, 8, g.fill("accent"), ink(g.p["accent"]), W)
    g.d.circle(-4, ty + 12, 3, darken(g.p["accent"], 0.2))
    g.grip(-18, ty + 6, 8, 11, 4)
    g.d.line([(26, ty + 4), (38, ty + 14)], ink(g.p["dark"]), 2.4)
    g.box(-14, ty - 11, 2, ty - 7, "dark", r=2)
    g.shine(-22, 8, ty - 5)


def _sniper(g, heavy=False):
    tx, ty = g.tx, g.ty
    g.shape([(-56, ty - 2), (-30, ty - 5), (-26, ty + 5), (-40, ty + 6), (-56, ty + 11)], "wood" if not heavy else "grip")
    if not heavy:
        g.box(-50, ty - 6, -36, ty - 2, "wood", r=2)
    g.box(-30, ty - 6, 6, ty + 5, "metal", r=2.5)
    g.barrel(4, 5 if heavy else 4)
    if heavy:
        g.box(tx - 9, ty - 4.5, tx, ty + 4.5, "dark", r=1)
        for x in (tx - 7, tx - 3):
            g.d.line([(x, ty - 3), (x, ty + 3)], g.p["trim"], 1.4)
        g.d.line([(20, ty + 3), (30, ty + 16)], ink(g.p["dark"]), 2.4)
        g.d.line([(20, ty + 3), (12, ty + 16)], ink(g.p["dark"]), 2.4)
        g.mag(-10, ty + 5, 10, 10, 0)
    else:
        g.mag(-10, ty + 5, 7, 8, 0)
    g.scope(-24, 4, ty - 11, 5 if heavy else 4.5)
    g.grip(-24, ty + 5, 8, 12, 4)
    g.trigger(-16, ty + 5)
    g.d.line([(-4, ty - 5), (-2, ty - 9)], ink(g.p["metal"]), 2)
    g.d.circle(-1.5, ty - 9.5, 2, g.p["trim"], ink(g.p["metal"]), 1.2)
    g.shine(-28, 4, ty - 4)


def _auto_shotgun(g):
    tx, ty = g.tx, g.ty
    g.shape([(-42, ty - 3), (-18, ty - 5), (-16, ty + 5), (-42, ty + 11)], "grip")
    g.box(-20, ty - 6, 12, ty + 6, "metal", r=3)
    g.box(10, ty - 4, tx, ty + 1, "dark", r=1.5)
    g.box(10, ty + 1, tx - 6, ty + 5, "metal", r=1.5)
    g.box(14, ty + 0, 30, ty + 7, "grip", r=2)
    g.d.circle(-3, ty + 13, 9, g.fill("accent"), ink(g.p["accent"]), W)
    g.d.circle(-3, ty + 13, 3.5, darken(g.p["accent"], 0.25))
    g.grip(-14, ty + 6, 8, 11, 4)
    g.sight(-16, ty - 6, 4, 3)
    g.shine(-18, 10, ty - 4)


def _gatling(g):
    tx, ty = g.tx, g.ty
    g.box(-40, ty - 10, -8, ty + 12, "metal", r=5)
    g.d.circle(-24, ty + 1, 6, g.fill("dark"), ink(g.p["dark"]), W)
    g.d.circle(-24, ty + 1, 2.5, g.p["accent"])
    for dy in (-4.5, 0, 4.5):
        g.box(-8, ty + dy - 1.8, tx, ty + dy + 1.8, "dark", r=1)
    for x in (-6, 14, tx - 4):
        g.box(x, ty - 8, x + 4, ty + 8, "metal", r=1.5)
    g.d.path(Path().M(-36, ty - 10).C(-36, ty - 20, -14, ty - 20, -14, ty - 10), None, ink(g.p["dark"]), 3)
    g.box(-38, ty + 12, -16, ty + 22, "accent", r=2)
    g.shine(-38, -10, ty - 7)


def _deagle(g):
    tx, ty = g.tx, g.ty
    g.grip(-14, ty + 4, 12, 16, 5)
    g.box(-19, ty - 6, tx, ty + 5, "metal", r=2)
    g.box(-19, ty + 3, tx - 8, ty + 7, "dark", r=1.5)
    g.trigger(-2, ty + 6)
    g.sight(tx - 5, ty - 6, 3, 2.5)
    for x in range(-14, int(tx) - 8, 4):
        g.d.line([(x, ty - 4), (x + 1, ty + 1)], ink(g.p["metal"]), 1.1, opacity=0.6)
    g.shine(-16, tx - 3, ty - 4)


def _pulse(g):
    tx, ty = g.tx, g.ty
    body = Path().M(-44, ty + 9).C(-40, ty - 2, -30, ty - 8, -10, ty - 8).L(24, ty - 7).C(32, ty - 7, 36, ty - 4, 38, ty - 2)
    body.L(38, ty + 4).C(20, ty + 6, 0, ty + 6, -16, ty + 6).C(-24, ty + 8, -32, ty + 12, -44, ty + 12).Z()
    g.d.path(body, g.d.linear([(0, "#ffffff"), (0.6, lighten(g.p["trim"], 0.3)), (1, g.p["trim"])]), ink(g.p["trim"]), W)
    g.barrel(36, 3)
    for x in (4, 12, 20):
        g.d.rect(x, ty - 5, 4, 9, g.p["glow"], ink(g.p["glow"]), 1.2, radius=1.5)
    g.grip(-18, ty + 6, 8, 11, 4, key="dark")
    g.box(-6, ty + 5, 4, ty + 15, "dark", r=2)
    g.d.line([(-36, ty + 2), (-12, ty - 2)], g.p["glow"], 2, opacity=0.9)
    g.box(-14, ty - 13, 2, ty - 8, "dark", r=2.5)
    g.d.ellipse(1, ty - 10.5, 1.2, 2.2, g.p["glow"])


def _hmg(g):
    tx, ty = g.tx, g.ty
    g.box(-40, ty - 9, 8, ty + 8, "metal", r=3)
    g.box(-46, ty - 6, -38, ty + 8, "dark", r=2)
    g.box(6, ty - 6, 34, ty + 5, "dark", r=2)
    for x in range(10, 33, 5):
        g.d.rect(x, ty - 3.5, 2.6, 6, ink(g.p["dark"]), radius=1)
    g.barrel(32, 4.5)
    g.box(tx - 6, ty - 4, tx, ty + 4, "dark", r=1)
    g.d.path(Path().M(-30, ty - 9).C(-28, ty - 18, -8, ty - 18, -6, ty - 9), None, ink(g.p["dark"]), 3)
    g.box(-28, ty + 8, -8, ty + 20, "accent", r=2)
    for i in range(4):
        x = -6 + i * 4
        g.d.rect(x, ty + 8 + i * 2, 3, 6, g.p["trim"], ink(g.p["trim"]), 1, radius=1)
    g.shine(-38, 6, ty - 6)


def _destroyer(g):
    tx, ty = g.tx, g.ty
    g.shape([(-46, ty - 2), (-24, ty - 8), (-20, ty + 6), (-46, ty + 12)], "dark")
    body = [(-26, ty - 9), (12, ty - 10), (30, ty - 6), (30, ty + 6), (12, ty + 9), (-26, ty + 8)]
    g.shape(body, "metal")
    g.barrel(28, 5)
    g.box(tx - 8, ty - 5, tx, ty + 5, "dark", r=1.5)
    for x in (-10, 0, 10, 20):
        g.d.rect(x, ty - 2, 6, 4, g.p["accent"], radius=1.5)
    g.grip(-18, ty + 8, 8, 10, 4, key="dark")
    g.box(-8, ty + 8, 4, ty + 16, "dark", r=2)
    g.box(-18, ty - 15, 6, ty - 10, "dark", r=2.5)
    g.d.ellipse(6, ty - 12.5, 1.5, 2.5, g.p["glow"])
    g.shine(-24, 28, ty - 7)


def _rocket(g):
    tx, ty = g.tx, g.ty
    r = 7
    g.box(-44, ty - r, tx - 2, ty + r, "metal", r=3)
    g.d.path(Path().M(tx - 2, ty - r).C(tx + 8, ty - r + 1, tx + 8, ty + r - 1, tx - 2, ty + r).Z(), g.fill("accent"), ink(g.p["accent"]), W)
    g.box(-48, ty - r - 2, -40, ty + r + 2, "dark", r=2)
    g.box(tx - 10, ty - r - 1.5, tx - 4, ty + r + 1.5, "dark", r=1.5)
    g.grip(-12, ty + r, 8, 11, 4)
    g.grip(10, ty + r, 7, 9, 3)
    g.box(-20, ty - r - 7, -4, ty - r, "dark", r=2)
    g.d.ellipse(-4, ty - r - 3.5, 1.2, 2.5, g.p["glow"])
    g.stripe(-30, 20, ty + 2)
    g.shine(-40, tx - 6, ty - 4)


DRAW = {"pistol": _pistol, "revolver": _revolver, "smg": _smg, "double_shotgun": _double_shotgun,
        "assault": _assault, "marksman": _marksman, "lmg": _lmg, "sniper": _sniper,
        "auto_shotgun": _auto_shotgun, "battle": _battle, "gatling": _gatling, "deagle": _deagle,
        "pulse": _pulse, "hmg": _hmg, "heavy_sniper": lambda g: _sniper(g, heavy=True),
        "destroyer": _destroyer, "rocket": _rocket}


def _ornament(g):
    """The level-5 extras: engraved scrolls and a gem on the body."""
    y = g.ty + 1
    for x in range(-14, int(g.tx) - 10, 9):
        g.d.path(Path().M(x, y).C(x + 2, y - 3, x + 5, y - 3, x + 6, y).C(x + 5, y + 2, x + 3, y + 2, x + 3, y),
                 None, g.p["trim"], 1.1, opacity=0.9)
    g.d.circle(-8, g.ty - 1, 2.4, g.d.radial([(0, "#ffffff"), (0.4, g.p["accent"]), (1, darken(g.p["accent"], 0.4))]),
               ink(g.p["accent"]), 1)


def draw(gun_id, mount, gilded=False):
    kind = KINDS[gun_id]
    pal = dict(GOLD if gilded else STEEL)
    if kind == "deagle" and not gilded:
        pal.update(metal="#d9a72e", dark="#8a6420", grip="#3a2a20")
    if kind == "deagle" and gilded:
        pal.update(metal="#f4f4fa", dark="#9aa0b4", trim="#ffe27a", accent="#ff4a7a")
    doc = Doc(f"g{gun_id}{'x' if gilded else ''}")
    g = Gun(doc, pal, muzzle(mount))
    DRAW[kind](g)
    if gilded:
        _ornament(g)
    return doc


def symmetric_box(doc):
    """A canvas centred on the gun's centre."""
    b = doc.bounds
    rx = math.ceil(max(-b[0], b[2]) + 1)
    ry = math.ceil(max(-b[1], b[3]) + 1)
    return (-rx, -ry, rx, ry)


def pictures(table_path):
    """Key -> (doc, canvas) for every gun picture."""
    m = mounts(table_path)
    out = {}
    for gid in range(0, 17):
        doc = draw(gid, m[gid])
        out[f"GunIcon/gun{gid:02d}"] = (doc, symmetric_box(doc))
        if gid:
            gold = draw(gid, m[gid], gilded=True)
            out[f"GunIcon/gun{gid:02d}_1"] = (gold, symmetric_box(gold))
    return out


if __name__ == "__main__":
    print(sorted(pictures(os.path.join(os.path.dirname(__file__), "../../assets/Config/WeaponTable.json"))))

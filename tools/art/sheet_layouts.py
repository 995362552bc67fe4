"""What the contact sheets in docs/art/ show."""
import os

from animals import ANIMALS
from sheets import Sheet

FIGHTER_ROWS = [("idle", ["idle", "aim"]), ("run", ["run", "aim"]), ("jump", ["jump", "aim"]),
                ("shoot", ["idle", "shoot"]), ("reload", ["idle", "reload"]), ("throw", ["idle", "throw"]),
                ("plant", ["idle", "plant"]), ("dizzy", ["dizzy"]), ("death", ["death"]), ("default", ["default"]),
                ("click", ["click"])]
ZOMBIE_ROWS = ["idle", "walk", "rise", "bite", "fall"]
FRAMES = 6


def _with_gun(slots, gun):
    """A copy of a slot list showing one gun (the game picks the gun at run time)."""
    return [(n, b, gun if n == "gun" else s) for n, b, s in slots]


def _frame_times(anims):
    """Frames across the row's featured animation, the last track."""
    a = anims[-1]
    return [a.duration * c / (FRAMES if a.loop else FRAMES - 1) for c in range(FRAMES)]


def fighters_sheet(rigs, out):
    sh = Sheet(6, 170, 175, 4, "Fighters (idle + aim, each with another gun)")
    for i, a in enumerate(ANIMALS):
        rig = rigs[a.res]
        slots = rig.slots
        rig.slots = _with_gun(slots, f"gun{i % 16 + 1:02d}")
        x, y = sh.cell(i)
        rig.draw(sh.doc, (x + 75, y + 152), 1.15, [rig.animations["idle"], rig.animations["aim"]], 0.0)
        rig.slots = slots
        sh.label(i, a.res)
    sh.save(os.path.join(out, "fighters.png"))


def extras_sheet(rigs, out):
    shown = [("eyesDead", "eyesDead"), ("halo", "halo"), ("bomb", "bomb"), ("flagBlue", "flagBlue"),
             ("flagRed", "flagRed"), ("dizzy", "dizzy")]
    picks = ["Fox", "Panda", "Owl", "Crocodile", "Elephant", "Rabbit"]
    sh = Sheet(len(shown), 150, 175, len(picks), "Worn and shown on demand: dead eyes, halo, bomb, flags, dizzy stars")
    for r, res in enumerate(picks):
        rig = rigs[res]
        slots = rig.slots
        for c, (slot, att) in enumerate(shown):
            rig.slots = [(n, b, att if n == slot else (None if (slot == "eyesDead" and n == "eyes") else s))
                         for n, b, s in _with_gun(slots, "gun03")]
            x, y = sh.cell(r * len(shown) + c)
            anims = [rig.animations["dizzy"]] if slot == "dizzy" else [rig.animations["idle"], rig.animations["aim"]]
            rig.draw(sh.doc, (x + 65, y + 150), 1.0, anims, 0.2)
            sh.label(r * len(shown) + c, f"{res} {slot}")
        rig.slots = slots
    sh.save(os.path.join(out, "fighter_extras.png"))


def animation_sheet(rig, rows, out, name, title, gun=None):
    sh = Sheet(FRAMES, 130 if gun else 150, 155 if gun else 185, len(rows), title)
    slots = rig.slots
    if gun:
        rig.slots = _with_gun(slots, gun)
    for r, (label, tracks) in enumerate(rows):
        anims = [rig.animations[t] for t in tracks]
        for c, t in enumerate(_frame_times(anims)):
            i = r * FRAMES + c
            x, y = sh.cell(i)
            rig.draw(sh.doc, (x + 55 if gun else x + 65, y + (135 if gun else 168)), 1.0, anims, t)
            sh.label(i, f"{label} {t:.2f}s")
    rig.slots = slots
    sh.save(os.path.join(out, name))


def pictures_sheet(pictures, keys, cols, cell, zoom, out, name, title, box_scale=1.0):
    rows = (len(keys) + cols - 1) // cols
    sh = Sheet(cols, cell[0], cell[1], rows, title)
    for i, key in enumerate(keys):
        doc, box = pictures[key]
        x, y = sh.cell(i)
        w, h = box[2] - box[0], box[3] - box[1]
        ox = x + (cell[0] - w * box_scale) / 2 - box[0] * box_scale
        oy = y + (cell[1] - 14 - h * box_scale) / 2 - box[1] * box_scale
        sh.doc.rect(ox + box[0] * box_scale, oy + box[1] * box_scale, w * box_scale, h * box_scale, None, "#b8c4d0", 0.6)
        sh.doc.embed(doc, (box_scale, 0, 0, box_scale, ox, oy))
        sh.label(i, key.split("/")[-1])
    sh.save(os.path.join(out, name), zoom)


def all_sheets(rigs, pictures, out):
    fighters_sheet(rigs, out)
    extras_sheet(rigs, out)
    for res in ("Fox", "Elephant"):
        animation_sheet(rigs[res], FIGHTER_ROWS, out, f"fighter_animations_{res}.png",
                        f"Role_{res}: tracks played together in each row", gun="gun05")
    sh_rig = {"Small": rigs["SmallZombie"], "Big": rigs["BigZombie"]}
    for z in ("Small", "Big"):
        animation_sheet(sh_rig[z], [(f"{n}", [n]) for n in ZOMBIE_ROWS], out, f"zombie_{z.lower()}.png",
                        f"Role_{z}Zombie animations")
    guns = [f"GunIcon/gun{i:02d}" for i in range(17)] + [f"GunIcon/gun{i:02d}_1" for i in range(1, 17)]
    pictures_sheet(pictures, guns, 4, (140, 70), 2.0, out, "guns.png", "Guns at their mounted size (and level 5)")
    pictures_sheet(pictures, [f"RoleIcon/{a.res}" for a in ANIMALS] + [f"RoleHeadIcon/{a.res}" for a in ANIMALS],
                   8, (170, 178), 1.0, out, "role_icons.png", "RoleIcon and RoleHeadIcon")
    pictures_sheet(pictures, [f"UserIcon/pipei_touxiang_{n}" for n in range(60)], 10, (110, 124), 1.0, out,
                   "user_icons.png", "UserIcon/pipei_touxiang_0 to 59")
    pictures_sheet(pictures, [f"RankIcon/imgRank_{r}" for r in range(1, 16)], 5, (110, 124), 1.0, out,
                   "rank_icons.png", "RankIcon/imgRank_1 to 15")

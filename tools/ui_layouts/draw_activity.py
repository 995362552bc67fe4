#!/usr/bin/env python3
"""Writes the layouts of the lucky wheel, the seven-day sign-in and the activities
(assets/UI/DrawUI.prefab.json, SevenSignInUI.prefab.json, ActivityUI.prefab.json). The wheel's
sector nodes "target_<i>" are turned so that each one's up points out of its sector's middle
(sector i sits i × 45° clockwise from the top, as tools/ui_art/draw_signin.py draws the wheel),
and the prize list's chances follow the roll of 1 to sum − 1. Run it after changing either; the
layouts can still be edited by hand for small touches."""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
UI = os.path.join(ROOT, "assets", "UI")
BROWN = "#5a3a1a"


def text(content, size, color="#ffffff", style="bold", align="middleCenter", **kw):
    t = {"content": content, "size": size, "color": color, "style": style, "alignment": align}
    t.update(kw)
    return t


def node(name, rect, **kw):
    n = {"name": name, "rect": rect}
    n.update(kw)
    return n


def img(sprite, **kw):
    i = {"sprite": sprite, "raycastTarget": False}
    i.update(kw)
    return i


def button(name, rect, sprite, label, color="#6a3c08", size=32, **kw):
    return node(name, rect, image={"sprite": sprite, "type": "sliced"}, button=True,
                children=[node("txt", {"anchor": "stretch", "inset": {"bottom": 8}}, text=text(label, size, color))], **kw)


def popup(name, size, pos, title, children):
    """The popup every panel here is: a dimming mask and the orange card with its title and cross."""
    return {"builder": "panel", "formatVersion": 1, "layer": "Top", "root": {
        "name": name, "class": name, "rect": {"anchor": "stretch"}, "children": [
            node("imgMask", {"anchor": "stretch"}, image={"color": "#000000cc"}),
            node("main", {"anchor": "center", "pos": pos, "size": size}, children=[
                node("bg", {"anchor": "stretch"}, image={"sprite": "UIArt/popup_frame", "type": "sliced"}),
                node("title", {"anchor": "top", "pos": [0, 30], "size": [320, 64]},
                     image=img("UIArt/title_bar", type="sliced"),
                     children=[node("txtTitle", {"anchor": "stretch", "inset": {"bottom": 6}}, text=text(title, 32))]),
            ] + children + [
                node("btnClose", {"anchor": "topRight", "pos": [18, 18], "size": [64, 64]},
                     image={"sprite": "UIArt/ad_close"}, button=True),
            ])]}}


def write(name, doc):
    with open(os.path.join(UI, name + ".prefab.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump(doc, f, ensure_ascii=False, indent=2)
        f.write("\n")


# The lucky wheel --------------------------------------------------------------------------------

WEIGHTS = (30, 20, 20, 2, 10, 10, 5, 3)
# (icon, label on the wheel, name in the prize list)
PRIZES = (("UIArt/award_coin", "500", "500金币"), ("UIArt/award_diamond", "50", "50钻石"),
          ("UIArt/award_coin", "1000", "1000金币"), ("GunIcon/gun15", "武器", "重型狙击枪"),
          ("UIArt/award_coin", "2000", "2000金币"), ("UIArt/award_diamond", "100", "100钻石"),
          ("UIArt/award_coin", "3000", "3000金币"), ("RoleIcon/Lion", "角色", "狮王"))
WHEEL = 440


def chance(i):
    # Rolls run from 1 to sum − 1, so the first sector has one roll fewer than its weight.
    return (WEIGHTS[i] - (1 if i == 0 else 0)) / (sum(WEIGHTS) - 1) * 100


def target(i):
    icon, label, _ = PRIZES[i]
    wide = icon.startswith(("GunIcon", "RoleIcon"))
    return node(f"target_{i}", {"anchor": "center", "size": [100, 100], "rotation": -45 * i}, children=[
        node("imgIcon", {"anchor": "center", "pos": [0, 150], "size": [90, 60] if wide else [58, 58]},
             image=img(icon, preserveAspect=True)),
        node("txtLabel", {"anchor": "center", "pos": [0, 100], "size": [78, 34]},
             text=text(label, 26, BROWN, bestFit=True, minSize=14, maxSize=26)),
    ])


def detail_row(i):
    icon, _, name = PRIZES[i]
    x = -130 if i % 2 == 0 else 130
    y = 130 - (i // 2) * 70
    return node(f"row_{i}", {"anchor": "center", "pos": [x, y], "size": [250, 60]},
                image=img("UIArt/Draw/detail_row", type="sliced"), children=[
        node("imgIcon", {"anchor": "left", "pos": [8, 0], "size": [64, 44]}, image=img(icon, preserveAspect=True)),
        node("txtName", {"anchor": "left", "pos": [76, 0], "size": [100, 40]},
             text=text(name, 20, BROWN, align="middleLeft", bestFit=True, minSize=12, maxSize=20)),
        node("txtChance", {"anchor": "right", "pos": [-10, 0], "size": [70, 40]},
             text=text(f"{chance(i):.1f}%", 20, "#e0701a", align="middleRight")),
    ])


draw = popup("DrawUI", [940, 580], [0, 12], "幸运转盘", [
    node("trsCenter", {"anchor": "center", "pos": [-200, -22], "size": [WHEEL, WHEEL]}, children=[
        node("stand", {"anchor": "bottom", "pos": [0, -40], "size": [300, 104]}, image=img("UIArt/Draw/wheel_stand")),
        node("drawEffect", {"anchor": "center", "size": [WHEEL + 56, WHEEL + 56]}, active=False,
             image=img("UIArt/Draw/wheel_lights"), **{"class": "HaloRoate"}),
        node("spinTrans", {"anchor": "center", "size": [WHEEL, WHEEL]}, image=img("UIArt/Draw/wheel"),
             children=[target(i) for i in range(8)]),
        node("hub", {"anchor": "center", "size": [104, 104]}, image=img("UIArt/Draw/wheel_hub")),
        node("pointer", {"anchor": "top", "pos": [0, 52], "size": [78, 104]}, image=img("UIArt/Draw/wheel_pointer")),
    ]),
    node("btnHiddenRole", {"anchor": "center", "pos": [-86, -246], "size": [44, 44]},
         image={"sprite": "UIArt/Draw/ice_crystal"}, button={"tint": False}),
    node("txtTip", {"anchor": "center", "pos": [250, 120], "size": [420, 110]},
         text=text("转动幸运转盘,\n赢取金币、钻石、武器和角色!", 26, BROWN, lineSpacing=1.2)),
    node("txtFirst", {"anchor": "center", "pos": [250, 40], "size": [380, 40]},
         text=text("首次抽奖免费,之后观看视频抽奖", 22, "#8a6a4a", "normal")),
    node("btnDraw", {"anchor": "center", "pos": [250, -56], "size": [300, 100]},
         image={"sprite": "UIArt/btn_yellow", "type": "sliced"}, button=True, children=[
        node("ImgWord", {"anchor": "center", "pos": [0, 0], "size": [200, 80]}, text=text("抽 奖", 40, "#6a3c08")),
        node("imgAdIcon", {"anchor": "center", "pos": [-78, 4], "size": [58, 58]}, active=False,
             image=img("UIArt/BattleWindows/icon_video", preserveAspect=True)),
    ]),
    button("btnOpenDetail", {"anchor": "center", "pos": [250, -180], "size": [240, 76]}, "UIArt/btn_blue", "奖励详情",
           "#ffffff", 30),
    node("detailPanel", {"anchor": "stretch"}, active=False, children=[
        node("shade", {"anchor": "stretch"}, image={"color": "#1a203088"}),
        node("card", {"anchor": "center", "pos": [0, -10], "size": [600, 480]},
             image={"sprite": "UIArt/panel_frame", "type": "sliced"}, children=[
            node("txtDetailTitle", {"anchor": "top", "pos": [0, -28], "size": [400, 44]}, text=text("奖励与概率", 32, "#2f4a6e")),
        ] + [detail_row(i) for i in range(8)] + [
            node("txtNote", {"anchor": "bottom", "pos": [0, 104], "size": [540, 30]},
                 text=text("已拥有的武器或角色再次抽中不再发放", 20, "#4a5a70", "normal")),
        ]),
        button("btnCloseDetail", {"anchor": "center", "pos": [0, -196], "size": [220, 76]}, "UIArt/btn_yellow", "知道了"),
    ]),
])
write("DrawUI", draw)

# The seven-day sign-in --------------------------------------------------------------------------

GIFTS = (("UIArt/award_coin", "500金币"), ("RoleIcon/Hippo", "河马大叔"), ("UIArt/award_diamond", "200钻石"),
         ("UIArt/award_coin", "3000金币"), ("UIArt/award_diamond", "300钻石"), ("UIArt/award_coin", "5000金币"),
         ("GunIcon/gun12", "黄金沙鹰"))


def day(i):
    last = i == 6
    x = (-270 + 180 * i) if i < 4 else (-270 + 180 * (i - 4))
    y = 96 if i < 4 else -118
    if last:
        x = 180 + 0
    size = [330, 196] if last else [160, 196]
    icon, label = GIFTS[i]
    wide = icon.startswith(("GunIcon", "RoleIcon"))
    return node(f"day_{i}", {"anchor": "center", "pos": [x, y], "size": size},
                image={"sprite": "UIArt/SignIn/day_card", "type": "sliced"}, button=True, children=[
        node("Eft_SignIn", {"anchor": "center", "pos": [0, -8], "size": [180, 180]}, active=False,
             image=img("UIArt/SignIn/day_glow"), **{"class": "Eft_SignIn"}),
        node("txtDay", {"anchor": "top", "pos": [0, -6], "size": [150, 40]}, text=text(f"第{i + 1}天", 26)),
        node("imgIcon", {"anchor": "center", "pos": [0, -4], "size": [150, 84] if wide else [76, 76]},
             image=img(icon, preserveAspect=True)),
        node("txtGift", {"anchor": "bottom", "pos": [0, 18], "size": [150, 34]},
             text=text(label, 24, BROWN, bestFit=True, minSize=14, maxSize=24)),
        node("imgMask", {"anchor": "stretch"}, active=False, image=img("UIArt/SignIn/day_stamp", type="sliced")),
    ])


sign_in = popup("SevenSignInUI", [1000, 560], [0, 16], "七日签到", [
    node("txtTip", {"anchor": "top", "pos": [0, -52], "size": [800, 40]},
         text=text("每天登录游戏可解锁一份礼物,点击发光的礼物领取", 24, BROWN, "normal")),
    node("days", {"anchor": "center", "pos": [0, -20], "size": [940, 440]}, children=[day(i) for i in range(7)]),
    button("btnPrivacyAgreement", {"anchor": "bottomLeft", "pos": [30, 16], "size": [160, 50]}, "UIArt/btn_blue",
           "隐私协议", "#ffffff", 22, active=False),
    button("btnUserAgreement", {"anchor": "bottomRight", "pos": [-30, 16], "size": [160, 50]}, "UIArt/btn_blue",
           "用户协议", "#ffffff", 22, active=False),
])
write("SevenSignInUI", sign_in)

# The activities ---------------------------------------------------------------------------------

GOALS = (("UIArt/Activity/goal_kill", "在个人、团队或爆破模式中击败敌人", "UIArt/award_coin", 3000),
         ("UIArt/Activity/goal_defuse", "爆破模式中作为防守方获胜", "UIArt/award_coin", 2000),
         ("UIArt/Activity/goal_flag", "夺旗模式中把敌方旗帜带回基地", "UIArt/award_diamond", 100),
         ("UIArt/Activity/goal_zombie", "生化模式中击败僵尸", "UIArt/award_diamond", 300),
         ("UIArt/Activity/goal_gun", "把武器升到5级", "UIArt/award_diamond", 200))
TARGETS = (50, 5, 5, 300, 15)


def page(i):
    icon, name, reward_icon, reward = GOALS[i]
    return node(f"page_{i}", {"anchor": "center", "pos": [0, 196 - 98 * i], "size": [820, 90]},
                image=img("UIArt/Activity/row", type="sliced"), **{"class": "AcitvityUI_Page"}, children=[
        node("imgIcon", {"anchor": "left", "pos": [14, 0], "size": [68, 68]}, image=img(icon)),
        node("txtName", {"anchor": "left", "pos": [96, 16], "size": [400, 36]},
             text=text(name, 24, BROWN, align="middleLeft", bestFit=True, minSize=14, maxSize=24)),
        node("bar", {"anchor": "left", "pos": [96, -20], "size": [270, 26]},
             image=img("UIArt/exp_bar_back", type="sliced"), children=[
            node("imgFill", {"anchor": "stretch", "inset": 4},
                 image=img("UIArt/exp_bar_fill", type="filled", fillMethod="horizontal", fillOrigin="left",
                           fillAmount=0)),
        ]),
        node("txtProcess", {"anchor": "left", "pos": [376, -20], "size": [130, 32]},
             text=text(f"(0/{TARGETS[i]})", 22, "#2f6a2f", align="middleLeft", bestFit=True, minSize=12, maxSize=22)),
        node("imgReward", {"anchor": "left", "pos": [512, 0], "size": [50, 50]}, image=img(reward_icon)),
        node("txtReward", {"anchor": "left", "pos": [564, 0], "size": [90, 40]},
             text=text(f"x{reward}", 26, "#e0701a", align="middleLeft")),
        node("txtUndone", {"anchor": "right", "pos": [-22, 0], "size": [140, 40]}, text=text("未完成", 24, "#9a8a70")),
        button("btnReceive", {"anchor": "right", "pos": [-14, 0], "size": [150, 66]}, "UIArt/btn_yellow", "领取",
               size=28, active=False),
        node("redPoint", {"anchor": "topRight", "pos": [8, 8], "size": [30, 30]}, active=False,
             image=img("UIArt/Home/red_point")),
    ])


activity = popup("ActivityUI", [900, 590], [0, 14], "活动", [
    # The challenge activity's easter-egg gem (the widget reads its id from the node's name).
    node("Gem5Slot", {"anchor": "topLeft", "pos": [40, -14], "size": [64, 64]}, children=[
        node("ObjGem_5", {"anchor": "center", "pos": [0, 0], "size": [48, 48]}, **{"class": "ObjGem"},
             image={"sprite": "UIArt/Offers/gem_5"}, button=True)]),
    node("pages", {"anchor": "center", "pos": [0, -24], "size": [820, 480]}, children=[page(i) for i in range(5)]),
])
write("ActivityUI", activity)

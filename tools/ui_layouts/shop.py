#!/usr/bin/env python3
"""Writes the shop's layouts: assets/UI/ShopUI.prefab.json and its two list items
(assets/UI/UIItem/Obj_ShopWeapon.prefab.json, Obj_ShopRole.prefab.json). The list sits on the
left, the fighter's stage in the middle (shared by both pages: it holds the selected gun too) and
the detail on the right. "Gem0" (behind the stage) and "Gem4" (over the health value) hold
easter-egg gems 0 and 4. Run it after changing anything here."""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
INK = "#2f4a6e"
CLEAR = "#00000000"


def text(content, size, color="#ffffff", style="bold", align="middleCenter", **kw):
    t = {"content": content, "size": size, "color": color, "style": style, "alignment": align}
    t.update(kw)
    return t


def gem(gem_id, where):
    """An easter-egg gem: the widget reads its id from the node's name."""
    return {"name": f"ObjGem_{gem_id}", "class": "ObjGem", "rect": where,
            "image": {"sprite": f"UIArt/Offers/gem_{gem_id}"}, "button": True}


def rect(anchor, pos=(0, 0), size=(100, 100), **kw):
    r = {"anchor": anchor, "pos": list(pos), "size": list(size)}
    r.update(kw)
    return r


def picture(name, r, sprite, **kw):
    image = {"sprite": sprite, "raycastTarget": False}
    image.update(kw)
    return {"name": name, "rect": r, "image": image}


def label(name, r, content, size, color="#ffffff", **kw):
    return {"name": name, "rect": r, "text": text(content, size, color, **kw)}


def write(name, doc):
    path = os.path.join(ASSETS, "UI", name + ".prefab.json")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


# The buttons of the detail areas. Left and right of a pair, or one in the middle.
LEFT, RIGHT, MIDDLE = (-100, 44), (100, 44), (0, 44)
PAIR, SINGLE = (190, 88), (260, 88)


def button(name, pos, size, sprite, children, active=True):
    node = {"name": name, "rect": rect("bottom", pos, size), "image": {"sprite": sprite, "type": "sliced"},
            "button": True, "children": children}
    if not active:
        node["active"] = False
    return node


def priced(name, pos, words, icon, price_name):
    """A yellow button: its words above, the currency and the price below."""
    return button(name, pos, PAIR, "UIArt/btn_yellow", [
        label("txt", rect("top", (0, -6), (170, 30)), words, 24, "#6a3c08"),
        picture("imgIcon", rect("bottom", (-46, 18), (32, 32)), icon, preserveAspect=True),
        label(price_name, rect("bottom", (28, 16), (104, 36)), "0", 28, "#6a3c08", align="middleLeft")])


def video(name, pos, words, size=PAIR):
    """A green button with the video sign: what a video gets."""
    return button(name, pos, size, "UIArt/btn_video", [
        picture("imgVideo", rect("left", (14, 6), (36, 36)), "UIArt/BattleWindows/icon_video", preserveAspect=True),
        label("txt", rect("stretch", inset={"left": 50, "right": 8, "bottom": 12}), words, 28)])


def plain(name, pos, words, size=SINGLE, sprite="UIArt/btn_blue", active=True):
    return button(name, pos, size, sprite, [label("txt", rect("stretch", inset={"bottom": 12}), words, 32)], active)


def badge(name, pos, words):
    """The top-level badge in place of the buttons."""
    return {"name": name, "active": False, "rect": rect("bottom", pos, (240, 90)),
            "image": {"sprite": "UIArt/shop_max", "type": "sliced", "raycastTarget": False},
            "children": [label("txt", rect("stretch", inset={"bottom": 26, "top": 6}), words, 30, "#6a3c08")]}


def stars(name):
    return {"name": name, "rect": rect("top", (0, -82), (260, 48)),
            "horizontalLayout": {"spacing": 6, "childAlignment": "middleCenter"},
            "children": [{"name": f"star_{i}", "rect": rect("center", size=(44, 44)),
                          "image": {"sprite": "UIArt/shop_star_off", "raycastTarget": False},
                          "children": [dict(picture("imgOn", rect("stretch"), "UIArt/shop_star"), active=False)]}
                         for i in range(5)]}


def item_list(cell):
    """A vertical scroll view of items, three to a row."""
    return {"name": "list", "rect": rect("center", (-379, -40), (440, 580)), "image": {"color": CLEAR},
            "scrollView": {"content": "Viewport/Content", "viewport": "Viewport", "horizontal": False,
                           "vertical": True, "movement": "elastic"},
            "children": [{"name": "Viewport", "rect": {"anchor": "stretch"}, "rectMask": True, "children": [
                {"name": "Content", "rect": {"anchor": "stretchTop", "height": 100},
                 "gridLayout": {"padding": {"left": 12, "right": 8, "top": 10, "bottom": 10}, "cellSize": list(cell),
                                "spacing": [8, 10], "constraint": "columns", "count": 3},
                 "contentSizeFitter": {"vertical": "preferred"}}]}]}


def detail(children):
    return {"name": "detail", "rect": rect("center", (400, -40), (420, 580)),
            "image": {"sprite": "UIArt/shop_detail", "type": "sliced", "raycastTarget": False}, "children": children}


ATTRS = ("伤害", "射速", "精准", "弹药", "换弹", "射程")


def attr_row(i, words, top):
    return {"name": f"attr_{i}", "rect": rect("top", (0, top), (380, 40)), "children": [
        label("txtLabel", rect("left", (0, 0), (80, 40)), words, 24, INK, align="middleLeft"),
        {"name": "bar", "rect": rect("left", (84, 0), (224, 28)),
         "image": {"sprite": "UIArt/shop_bar_back", "type": "sliced", "raycastTarget": False},
         "children": [picture("imgFill", rect("stretch", inset={"left": 6, "right": 6, "top": 6, "bottom": 6}),
                              "UIArt/shop_bar_fill", type="filled", fillMethod="horizontal", fillOrigin="left")]},
        label("txtValue", rect("right", (0, 0), (64, 40)), "0", 26, INK, align="middleRight")]}


weapon_page = {"name": "pageWeapon", "rect": {"anchor": "stretch"}, "children": [
    item_list((130, 136)),
    detail([
        label("txtWeaponName", rect("top", (0, -22), (380, 50)), "", 36, INK),
        stars("trsWeaponStarRoot"),
        {"name": "attrs", "rect": rect("top", (0, -140), (380, 300)),
         "children": [attr_row(i, w, -i * 48) for i, w in enumerate(ATTRS)]},
        priced("btnUnlockWeaponByDiamond", LEFT, "解锁", "UIArt/award_diamond", "txtWeaponBuyPrice"),
        video("btnUnlockWeaponByAD", RIGHT, "免费解锁"),
        priced("btnUpgradeWeaponByCoin", LEFT, "升级", "UIArt/award_coin", "txtWeaponUpgratePrice"),
        video("btnUpgradeWeaponByAD", RIGHT, "免费升级"),
        plain("btnEquipWeapon", MIDDLE, "装备"),
        plain("btnBuyWeapon", MIDDLE, "购买", sprite="UIArt/btn_yellow", active=False),
        badge("objMax", (0, 40), "已满级"),
        {"name": "objRank", "active": False, "rect": rect("bottom", (0, 150), (300, 50)), "children": [
            picture("imgRank", rect("left", (0, 0), (44, 44)), "RankIcon/imgRank_1", preserveAspect=True),
            label("txtRankName", rect("left", (52, 0), (240, 44)), "", 24, INK, align="middleLeft")]}])]}

role_page = {"name": "pageRole", "active": False, "rect": {"anchor": "stretch"}, "children": [
    item_list((130, 150)),
    detail([
        label("txtRoleName", rect("top", (0, -22), (380, 50)), "", 36, INK),
        stars("trsRoleStarRoot"),
        {"name": "attrs", "rect": rect("top", (0, -150), (380, 40)), "children": [
            {"name": "attr_0", "rect": {"anchor": "stretch"}, "children": [
                label("txtLabel", rect("left", (20, 0), (160, 40)), "生命值", 26, INK, align="middleLeft"),
                label("txtValue", rect("right", (-20, 0), (160, 40)), "0", 30, INK, align="middleRight")]}]},
        {"name": "hp", "rect": rect("top", (0, -214), (220, 60)),
         "image": {"sprite": "UIArt/tip_pill", "type": "sliced", "raycastTarget": False}, "children": [
            picture("imgHeart", rect("left", (14, 0), (44, 40)), "UIArt/shop_heart", preserveAspect=True),
            label("txtRoleHp", rect("right", (-20, 0), (130, 48)), "0", 34, "#ffffff", align="middleRight"),
            {"name": "Gem4", "rect": rect("right", (-20, 0), (130, 48)), "children": [gem(4, rect("right", (-30, 0), (48, 48)))]}]},
        priced("btnUnlockRoleByDiamond", LEFT, "解锁", "UIArt/award_diamond", "txtRoleBuyPrice"),
        video("btnUnlockRoleByAD", RIGHT, "免费解锁"),
        video("btnUnlockHiddenRoleByAD", MIDDLE, "免费解锁", SINGLE),
        video("btnGetClues", MIDDLE, "获取线索", SINGLE),
        plain("btnEquipRole", MIDDLE, "装备"),
        plain("btnBuyRole", MIDDLE, "购买", sprite="UIArt/btn_yellow", active=False),
        priced("btnUpgradeRoleByCoin", LEFT, "升星", "UIArt/award_coin", "TxtRoleUpgratePrice"),
        video("btnUpgradeRoleByAD", RIGHT, "免费升星"),
        badge("objEquipedRole", (0, 40), "已满星")])]}

STAGE = (20, -60)
stage = {"name": "trsStage", "rect": rect("center", STAGE, (330, 470)), "image": {"color": CLEAR}, "children": [
    picture("imgStage", rect("bottom", (0, 0), (330, 82)), "UIArt/Home/stage"),
    {"name": "trsRoleSpineRoot", "rect": rect("bottom", (0, 40), (288, 328), pivot=[0.5, 0])},
    {"name": "objHiddenRole", "active": False, "rect": rect("top", (0, -6), (240, 56)),
     "image": {"sprite": "UIArt/tip_pill", "type": "sliced", "raycastTarget": False}, "children": [
        picture("imgHidden", rect("left", (8, 0), (44, 44)), "UIArt/shop_hidden"),
        label("txt", rect("stretch", inset={"left": 52, "right": 12}), "隐藏角色", 28)]}]}


def tab(name, x, words):
    return {"name": name, "rect": rect("center", (x, 0), (200, 68)), "image": {"sprite": "UIArt/shop_tab", "type": "sliced"},
            "toggle": {"graphic": "imgOn", "group": "/tabs"},
            "children": [{"name": "imgOn", "rect": {"anchor": "stretch"},
                          "image": {"sprite": "UIArt/shop_tab_on", "type": "sliced", "raycastTarget": False}},
                         label("txt", rect("stretch", inset={"bottom": 6}), words, 34)]}


shop = {"builder": "panel", "formatVersion": 1, "layer": "Bottom", "root": {
    "name": "ShopUI", "class": "ShopUI", "rect": {"anchor": "stretch"}, "children": [
        {"name": "bg", "rect": {"anchor": "stretch"}, "image": {"color": "#2d4a78"}},
        {"name": "frame", "rect": {"anchor": "stretch", "inset": {"left": 16, "right": 16, "top": 90, "bottom": 16}},
         "image": {"sprite": "UIArt/panel_frame", "type": "sliced", "raycastTarget": False}},
        {"name": "btnReturn", "rect": rect("topLeft", (20, -14), (150, 64)), "image": {"sprite": "UIArt/btn_blue", "type": "sliced"},
         "button": True, "children": [label("txt", rect("stretch", inset={"bottom": 8}), "返回", 30)]},
        {"name": "tabs", "rect": rect("top", (0, -14), (420, 70)), "toggleGroup": {"allowSwitchOff": False},
         "children": [tab("btnWeapon", -106, "枪械"), tab("btnRole", 106, "角色")]},
        {"name": "Gem0", "rect": rect("center", (STAGE[0], STAGE[1] - 120), (120, 120)),
         "children": [gem(0, rect("center", (0, 0), (56, 56)))]},
        stage,
        weapon_page,
        role_page]}}
shop["root"]["children"][3]["children"][0]["toggle"]["isOn"] = True
write("ShopUI", shop)


def item(name, cls, size, art):
    """A list item: the frame (and its lit copy), the item's own art, its name, the marks, and the
    touch area on top of everything."""
    return {"builder": "panel", "formatVersion": 1, "root": {
        "name": name, "class": cls, "rect": rect("center", size=size), "children": [
            {"name": "imgBg", "rect": {"anchor": "stretch"},
             "image": {"sprite": "UIArt/shop_item", "type": "sliced", "raycastTarget": False},
             "children": [{"name": "imgHight", "active": False, "rect": {"anchor": "stretch"},
                           "image": {"sprite": "UIArt/shop_item_hight", "type": "sliced", "raycastTarget": False}}]},
            *art,
            {"name": "objEquiped", "active": False, "rect": rect("topRight", (2, 2), (40, 40)),
             "image": {"sprite": "UIArt/shop_equiped", "raycastTarget": False}},
            {"name": "btnSelect", "rect": {"anchor": "stretch"}, "image": {"color": CLEAR}, "button": {"tint": False}}]}}


def lock(tips):
    return {"name": "objLock", "active": False, "rect": {"anchor": "stretch"}, "children": [
        picture("imgLock", rect("topLeft", (6, -6), (32, 38)), "UIArt/shop_lock"), *tips]}


def corner_tip(name, sprite):
    return dict(picture(name, rect("topRight", (-6, -6), (34, 34)), sprite, preserveAspect=True), active=False)


weapon_item = item("Obj_ShopWeapon", "ObjShopWeapon", (130, 136), [
    {"name": "imgWeapon", "rect": rect("center", (0, 14), (104, 62)),
     "image": {"color": CLEAR, "preserveAspect": True, "raycastTarget": False}},
    label("txtWeaponName", rect("bottom", (0, 18), (104, 30)), "", 20, INK, bestFit=True, minSize=12, maxSize=20),
    lock([corner_tip("ObjLockTip", "UIArt/BattleWindows/icon_video"), corner_tip("objBuyTip", "UIArt/award_diamond")])])
role_item = item("Obj_ShopRole", "ObjShopRole", (130, 150), [
    {"name": "imgRoleBg", "rect": rect("center", (0, 16), (88, 88)), "image": {"color": CLEAR, "raycastTarget": False},
     "children": [{"name": "imgRole", "rect": rect("center", (0, 0), (78, 78)),
                   "image": {"color": CLEAR, "preserveAspect": True, "raycastTarget": False}}]},
    label("txtRoleName", rect("bottom", (0, 17), (104, 28)), "", 20, INK, bestFit=True, minSize=12, maxSize=20),
    lock([corner_tip("ObjLockTips", "UIArt/BattleWindows/icon_video"), corner_tip("ObjHiddenTips", "UIArt/shop_hidden"),
          corner_tip("ObjBuyTips", "UIArt/award_diamond")])])
write("UIItem/Obj_ShopWeapon", weapon_item)
write("UIItem/Obj_ShopRole", role_item)

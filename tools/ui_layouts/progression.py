#!/usr/bin/env python3
"""Writes the talent tree and the military rank layouts (assets/UI/IntensifyUI.prefab.json,
RankUI.prefab.json). The tree's nodes stand at `pos`; the dots of each link are worked out from
the node it hangs off (the first id of its UnlockConditions) to the node itself, so moving a node
here moves its links. The rank strip holds one card per rank. Run it after changing either;
the layouts can still be edited by hand for small touches."""
import json
import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")


def text(content, size, color="#ffffff", style="bold", align="middleCenter", **kw):
    t = {"content": content, "size": size, "color": color, "style": style, "alignment": align}
    t.update(kw); return t
def button(name, rect, sprite, label, color="#6a3c08", size=30):
    return {"name": name, "rect": rect, "image": {"sprite": sprite, "type": "sliced"}, "button": True,
            "children": [{"name": "txt", "rect": {"anchor": "stretch", "inset": {"bottom": 8}},
                          "text": text(label, size, color)}]}
def header(title):
    return [
        {"name": "bg", "rect": {"anchor": "stretch"}, "image": {"color": "#2d4a78"}},
        {"name": "frame", "rect": {"anchor": "stretch", "inset": {"left": 16, "right": 16, "top": 90, "bottom": 16}},
         "image": {"sprite": "UIArt/panel_frame", "type": "sliced", "raycastTarget": False}},
        button("btnReturn", {"anchor": "topLeft", "pos": [20, -14], "size": [150, 64]}, "UIArt/btn_blue", "返回", "#ffffff"),
        {"name": "title", "rect": {"anchor": "top", "pos": [0, -14], "size": [300, 64]},
         "image": {"sprite": "UIArt/title_bar", "type": "sliced", "raycastTarget": False},
         "children": [{"name": "txtTitle", "rect": {"anchor": "stretch", "inset": {"bottom": 6}}, "text": text(title, 34)}]},
    ]

# The talent tree.
talents = json.load(open(os.path.join(ASSETS, "Config", "TalentTable.json"), encoding="utf-8"))
pos = {1: (-470, -12), 2: (-270, 126), 3: (-270, -150), 4: (-70, 195), 5: (-70, 57), 6: (-70, -150),
       7: (130, 195), 8: (130, 57), 9: (130, -81), 10: (130, -219), 11: (330, 195), 12: (330, -81), 13: (500, 126)}
icon = {1: "health", 2: "speed", 3: "crit", 4: "rebirth", 5: "shield", 6: "fire", 7: "defuse", 8: "bomb",
        9: "fire", 10: "crit", 11: "health", 12: "fire", 13: "health"}
R = 50
def dots(t):
    req = int(talents[t - 1]["UnlockConditions"].split("|")[0])
    (x0, y0), (x1, y1) = pos[req], pos[t]
    L = math.hypot(x1 - x0, y1 - y0); ux, uy = (x1 - x0) / L, (y1 - y0) / L
    n = max(2, int((L - 2 * R) // 24))
    step = (L - 2 * R) / n
    return [(round(x0 + ux * (R + step * (k + 0.5))), round(y0 + uy * (R + step * (k + 0.5)))) for k in range(n)]
links, groups, icons = [], [], []
for t in range(2, 14):
    ds = dots(t)
    links += [{"name": f"link_{t}_{k}", "rect": {"anchor": "center", "pos": list(p), "size": [20, 20]},
               "image": {"sprite": "UIArt/talent_dot_dim", "raycastTarget": False}} for k, p in enumerate(ds)]
    groups.append({"name": f"point_{t}", "active": False, "rect": {"anchor": "stretch"},
                   "children": [{"name": f"dot_{k}", "active": False, "rect": {"anchor": "center", "pos": list(p), "size": [20, 20]},
                                 "image": {"sprite": "UIArt/talent_dot", "raycastTarget": False}} for k, p in enumerate(ds)]})
for t in range(1, 14):
    icons.append({"name": f"icon_{t}", "rect": {"anchor": "center", "pos": list(pos[t]), "size": [92, 92]},
                  "image": {"sprite": "UIArt/talent_node"},
                  "children": [
                      {"name": "imgUnlocked", "active": False, "rect": {"anchor": "center", "size": [110, 110]},
                       "image": {"sprite": "UIArt/talent_node_on", "raycastTarget": False}},
                      {"name": "imgIcon", "rect": {"anchor": "center", "size": [56, 56]},
                       "image": {"sprite": f"UIArt/talent_{icon[t]}", "raycastTarget": False}},
                      {"name": "Text", "rect": {"anchor": "bottom", "pos": [0, -28], "size": [170, 30]},
                       "text": text("", 24, "#2f4a6e")}]})
desc = {"name": "trsDesc", "active": False, "rect": {"anchor": "center", "pivot": [0.5, 0], "size": [320, 140]},
        "image": {"sprite": "UIArt/popup_frame", "type": "sliced", "raycastTarget": False},
        "children": [
            {"name": "txtTalentName", "rect": {"anchor": "top", "pos": [0, -18], "size": [280, 36]}, "text": text("", 28, "#8a3c08")},
            {"name": "txtValue", "rect": {"anchor": "center", "pos": [0, -4], "size": [280, 34]},
             "text": text("", 22, "#5a3a1a", "normal", bestFit=True, minSize=14, maxSize=22)},
            {"name": "txtTalentPoint", "rect": {"anchor": "bottom", "pos": [0, 20], "size": [280, 30]}, "text": text("", 22, "#2f6a2f")}]}
def title(name, label, message):
    return {"name": name, "active": False, "rect": {"anchor": "top", "pos": [0, 30], "size": [300, 64]},
            "image": {"sprite": "UIArt/title_bar", "type": "sliced", "raycastTarget": False},
            "children": [{"name": "txtTitle", "rect": {"anchor": "stretch", "inset": {"bottom": 6}}, "text": text(label, 32)},
                         {"name": "txtMessage", "rect": {"anchor": "bottom", "pos": [0, -120], "size": [460, 100]},
                          "text": text(message, 28, "#5a3a1a", "normal")}]}
wnd = {"name": "tipsWnd", "active": False, "rect": {"anchor": "stretch"}, "children": [
    {"name": "imgMask", "rect": {"anchor": "stretch"}, "image": {"color": "#000000aa"}},
    {"name": "imgWndBg", "rect": {"anchor": "center", "size": [580, 360]}, "image": {"sprite": "UIArt/popup_frame", "type": "sliced"},
     "children": [
         title("imgTitle_1", "解锁天赋", "确定消耗强化点解锁这个天赋吗?"),
         title("imgTitle_2", "强化点不足", "提升军衔可获得强化点,去比赛吧!"),
         button("btnThink", {"anchor": "bottom", "pos": [-130, 36], "size": [210, 80]}, "UIArt/btn_blue", "再想想", "#ffffff"),
         button("btnOk", {"anchor": "bottom", "pos": [130, 36], "size": [210, 80]}, "UIArt/btn_yellow", "确定"),
         button("btnClose", {"anchor": "bottom", "pos": [-130, 36], "size": [210, 80]}, "UIArt/btn_blue", "关闭", "#ffffff"),
         button("btnGoto", {"anchor": "bottom", "pos": [130, 36], "size": [210, 80]}, "UIArt/btn_yellow", "去比赛")]}]}
intensify = {"builder": "panel", "formatVersion": 1, "layer": "Bottom", "root": {
    "name": "IntensifyUI", "class": "IntensifyUI", "rect": {"anchor": "stretch"},
    "children": header("天赋") + [
        {"name": "points", "rect": {"anchor": "topRight", "pos": [-240, -18], "size": [230, 56]},
         "image": {"sprite": "UIArt/tip_pill", "type": "sliced", "raycastTarget": False},
         "children": [{"name": "imgStar", "rect": {"anchor": "left", "pos": [8, 0], "size": [44, 44]},
                       "image": {"sprite": "UIArt/award_talent", "raycastTarget": False}},
                      {"name": "txtLabel", "rect": {"anchor": "left", "pos": [56, 0], "size": [100, 40]},
                       "text": text("强化点", 24, "#ffffff", align="middleLeft")},
                      {"name": "txtAvailableTalentPoint", "rect": {"anchor": "right", "pos": [-16, 0], "size": [70, 40]},
                       "text": text("0", 30, "#ffd23f", align="middleRight")}]},
        button("btnResetIntensify", {"anchor": "topRight", "pos": [-20, -14], "size": [200, 64]}, "UIArt/btn_yellow", "免费重置", size=28),
        {"name": "tree", "rect": {"anchor": "center", "pos": [0, -8], "size": [1200, 560]}, "children": [
            {"name": "links", "rect": {"anchor": "stretch"}, "children": links},
            {"name": "pointGroups", "rect": {"anchor": "stretch"}, "children": groups},
            {"name": "icons", "rect": {"anchor": "stretch"}, "children": icons}]},
        desc, wnd]}}
json.dump(intensify, open(os.path.join(ASSETS, "UI", "IntensifyUI.prefab.json"), "w", encoding="utf-8"), ensure_ascii=False, indent=1)

# The rank strip.
def award_row(name, sprite):
    return {"name": name, "active": False, "rect": {"size": [170, 34]},
            "children": [{"name": "img", "rect": {"anchor": "left", "pos": [4, 0], "size": [32, 32]},
                          "image": {"sprite": sprite, "raycastTarget": False}},
                         {"name": "txt", "rect": {"anchor": "stretch", "inset": {"left": 42}},
                          "text": text("", 22, "#3a2a1a", align="middleLeft", bestFit=True, minSize=14, maxSize=22)}]}
items = []
for r in range(1, 16):
    items.append({"name": f"rank_{r}", "rect": {"anchor": "topLeft", "size": [200, 440]},
                  "image": {"sprite": "UIArt/rank_card", "type": "sliced", "raycastTarget": False},
                  "children": [
                      {"name": "imgRank", "rect": {"anchor": "top", "pos": [0, -22], "size": [120, 110]},
                       "image": {"sprite": f"RankIcon/imgRank_{r}", "preserveAspect": True, "raycastTarget": False}},
                      {"name": "txtRankName", "rect": {"anchor": "top", "pos": [0, -136], "size": [180, 40]}, "text": text("", 30, "#2f4a6e")},
                      {"name": "txtExp", "rect": {"anchor": "top", "pos": [0, -174], "size": [180, 28]}, "text": text("", 20, "#5d7fa8", "normal")},
                      {"name": "awards", "rect": {"anchor": "top", "pos": [0, -208], "size": [170, 130]},
                       "verticalLayout": {"spacing": 4, "childAlignment": "upperCenter"},
                       "children": [award_row("talent", "UIArt/award_talent"), award_row("role", "UIArt/award_role"),
                                    award_row("coin", "UIArt/award_coin"), award_row("diamond", "UIArt/award_diamond")]},
                      {"name": "btnReceiveAward", "rect": {"anchor": "bottom", "pos": [0, 26], "size": [140, 64]},
                       "image": {"sprite": "UIArt/rank_btn_locked", "type": "sliced"}, "button": True,
                       "children": [
                           {"name": "imgAwarded", "active": False, "rect": {"anchor": "stretch"},
                            "image": {"sprite": "UIArt/rank_awarded", "raycastTarget": False},
                            "children": [{"name": "txt", "rect": {"anchor": "stretch", "inset": {"left": 46, "bottom": 8}},
                                          "text": text("已领取", 26, "#8a5a2a")}]},
                           {"name": "imgBright", "active": False, "rect": {"anchor": "center", "size": [170, 104]},
                            "image": {"sprite": "UIArt/rank_btn_bright"},
                            "children": [{"name": "txt", "rect": {"anchor": "stretch", "inset": {"bottom": 8}}, "text": text("领取", 30)}]}]}]})
rank = {"builder": "panel", "formatVersion": 1, "layer": "Bottom", "root": {
    "name": "RankUI", "class": "RankUI", "rect": {"anchor": "stretch"},
    "children": header("军衔") + [
        {"name": "expBar", "rect": {"anchor": "top", "pos": [70, -120], "size": [860, 40]},
         "image": {"sprite": "UIArt/exp_bar_back", "type": "sliced", "raycastTarget": False},
         "children": [
             {"name": "txtExpLabel", "rect": {"anchor": "left", "pos": [-140, 0], "size": [130, 40]}, "text": text("军衔经验", 24, "#2f4a6e", align="middleRight")},
             {"name": "imgFill", "rect": {"anchor": "stretch", "inset": 8},
              "image": {"sprite": "UIArt/exp_bar_fill", "type": "filled", "fillMethod": "horizontal", "fillOrigin": "left", "raycastTarget": False}},
             {"name": "txtExp", "rect": {"anchor": "stretch"}, "text": text("", 24, "#ffffff")}]},
        {"name": "scrollRect", "rect": {"anchor": "center", "pos": [0, -70], "size": [1200, 460]},
         "scrollView": {"content": "Viewport/Content", "viewport": "Viewport", "horizontal": True, "vertical": False, "movement": "clamped"},
         "image": {"color": "#00000000"},
         "children": [{"name": "Viewport", "rect": {"anchor": "stretch"}, "rectMask": True,
                       "children": [{"name": "Content", "rect": {"anchor": "stretchLeft", "width": 100},
                                     "horizontalLayout": {"padding": {"left": 10, "right": 10, "top": 10, "bottom": 10}, "spacing": 16, "childAlignment": "middleLeft"},
                                     "contentSizeFitter": {"horizontal": "preferred"},
                                     "children": items}]}]}]}}
json.dump(rank, open(os.path.join(ASSETS, "UI", "RankUI.prefab.json"), "w", encoding="utf-8"), ensure_ascii=False, indent=1)

#!/usr/bin/env python3
"""Draws a plan of every arena to docs/arenas/<name>.svg and, with rsvg-convert, <name>.png.

Usage: preview.py [ARENA_DIR]
The plan shows the solids, jump areas, points and furniture, the walkable surfaces (green when a
born point reaches them, red otherwise) and the jumps the reachability check found.
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import arena_model  # noqa: E402
from arena_physics import ArenaGeometry  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT_DIR = os.path.join(ROOT, "docs", "arenas")
SCALE = 24  # pixels per metre
MARGIN = 40
HEADER = 66

THEME_COLOURS = {  # sky, ground
    "grassland": ("#cfeeff", "#6ab04c"), "desert": ("#ffe8c2", "#d9a05b"),
    "snow": ("#e6f2ff", "#9fb8cc"), "city": ("#dfe4ea", "#747d8c"),
    "forest": ("#d8f0d2", "#7a5a3a"), "moon": ("#2f3542", "#a4b0be"),
    "graveyard": ("#57606f", "#6d6a5c"),
}


class Svg:
    def __init__(self, geo):
        l, b, r, t = geo.bounds
        self.l, self.t = l, t
        self.w = (r - l) * SCALE + 2 * MARGIN
        self.h = (t - b) * SCALE + 2 * MARGIN + HEADER
        self.parts = []

    def px(self, x, y):
        return MARGIN + (x - self.l) * SCALE, HEADER + MARGIN + (self.t - y) * SCALE

    def add(self, s):
        self.parts.append(s)

    def rect(self, r, style):
        pts = " ".join(f"{a:.1f},{b:.1f}" for a, b in (self.px(*c) for c in r.corners()))
        self.add(f'<polygon points="{pts}" {style}/>')

    def box(self, l, b, r, t, style):
        x0, y0 = self.px(l, t)
        x1, y1 = self.px(r, b)
        self.add(f'<rect x="{x0:.1f}" y="{y0:.1f}" width="{x1 - x0:.1f}" height="{y1 - y0:.1f}" '
                 f'{style}/>')

    def line(self, pts, style):
        s = " ".join(f"{a:.1f},{b:.1f}" for a, b in (self.px(*p) for p in pts))
        self.add(f'<polyline points="{s}" fill="none" {style}/>')

    def text(self, x, y, s, size=11, colour="#111", anchor="middle", raw=False):
        if not raw:
            x, y = self.px(x, y)
        self.add(f'<text x="{x:.1f}" y="{y:.1f}" font-family="DejaVu Sans, sans-serif" '
                 f'font-size="{size}" fill="{colour}" text-anchor="{anchor}">{s}</text>')

    def circle(self, x, y, radius, style):
        cx, cy = self.px(x, y)
        self.add(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{radius}" {style}/>')

    def render(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w:.0f}" '
                f'height="{self.h:.0f}" viewBox="0 0 {self.w:.0f} {self.h:.0f}">\n'
                + "\n".join(self.parts) + "\n</svg>\n")


def draw(arena):
    geo = ArenaGeometry(arena)
    doc = arena.doc
    sky, ground = THEME_COLOURS.get(doc["theme"], ("#eeeeee", "#888888"))
    dark = doc["theme"] in ("moon", "graveyard")
    ink = "#f1f2f6" if dark else "#111"
    s = Svg(geo)
    s.add('<rect width="100%" height="100%" fill="#ffffff"/>')
    l, b, r, t = geo.bounds
    pts = " ".join(f"{a:.1f},{c:.1f}" for a, c in (s.px(*p) for p in arena.outline))
    s.add(f'<polygon points="{pts}" fill="{sky}" stroke="#333" stroke-dasharray="6 4"/>')
    for gx in range(int(l), int(r) + 1):
        x0, _ = s.px(gx, 0)
        s.add(f'<line x1="{x0}" y1="{HEADER + MARGIN}" x2="{x0}" y2="{s.h - MARGIN}" '
              f'stroke="{ink}" stroke-opacity="{0.18 if gx % 5 == 0 else 0.06}"/>')
        if gx % 5 == 0:
            s.text(gx, b - 1.0, str(gx), 10, "#333")
    for gy in range(int(b), int(t) + 1):
        _, y0 = s.px(0, gy)
        s.add(f'<line x1="{MARGIN}" y1="{y0}" x2="{s.w - MARGIN}" y2="{y0}" stroke="{ink}" '
              f'stroke-opacity="{0.18 if gy % 5 == 0 else 0.06}"/>')
        if gy % 5 == 0:
            x0, _ = s.px(l, gy)
            s.text(x0 - 6, y0 + 4, str(gy), 10, "#333", "end", raw=True)
    for w in doc["windmills"]:
        s.line([(w["x"], w["y"] - w["towerHeight"]), (w["x"], w["y"])],
               f'stroke="{ink}" stroke-opacity="0.35" stroke-width="6"')
        s.circle(w["x"], w["y"], w["vaneSize"] / 2 * SCALE,
                 f'fill="none" stroke="{ink}" stroke-opacity="0.35" stroke-dasharray="3 3"')
    for c in doc["clouds"]:
        cx, cy = s.px(c["x"], c["y"])
        s.add(f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{c["width"] * SCALE / 2:.1f}" '
              f'ry="{c["height"] * SCALE / 2:.1f}" fill="#ffffff" fill-opacity="0.6"/>')
    for j in arena.jump_areas:
        s.rect(j, 'fill="#ffd32a" fill-opacity="0.35" stroke="#e1b12c"')
    if "bombSite" in doc:
        site = doc["bombSite"]
        s.rect(arena_model.rect_of(site["fireDeath"]),
               'fill="none" stroke="#e84118" stroke-dasharray="5 3"')
        s.rect(arena_model.rect_of(site), 'fill="#e67e22" fill-opacity="0.35" stroke="#d35400"')
        s.text(site["x"], site["y"] + site["height"] / 2 - 0.45, "BOMB", 11, "#a04000")
    if "flag" in doc:
        for side, colour in (("blue", "#1e90ff"), ("red", "#ff4757")):
            pos = doc["flag"][f"{side}FlagPos"]
            s.rect(arena_model.rect_of(pos),
                   f'fill="{colour}" fill-opacity="0.18" stroke="{colour}" stroke-dasharray="4 2"')
            f = arena_model.rect_of(pos["flag"])
            s.line([(f.x, f.bottom), (f.x, f.top)], f'stroke="#333" stroke-width="2"')
            s.rect(arena_model.Rect(f.x + 0.3, f.top - 0.3, 0.6, 0.5), f'fill="{colour}"')
            bx, by = doc["flag"][f"{side}BasePos"]
            s.text(bx, by + 2.1, "base", 10, colour)
    for kind, rr in arena.ground:
        fill = {"floor": ground, "platform": ground, "wall": ground, "bound": "#999"}[kind]
        opacity = {"floor": 1, "platform": 0.85, "wall": 0.75, "bound": 0.5}[kind]
        s.rect(rr, f'fill="{fill}" fill-opacity="{opacity}" stroke="#2f3542" stroke-width="1"')
    for p in doc["platforms"]:
        reach = p["moveSpeed"] * 3.14159 / 2
        ax, ay = p["axis"]
        s.box(p["x"] - p["width"] / 2 - abs(ax) * reach, p["y"] - p["height"] / 2 - abs(ay) * reach,
              p["x"] + p["width"] / 2 + abs(ax) * reach, p["y"] + p["height"] / 2 + abs(ay) * reach,
              'fill="#ff9f1a" fill-opacity="0.15" stroke="#ff9f1a" stroke-dasharray="4 3"')
        s.rect(arena_model.rect_of(p), 'fill="#ff9f1a" stroke="#cc7a00"')
    for c in arena.crates:
        s.rect(c, 'fill="#b9770e" stroke="#6e4a0a" stroke-width="2"')
        s.line([(c.left, c.bottom), (c.right, c.top)], 'stroke="#6e4a0a"')
        s.line([(c.left, c.top), (c.right, c.bottom)], 'stroke="#6e4a0a"')
    for sp, data in arena.springs:
        s.rect(sp, 'fill="#e84118" stroke="#900"')
        fx, fy = data["forceDir"]
        s.line([(sp.x, sp.top), (sp.x + fx * 1.2, sp.top + fy * 1.2)],
               'stroke="#e84118" stroke-width="2"')
    reached = set()
    for x, y in arena.born_points():
        seg = geo.segment_under(x, y)
        if seg:
            reached |= geo.reach(seg)
    shown = set()
    for e in geo.edges:
        if e.how in ("jump area", "spring", "crate jump") and (e.src.id, e.dst.id) not in shown:
            shown.add((e.src.id, e.dst.id))
            colour = {"jump area": "#f6e58d" if dark else "#8e44ad", "spring": "#e84118",
                      "crate jump": "#b9770e"}[e.how]
            s.line(e.path, f'stroke="{colour}" stroke-opacity="0.55" stroke-dasharray="2 2"')
    for seg in geo.segments:
        colour = "#2ed573" if seg.id in reached else "#ff4757"
        s.line([(seg.l, seg.t), (seg.r, seg.t)], f'stroke="{colour}" stroke-width="3"')
    for bird in doc["birds"]:
        lo, hi = bird["moveRange"]
        s.line([(max(lo, l), bird["y"]), (min(hi, r), bird["y"])],
               f'stroke="{ink}" stroke-opacity="0.4" stroke-dasharray="1 5"')
        s.text(bird["x"] if l < bird["x"] < r else r - 1, bird["y"] + 0.2, "bird ←", 10, ink)
    for x, y in doc["zombieBornPoints"]:
        s.line([(x - 2.5, y), (x + 2.5, y)], 'stroke="#8e44ad" stroke-width="2"')
        s.circle(x, y, 7, 'fill="#8e44ad"')
        s.text(x, y - 0.17, "Z", 10, "#fff")
    marks = [("randomBornPoints", "#2f3542", "r"), ("blueBornPoints", "#1e90ff", "b"),
             ("redBornPoints", "#ff4757", "r")]
    for key, colour, letter in marks:
        for i, (x, y) in enumerate(doc[key]):
            dy = {"randomBornPoints": 0.35, "blueBornPoints": 0.95, "redBornPoints": 0.95}[key]
            s.circle(x, y + dy, 7, f'fill="{colour}" stroke="#fff"')
            s.text(x, y + dy - 0.17, letter, 10, "#fff")
    for x, y in doc["propPoints"]:
        cx, cy = s.px(x, y + 1.55)
        s.add(f'<polygon points="{cx},{cy - 7} {cx + 7},{cy} {cx},{cy + 7} {cx - 7},{cy}" '
              f'fill="#2ed573" stroke="#1e6b3a"/>')
    vx, vy = l + 0.3, b + 0.3
    s.box(vx, vy, vx + 7 * 16 / 9, vy + 7, 'fill="none" stroke="#ff00ff" stroke-dasharray="8 4"')
    s.text(vx + 0.3, vy + 6.5, "camera view", 10, "#ff00ff", "start")
    title = f'{doc["name"]} — {doc.get("title", "")} ({doc["theme"]}), {r - l:g} × {t - b:g} m'
    if "gravityScale" in doc:
        title += f', fighter gravity scale {doc["gravityScale"]:g}'
    s.text(MARGIN, 24, title, 16, "#111", "start", raw=True)
    s.text(MARGIN, 40, "yellow boxes: jump areas · dotted arcs: jumps the checker found · "
           "green / red lines: surfaces reached / not reached from the born points", 11, "#555",
           "start", raw=True)
    s.text(MARGIN, 54, "discs b / r / dark r: blue, red, random born points · green diamonds: "
           "items · Z: zombie points with their ±2.5 m spread · orange: moving platform and its "
           "sweep · markers sit above their point", 11, "#555", "start", raw=True)
    return s.render()


def main(argv):
    folder = argv[0] if argv else os.path.join(ROOT, "assets", "Map")
    os.makedirs(OUT_DIR, exist_ok=True)
    converter = shutil.which("rsvg-convert")
    if converter is None:
        print("rsvg-convert not found (apt-get install librsvg2-bin): writing SVG only")
    status = 0
    for name in arena_model.ARENA_NAMES:
        arena, problems = arena_model.load(os.path.join(folder, f"{name}.prefab.json"))
        if arena is None:
            print(f"{name}: skipped, {problems[0]}")
            status = 1
            continue
        svg_path = os.path.join(OUT_DIR, f"{name}.svg")
        with open(svg_path, "w", encoding="utf-8") as f:
            f.write(draw(arena))
        if converter:
            png_path = os.path.join(OUT_DIR, f"{name}.png")
            subprocess.run([converter, "-o", png_path, svg_path], check=True)
            print(png_path)
        else:
            print(svg_path)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

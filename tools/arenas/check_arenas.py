#!/usr/bin/env python3
"""Checks the seven arena documents: format, footing, clearance, containment and reachability.

Usage: check_arenas.py [--verbose] [ARENA_DIR]
Prints a short report per arena and exits with 1 when any arena has a problem.
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import arena_model  # noqa: E402
from arena_physics import (ArenaGeometry, FIGHTER_HALF_WIDTH, MIN_HEADROOM,  # noqa: E402
                           view_fits)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DEFAULT_DIR = os.path.join(ROOT, "assets", "Map")
FORMAT_DOC = os.path.join(ROOT, "docs", "arena_format.md")

VIEW_HEIGHT = 7.0  # orthographic size 3.5
VIEW_WIDTH = VIEW_HEIGHT * 16 / 9
POINT_HEADROOM = 1.2
POINT_TOLERANCE = 0.05
MIN_POINT_SPACING = 1.5
SPRING_CLEARANCE = 0.1  # between a born fighter's side and a spring pad
WIDTH_RANGE = (28.0, 46.0)  # outline, walls included
HEIGHT_RANGE = (12.0, 22.0)
ZOMBIE_RAY = 10.0
ZOMBIE_SPREAD = 2.5
ZOMBIE_RISE = 3.0
BIG_ZOMBIE = (1.0, 1.8)
SEAL_CELL = 0.25


class Report:
    def __init__(self, name):
        self.name = name
        self.problems = []
        self.notes = []

    def problem(self, text):
        self.problems.append(text)

    def note(self, text):
        self.notes.append(text)


def check_arena(arena, verbose=False):
    rep = Report(arena.name)
    geo = ArenaGeometry(arena)
    doc = arena.doc
    check_size(geo, rep)
    check_ceilings(geo, rep)
    check_sealed(geo, rep)
    footing = check_points(geo, rep)
    targets = dict(footing)
    born = {label: seg for label, seg in footing.items() if not label.startswith("prop")}
    if "bombSite" in doc:
        seg = check_bomb_site(geo, doc["bombSite"], rep)
        if seg:
            targets["bombSite"] = seg
    if "flag" in doc:
        targets.update(check_flag(geo, doc["flag"], rep))
    check_reachability(geo, born, targets, rep)
    zombie_segments = check_zombies(geo, doc["zombieBornPoints"], rep)
    blue = [seg for label, seg in born.items() if label.startswith("blue")]
    for label, seg in zombie_segments:
        missing = [b for b in blue if b.id not in geo.reach(seg)]
        if missing:
            rep.problem(f"{label}: zombies rising there cannot reach the players' born points")
    check_platforms(geo, doc["platforms"], rep)
    check_parallax(geo, doc["parallax"], rep)
    check_camera(geo, born, rep)
    check_jump_areas(geo, rep)
    summarise(geo, rep, verbose)
    return rep


def check_size(geo, rep):
    l, b, r, t = geo.bounds
    w, h = r - l, t - b
    if not WIDTH_RANGE[0] <= w <= WIDTH_RANGE[1]:
        rep.problem(f"outline is {w:g} m wide, outside {WIDTH_RANGE}")
    if not HEIGHT_RANGE[0] <= h <= HEIGHT_RANGE[1]:
        rep.problem(f"outline is {h:g} m tall, outside {HEIGHT_RANGE}")


def check_ceilings(geo, rep):
    for seg in geo.segments:
        for s in geo.solids:
            if s.r <= seg.l + 1e-6 or s.l >= seg.r - 1e-6:
                continue
            gap = s.b - seg.t
            if 0.02 < gap < MIN_HEADROOM - 1e-6:
                rep.problem(f"ceiling only {gap:.2f} m over {seg.label()} "
                            f"({s.kind} {s.index})")


def check_sealed(geo, rep):
    """Flood fills free space from the born points: it must not leave the outline."""
    l, b, r, t = geo.bounds
    nx = int(math.ceil((r - l) / SEAL_CELL)) + 4
    ny = int(math.ceil((t - b) / SEAL_CELL)) + 4
    ox, oy = l - 2 * SEAL_CELL, b - 2 * SEAL_CELL
    fixed = [s for s in geo.solids if s.kind != "crate"]

    def free(i, j):
        x0, y0 = ox + i * SEAL_CELL, oy + j * SEAL_CELL
        return not any(s.overlaps_box(x0, y0, x0 + SEAL_CELL, y0 + SEAL_CELL) for s in fixed)

    seen = set()
    todo = []
    for x, y in geo.arena.born_points():
        cell = (int((x - ox) / SEAL_CELL), int((y + 0.5 - oy) / SEAL_CELL))
        todo.append(cell)
    while todo:
        i, j = todo.pop()
        if (i, j) in seen:
            continue
        seen.add((i, j))
        if i <= 0 or j <= 0 or i >= nx - 1 or j >= ny - 1:
            cx, cy = ox + (i + 0.5) * SEAL_CELL, oy + (j + 0.5) * SEAL_CELL
            rep.problem(f"not sealed: open space reaches the outline's edge near "
                        f"({cx:.1f}, {cy:.1f})")
            return
        for di, dj in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            n = (i + di, j + dj)
            if n not in seen and free(*n):
                todo.append(n)


def check_points(geo, rep):
    """Every born and item point stands on a surface with headroom; returns label -> segment."""
    out = {}
    arena = geo.arena
    for label, (x, y) in arena.named_points():
        seg = geo.segment_under(x, y, POINT_TOLERANCE)
        if seg is None:
            rep.problem(f"{label} ({x:g}, {y:g}) does not stand on a floor")
            continue
        if geo.blockers(x - FIGHTER_HALF_WIDTH, y + 0.01, x + FIGHTER_HALF_WIDTH,
                        y + POINT_HEADROOM):
            rep.problem(f"{label} ({x:g}, {y:g}) has less than {POINT_HEADROOM} m of room")
            continue
        if not geo.inside_outline(x, y + 0.5):
            rep.problem(f"{label} ({x:g}, {y:g}) is outside the outline")
        if not label.startswith("prop") and near_spring(arena, x, y):
            rep.problem(f"{label} ({x:g}, {y:g}) is too close to a spring: a fighter born there is thrown")
        out[label] = seg
    for key in ("randomBornPoints", "blueBornPoints", "redBornPoints", "propPoints"):
        pts = arena.doc[key]
        for i in range(len(pts)):
            for j in range(i + 1, len(pts)):
                if math.dist(pts[i], pts[j]) < MIN_POINT_SPACING:
                    rep.problem(f"{key}[{i}] and [{j}] are closer than {MIN_POINT_SPACING} m")
    return out


def near_spring(arena, x, y):
    """A fighter standing at (x, y) would touch a spring pad on its floor, or nearly."""
    for pad, _ in arena.springs:
        if abs(pad.bottom - y) > POINT_TOLERANCE:
            continue
        gap = max(pad.left - x, x - pad.right)
        if gap < FIGHTER_HALF_WIDTH + SPRING_CLEARANCE:
            return True
    return False


def area_segments(geo, rect):
    """Surfaces on which a standing fighter overlaps the trigger rectangle."""
    out = []
    for seg in geo.segments:
        if rect.bottom >= seg.t + 1.1 or rect.top <= seg.t:
            continue
        if rect.right <= seg.l - FIGHTER_HALF_WIDTH or rect.left >= seg.r + FIGHTER_HALF_WIDTH:
            continue
        out.append(seg)
    return out


def check_bomb_site(geo, site, rep):
    rect = arena_model.rect_of(site)
    seg = geo.segment_under(rect.x, rect.bottom + 0.3, 0.35)
    half = (geo.bounds[2] - geo.bounds[0]) / 2
    if seg is None:
        rep.problem("bombSite does not reach down to a floor under its centre")
    if abs(rect.x) > half / 2:
        rep.problem(f"bombSite x={rect.x:g} is not near the middle (|x| <= {half / 2:g})")
    if rect.width < 2 or rect.height < POINT_HEADROOM:
        rep.problem("bombSite is smaller than 2 m x 1.2 m")
    fire = arena_model.rect_of(site["fireDeath"])
    if fire.right < rect.left or fire.left > rect.right:
        rep.problem("bombSite.fireDeath is not over the site")
    return seg


def check_flag(geo, flag, rep):
    targets = {}
    half = (geo.bounds[2] - geo.bounds[0]) / 2
    for side, sign in (("blue", -1), ("red", 1)):
        pos = arena_model.rect_of(flag[f"{side}FlagPos"])
        item = arena_model.rect_of(flag[f"{side}FlagPos"]["flag"])
        base = flag[f"{side}BasePos"]
        if sign * pos.x < half / 2:
            rep.problem(f"{side}FlagPos x={pos.x:g} is not at its end of the arena")
        if not (pos.left <= item.x <= pos.right and pos.bottom <= item.bottom < pos.top):
            rep.problem(f"{side} flag is not inside {side}FlagPos")
        flag_seg = geo.segment_under(item.x, item.bottom, POINT_TOLERANCE)
        if flag_seg is None:
            rep.problem(f"{side} flag does not stand on a floor")
        else:
            targets[f"{side} flag"] = flag_seg
        if not pos.left <= base[0] <= pos.right:
            rep.problem(f"{side}BasePos is not inside {side}FlagPos (carriers head there)")
        segs = area_segments(geo, pos)
        if not segs:
            rep.problem(f"{side}FlagPos is not over any floor")
        for i, seg in enumerate(segs):
            targets[f"{side}FlagPos#{i}"] = seg
    return targets


def check_reachability(geo, born, targets, rep):
    reach = {label: geo.reach(seg) for label, seg in born.items()}
    for src, got in reach.items():
        missing = sorted(label for label, seg in targets.items() if seg.id not in got)
        if missing:
            rep.problem(f"from {src} {born[src].label()} cannot reach: {', '.join(missing)}")
    born_ids = {seg.id for seg in born.values()}
    visited = set().union(*reach.values()) if reach else set()
    for sid in sorted(visited):
        back = geo.reach(geo.segments[sid])
        if not born_ids <= back:
            rep.problem(f"trap: {geo.segments[sid].label()} is reachable but the born points "
                        f"cannot be reached from it")


def check_zombies(geo, points, rep):
    """Zombies rise 3 m from under the floor a ray finds within 10 m, or appear at the point and
    rise from there when nothing is below. Returns the surfaces they come out on."""
    out = []
    big_w, big_h = BIG_ZOMBIE
    for i, (x, y) in enumerate(points):
        label = f"zombie[{i}]"
        offsets = [-ZOMBIE_SPREAD + 0.25 * k for k in range(int(2 * ZOMBIE_SPREAD / 0.25) + 1)]
        hits = []
        for o in offsets:
            if any(s.contains(x + o, y) for s in geo.solids):
                rep.problem(f"{label}: the ray at offset {o:+.2f} starts inside a solid")
                hits = None
                break
            hits.append(geo.ray_down(x + o, y, ZOMBIE_RAY))
        if hits is None:
            continue
        if all(h is None for h in hits):
            for o in offsets:
                ex, ey = x + o, y + ZOMBIE_RISE
                if geo.fighter_blocked(ex, ey, big_h, big_w / 2) or not geo.inside_outline(ex, ey):
                    rep.problem(f"{label} (over a gap): the risen zombie at offset {o:+.2f} "
                                f"overlaps a solid or leaves the outline")
                    break
            seg, outcome, _ = geo.simulate(x, y + ZOMBIE_RISE, 0.0, 0.0, 0.0)
            if seg is None:
                rep.problem(f"{label} (over a gap): the zombie does not land ({outcome})")
            else:
                out.append((label, seg))
                rep.note(f"{label} is over a gap; zombies drop onto {seg.label()}")
            continue
        if any(h is None for h in hits):
            rep.problem(f"{label}: the floor ray hits for some offsets and not for others")
            continue
        landed = set()
        for o, h in zip(offsets, hits):
            seg = geo.segment_at(x + o, h)
            if seg is None or geo.fighter_blocked(x + o, h, big_h, big_w / 2):
                rep.problem(f"{label}: a zombie rising at offset {o:+.2f} ends inside a solid")
                break
            landed.add(seg)
        for seg in landed:
            out.append((label, seg))
    return out


def check_platforms(geo, platforms, rep):
    for i, p in enumerate(platforms):
        ax, ay = p["axis"]
        n = math.hypot(ax, ay)
        if abs(n - 1) > 1e-3:
            rep.problem(f"platforms[{i}].axis is not a unit vector")
            continue
        reach = p["moveSpeed"] * math.pi / 2
        l = p["x"] - p["width"] / 2 - abs(ax) * reach
        r = p["x"] + p["width"] / 2 + abs(ax) * reach
        b = p["y"] - p["height"] / 2 - abs(ay) * reach
        t = p["y"] + p["height"] / 2 + abs(ay) * reach
        hit = geo.blockers(l, b, r, t)
        if hit:
            rep.problem(f"platforms[{i}] sweeps through {hit[0].kind} {hit[0].index}")
        above = geo.blockers(l, t, r, t + MIN_HEADROOM)
        if above:
            rep.problem(f"platforms[{i}] carries riders within {MIN_HEADROOM} m of "
                        f"{above[0].kind} {above[0].index}")
        for seg in geo.segments:
            if r <= seg.l or l >= seg.r or b < seg.t:
                continue
            if b - seg.t < MIN_HEADROOM:
                rep.problem(f"platforms[{i}] comes within {b - seg.t:.2f} m of {seg.label()}")


def check_parallax(geo, layers, rep):
    l, _, r, _ = geo.bounds
    cam = max(0.0, (r - l) / 2 - VIEW_WIDTH / 2)
    for i, layer in enumerate(layers):
        need = cam * abs(1 - layer["ratio"]) + VIEW_WIDTH / 2
        if layer["width"] / 2 < need:
            rep.problem(f"parallax[{i}] ({layer['art']}) is {layer['width']:g} m wide, "
                        f"needs {2 * need:.1f} m to cover the view")


def check_camera(geo, born, rep):
    for seg in {s.id: s for s in born.values()}.values():
        for x in (seg.l, (seg.l + seg.r) / 2, seg.r):
            if not view_fits(geo, x, seg.t + 0.5, VIEW_WIDTH, VIEW_HEIGHT):
                rep.problem(f"the camera view does not fit in the outline at ({x:g}, {seg.t:g})")


def check_jump_areas(geo, rep):
    for i, area in enumerate(geo.arena.jump_areas):
        if not any(e.how == "jump area" and area.left - FIGHTER_HALF_WIDTH <= e.start[0] <=
                   area.right + FIGHTER_HALF_WIDTH and area.bottom - 1.1 <= e.start[1] <= area.top
                   for e in geo.edges):
            rep.problem(f"jumpAreas[{i}] leads nowhere new (no jump from it lands elsewhere)")


def summarise(geo, rep, verbose):
    doc = geo.arena.doc
    moves = {}
    for e in geo.edges:
        moves[e.how] = moves.get(e.how, 0) + 1
    links = {(e.src.id, e.dst.id) for e in geo.edges}
    rep.note(f"points: {len(doc['randomBornPoints'])} random, {len(doc['blueBornPoints'])} blue, "
             f"{len(doc['redBornPoints'])} red, {len(doc['propPoints'])} items, "
             f"{len(doc['zombieBornPoints'])} zombie; {len(geo.arena.jump_areas)} jump areas")
    rep.note(f"{len(geo.segments)} surfaces joined by {len(links)} links; moves that land "
             f"elsewhere: {', '.join(f'{k} {v}' for k, v in sorted(moves.items()))}; "
             f"step-up limit {geo.physics.rise_limit:.2f} m")
    if verbose:
        for s in geo.segments:
            rep.note(f"  {s.label()} -> " + ", ".join(
                sorted({f'S{e.dst.id}' for e in geo.edges if e.src is s})))
        for seg, dst, why in geo.rejected:
            rep.note(f"  rejected {seg.label()}: {why}")


def documented_art_keys():
    try:
        with open(FORMAT_DOC, encoding="utf-8") as f:
            return set(re.findall(r"`(MapArt/[A-Za-z0-9_]+)`", f.read()))
    except OSError:
        return None


def main(argv):
    verbose = "--verbose" in argv
    args = [a for a in argv if not a.startswith("--")]
    folder = args[0] if args else DEFAULT_DIR
    failed = False
    kinds_seen = set()
    art_used = set()
    for name in arena_model.ARENA_NAMES:
        path = os.path.join(folder, f"{name}.prefab.json")
        arena, problems = arena_model.load(path)
        if arena is None:
            print(f"{name}: FORMAT")
            for p in problems:
                print(f"  ! {p}")
            failed = True
            continue
        kinds_seen |= {k for k in arena_model.PROP_LISTS if arena.doc[k]}
        art_used |= arena_model.art_keys_used(arena.doc)
        rep = check_arena(arena, verbose)
        status = "ok" if not rep.problems else f"{len(rep.problems)} problem(s)"
        print(f"{name} ({arena.doc['theme']}): {status}")
        for n in rep.notes:
            print(f"  {n}")
        for p in rep.problems:
            print(f"  ! {p}")
        failed |= bool(rep.problems)
    missing = [k for k in arena_model.PROP_LISTS if k not in kinds_seen]
    if missing:
        print(f"props never used in any arena: {', '.join(missing)}")
        failed = True
    documented = documented_art_keys()
    if documented is None:
        print(f"cannot read {FORMAT_DOC} to compare art keys")
        failed = True
    elif art_used - documented:
        print("art keys missing from the format document: "
              + ", ".join(sorted(art_used - documented)))
        failed = True
    print("all arenas ok" if not failed else "arena check FAILED")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

"""Tests of the arena checker: a small sound arena, and one fault at a time added to it."""
import copy
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import arena_model  # noqa: E402
import check_arenas  # noqa: E402
from make_arenas import ArenaBuilder, rect  # noqa: E402


def small_arena():
    """30 m wide, a 2 m block on each side reached by jump areas, points on floor and blocks."""
    a = ArenaBuilder("Map1", "fixture", "grassland", 30, 12)
    a.box("floor", -10, 0, -6, 2.0)
    a.climb(-10, 0, 1)
    a.climb(-6, 0, -1)
    a.points("randomBornPoints", [(-13, 0), (-8, 2.0), (-3, 0)])
    a.teams([(-13, 0), (-11.5, 0), (-8, 2.0)])
    a.points("propPoints", [(-8.5, 2.0), (-2, 0)])
    a.bomb_site(-2, 0, 2, 2, (-2, 0, 2, 3))
    a.flags(-15, 0, -11, 4, -13, 0)
    a.parallax([("sky", 0.95, 5, 12)])
    return a.doc


def check(doc):
    problems = arena_model.validate(doc, "Map1.prefab.json")
    if problems:
        return problems
    return check_arenas.check_arena(arena_model.Arena(doc, "fixture")).problems


def with_ground(doc, *pieces):
    doc = copy.deepcopy(doc)
    for kind, edges in pieces:
        doc["ground"].append(rect(*edges, kind=kind))
    return doc


def without_jump_areas(doc):
    doc = copy.deepcopy(doc)
    doc["jumpAreas"] = []
    return doc


def high_block(doc):
    """A 2.8 m block with an item on top and a jump area in front: too high to jump onto."""
    a = ArenaBuilder("Map1", "fixture", "grassland", 30, 12)
    a.doc = copy.deepcopy(doc)
    a.box("floor", 2.5, 0, 4.5, 2.8, mirror=False)
    a.climb(2.5, 0, 1, mirror=False)
    a.points("propPoints", [(3.5, 2.8)], mirror=False)
    return a.doc


def moved(doc, key, index, point):
    doc = copy.deepcopy(doc)
    doc[key][index] = point
    return doc


def edited(doc, change):
    doc = copy.deepcopy(doc)
    change(doc)
    return doc


class CheckerTest(unittest.TestCase):
    def test_sound_arena_passes(self):
        self.assertEqual(check(small_arena()), [])

    def test_faults_are_reported(self):
        base = small_arena()
        cases = [
            ("missing key", edited(base, lambda d: d.pop("jumpAreas")), "missing key 'jumpAreas'"),
            ("unknown key", edited(base, lambda d: d.update(jumpArea=[])), "unknown key"),
            ("too few random points",
             edited(base, lambda d: d.update(randomBornPoints=d["randomBornPoints"][:4])),
             "needs at least 6"),
            ("blue point on the right", moved(base, "blueBornPoints", 0, [3, 0]),
             "must all lie on the left"),
            ("no bomb site", edited(base, lambda d: d.pop("bombSite")), "missing 'bombSite'"),
            ("negative size", edited(base, lambda d: d["ground"][0].update(width=-1)),
             "must be a positive number"),
            ("floating point", moved(base, "propPoints", 0, [-2, 0.5]), "does not stand"),
            ("point under a low ceiling",
             with_ground(base, ("platform", (-4, 1.0, -1, 1.3))), "ceiling only 1.00 m"),
            ("no jump areas", without_jump_areas(base), "cannot reach"),
            ("step-up too high for a jump", high_block(base), "cannot reach"),
            ("hole in the outer wall",
             edited(base, lambda d: d["ground"][1].update(y=8, height=8)), "not sealed"),
            ("points crowded", moved(base, "randomBornPoints", 1, [-12.5, 0]), "closer than"),
            ("born on a spring's edge",
             edited(base, lambda d: d["springs"].append(
                 {"x": -13.75, "y": 0, "width": 0.9, "height": 0.15, "forceDir": [0.6, 0.8],
                  "force": 12, "art": "MapArt/spring"})), "too close to a spring"),
        ]
        for name, doc, expected in cases:
            with self.subTest(name):
                problems = check(doc)
                self.assertTrue(any(expected in p for p in problems),
                                f"expected '{expected}' in {problems}")

    def test_pit_without_jump_area_is_a_trap(self):
        doc = copy.deepcopy(small_arena())
        doc["ground"][0] = rect(-16, -2, 4, 0, kind="floor")
        doc["ground"] += [rect(4, -2, 7, -1.9, kind="floor"), rect(7, -2, 16, 0, kind="floor")]
        problems = check(doc)
        self.assertTrue(any(p.startswith("trap: S0(y=-1.9") for p in problems), problems)

    def test_zombie_points(self):
        base = small_arena()
        cases = [
            ("on open floor", [2.0, 0.5], None),
            ("ray starts inside the block", [-8, 1.0], "starts inside a solid"),
            ("high above the block's edge", [-3.5, 11.0], "hits for some offsets"),
            ("over a gap under the ceiling", [2.0, 11.0], "overlaps a solid"),
        ]
        for name, point, expected in cases:
            with self.subTest(name):
                problems = check(edited(base, lambda d: d.update(zombieBornPoints=[point])))
                if expected is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertTrue(any(expected in p for p in problems), problems)

    def test_moving_platform_sweep(self):
        def platform(y):
            return lambda d: d["platforms"].append(
                {"x": 3, "y": y, "width": 2, "height": 0.4, "axis": [0, 1], "moveSpeed": 1,
                 "effectorSpeed": 0, "art": "MapArt/snow_floe"})
        self.assertEqual(check(edited(small_arena(), platform(4.0))), [])
        problems = check(edited(small_arena(), platform(2.5)))
        self.assertTrue(any("comes within" in p for p in problems), problems)


if __name__ == "__main__":
    unittest.main()

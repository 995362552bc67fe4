"""Geometry of an arena as a fighter meets it: solids, walkable surfaces, trajectories, reachability.

A fighter is treated as an axis-aligned box 0.6 m wide and 1.1 m tall with its origin at the feet
(the capsule's rounded bottom only matters when it lands on a corner: it slides off unless its
origin is over the surface). Walking is a translation of 3.5 m/s; a jump sets the vertical speed;
springs add their impulse to a body of 1 kg. The step is the engine's fixed step of 0.02 s with
Box2D's order: velocity first, then position.
"""
import math


FIGHTER_HALF_WIDTH = 0.3
FIGHTER_HEIGHT = 1.1
WALK_SPEED = 3.5
JUMP_SPEED = 11.0
WORLD_GRAVITY = 9.81
FIGHTER_MASS = 1.0
STEP = 0.02
MAX_STEPS = 700
RISE_MARGIN = 0.48  # below the analytic apex (3.08 m; 2.97 m with the fixed step): 2.6 m step-ups
MIN_HEADROOM = 1.4  # lowest ceiling allowed over a walkable floor
EPS = 1e-6


class Physics:
    """Fighter movement numbers for one arena (the moon mode scales gravity and jump)."""

    def __init__(self, gravity_scale=2.0, jump_scale=1.0):
        self.gravity = WORLD_GRAVITY * gravity_scale
        self.jump_speed = JUMP_SPEED * jump_scale
        self.apex = self.jump_speed ** 2 / (2 * self.gravity)
        self.rise_limit = self.apex - RISE_MARGIN


class Solid:
    """A convex collider: ground piece, crate or spring."""

    def __init__(self, rect, kind, index, data=None):
        self.rect = rect
        self.kind = kind  # "ground", "crate", "spring"
        self.index = index
        self.data = data
        self.poly = rect.corners()
        xs = [p[0] for p in self.poly]
        ys = [p[1] for p in self.poly]
        # Rounded so that tops built from different centre/size pairs compare equal.
        self.l, self.r = round(min(xs), 6), round(max(xs), 6)
        self.b, self.t = round(min(ys), 6), round(max(ys), 6)
        self.axis_aligned = abs(math.remainder(rect.rotation, 90.0)) < EPS

    def overlaps_box(self, l, b, r, t):
        if r <= self.l + EPS or l >= self.r - EPS or t <= self.b + EPS or b >= self.t - EPS:
            return False
        if self.axis_aligned:
            return True
        return polygons_overlap(self.poly, [(l, b), (r, b), (r, t), (l, t)])

    def top_at(self, x, below):
        """Highest point of this solid on the vertical line at x that is at or below `below`."""
        if not (self.l - EPS <= x <= self.r + EPS):
            return None
        hits = []
        n = len(self.poly)
        for i in range(n):
            (x1, y1), (x2, y2) = self.poly[i], self.poly[(i + 1) % n]
            if abs(x2 - x1) < EPS:
                if abs(x - x1) < EPS:
                    hits += [y1, y2]
                continue
            if min(x1, x2) - EPS <= x <= max(x1, x2) + EPS:
                hits.append(y1 + (y2 - y1) * (x - x1) / (x2 - x1))
        hits = [h for h in hits if h <= below + EPS]
        return max(hits) if hits else None

    def contains(self, x, y):
        return self.overlaps_box(x - 1e-4, y - 1e-4, x + 1e-4, y + 1e-4)


def polygons_overlap(a, b):
    for poly in (a, b):
        n = len(poly)
        for i in range(n):
            (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % n]
            nx, ny = y1 - y2, x2 - x1
            pa = [nx * x + ny * y for x, y in a]
            pb = [nx * x + ny * y for x, y in b]
            if max(pa) <= min(pb) + EPS or max(pb) <= min(pa) + EPS:
                return False
    return True


def point_in_polygon(x, y, poly):
    inside = False
    n = len(poly)
    for i in range(n):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


class Segment:
    """A stretch of walkable surface: top height t, feet x from l to r."""

    def __init__(self, sid, t, l, r, kinds):
        self.id, self.t, self.l, self.r, self.kinds = sid, t, l, r, kinds

    def contains_x(self, x):
        return self.l - EPS <= x <= self.r + EPS

    def label(self):
        return f"S{self.id}(y={self.t:g}, x={self.l:g}..{self.r:g})"


class Edge:
    def __init__(self, src, dst, how, start, path):
        self.src, self.dst, self.how, self.start, self.path = src, dst, how, start, path


class ArenaGeometry:
    """Solids, surfaces and the movement graph of one arena."""

    def __init__(self, arena):
        self.arena = arena
        self.physics = Physics(arena.gravity_scale, arena.jump_scale)
        self.solids = [Solid(r, "ground", i) for i, (_, r) in enumerate(arena.ground)]
        self.solids += [Solid(r, "crate", i) for i, r in enumerate(arena.crates)]
        self.solids += [Solid(r, "spring", i, s) for i, (r, s) in enumerate(arena.springs)]
        xs = [p[0] for p in arena.outline]
        ys = [p[1] for p in arena.outline]
        self.bounds = (min(xs), min(ys), max(xs), max(ys))
        self.segments = self._surfaces()
        self.edges = []
        self.rejected = []  # (segment, landing segment, reason) of jumps that rise too high
        self._build_edges()

    # ----- queries -------------------------------------------------------------------------

    def blockers(self, l, b, r, t, kinds=None):
        return [s for s in self.solids
                if (kinds is None or s.kind in kinds) and s.overlaps_box(l, b, r, t)]

    def fighter_blocked(self, x, y, height=FIGHTER_HEIGHT, half=FIGHTER_HALF_WIDTH):
        return bool(self.blockers(x - half, y + 1e-3, x + half, y + height))

    def segment_at(self, x, y, tolerance=0.01):
        for s in self.segments:
            if abs(s.t - y) <= tolerance and s.contains_x(x):
                return s
        return None

    def segment_under(self, x, y, below=0.05):
        """The surface a point stands on: its top within `below` under the point."""
        best = None
        for s in self.segments:
            if s.contains_x(x) and -EPS <= y - s.t <= below + EPS:
                if best is None or s.t > best.t:
                    best = s
        return best

    def inside_outline(self, x, y):
        return point_in_polygon(x, y, self.arena.outline)

    def ray_down(self, x, y, length):
        """First top hit by a ray cast straight down from (x, y) against everything on the
        "Ground" layer (crates and springs included). A ray that starts inside a solid reports
        that solid at its start instead, so callers check the start first."""
        best = None
        for s in self.solids:
            top = s.top_at(x, y)
            if top is not None and y - length <= top and (best is None or top > best):
                best = top
        return best

    # ----- surfaces ------------------------------------------------------------------------

    def _surfaces(self):
        raw = []
        for s in self.solids:
            if not s.axis_aligned or s.kind == "spring":
                continue
            free = [(s.l, s.r)]
            for o in self.solids:
                if o is s or not o.overlaps_box(s.l, s.t, s.r, s.t + 0.02):
                    continue
                free = subtract(free, o.l, o.r)
            for l, r in free:
                if r - l > 0.01:
                    raw.append((s.t, l, r, s.kind))
        raw.sort()
        merged = []
        for t, l, r, kind in raw:
            if merged and abs(merged[-1][0] - t) < EPS and l <= merged[-1][2] + EPS:
                last = merged[-1]
                merged[-1] = (t, last[1], max(last[2], r), last[3] | {kind})
            else:
                merged.append((t, l, r, {kind}))
        segs = []
        for t, l, r, kinds in merged:
            mid = (l + r) / 2
            if not self.inside_outline(mid, t + 0.5):
                continue
            segs.append(Segment(len(segs), t, l, r, kinds))
        return segs

    # ----- trajectories --------------------------------------------------------------------

    def simulate(self, x, y, walk, vx, vy, start_seg=None):
        """Moves a fighter until it lands on a surface other than the one it started on.

        walk: walking translation in m/s (kept while airborne); vx, vy: body velocity.
        Returns (landing segment or None, outcome, path)."""
        g = self.physics.gravity
        path = [(x, y)]
        airborne = start_seg is None
        last_spring = None
        for _ in range(MAX_STEPS):
            vy -= g * STEP
            dx = (walk + vx) * STEP
            (x, _), blocked, hit = self._move(x, y, dx, 0.0)
            if blocked:
                vx = 0.0
                spring = next((h for h in hit if h.kind == "spring"), None)
                if spring is not None and spring is not last_spring:
                    vx, vy, last_spring = self._spring_kick(spring, vx, vy)
            y_before = y
            (_, y), blocked, hit = self._move(x, y, 0.0, vy * STEP)
            if blocked and vy < 0:
                hit = self._supports(x, y)
                spring = next((h for h in hit if h.kind == "spring"), None)
                if spring is not None:
                    if spring is not last_spring:
                        vx, vy, last_spring = self._spring_kick(spring, vx, 0.0)
                        path.append((x, y))
                        continue
                seg = self.segment_at(x, y)
                vy = 0.0
                if seg is None:
                    x = self._slide_off(x, y, hit)
                    if x is None:
                        return None, "wedged", path
                elif airborne or seg is not start_seg:
                    path.append((x, y))
                    return seg, "landed", path
                else:
                    last_spring = None
            elif blocked:
                vy = 0.0
            if abs(y - y_before) > 1e-4:
                airborne = True
            path.append((x, y))
            if not (self.bounds[0] - 1 < x < self.bounds[2] + 1 and
                    self.bounds[1] - 1 < y < self.bounds[3] + 1):
                return None, "escaped", path
        return None, "timeout", path

    def _spring_kick(self, spring, vx, vy):
        fx, fy = spring.data["forceDir"]
        force = spring.data["force"] / FIGHTER_MASS
        return vx + fx * force, vy + fy * force, spring

    def _move(self, x, y, dx, dy):
        """Moves the box as far as it goes along (dx, dy); returns the new position, whether it
        was stopped, and the solids it ran into."""
        def at(f):
            nx, ny = x + dx * f, y + dy * f
            return self.blockers(nx - FIGHTER_HALF_WIDTH, ny, nx + FIGHTER_HALF_WIDTH,
                                 ny + FIGHTER_HEIGHT)
        hit = at(1.0)
        if not hit:
            return (x + dx, y + dy), False, []
        lo, hi = 0.0, 1.0
        for _ in range(14):
            mid = (lo + hi) / 2
            if at(mid):
                hi = mid
            else:
                lo = mid
        return (x + dx * lo, y + dy * lo), True, hit

    def _supports(self, x, y):
        """The solids a box resting at (x, y) stands on."""
        return [s for s in self.blockers(x - FIGHTER_HALF_WIDTH, y - 0.01, x + FIGHTER_HALF_WIDTH,
                                         y + 0.005)
                if abs(s.t - y) < 0.02 or not s.axis_aligned]

    def _slide_off(self, x, y, supports):
        """The capsule's round bottom slides off a corner it rests on with its origin beyond."""
        for s in supports:
            nx = s.l - FIGHTER_HALF_WIDTH - 0.01 if x < s.l else s.r + FIGHTER_HALF_WIDTH + 0.01
            if not self.fighter_blocked(nx, y):
                return nx
        return None

    # ----- movement graph ------------------------------------------------------------------

    def _build_edges(self):
        walk = WALK_SPEED
        for seg in self.segments:
            for side in (-1, 1):
                end = seg.l if side < 0 else seg.r
                probe_l = end - 0.6 if side < 0 else end
                hit = self.blockers(probe_l + EPS * side, seg.t + 0.01,
                                    probe_l + 0.6 + EPS * side, seg.t + FIGHTER_HEIGHT)
                edge_x = end + side * (FIGHTER_HALF_WIDTH + 0.01)
                stand_x = end - side * (FIGHTER_HALF_WIDTH + 0.01)
                if not hit:
                    self._try(seg, "walk off", edge_x, seg.t, side * walk, 0, 0)
                    self._try(seg, "step off", edge_x, seg.t, 0, 0, 0)
                elif all(h.kind == "spring" for h in hit):
                    self._try(seg, "spring", stand_x, seg.t, side * walk, 0, 0, start_seg=seg)
                elif all(h.kind == "crate" for h in hit):
                    self._try(seg, "crate jump", stand_x, seg.t, side * walk, 0,
                              self.physics.jump_speed, jump=True)
            for area in self.arena.jump_areas:
                for side, x in self._takeoffs(seg, area):
                    self._try(seg, "jump area", x, seg.t, side * walk, 0,
                              self.physics.jump_speed, jump=True)

    def _takeoffs(self, seg, area):
        """Where a bot walking each way jumps: one step after its body first overlaps the area
        (the trigger reports after a physics step, the jump comes with the next one)."""
        if area.bottom > seg.t + FIGHTER_HEIGHT or area.top < seg.t:
            return []
        if area.right <= seg.l - FIGHTER_HALF_WIDTH or area.left >= seg.r + FIGHTER_HALF_WIDTH:
            return []
        lead = 2 * STEP * WALK_SPEED
        out = []
        for side, x in ((1, area.left - FIGHTER_HALF_WIDTH + lead),
                        (-1, area.right + FIGHTER_HALF_WIDTH - lead)):
            x = min(max(x, seg.l), seg.r)
            if self.fighter_blocked(x, seg.t):
                x = self._clear_of_walls(x, seg)
            if x is not None:
                out.append((side, x))
        return out

    def _clear_of_walls(self, x, seg):
        for nx in (x + FIGHTER_HALF_WIDTH + 0.01, x - FIGHTER_HALF_WIDTH - 0.01):
            if seg.contains_x(nx) and not self.fighter_blocked(nx, seg.t):
                return nx
        return None

    def _try(self, seg, how, x, y, walk, vx, vy, start_seg=None, jump=False):
        if self.fighter_blocked(x, y):
            return
        dst, outcome, path = self.simulate(x, y, walk, vx, vy, start_seg)
        if dst is None:
            if outcome != "timeout":
                self.rejected.append((seg, None, f"{how} from x={x:.2f}: {outcome}"))
            return
        if dst is seg:
            return
        if jump and dst.t - seg.t > self.physics.rise_limit + EPS:
            self.rejected.append((seg, dst, f"{how} rises {dst.t - seg.t:.2f} m"))
            return
        self.edges.append(Edge(seg, dst, how, (x, y), path))

    def reach(self, start):
        out = {start.id}
        todo = [start.id]
        adj = {}
        for e in self.edges:
            adj.setdefault(e.src.id, set()).add(e.dst.id)
        while todo:
            for n in adj.get(todo.pop(), ()):
                if n not in out:
                    out.add(n)
                    todo.append(n)
        return out


def subtract(intervals, l, r):
    out = []
    for a, b in intervals:
        if r <= a or l >= b:
            out.append((a, b))
            continue
        if l > a:
            out.append((a, l))
        if r < b:
            out.append((r, b))
    return out


def view_fits(geometry, x, y, width, height):
    """True when some camera view of the given size inside the outline shows the point (x, y)."""
    l0, b0, r0, t0 = geometry.bounds
    poly = geometry.arena.outline
    steps = 8
    for i in range(steps + 1):
        cx = x - width / 2 + width * i / steps
        for j in range(steps + 1):
            cy = y - height / 2 + height * j / steps
            l, b, r, t = cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2
            if l < l0 - EPS or r > r0 + EPS or b < b0 - EPS or t > t0 + EPS:
                continue
            corners = [(l + 1e-4, b + 1e-4), (r - 1e-4, b + 1e-4), (r - 1e-4, t - 1e-4),
                       (l + 1e-4, t - 1e-4)]
            if not all(point_in_polygon(px, py, poly) for px, py in corners):
                continue
            if any(l + EPS < px < r - EPS and b + EPS < py < t - EPS for px, py in poly):
                continue
            return True
    return False

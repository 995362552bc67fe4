/*
 * Answers ray, shape-cast and overlap queries in two stages. The public methods check the shape
 * and pass it to Cast or Overlap, which box the area covered and have Gather list the pieces near
 * it, by layer. Exact Box2D tests then run on each piece, and the results are reduced to one per
 * collider, sorted and cut to the caller's span. The piece, hit and collider lists are scratch
 * storage in PhysicsWorld that the next query overwrites, so one query must finish before another
 * starts on the same world.
 */
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/fixture_geometry.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// The simulated solid fixtures in a box whose collider the mask lets through, in the broad
/// phase's order (triggers are not in it).
struct Candidates final : b2QueryCallback {
    std::vector<ColliderPiece>* out = nullptr;
    uint32_t mask = 0;
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* c = ColliderOf(fixture);
        // The layer is read from the object at query time; an index outside 0 to 31 counts as
        // layer 0, which keeps the shift below in range.
        int layer = LayerMask::Simulated(c->gameObject()->layer());
        if (c->IsAlive() && ((mask >> layer) & 1u))
            out->push_back({c, fixture->GetShape(), &fixture->GetBody()->GetTransform()});
        // True tells Box2D to go on; false would end the query at this fixture.
        return true;
    }
};

/// A ray (no shape) or a shape moved from `origin` to `end`.
struct CastProbe {
    const b2Shape* shape = nullptr;
    Vector2 origin, dir, end;
    float travel = 0; // metres; 0 tests the start only
    b2Transform start;
    bool startInside = true;
};

/// Whether the probe meets the piece, and where: distance, point and normal, no collider yet.
bool Meet(const CastProbe& p, const ColliderPiece& piece, RaycastHit2D& hit) {
    const b2Shape& shape = *piece.shape;
    const b2Transform& xf = *piece.xf;
    if (!p.shape) {
        b2RayCastOutput out;
        // A start inside the piece leaves fraction at 0. With startInside off the piece is dropped
        // altogether, so the ray does not report its far side either.
        if (shape.TestPoint(xf, ToB2(p.origin))) {
            hit.point = p.origin;
            hit.normal = -p.dir;
            return p.startInside;
        }
        if (p.travel > 0 && shape.RayCast(&out, {ToB2(p.origin), ToB2(p.end), 1.0f}, xf, 0)) {
            hit.fraction = out.fraction;
            // The fraction is a share of the travel: with a travel of 10 and a fraction of 0.25
            // the hit lies 2.5 along the ray.
            hit.point = p.origin + p.dir * (p.travel * out.fraction);
            hit.normal = FromB2(out.normal);
            return true;
        }
        return false;
    }
    // Overlap at the start is settled before the sweep, and is the only test made when travel is
    // 0.
    if (b2TestOverlap(p.shape, 0, &shape, 0, p.start, xf)) {
        NearestPoint nearest = NearestPointOn(shape, xf, p.origin);
        hit.point = nearest.point;
        // When the probe's origin lies inside the piece the nearest point is the origin itself,
        // which gives no direction, so the normal falls back to the reverse of the cast.
        hit.normal = nearest.distance > 0 ? (p.origin - nearest.point).normalized() : -p.dir;
        return p.startInside;
    }
    if (p.travel <= 0) return false;
    b2ShapeCastInput input;
    // Box2D sweeps proxy B against a fixed proxy A, so the piece has to be A and the moving probe
    // B.
    input.proxyA.Set(&shape, 0);
    input.proxyB.Set(p.shape, 0);
    input.transformA = xf;
    input.transformB = p.start;
    input.translationB = ToB2(p.dir * p.travel);
    b2ShapeCastOutput out;
    if (!b2ShapeCast(&out, &input) || out.lambda > 1.0f) return false;
    hit.fraction = out.lambda;
    hit.point = FromB2(out.point);
    hit.normal = FromB2(out.normal);
    return true;
}

/// One hit per collider met, from its nearest piece. False when two pieces of one collider meet
/// at the same distance in different points or normals: then the order of `pieces` chose.
bool Collect(const CastProbe& p, const std::vector<ColliderPiece>& pieces, std::vector<RaycastHit2D>& hits) {
    hits.clear();
    bool decided = true;
    for (const ColliderPiece& piece : pieces) {
        RaycastHit2D hit;
        if (!Meet(p, piece, hit)) continue;
        hit.collider = piece.collider;
        hit.rigidbody = hit.collider->attachedRigidbody();
        hit.distance = hit.fraction * p.travel;
        // Finds the hit already kept for this collider, if any, so that several pieces end up as
        // one entry. Fractions of 0.4, 0.2 and 0.3 leave the hit at 0.2.
        auto same =
            std::find_if(hits.begin(), hits.end(), [&](const RaycastHit2D& h) { return h.collider == hit.collider; });
        if (same == hits.end()) {
            hits.push_back(hit);
        } else if (hit.fraction < same->fraction) {
            *same = hit;
        } else if (hit.fraction == same->fraction && (hit.point != same->point || hit.normal != same->normal)) {
            // Stays false even if a nearer piece replaces the tied hit later; that costs Cast a
            // second gathering but does not spoil the result.
            decided = false;
        }
    }
    return decided;
}

// Equal fractions are ordered by instance id, so the result does not depend on the order in which
// pieces were gathered. Hits at a distance of 0 all tie this way.
bool ByFractionThenAge(const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
}

b2CircleShape Circle(float radius) {
    b2CircleShape circle;
    circle.m_radius = radius;
    return circle;
}

b2PolygonShape Box(Vector2 size) {
    // SetAsBox takes half extents: a size of (2, 1) becomes 1 and 0.5.
    b2PolygonShape box;
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    return box;
}

bool ValidShape(bool ok, const char* query) {
    if (!ok) Log::Error(std::string("Physics2D::") + query + ": the shape has no size or is not finite");
    return ok;
}

} // namespace

void Physics2D::GatherFromBroadPhase(PhysicsWorld& physics, const b2AABB& box, int layerMask) {
    physics.m_QueryPieces.clear();
    Candidates candidates;
    candidates.out = &physics.m_QueryPieces;
    candidates.mask = static_cast<uint32_t>(layerMask);
    // The tree works with enlarged boxes, so this can list fixtures that lie slightly outside
    // `box`; the exact tests drop them.
    physics.m_Box2D->QueryAABB(&candidates, box);
    // The triggers, which the broad phase never holds, in their own order after the solids.
    if (physics.m_QueriesHitTriggers) GatherLayers(physics, box, layerMask, Pick::Triggers);
}

void Physics2D::Gather(PhysicsWorld& physics, const b2AABB& box, int layerMask) {
    physics.m_QueryPieces.clear();
    GatherLayers(physics, box, layerMask, physics.m_QueriesHitTriggers ? Pick::All : Pick::Solids);
}

// Rebuilds the per-layer lists. Solids are stored piece by piece, triggers as whole colliders,
// because a trigger's shapes are boxed anew in each query.
void Physics2D::SortForQueries(PhysicsWorld& physics) {
    for (auto& list : physics.m_QuerySolids) list.clear();
    for (auto& list : physics.m_QueryTriggers) list.clear();
    for (Collider2D* c : physics.m_Colliders) {
        int layer = LayerMask::Simulated(c->gameObject()->layer());
        if (c->m_IsTrigger) {
            physics.m_QueryTriggers[layer].push_back(c);
            continue;
        }
        if (!c->m_Body) continue;
        const b2Transform* xf = &c->m_Body->GetTransform();
        for (const b2Fixture* f : c->m_Fixtures) {
            // Keeps the addresses of the fixture's box and the body's pose, not their values. A
            // moving body therefore needs no new sort, but the entry is good only as long as the
            // fixture and its body exist.
            physics.m_QuerySolids[layer].push_back({&f->GetAABB(0), {c, f->GetShape(), xf}});
        }
    }
    // Remembers the layer change count these lists were built at; GatherLayers sorts again once
    // the world's count differs.
    physics.m_QueryLayersAt = physics.m_World.layerChanges();
}

void Physics2D::GatherLayers(PhysicsWorld& physics, const b2AABB& box, int layerMask, Pick pick) {
    // A walk over the pieces of the mask's layers beats the broad phase here: the arena's long
    // boxes make its tree visit most nodes, and a mask leaves few pieces (a few dozen at most),
    // each one box test in a flat list. The margin keeps every piece that the exact tests could
    // still report.
    if (physics.m_QueryLayersAt != physics.m_World.layerChanges()) SortForQueries(physics);
    // Fixture boxes lack the b2_aabbExtension that the broad phase adds to the boxes in its tree,
    // so the query box is widened by it instead.
    const b2Vec2 margin(b2_aabbExtension, b2_aabbExtension);
    const b2AABB near{box.lowerBound - margin, box.upperBound + margin};
    auto& out = physics.m_QueryPieces;
    // Unsigned, so that shifting brings in zeros and the loop ends after 32 turns at most; kAll is
    // -1, which a signed shift would never bring to 0. A mask of 10 visits layers 1 and 3.
    auto mask = static_cast<uint32_t>(layerMask);
    for (int layer = 0; mask != 0; ++layer, mask >>= 1) {
        if ((mask & 1u) == 0) continue;
        if (pick != Pick::Triggers) {
            for (const PhysicsWorld::SolidPiece& solid : physics.m_QuerySolids[layer]) {
                if (b2TestOverlap(near, *solid.box) && solid.piece.collider->IsAlive()) out.push_back(solid.piece);
            }
        }
        if (pick == Pick::Solids) continue;
        for (Collider2D* c : physics.m_QueryTriggers[layer]) {
            // The list can hold a trigger without a body, since SortForQueries does not check for
            // one; it has no pose to test.
            if (!c->m_Body || !c->IsAlive()) continue;
            const b2Transform* xf = &c->m_Body->GetTransform();
            ColliderPieces::ForEach(*c, [&](const b2Shape& shape, const b2AABB& piece) {
                if (b2TestOverlap(near, piece)) out.push_back({c, &shape, xf});
            });
        }
    }
}

int Physics2D::Cast(PhysicsWorld& physics, const b2Shape* shape, Vector2 origin, float angle, Vector2 direction,
                    float distance, int layerMask, std::span<RaycastHit2D> results) {
    if (!IsFinite(origin) || !IsFinite(direction) || !std::isfinite(distance) || !std::isfinite(angle) ||
        distance < 0) {
        Log::Error(
            "Physics2D: a cast with a start, direction or distance that is not finite or negative finds nothing");
        return 0;
    }
    CastProbe probe;
    probe.shape = shape;
    probe.origin = origin;
    probe.dir = direction.normalized();
    // A zero direction turns the cast into a test at the start, whatever the distance.
    probe.travel = probe.dir == Vector2::zero() ? 0.0f : distance;
    probe.end = origin + probe.dir * probe.travel;
    probe.start = b2Transform(ToB2(origin), b2Rot(angle));
    probe.startInside = physics.m_QueriesStartInColliders;

    b2AABB box;
    if (shape) {
        shape->ComputeAABB(&box, probe.start, 0);
        // Stretches the box over the whole path, on the side the shape moves to. A box from -1 to
        // 1 in x moved by 5 covers -1 to 6, and moved by -5 covers -6 to 1.
        box.lowerBound = b2Min(box.lowerBound, box.lowerBound + ToB2(probe.dir * probe.travel));
        box.upperBound = b2Max(box.upperBound, box.upperBound + ToB2(probe.dir * probe.travel));
    } else {
        box.lowerBound = b2Min(ToB2(origin), ToB2(probe.end));
        box.upperBound = b2Max(ToB2(origin), ToB2(probe.end));
    }
    Gather(physics, box, layerMask);
    auto& hits = physics.m_QueryHits;
    if (!Collect(probe, physics.m_QueryPieces, hits)) {
        // Two pieces of one collider met at one distance in different points: the broad phase's
        // order picks the one that reports, so the pick does not depend on the walk.
        GatherFromBroadPhase(physics, box, layerMask);
        // The return value is not needed now: on a tie the first piece in the new order stays.
        Collect(probe, physics.m_QueryPieces, hits);
    }
    // Sorting comes before the cut, so a span of one receives the nearest hit rather than the
    // first one gathered.
    std::sort(hits.begin(), hits.end(), ByFractionThenAge);
    size_t count = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), count, results.begin());
    return static_cast<int>(count);
}

int Physics2D::Overlap(PhysicsWorld& physics, const b2Shape& shape, Vector2 point, float angle, int layerMask,
                       std::span<Collider2D*> results) {
    if (!IsFinite(point) || !std::isfinite(angle)) {
        Log::Error("Physics2D: an overlap test at a point that is not finite finds nothing");
        return 0;
    }
    b2Transform xf(ToB2(point), b2Rot(angle));
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    Gather(physics, box, layerMask);

    auto& found = physics.m_QueryColliders;
    found.clear();
    for (const ColliderPiece& piece : physics.m_QueryPieces) {
        if (b2TestOverlap(&shape, 0, piece.shape, 0, xf, *piece.xf)) {
            found.push_back(piece.collider);
        }
    }
    // Sorting by id also puts a collider's repeated entries side by side, which std::unique relies
    // on: ids 5, 3, 5 become 3, 5, 5 and then 3, 5.
    std::sort(found.begin(), found.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return static_cast<int>(count);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    // The single hit is passed as a span of one. On a miss or rejected input it stays empty and
    // tests false.
    Cast(Current(), nullptr, origin, 0, direction, distance, layerMask, {&hit, 1});
    return hit;
}

int Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                          std::span<RaycastHit2D> results) {
    return Cast(Current(), nullptr, origin, 0, direction, distance, layerMask, results);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int layerMask) {
    // Cast normalizes the direction, so the fraction is a share of the segment. Equal ends give a
    // zero direction and test just that point.
    return Raycast(start, end - start, (end - start).magnitude(), layerMask);
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    CircleCastAll(origin, radius, direction, distance, layerMask, {&hit, 1});
    return hit;
}

int Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask,
                             std::span<RaycastHit2D> results) {
    // Checked before a Box2D shape is built; a radius that is zero, negative, infinite or NaN logs
    // an error and finds nothing.
    if (!ValidShape(std::isfinite(radius) && radius > 0, "CircleCast")) return 0;
    b2CircleShape circle = Circle(radius);
    return Cast(Current(), &circle, origin, 0, direction, distance, layerMask, results);
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance,
                                int layerMask) {
    RaycastHit2D hit;
    BoxCastAll(origin, size, angle, direction, distance, layerMask, {&hit, 1});
    return hit;
}

int Physics2D::BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance, int layerMask,
                          std::span<RaycastHit2D> results) {
    if (!ValidShape(IsFinite(size) && size.x > 0 && size.y > 0, "BoxCast")) return 0;
    b2PolygonShape box = Box(size);
    // Box2D rotations are in radians, so the angle is converted here; Cast rejects one that is not
    // finite.
    return Cast(Current(), &box, origin, angle * Mathf::Deg2Rad, direction, distance, layerMask, results);
}

// Returns the overlapping collider with the lowest instance id, not the nearest one, or null when
// nothing overlaps.
Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    Collider2D* first = nullptr;
    OverlapCircleAll(point, radius, layerMask, {&first, 1});
    return first;
}

int Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask, std::span<Collider2D*> results) {
    if (!ValidShape(std::isfinite(radius) && radius > 0, "OverlapCircle")) return 0;
    return Overlap(Current(), Circle(radius), point, 0, layerMask, results);
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
    Collider2D* first = nullptr;
    OverlapBoxAll(point, size, angle, layerMask, {&first, 1});
    return first;
}

int Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle, int layerMask, std::span<Collider2D*> results) {
    if (!ValidShape(IsFinite(size) && size.x > 0 && size.y > 0, "OverlapBox")) return 0;
    // The temporary box lives until Overlap returns, and the scratch lists keep pointers only to
    // the world's pieces, never to this shape.
    return Overlap(Current(), Box(size), point, angle * Mathf::Deg2Rad, layerMask, results);
}

} // namespace Engine

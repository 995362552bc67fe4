/*
 * Compares the trigger overlaps of this step with those of the last and reports the differences as
 * events. Update sorts the simulated colliders into per-layer lists with their boxes, then lets
 * Test narrow each candidate from whole boxes to piece boxes to exact shapes, collecting pairs in
 * m_Next. Merging m_Next with m_Current yields the events, and a swap makes the new pairs the
 * baseline. Between updates m_Current holds raw collider pointers, so Remove has to run before a
 * collider goes away.
 */
#include "engine/physics/trigger_tracker.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/contact_events.h"
#include "engine/physics/fixture_geometry.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

namespace Engine {
namespace {

/// b2TestOverlap counts shapes a hair apart as touching: boxes that miss by less still go to it.
b2AABB Widened(b2AABB box) {
    const b2Vec2 margin(b2_linearSlop, b2_linearSlop);
    box.lowerBound -= margin;
    box.upperBound += margin;
    return box;
}

/// The box around all of a collider's pieces; inverted, so it meets nothing, without any.
b2AABB BoxOf(const Collider2D& c) {
    b2AABB box{{b2_maxFloat, b2_maxFloat}, {-b2_maxFloat, -b2_maxFloat}};
    ColliderPieces::ForEach(c, [&](const b2Shape&, const b2AABB& piece) { box.Combine(piece); });
    return box;
}

} // namespace

void TriggerTracker::Update(const std::vector<Collider2D*>& colliders, const CollisionMatrix& matrix,
                            ContactEvents& events) {
    // Only the layers some trigger meets are looked at.
    uint32_t wanted = 0;
    for (const Collider2D* c : colliders) {
        if (c->isTrigger() && c->IsSimulated()) wanted |= matrix.Meets(c->m_Layer);
    }
    for (auto& list : m_ByLayer) list.clear();
    for (Collider2D* c : colliders) {
        if (((wanted >> c->m_Layer) & 1u) && c->IsSimulated()) m_ByLayer[c->m_Layer].push_back({c, BoxOf(*c)});
    }
    m_Next.clear();
    for (Collider2D* trigger : colliders) {
        if (!trigger->isTrigger() || !trigger->IsSimulated()) continue;
        uint32_t meets = matrix.Meets(trigger->m_Layer);
        if (meets == 0) continue;
        m_Pieces.clear();
        b2AABB reach{{b2_maxFloat, b2_maxFloat}, {-b2_maxFloat, -b2_maxFloat}};
        ColliderPieces::ForEach(*trigger, [&](const b2Shape& shape, const b2AABB& box) {
            reach.Combine(box);
            m_Pieces.push_back({&shape, Widened(box)});
        });
        reach = Widened(reach);
        // Bit n of `meets` stands for layer n: a mask of 5 tests layers 0 and 2, and the loop ends
        // once no bits are left.
        for (int layer = 0; meets != 0; ++layer, meets >>= 1) {
            if ((meets & 1u) == 0) continue;
            for (const Entry& other : m_ByLayer[layer]) Test(trigger, reach, other, matrix);
        }
    }
    // The merge below relies on both lists being sorted by id and free of duplicates; a pair
    // present twice would be reported twice.
    std::sort(m_Next.begin(), m_Next.end());
    m_Next.erase(std::unique(m_Next.begin(), m_Next.end()), m_Next.end());

    // Both lists are sorted: one merge gives the exits, stays and enters in a fixed order.
    using Kind = ContactEvent::Kind;
    size_t i = 0, j = 0;
    while (i < m_Current.size() || j < m_Next.size()) {
        // With 1-2 and 1-3 current and 1-3 and 2-4 next, the result is exit 1-2, stay 1-3, enter
        // 2-4.
        if (j == m_Next.size() || (i < m_Current.size() && m_Current[i] < m_Next[j])) {
            events.Push({Kind::TriggerExit, m_Current[i].a, m_Current[i].b});
            ++i;
        } else if (i == m_Current.size() || m_Next[j] < m_Current[i]) {
            events.Push({Kind::TriggerEnter, m_Next[j].a, m_Next[j].b});
            ++j;
        } else {
            events.Push({Kind::TriggerStay, m_Next[j].a, m_Next[j].b});
            ++i;
            ++j;
        }
    }
    std::swap(m_Current, m_Next);
}

void TriggerTracker::Test(Collider2D* trigger, const b2AABB& reach, const Entry& entry, const CollisionMatrix& matrix) {
    if (!b2TestOverlap(reach, entry.box)) return; // most pairs end here, on data at hand
    Collider2D* other = entry.collider;
    if (!trigger->Meets(*other, matrix)) return;
    const b2Body* mine = trigger->m_Body;
    const b2Body* theirs = other->m_Body;
    if (other == trigger || theirs == mine) return;
    if (mine->GetType() == b2_staticBody && theirs->GetType() == b2_staticBody) return;
    // Two triggers find each other twice; the one with the lower id records the pair.
    if (other->isTrigger() && other->GetInstanceID() < trigger->GetInstanceID()) return;
    bool met = false;
    for (const Piece& f : m_Pieces) {
        ColliderPieces::ForEach(*other, [&](const b2Shape& g, const b2AABB& gBox) {
            // Returning from the callback only ends this piece, so `met` makes the remaining ones
            // return at once.
            if (met || !b2TestOverlap(f.near, gBox)) return;
            // Child index 0 is enough, as circles, polygons and single edges have just one child.
            met = b2TestOverlap(f.shape, 0, &g, 0, mine->GetTransform(), theirs->GetTransform());
        });
        if (met) break;
    }
    if (!met) return;
    // The lower id goes first, so a pair has the same key whichever collider was the trigger and
    // matches itself in the next step.
    bool triggerIsLow = trigger->GetInstanceID() < other->GetInstanceID();
    Collider2D* low = triggerIsLow ? trigger : other;
    Collider2D* high = triggerIsLow ? other : trigger;
    m_Next.push_back({low->GetInstanceID(), high->GetInstanceID(), low, high});
}

void TriggerTracker::Remove(const Collider2D* collider, ContactEvents& events) {
    // The predicate runs once for each pair, so each removed pair gets one exit; the next Update
    // cannot report it again, as the pair is gone from m_Current.
    std::erase_if(m_Current, [&](const Pair& p) {
        if (p.a != collider && p.b != collider) return false;
        events.Push({ContactEvent::Kind::TriggerExit, p.a, p.b});
        return true;
    });
}

} // namespace Engine

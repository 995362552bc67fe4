#include "engine/physics/trigger_tracker.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/contact_events.h"
#include "engine/physics/fixture_geometry.h"
#include "engine/physics/layers.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_world.h>

#include <algorithm>

namespace Engine {

void TriggerTracker::Update(const b2World& world, const std::vector<Collider2D*>& colliders,
                            const CollisionMatrix& matrix, ContactEvents& events) {
    struct Finder final : b2QueryCallback {
        b2Fixture* fixture = nullptr;
        Collider2D* trigger = nullptr;
        const CollisionMatrix* matrix = nullptr;
        std::vector<Pair>* out = nullptr;
        bool ReportFixture(b2Fixture* other) override {
            Collider2D* c = ColliderOf(other);
            const b2Body* mine = fixture->GetBody();
            const b2Body* theirs = other->GetBody();
            if (c == trigger || theirs == mine || !c->IsAlive()) return true;
            if (mine->GetType() == b2_staticBody && theirs->GetType() == b2_staticBody) return true;
            // Two triggers find each other twice; the one with the lower id records the pair.
            if (c->isTrigger() && c->GetInstanceID() < trigger->GetInstanceID()) return true;
            if (!matrix->Collides(trigger->m_Layer, c->m_Layer)) return true;
            if (!b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, mine->GetTransform(), theirs->GetTransform())) {
                return true;
            }
            bool triggerIsLow = trigger->GetInstanceID() < c->GetInstanceID();
            Collider2D* low = triggerIsLow ? trigger : c;
            Collider2D* high = triggerIsLow ? c : trigger;
            out->push_back({low->GetInstanceID(), high->GetInstanceID(), low, high});
            return true;
        }
    } finder;
    finder.matrix = &matrix;
    finder.out = &m_Next;

    m_Next.clear();
    for (Collider2D* c : colliders) {
        if (!c->isTrigger() || !c->IsSimulated()) continue;
        finder.trigger = c;
        for (b2Fixture* f : c->m_Fixtures) {
            finder.fixture = f;
            world.QueryAABB(&finder, f->GetAABB(0));
        }
    }
    std::sort(m_Next.begin(), m_Next.end());
    m_Next.erase(std::unique(m_Next.begin(), m_Next.end()), m_Next.end());

    // Both lists are sorted: one merge gives the exits, stays and enters in a fixed order.
    using Kind = ContactEvent::Kind;
    size_t i = 0, j = 0;
    while (i < m_Current.size() || j < m_Next.size()) {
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

void TriggerTracker::Remove(const Collider2D* collider, ContactEvents& events) {
    std::erase_if(m_Current, [&](const Pair& p) {
        if (p.a != collider && p.b != collider) return false;
        events.Push({ContactEvent::Kind::TriggerExit, p.a, p.b});
        return true;
    });
}

} // namespace Engine

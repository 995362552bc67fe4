/*
 * Plays pooled battle effects in a stepped arena and judges them by their live particles. The
 * helpers gather the particle systems under an effect and reduce them to counts, a total or a
 * greatest distance in world space. A test takes an object from the pool or causes a blast or hit,
 * steps the arena, and only then reads the particles. The bounds tie the picture to the rules of
 * play: blast radius, time until an effect is returned, and distance the bullet has flown.
 */
#include "weapon_scene.h"

#include "battle/explosive/explosion.h"
#include "data/tables/constants.h"
#include "engine/render/particles/particle_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

using namespace WeaponScene;
using Scrapfur::GameModelType;

std::vector<ParticleSystem*> Systems(GameObject* effect) {
    return effect->GetComponentsInChildren<ParticleSystem>(true);
}

// Keeps one count per system, in the order Systems lists them, so two snapshots of one effect can
// be compared directly. A plain sum would let a gain in one system hide a loss in another.
std::vector<int> Counts(GameObject* effect) {
    std::vector<int> counts;
    for (const ParticleSystem* system : Systems(effect)) counts.push_back(system->particleCount());
    return counts;
}

int Live(GameObject* effect) {
    std::vector<int> counts = Counts(effect);
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// Particles simulated in world space already hold world positions. Others are relative to their
// system's transform and must go through it, or distances would be measured from the wrong origin.
Vector3 WorldPosition(const ParticleSystem* system, const Particle& p) {
    return system->main.simulationSpace == ParticleSpace::World ? p.position
                                                                : system->transform()->TransformPoint(p.position);
}

/// The farthest any particle of `effect` is from `from`.
float Reach(GameObject* effect, Vector3 from) {
    // An effect without particles gives 0 and so passes an upper bound. Pair such a check with one
    // on the counts.
    float reach = 0;
    for (const ParticleSystem* system : Systems(effect)) {
        for (const Particle& p : system->particles())
            reach = std::max(reach, (WorldPosition(system, p) - from).magnitude());
    }
    return reach;
}

/// Hands out the one given back last, like the pool does once the older ones are out.
GameObject* TakeAgain(Arena& arena, PoolEnum kind, GameObject* wanted) {
    // The number is read before the loop because taking objects empties the list. It also bounds
    // the search: if the wanted object is not parked, the loop ends and the last one taken is
    // returned, or null when none was parked, so the caller must compare.
    const size_t parked = VantaFramework::Korvo::Pool()->Parked(kind)->size();
    GameObject* taken = nullptr;
    for (size_t i = 0; i < parked && taken != wanted; ++i) taken = arena.Take(kind);
    return taken;
}

TEST(BattleEffectsTest, AHandedOutEffectPlaysAndAReHandedOneStartsAgainFromNothing) {
    struct Case {
        const char* name;
        PoolEnum kind;
        float scale;
    };
    const Case cases[] = {
        {"bullet hit", PoolEnum::BulletHit, 1},
        {"explosion", PoolEnum::ExplosionRoundFire, 3},
        {"rocket trail", PoolEnum::RPGAmmo, 1},
    };
    const Vector3 first{-10, 6, 0};
    const Vector3 second{10, 6, 0};
    for (const Case& c : cases) {
        Arena arena(GameModelType::Team);
        GameObject* effect = arena.Take(c.kind);
        ASSERT_NE(effect, nullptr) << c.name;
        effect->transform()->SetPosition(first);
        effect->transform()->SetLocalScale(Vector3::one() * c.scale);
        arena.Step();
        const std::vector<int> firstFrame = Counts(effect);
        EXPECT_GT(Live(effect), 0) << c.name << ": plays on the frame it is handed out";
        // Four more steps carry the effect past its first frame, so leftovers from this run would
        // show up in the later comparison.
        arena.Step(4);

        VantaFramework::Korvo::Pool()->RecycleObj(c.kind, effect);
        EXPECT_EQ(Live(effect), 0) << c.name << ": parked effects hold nothing";
        ASSERT_EQ(TakeAgain(arena, c.kind, effect), effect) << c.name;
        EXPECT_EQ(Live(effect), 0) << c.name;
        for (const ParticleSystem* system : Systems(effect)) {
            EXPECT_EQ(system->time(), 0) << c.name << ": " << system->gameObject()->name();
        }
        // The second place is 20 m from the first, far beyond the 3 m allowed below. Moving the
        // effect before the step matters, since the step is what emits the particles being
        // compared.
        effect->transform()->SetPosition(second);
        arena.Step();
        EXPECT_EQ(Counts(effect), firstFrame) << c.name << ": the same start as the first time";
        // A trail that remembered the old place would reach 20 m back to it.
        EXPECT_LT(Reach(effect, second), 3) << c.name;
    }
}

TEST(BattleEffectsTest, AnExplosionFillsTheBlastRadiusAndNoMore) {
    Arena arena(GameModelType::Team);
    const Vector3 at{0, 6, 0};
    Scrapfur::Explode(at, 0, nullptr);
    const auto live = Pooled::Active(arena.pooled.explosions);
    ASSERT_EQ(live.size(), 1u);
    GameObject* effect = live[0];
    // The fire ball's drawn edge: centre distance plus half its size, at the scale it is shown.
    auto fireEdge = [&] {
        const auto* fire = effect->transform()->Find("FireBall")->gameObject()->GetComponent<ParticleSystem>();
        const float scale = fire->transform()->lossyScale().x;
        float edge = 0;
        for (const Particle& p : fire->particles()) {
            // Goes from 0 at birth to 1 at the end: with 0.3 s left of 1.2 s it is 0.75.
            float life = 1 - p.remainingLifetime / p.startLifetime;
            // A start size of 2, a curve value of 0.5 and a scale of 3 give a drawn size of 3, so
            // half is 1.5.
            float half = p.startSize * fire->sizeOverLifetime.size.Evaluate(life) * scale / 2;
            edge = std::max(edge, (WorldPosition(fire, p) - at).magnitude() + half);
        }
        return edge;
    };
    float widest = 0;
    // The widest edge over 30 frames is kept because the ball changes size while it lives, and a
    // single frame could miss the peak.
    for (int frame = 0; frame < 30; ++frame) {
        arena.Step();
        widest = std::max(widest, fireEdge());
    }
    // The lower bound catches a fire ball too small for its blast, the upper one a ball that
    // promises damage well outside the range.
    EXPECT_GT(widest, 2.2f);
    EXPECT_LT(widest, Scrapfur::Constants::GrenadeDamageRange + 0.6f);
}

TEST(BattleEffectsTest, BulletHitSparksAreOverBeforeTheEffectGoesBack) {
    Arena arena(GameModelType::Team);
    Role* owner = arena.Fighter({.name = "Owner", .team = TeamType::Blue});
    arena.Wall({3, 5}, {0.5f, 4});
    GameObject* go = arena.Take(PoolEnum::BulletBlue);
    go->transform()->SetPosition({0, 5});
    go->GetComponent<Scrapfur::Bullet>()->ReSetBullet(25, 20, 10, owner);
    std::vector<GameObject*> hits;
    // The wall's near face is at 2.75 and the bullet covers 0.5 m a step, so the hit comes well
    // within 20 frames. Stopping at the first active effect catches it at the start of its life.
    for (int frame = 0; frame < 20 && hits.empty(); ++frame) {
        arena.Step();
        hits = Pooled::Active(arena.pooled.hitEffects);
    }
    ASSERT_EQ(hits.size(), 1u);
    arena.Step();
    // Without live particles the loop below would check nothing and still pass.
    ASSERT_GT(Live(hits[0]), 0);
    // The bullet gives the effect back 100 ms after the hit; a longer spark would be cut off.
    for (const ParticleSystem* system : Systems(hits[0])) {
        for (const Particle& p : system->particles())
            EXPECT_LE(p.remainingLifetime, 0.1f) << system->gameObject()->name();
    }
}

TEST(BattleEffectsTest, TheTracerGrowsAlongItsCurveAndNeverReachesBackPastTheMuzzle) {
    Arena arena(GameModelType::Team);
    Role* owner = arena.Fighter({.name = "Owner", .team = TeamType::Blue});
    const Vector3 muzzle{0, 5, 0};
    GameObject* go = arena.Take(PoolEnum::BulletBlue);
    go->transform()->SetPosition(muzzle);
    go->transform()->SetRotation(Quaternion::identity());
    auto* bullet = go->GetComponent<Scrapfur::Bullet>();
    bullet->ReSetBullet(16, 20, 10, owner); // the slowest gun's speed
    SpriteRenderer* tracer = bullet->m_BulletSkin.get();
    const float fullLength = 3;
    ASSERT_LT(bullet->m_AnimationCurve.Evaluate(0), 0.5f) << "starts short, at the muzzle";

    for (int frame = 1; frame <= 12; ++frame) {
        arena.Step();
        // A step lasts 0.02 s, and scaleSpeed stretches or shrinks that time before the curve is
        // read. The expected length is capped at the full 3.
        const float curveTime = frame * 0.02f * bullet->scaleSpeed;
        const float expected = std::min(fullLength, bullet->m_AnimationCurve.Evaluate(curveTime) * fullLength);
        EXPECT_NEAR(tracer->size().y, expected, 1e-4f) << "frame " << frame;
        // The streak fills the half of the picture behind the tip.
        const float streak = tracer->size().y / 2 * tracer->transform()->lossyScale().y;
        // At speed 16 the bullet has flown 0.32 m after the first frame, so that is the longest
        // streak allowed there. This early part of the flight is the tightest.
        const float flown = (bullet->transform()->position() - muzzle).magnitude();
        EXPECT_LE(streak, flown) << "frame " << frame;
    }
}

} // namespace

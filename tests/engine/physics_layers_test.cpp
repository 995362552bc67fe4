/*
 * Checks the mapping between layer names, indices and bit masks, and the table of layer pairs that
 * may collide, which has to give the same answer in either order.
 */
#include "engine/core/log.h"
#include "engine/physics/layers.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(PhysicsLayersTest, NamesIndicesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::LayerToName(LayerMask::NameToLayer("Ground")), "Ground");
    // Layer n is bit n of a mask; Default is layer 0 and so contributes the 1.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Role"}), 1 | (1 << LayerMask::NameToLayer("Role")));
    EXPECT_EQ(LayerMask::LayerToName(31), "");
    // Started after the lookups above, so it counts only those that follow.
    LogCapture log;
    EXPECT_EQ(LayerMask::NameToLayer("Water"), -1);
    // An unknown name comes back as -1 and adds no bit to the mask, which leaves just the bit of
    // the known one.
    EXPECT_EQ(LayerMask::GetMask({"Water", "Ground"}), 1 << LayerMask::NameToLayer("Ground"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Unknown physics layer: Water"), 2);
}

TEST(PhysicsLayersTest, TheProjectMatrixLetsOnlyTheUsefulPairsMeet) {
    CollisionMatrix m = CollisionMatrix::ProjectDefault();
    auto meets = [&](const char* a, const char* b) {
        return m.Collides(LayerMask::NameToLayer(a), LayerMask::NameToLayer(b));
    };
    struct Case {
        const char* a;
        const char* b;
        bool meet;
    };
    const Case cases[] = {
        {"Role", "Ground", true},         {"Role", "Role", false},
        {"Role", "Zombie", false},        {"Zombie", "Zombie", false},
        {"Bullet", "Ground", true},       {"Bullet", "Role", true},
        {"Bullet", "Bullet", false},      {"Bullet", "Trigger", false},
        {"Item", "Role", true},           {"Item", "Zombie", false},
        {"Trigger", "Zombie", true},      {"Trigger", "Trigger", false},
        {"Debris", "Ground", true},       {"Debris", "Role", false},
        {"NoCollision", "Ground", false}, {"NoCollision", "NoCollision", false},
        {"Default", "Role", true},        {"Feet", "Ground", true},
        {"Feet", "Default", false},       {"Feet", "Role", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(meets(c.a, c.b), c.meet) << c.a << " / " << c.b;
        EXPECT_EQ(meets(c.b, c.a), c.meet) << c.b << " / " << c.a;
    }
    // The pair 0/0 is switched off first, so the comparison below shows index 40 following
    // Default's entry as it is now.
    m.SetIgnore(0, 0, true);
    EXPECT_FALSE(m.Collides(0, 0));
    EXPECT_TRUE(m.Collides(0, 40) == m.Collides(0, 0)); // out of range reads as Default
}

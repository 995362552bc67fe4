#pragma once

#include "engine/object/rect_transform.h"
#include "engine/object/transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Layout checks for panel pictures: parts that must stand apart inside the view, words that must
// fit their boxes.
namespace PanelChecks {

using namespace Engine;

struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    bool Inside(const Box& o) const { return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top; }
};

inline Box BoxOf(const Transform* part) {
    Vector3 c[4];
    part->gameObject()->rectTransform()->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}

/// Parts of a panel that must each lie inside the view and clear of one another.
inline void ExpectApart(const Transform* panel, const std::vector<std::string>& paths) {
    const Box view{0, 0, 1280, 720};
    for (size_t i = 0; i < paths.size(); ++i) {
        Transform* a = panel->Find(paths[i]);
        ASSERT_NE(a, nullptr) << paths[i];
        EXPECT_TRUE(BoxOf(a).Inside(view)) << paths[i];
        for (size_t j = i + 1; j < paths.size(); ++j) {
            Transform* b = panel->Find(paths[j]);
            ASSERT_NE(b, nullptr) << paths[j];
            EXPECT_FALSE(BoxOf(a).Overlaps(BoxOf(b))) << paths[i] << " and " << paths[j];
        }
    }
}

/// Every text on show in the panel sits on one line inside its box.
inline void ExpectTextsFit(const Transform* panel) {
    for (Text* text : panel->gameObject()->GetComponentsInChildren<Text>()) {
        if (text->text().empty()) continue;
        const TextLayout& layout = text->layout();
        EXPECT_TRUE(layout.fits) << text->gameObject()->name() << ": " << text->text();
        EXPECT_EQ(layout.lineCount, 1) << text->gameObject()->name() << ": " << text->text();
    }
}

} // namespace PanelChecks

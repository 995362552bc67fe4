/*
 * Opens the draw, seven-day sign-in and activity panels and checks that their parts do not overlap
 * and their texts fit. Each test checks the positions first and the words last, because the word
 * check switches on every hidden node and leaves the panel that way.
 */
#include "draw_signin_run.h"
#include "panel_checks.h"

#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "screens/progression/activity/activity_ui.h"
#include "screens/progression/activity/seven_sign_in_ui.h"
#include "screens/progression/draw/draw_ui.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Scrapfur;
using TestRun = DrawSignInRun::Run;

namespace {

/// Every text of the panel fits its box, on one line unless it is named in `multiLine`; with the
/// hidden parts shown too (the prize list, the stamps, the buttons that come later).
void ExpectWordsFit(Engine::Transform* panel, const std::set<std::string>& multiLine = {}) {
    // Passing true includes inactive nodes. Once they are all active, the text search below finds
    // the hidden texts too without asking for inactive ones.
    for (Engine::Transform* node : panel->gameObject()->GetComponentsInChildren<Engine::Transform>(true))
        node->gameObject()->SetActive(true);
    for (Engine::Text* text : panel->gameObject()->GetComponentsInChildren<Engine::Text>()) {
        if (text->text().empty()) continue;
        const Engine::TextLayout& layout = text->layout();
        EXPECT_TRUE(layout.fits) << text->gameObject()->name() << ": " << text->text();
        // The set holds object names, not paths, so one entry excuses every text of that name in
        // the panel. Such a text must still fit its box.
        if (!multiLine.contains(text->gameObject()->name())) {
            EXPECT_EQ(layout.lineCount, 1) << text->gameObject()->name() << ": " << text->text();
        }
    }
}

// Counts from zero: the prefix "main/days/day_" with 7 gives day_0 to day_6. A count of 0 gives an
// empty list.
std::vector<std::string> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) paths.push_back(prefix + std::to_string(i));
    return paths;
}

} // namespace

TEST(DrawSignInLayout, TheWheelItsButtonsAndThePrizeListStandApartAndTheirWordsFit) {
    TestRun run;
    DrawUI* draw = run.Opened<DrawUI>();
    ASSERT_NE(draw, nullptr);
    PanelChecks::ExpectApart(draw->transform(),
                             {"main/trsCenter", "main/txtTip", "main/txtFirst", "main/btnDraw", "main/btnOpenDetail"});
    // The rows are compared only with each other, not with the wheel's parts, as the list is a
    // separate panel within the same screen.
    PanelChecks::ExpectApart(draw->transform(), Numbered("main/detailPanel/card/row_", 8));
    ExpectWordsFit(draw->transform(), {"txtTip"});
}

TEST(DrawSignInLayout, TheSevenDaysStandApartAndTheirWordsFit) {
    TestRun run;
    auto* panel = run.Opened<SevenSignInUI>();
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> parts = Numbered("main/days/day_", 7);
    // The tip joins the days in one list, so it is also checked against each of them.
    parts.push_back("main/txtTip");
    PanelChecks::ExpectApart(panel->transform(), parts);
    ExpectWordsFit(panel->transform());
}

TEST(DrawSignInLayout, TheFiveActivitiesStandApartAndTheirWordsFit) {
    TestRun run;
    auto* panel = run.Opened<ActivityUI>();
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> parts = Numbered("main/pages/page_", 5);
    parts.push_back("main/Gem5Slot");
    PanelChecks::ExpectApart(panel->transform(), parts);
    // The largest counts still fit their progress text.
    for (int id = 0; id < 5; ++id) {
        // The long count is written before the word check, which then measures "(99999/300)" in
        // place of the panel's own text. The null check names a missing path as a failure before
        // it is used.
        auto* text = panel->transform()->Find("main/pages/page_" + std::to_string(id) + "/txtProcess");
        ASSERT_NE(text, nullptr);
        text->gameObject()->GetComponent<Engine::Text>()->SetText("(99999/300)");
    }
    ExpectWordsFit(panel->transform());
}

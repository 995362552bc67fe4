// The end-of-match panels drawn as a window shows them, over the battle, at the reference size
// and larger. The pictures are left in the test temp folder (results_<panel>_<mode>_<w>x<h>.png).
#include "battle/core/battle_enums.h"
#include "engine/core/log.h"
#include "results_run.h"
#include "screens/battle/results/score_ui.h"
#include "screens/battle/results/summarize_ui.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace Scrapfur;

TEST(ResultsPictures, ThePanelsDrawCleanlyOverTheBattle) {
    for (GameModelType mode : {GameModelType::Single, GameModelType::Team, GameModelType::Biochemical}) {
        ResultsRun::Run run;
        Engine::LogCapture log;
        run.StartMatch(mode);
        for (size_t i = 0; i < run.Fighters().size(); ++i)
            run.SetScore(i, static_cast<int>(9 - i), static_cast<int>(i));
        run.End();
        run.InitBoard<ScoreUI>();
        std::vector<Role*> list = run.Fighters();
        if (mode == GameModelType::Single) list.resize(3);
        run.OpenPodium(list, true);
        run.StepSeconds(1.0);
        const std::string tag = std::string(NameOf(mode));
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
            run.Draw("results_podium_" + tag + "_" + std::to_string(w) + "x" + std::to_string(h), w, h);
        }
        run.StepSeconds(GameOverUI::kScoreDelay);
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
            run.Draw("results_board_" + tag + "_" + std::to_string(w) + "x" + std::to_string(h), w, h);
        }
        VantaFramework::Korvo::UI()->GetBase<ScoreUI>()->OnContinueBtnClick();
        run.StepSeconds(2.0);
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
            run.Draw("results_summary_" + tag + "_" + std::to_string(w) + "x" + std::to_string(h), w, h);
        }
        EXPECT_EQ(log.CountContaining(Engine::LogLevel::Error, ""), 0) << tag;
    }
}

// The same panels at the end of a real match in a real window (skipped without a display: run it
// under Xvfb), each stage at one size. The pictures are left as results_window_<stage>_<w>x<h>.png.
TEST(ResultsPictures, TheEndOfAMatchShowsInARealWindow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    for (auto [stage, size] :
         {std::pair{"podium", "1280x720"}, std::pair{"board", "1920x1080"}, std::pair{"summary", "1280x720"}}) {
        const std::string name = std::string("results_window_") + stage + "_" + size + ".png";
        const std::filesystem::path png = std::filesystem::path(testing::TempDir()) / name;
        std::filesystem::remove(png);
        const std::string command = std::string(results_window_helper_PATH) + " --mode Team --size " + size +
                                    " --stage " + stage + " --screenshot " + png.string() + " > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << name;
        EXPECT_TRUE(std::filesystem::exists(png)) << name;
    }
}

#include "screens/flow/home_ui.h"

#include "battle/core/game_data.h"
#include "battle/hud/battle_screens.h"
#include "engine/ui/button.h"
#include "framework/core/korvo.h"
#include "screens/flow/quick_match.h"

namespace Scrapfur {

namespace {

// The competitive modes on the first row, the leisure modes on the second.
constexpr std::pair<GameModelType, const char*> kModeButtons[] = {
    {GameModelType::Single, "main/rowAthletics/btnSingle"},
    {GameModelType::Team, "main/rowAthletics/btnTeam"},
    {GameModelType::Blast, "main/rowAthletics/btnBlast"},
    {GameModelType::OuterSpace, "main/rowLeisure/btnOuterSpace"},
    {GameModelType::CaptureFlag, "main/rowLeisure/btnCaptureFlag"},
    {GameModelType::Grenades, "main/rowLeisure/btnGrenades"},
    {GameModelType::Biochemical, "main/rowLeisure/btnBiochemical"},
};

} // namespace

void HomeUI::Awake() {
    for (const auto& [mode, path] : kModeButtons) modeButtons.emplace_back(mode, Find<Engine::Button>(path));
}

void HomeUI::OnInit(const VantaFramework::ObjectArgs& /*args*/) {
    PlayBGM(kMenuMusic, true);
    GameData::Set(GameModelType::None, GameTemeType::None);
    VantaFramework::Korvo::UI()->CloseOther<HomeUI>(true);
    // The battle's screens are not managed panels yet; they go with the others.
    BattleScreens::Of(world()).CloseAllPanels();
    for (const auto& [mode, button] : modeButtons) {
        AddListener(button.get(), [this, mode] { OnBtnMode(mode); });
    }
}

void HomeUI::OnBtnMode(GameModelType mode) {
    PlayClickSFX();
    Close();
    StartQuickMatch(mode);
}

} // namespace Scrapfur

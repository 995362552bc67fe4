// Child of the money crash test: plays the paying operations of the progression panels over the
// store file it is given, one after another as fast as it can, and reports each finished one on
// stdout (one native int32), until it is killed. A cycle: every rank's award, every talent bought
// in turn, the free reset, a few more talents, both wallet packs (a channel whose videos always
// finish), then the awards, talents, fighters and wallet wiped in one save for the next cycle.
#include "content/content.h"
#include "data/save/data_mgr.h"
#include "engine/asset/asset_catalog.h"
#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "framework/core/korvo.h"
#include "framework/persistence/save_kit.h"
#include "framework/ui/ui_manager.h"
#include "screens/progression/coin_and_diamond_ui.h"
#include "screens/progression/intensify_ui.h"
#include "screens/progression/rank_ui.h"
#include "screens/screens.h"
#include "services/demo/vanta_test_sdk.h"
#include "services/sdk/vanta_sdk.h"

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace {

using namespace Scrapfur;
using VantaFramework::Korvo;

void Report(std::int32_t value) {
    if (::write(STDOUT_FILENO, &value, sizeof value) != sizeof value) ::_exit(3);
}

struct Panels {
    RankUI* rank = nullptr;
    IntensifyUI* talents = nullptr;
    CoinAndDiamondUI* wallet = nullptr;
};

class Player {
public:
    explicit Player(Engine::ManualTimeSource* time, Engine::World& world) : m_Time(time), m_World(world) {}

    void Step() {
        m_Time->Advance(0.02);
        m_World.Tick();
    }

    Panels Open() {
        VantaFramework::UIManager* ui = Korvo::UI();
        ui->Open<RankUI>();
        ui->Open<IntensifyUI>();
        ui->Open<CoinAndDiamondUI>();
        for (int i = 0; i < 3; ++i) Step();
        return {ui->GetBase<RankUI>(), ui->GetBase<IntensifyUI>(), ui->GetBase<CoinAndDiamondUI>()};
    }

private:
    Engine::ManualTimeSource* m_Time;
    Engine::World& m_World;
};

/// Everything a cycle pays, gone from the file in one save. The stores of the run still hold it
/// and must not be used again: the run ends next.
void Wipe() {
    VantaFramework::SaveKit::Batch oneSave;
    for (const char* key : {"saveMilitaryRankAwardList", "saveTalentTable", "saveRoleTableList", "coin", "diamond"})
        VantaFramework::SaveKit::DeleteKey(VantaFramework::SaveKit::Prefix() + key);
    VantaFramework::SaveKit::Save();
}

/// One cycle in a run of its own (the stores are made from the file when a run starts); false
/// when the panels did not open.
bool Cycle(std::int32_t& done) {
    auto source = std::make_unique<Engine::ManualTimeSource>(1'767'225'600'000);
    Engine::ManualTimeSource* time = source.get();
    Engine::World world(std::move(source));
    world.Tick();
    Content::RegisterAll(Engine::AssetCatalog::Of(world));
    RegisterScreens(world);
    VantaFramework::CreateUIManager();
    world.ReplaceScenes(VantaFramework::UIManager::kHomeScene);
    Korvo::Pool()->Init();
    DataMgr::Init();
    Vanta::VantaSdk::Instance()->InstallSdk(std::make_unique<Vanta::VantaTestSdk>());
    DataMgr::militaryRank().SetExp(420);
    Player player(time, world);
    const Panels panels = player.Open();
    if (!panels.rank || !panels.talents || !panels.wallet) return false;
    if (done == 0) Report(done++); // ready: the parent starts its kill timer now

    for (int id = 2; id <= 15; ++id) {
        panels.rank->ReceiveAward(id);
        player.Step();
        Report(done++);
    }
    auto buyAll = [&] {
        for (int id = 1; id <= 13; ++id) {
            panels.talents->OnClickTalent(id);
            // As a player can: only while the unlock question is up.
            if (panels.talents->btnOk->gameObject()->activeInHierarchy()) panels.talents->btnOk->onClick().Invoke();
            player.Step();
            Report(done++);
        }
    };
    buyAll();
    panels.talents->btnResetIntensify->onClick().Invoke();
    player.Step();
    Report(done++);
    buyAll();
    panels.wallet->btnReceiveCoin->onClick().Invoke();
    Report(done++);
    panels.wallet->btnReceiveDiamond->onClick().Invoke();
    Report(done++);
    Wipe();
    Report(done++);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s STORE_FILE\n", argv[0]);
        return 1;
    }
    Engine::PreferenceStore::Current().Open(argv[1]);
    VantaFramework::SaveKit::SetPrefix("Scrapfur_");
    for (std::int32_t done = 0;;) {
        if (!Cycle(done)) return 2;
    }
}

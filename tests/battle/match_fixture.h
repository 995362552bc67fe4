#pragma once

#include "battle/core/game_data.h"
#include "battle/hud/battle_screens.h"
#include "battle/hud/headless_battle_screens.h"
#include "battle/hud/headless_hud.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "data/save/data_mgr.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "framework/core/korvo.h"
#include "framework/persistence/save_kit.h"
#include "support/temp_prefs.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <string>

namespace Testing {

/// A controller with a headless HUD and bare fighters (no body, never awake): for the rules of
/// scores, ends and sides without arenas. Whole matches on real arenas live in the match_* tests
/// that use MatchSession.
class BareMatch : public ::testing::Test {
protected:
    void SetUp() override {
        VantaFramework::SaveKit::SetPrefix("Scrapfur_");
        Scrapfur::DataMgr::Init();
        gm = Engine::GameObject::Create("GameManager")->AddComponent<Scrapfur::GameManager>();
        screens = Scrapfur::BattleScreens::Headless(w.world());
        hud = Engine::GameObject::Create("PlayUI")->AddComponent<Scrapfur::HeadlessHud>();
        gm->m_PlayUI = hud;
    }

    void Mode(Scrapfur::GameModelType mode) { GameData::SetMode(mode); }

    /// A fighter in the next roleList slot; its score entry is added by Loaded (load order).
    Scrapfur::Role* AddRole(std::string name, bool isPlayer, Scrapfur::TeamType team,
                            Scrapfur::BlastTeamType side = Scrapfur::BlastTeamType::None) {
        Engine::GameObject* go = Engine::GameObject::Create(std::move(name));
        go->SetActive(false);
        auto* role = go->AddComponent<Scrapfur::Role>();
        role->isPlayer = isPlayer;
        role->teamType = team;
        role->blastTeamType = side;
        gm->roleList.emplace_back(role);
        if (isPlayer) gm->player = role;
        return role;
    }
    void Loaded(Scrapfur::Role* role) { gm->roleScoreDic.push_back({role, 0, 0}); }
    /// Every fighter loaded in list order.
    void AllLoaded() {
        for (const auto& r : gm->roleList) Loaded(r.get());
    }
    void Run() { gm->gameStatue = Scrapfur::GameStatue::Running; }
    void Kills(Scrapfur::Role* killer, Scrapfur::Role* victim, int times) {
        for (int i = 0; i < times; ++i) gm->Kill(killer, victim);
    }
    int KillsOf(const Scrapfur::Role* role) { return gm->FindScore(role)->kill; }

    TempPrefs prefs;
    TestWorld w;
    Scrapfur::GameManager* gm = nullptr;
    Scrapfur::HeadlessBattleScreens* screens = nullptr;
    Scrapfur::HeadlessHud* hud = nullptr;
};

} // namespace Testing

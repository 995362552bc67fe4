#pragma once

#include "app/game_run.h"
#include "battle/core/game_data.h"
#include "battle/headless/match_session.h"
#include "battle/match/game_manager.h"
#include "battle/role/role.h"
#include "engine/platform/letterbox.h"
#include "engine/render/sdl/cached_texture_source.h"
#include "engine/render/sdl/scene_renderer.h"
#include "engine/ui/ui_draw_pass.h"
#include "framework/core/korvo.h"
#include "screens/battle/results/game_over_ui.h"
#include "screens/screens.h"
#include "services/sdk/kv_items.h"
#include "services/sdk/vanta_sdk.h"
#include "support/content_run.h"
#include "support/temp_prefs.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A match brought to its end in a few seconds, for the panels that follow it: the game's content
// and screens on a run with its services, the match loaded and running, then the scores the test
// gives and End. The podium is opened the way the match controller opens it.
namespace ResultsRun {

/// A platform implementation (`Base`: the demo channel, or the test one whose videos always
/// succeed at once) that also keeps every analytics event as "<event> <fields>" and every user
/// property as "user <fields>".
template <class Base>
class Recording final : public Base {
public:
    explicit Recording(std::shared_ptr<std::vector<std::string>> out) : m_Out(std::move(out)) {}
    void Track(const std::string& eventName, const Vanta::KVItems& items, Vanta::EventLevel) override {
        m_Out->push_back(eventName + " " + Vanta::KVItemsExtension::ToTrackText(items));
    }
    void TrackUserProperty(const Vanta::KVItems& items) override {
        m_Out->push_back("user " + Vanta::KVItemsExtension::ToTrackText(items));
    }

private:
    std::shared_ptr<std::vector<std::string>> m_Out;
};

class Run {
public:
    Run() : run(Testing::ContentRun()) { Scrapfur::RegisterScreens(run.world()); }

    /// Installs the platform implementation `Base`, recording into `sent`.
    template <class Base>
    void UseSdk() {
        Vanta::VantaSdk::Instance()->InstallSdk(std::make_unique<Recording<Base>>(sent));
    }
    /// The events sent of one name, "<event> <fields>".
    std::vector<std::string> Sent(const std::string& event) const {
        std::vector<std::string> out;
        for (const std::string& s : *sent)
            if (s.rfind(event + " ", 0) == 0) out.push_back(s);
        return out;
    }

    /// Loads a match of `mode` (participants as matchmaking makes them, the player first) and
    /// plays until it runs. The player stands idle: the test decides the scores.
    void StartMatch(Scrapfur::GameModelType mode, uint64_t seed = 3) {
        Scrapfur::MatchSettings settings;
        settings.mode = mode;
        settings.seed = seed;
        settings.autopilot = false;
        session = std::make_unique<Scrapfur::MatchSession>(run, settings);
        ASSERT_TRUE(session->StepUntilRunning());
    }
    Scrapfur::GameManager* gm() const { return Scrapfur::GameManager::Instance.get(); }
    /// Fighter i of the participant list.
    Scrapfur::Role* Fighter(size_t i) const { return gm()->roleList.at(i).get(); }
    void SetScore(size_t fighter, int kills, int deaths) {
        Scrapfur::Score* score = gm()->FindScore(Fighter(fighter));
        ASSERT_NE(score, nullptr);
        score->kill = kills;
        score->dead = deaths;
    }
    void End() { gm()->gameStatue = Scrapfur::GameStatue::End; }
    /// The fighters in participant order.
    std::vector<Scrapfur::Role*> Fighters() const {
        std::vector<Scrapfur::Role*> out;
        for (const auto& r : gm()->roleList) out.push_back(r.get());
        return out;
    }

    /// Opens the podium with the list and waits for it and its figures.
    Scrapfur::GameOverUI* OpenPodium(const std::vector<Scrapfur::Role*>& roles, bool isWin) {
        std::vector<Engine::Ref<Scrapfur::Role>> kept(roles.begin(), roles.end());
        VantaFramework::Korvo::UI()->Open<Scrapfur::GameOverUI>([kept, isWin](Scrapfur::GameOverUI* podium) {
            std::vector<Scrapfur::Role*> list;
            for (const auto& r : kept) list.push_back(r.get());
            podium->Init(list, isWin);
        });
        run.Step(3);
        return VantaFramework::Korvo::UI()->GetBase<Scrapfur::GameOverUI>();
    }
    /// Opens the scoreboard as the match controller does at the start: filled, then hidden.
    template <class Board>
    void InitBoard() {
        std::vector<Engine::Ref<Scrapfur::Role>> kept;
        for (Scrapfur::Role* r : Fighters()) kept.emplace_back(r);
        VantaFramework::Korvo::UI()->Open<Board>([kept](Board* board) {
            std::vector<Scrapfur::Role*> list;
            for (const auto& r : kept) list.push_back(r.get());
            board->Init(list);
            board->Hide();
        });
        run.Step(3);
    }
    void StepSeconds(double seconds) { run.Step(static_cast<int>(seconds / 0.02 + 0.5)); }

    /// Draws the battle and the panels as a window of w × h shows them and saves the picture in
    /// the test temp folder; returns its path.
    std::filesystem::path Draw(const std::string& name, int w, int h) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        std::filesystem::path png = std::filesystem::path(testing::TempDir()) / (name + ".png");
        if (renderer) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            Engine::PixelRect view = Engine::Letterbox(w, h);
            SDL_Rect viewport{view.x, view.y, view.width, view.height};
            Engine::SceneRenderer scene(renderer, Engine::SceneRenderer::QuadPath::Auto, surface);
            scene.Draw(run.world(), viewport);
            Engine::UIDrawPass(run.world(), std::make_unique<Engine::CachedTextureSource>(scene.textures()))
                .Draw(renderer, viewport);
            SDL_RenderFlush(renderer);
            EXPECT_EQ(IMG_SavePNG(surface, png.string().c_str()), 0) << IMG_GetError();
            SDL_DestroyRenderer(renderer);
        }
        if (surface) SDL_FreeSurface(surface);
        return png;
    }

    TempPrefs prefs;
    std::shared_ptr<std::vector<std::string>> sent = std::make_shared<std::vector<std::string>>();
    Scrapfur::GameRun run;
    std::unique_ptr<Scrapfur::MatchSession> session;
};

} // namespace ResultsRun

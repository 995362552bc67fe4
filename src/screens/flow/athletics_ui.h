#pragma once

#include "engine/object/object.h"
#include "framework/ui/base_ui.h"

#include <string>
#include <vector>

namespace Engine {
class AnchorSlide;
class Button;
class GameObject;
class Text;
} // namespace Engine

namespace Scrapfur {

/// The competitive menu: free-for-all, team deathmatch (only while the remote configuration
/// offers it) and the bomb mode, each card with a made-up number of players online and a
/// popularity badge when that number is high. It hides the home panel while it is shown; its
/// return button only hides it, so a second visit runs OnShow alone.
class AthleticsUI : public VantaFramework::BaseUI {
public:
    static constexpr int kRoleCount = 6;
    /// The players-online figure: a whole number from kMinOnline to kMaxOnline; the badge shows
    /// above kHotOnline.
    static constexpr int kMinOnline = 5000;
    static constexpr int kMaxOnline = 49999;
    static constexpr int kHotOnline = 20000;

    /// The cards' entrance, played each time the menu shows.
    Engine::Ref<Engine::AnchorSlide> animator;
    Engine::Ref<Engine::Button> btnReturn;
    Engine::Ref<Engine::Button> btnSingle;
    Engine::Ref<Engine::Button> btnTeam;
    Engine::Ref<Engine::Button> btnBursh;
    /// Per mode card, in the order single, team, bomb.
    std::vector<Engine::Ref<Engine::Text>> txtCounts;
    std::vector<Engine::Ref<Engine::GameObject>> objTips;

    void Awake() override;
    void OnInit(const VantaFramework::ObjectArgs& args) override;
    void OnShow() override;
    void OnHide() override;

    void OnBtnReturn();
    void OnBtnSingle();
    void OnBtnTeam();
    void OnBtnBursh();
    /// Matchmaking for `roleCount`; the fighter offer is skipped for a player who owns every
    /// normal fighter and, once, for a new user (whose flag this clears).
    void EnterGame(int roleCount, const std::string& uiName, const std::string& fromName);
    /// Kept for the new-user guide, which has nothing to do in this menu.
    void CK_NewUser() {}
};

} // namespace Scrapfur

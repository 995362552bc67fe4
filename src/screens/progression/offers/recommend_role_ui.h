#pragma once

#include "engine/object/object.h"
#include "framework/ui/base_ui.h"
#include "screens/common/panel_seams.h"

#include <functional>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace Engine

namespace Scrapfur {

class RoleSpineController;
class SaveRole;

/// On the way into a match: one diamond fighter the player does not own, free for one video.
/// Whatever the player does, the match goes ahead afterwards (the continuation runs once). The
/// panel only hides itself: matchmaking closes it with the other panels and drops its layout.
class RecommendRoleUI : public VantaFramework::BaseUI, public IRecommendRoleUI {
public:
    static constexpr const char* kScene = "RecommendRoleUI_GetRecommendRole";
    static constexpr const char* kUnlockedTip = "解锁角色成功";
    static constexpr float kPortraitScale = 0.65f;

    Engine::Ref<Engine::Image> imgMask;
    Engine::Ref<Engine::Transform> main;
    Engine::Ref<Engine::Transform> trsRecommendRoleRoot;
    Engine::Ref<Engine::Button> btnClose;
    Engine::Ref<Engine::Button> btnGetRecommendRoleByAD;
    Engine::Ref<Engine::Button> btnNormalGame;
    Engine::Ref<Engine::GameObject> objAdIcon;
    Engine::Ref<Engine::Text> txtName;
    SaveRole* _saveRole = nullptr;
    /// The fighter on offer; -1 when none qualifies.
    int _recommendRoleID = -1;
    std::function<void()> m_Callback;

    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void OnClose() override;
    void Dispose() override;
    /// Keeps the continuation and draws the fighter. With no fighter to offer the panel goes at
    /// once and the match goes ahead.
    void Init(std::function<void()> callback) override;

    void OnBtnClose();
    void OnBtnGetRecommendRoleByAD();

private:
    void ShowRoleSpine();
    /// Runs the continuation, once.
    void Continue();

    Engine::Ref<RoleSpineController> m_RoleSpine;
    bool m_Closing = false;
};

} // namespace Scrapfur

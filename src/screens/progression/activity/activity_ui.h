#pragma once

#include "engine/object/object.h"
#include "framework/ui/base_ui.h"

#include <array>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Transform;
} // namespace Engine

namespace Scrapfur {

class SaveActivity;

/// Five long-term goals with progress bars; a reached goal pays its reward once. Its node
/// "main/Gem5Slot" holds the challenge activity's easter-egg gem (gem 5).
class ActivityUI : public VantaFramework::BaseUI {
public:
    Engine::Ref<Engine::Image> imgMask;
    Engine::Ref<Engine::Transform> main;
    Engine::Ref<Engine::Button> btnClose;
    /// One per activity, in id order: a reward waits.
    std::vector<Engine::Ref<Engine::GameObject>> redPoints;
    SaveActivity* m_SaveActivity = nullptr;

    void Awake() override;
    void OnInit(const VantaFramework::ObjectArgs& args) override;
    void OnShow() override;
    void OnClose() override;

    /// The markers, then `count` coins (diamonds) fly in; UpdateCoin (UpdateDiamond) when they land.
    void PlayCoinEft(int count);
    void PlayDiamondEft(int count);
    void RefreshRedPoint();

private:
    void OnBtnClose();
};

} // namespace Scrapfur

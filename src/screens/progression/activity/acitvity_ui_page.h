#pragma once

#include "engine/object/object.h"
#include "framework/ui/simple_mono.h"

#include <array>
#include <string>

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Scrapfur {

/// One activity of ActivityUI: its progress "(count/target)", the bar, the reward and the button
/// that collects it. The page's node is named "page_" + the activity's id; the layout has no
/// place for numbers of a class, so the reward of each id is kRewards.
class AcitvityUI_Page : public VantaFramework::SimpleMono {
public:
    /// What each activity pays: coins for 0 and 1, diamonds for 2 to 4.
    static constexpr std::array<int, 5> kRewards{3000, 2000, 100, 300, 200};
    static constexpr const char* kNamePrefix = "page_";
    /// The button's caption once the reward is collected.
    static constexpr const char* kCollectedCaption = "已领取";
    static constexpr const char* kCollectedTint = "#b8b8b8";

    Engine::Ref<Engine::Button> btnReceive;
    Engine::Ref<Engine::Text> txtProcess;
    Engine::Ref<Engine::Text> txtReward;
    Engine::Ref<Engine::Image> imgFill;
    int acitvityID = -1;
    int reward = 0;
    int m_CompleteCount = 0;
    int m_TotalCount = 0;

    /// The id from the node's name, the reward, the progress and the bar.
    void Awake() override;
    /// Each time the page shows: the button once the goal is reached.
    void OnEnable() override;

    void OnBtnReceiveClick();

    /// The activity id a page node's name carries, or -1.
    static int IdOfName(const std::string& name);

private:
    void MarkCollected();
};

} // namespace Scrapfur

#pragma once

#include "battle/core/battle_enums.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/routine/routine.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class SkeletonAnimation;
class Text;
} // namespace Engine

namespace Scrapfur {

class Role;

namespace Overlay {

/// The kill feed down the top right, each kill for two seconds in the sides' colours, and the
/// player's streak announcement in the middle: its words on the streak's ribbon.
class KillFeed : public Engine::Component {
public:
    static constexpr float kEntrySeconds = 2.0f;
    /// As long as the ribbon's animation, so words and ribbon go together.
    static constexpr float kStreakSeconds = 1.5f;

    /// "<killer> 击杀 <victim>", names in their side's colour tags.
    static std::string NoticeText(const Role& kill, const Role& killed);
    /// The announcement of a streak kind ("双杀！").
    static std::string StreakText(VoiceBroadcastType type);

    void Notification(Role* kill, Role* killed);
    void VoiceBroadcast(VoiceBroadcastType type);

    /// The feed's texts on screen, oldest first.
    std::vector<std::string> Entries() const;
    Engine::Text* streakText() const { return m_Streak.get(); }
    /// The streak's ribbon; null when its skeleton did not load.
    Engine::SkeletonAnimation* ribbon() const { return m_Ribbon.get(); }

    void Awake() override;

private:
    Engine::Routine Expire(Engine::Ref<Engine::GameObject> entry);
    Engine::Routine HideStreakLater();
    /// Stacks the live entries downward from the top right.
    void Reflow();

    Engine::Ref<Engine::Transform> m_List;
    std::vector<Engine::Ref<Engine::GameObject>> m_Entries;
    Engine::Ref<Engine::GameObject> m_Banner;
    Engine::Ref<Engine::SkeletonAnimation> m_Ribbon;
    Engine::Ref<Engine::Text> m_Streak;
    Engine::RoutineHandle m_StreakTimer;
};

} // namespace Overlay
} // namespace Scrapfur

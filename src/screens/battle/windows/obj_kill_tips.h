#pragma once

#include "engine/object/object.h"
#include "engine/routine/routine.h"
#include "framework/ui/simple_mono.h"

#include <string>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Scrapfur {

class Role;

/// One kill-feed entry, "UI/UIItem/Obj_KillTips": the killer's head and name on its side's
/// colours, then the victim's. It releases its pictures and itself two seconds after Init.
class ObjKillTips : public VantaFramework::SimpleMono {
public:
    static constexpr float kSeconds = 2.0f;
    static constexpr const char* kBackgroundKey = "UI/img_";
    static constexpr const char* kFrameKey = "UI/border_";

    Engine::Ref<Engine::Image> imgKill;
    Engine::Ref<Engine::Image> imgKilled;
    Engine::Ref<Engine::Image> imgKillBg;
    Engine::Ref<Engine::Image> imgKilledBg;
    Engine::Ref<Engine::Image> imgKillIcon;
    Engine::Ref<Engine::Image> imgKilledIcon;
    Engine::Ref<Engine::Image> imgKillMark;
    Engine::Ref<Engine::Image> imgKilledMark;
    Engine::Ref<Engine::Text> txtKillName;
    Engine::Ref<Engine::Text> txtKilledName;

    /// A fighter's side colour word: in free-for-all "Blue" for the human player and "Red" for
    /// everyone else, in the other modes the name of its team; a blue or red side takes its
    /// palette's suffix, so the colour-blind look gives "SafeBlue" and "SafeOrange".
    static std::string SideColorOf(const Role& role, bool colourBlind);

    void Init(Role* kill, Role* killed);

    /// Releases the entry's pictures, then the entry. Once.
    void Dispose() override;

    void Awake() override;

private:
    Engine::Routine DisposeLater();
    /// The side's shape mark on a fighter's head frame; hidden in the normal look and for a
    /// fighter without a team.
    void ShowMark(Engine::Image* mark, const Role& role, bool colourBlind);

    bool m_Disposed = false;
};

} // namespace Scrapfur

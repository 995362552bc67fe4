#pragma once

#include "engine/object/object.h"
#include "framework/ui/simple_mono.h"

namespace Engine {
class GameObject;
class Image;
class Text;
} // namespace Engine

namespace Scrapfur {

class Role;
struct Score;

/// One scoreboard row ("UI/UIItem/Obj_Score"): a fighter's head, name, kills and deaths, the
/// marker on the player's own row and the MVP mark.
class ObjScore : public VantaFramework::SimpleMono {
public:
    // Row backgrounds: the player's and the others' rows without teams, and one per team.
    static constexpr const char* kBgPlayer = "UI/tips_Play";
    static constexpr const char* kBgOthers = "UI/tips_Players";
    static constexpr const char* kBgBlue = "UI/tips_Play1";
    static constexpr const char* kBgRed = "UI/tips_Play2";

    Engine::Ref<Engine::Image> imgBg;
    Engine::Ref<Engine::Image> imgArrw;
    Engine::Ref<Engine::Image> imgRoleHead;
    Engine::Ref<Engine::Image> imgTeamMark;
    Engine::Ref<Engine::Text> txtRoleName;
    Engine::Ref<Engine::Text> txtKillTimes;
    Engine::Ref<Engine::Text> txtDeadTimes;
    Engine::Ref<Engine::GameObject> objMvp;

    void Awake() override;
    /// The background by team (or by player without teams), the marker on the player's row, the
    /// head and the name; kills and deaths 0, no MVP mark.
    void Init(const Role* role);
    void UpdateScore(const Score& score);
    void ShowMvp();
    /// Releases the background and head pictures.
    void Dispose() override;

private:
    void FindWidgets();
};

} // namespace Scrapfur

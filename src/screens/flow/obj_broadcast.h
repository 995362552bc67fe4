#pragma once

#include "engine/object/object.h"
#include "framework/ui/simple_mono.h"

#include <string>

namespace Engine {
class AnchorSlide;
class Text;
} // namespace Engine

namespace Scrapfur {

/// The news strip of the home scene ("UI/UIItem/Obj_Broadcast", spawned by the UI manager every
/// 15 s): a made-up congratulation for a random nickname on a promotion, a gun or a fighter. Its
/// layout slides it across; it fills its text when it is made and gives itself back 5 s later.
class ObjBroadcast : public VantaFramework::SimpleMono {
public:
    // The spaces between the characters belong to the texts: the strip reads them spaced out.
    static constexpr const char* m_Tip1 =
        "恭 喜 玩 家 <color=yellow>#Name</color> 晋 升 为 <color=yellow>#Rank</color>";
    static constexpr const char* m_Tip2 =
        "恭 喜 玩 家 <color=yellow>#Name</color> 解 锁 武 器 <color=yellow>#Gun</color>";
    static constexpr const char* m_Tip3 =
        "恭 喜 玩 家 <color=yellow>#Name</color> 获 得 角色 <color=yellow>#Role</color>";
    /// Game seconds from creation to the strip's release.
    static constexpr float kLifeSeconds = 5.0f;
    /// The ranges the congratulations draw from.
    static constexpr int kFirstRank = 2, kLastRank = 15;
    static constexpr int kFirstGun = 1, kLastGun = 16;
    static constexpr int kFirstRole = 1, kLastRole = 24;

    /// The strip's slide across the top (the layout's).
    Engine::Ref<Engine::AnchorSlide> m_Animator;
    Engine::Ref<Engine::Text> txtTips;

    void Awake() override;
    /// Plays the strip: before it is first drawn, once the tree it was built in stands.
    void Start() override;
    /// SetText, then the release after kLifeSeconds.
    void PlayBroadCast();
    void SetText();
    using SimpleMono::SetText;
    /// A fighter id from kFirstRole to kLastRole that the fighter table still offers, uniformly;
    /// 0 when it offers none of them.
    static int GetRandomID();
    /// The line for one draw: kind 0 a rank, 1 a gun, 2 a fighter (ids from the ranges above).
    /// A kind whose id is not in its table gives the gun line for gun 1.
    static std::string MakeText(const std::string& name, int kind, int id);
};

} // namespace Scrapfur

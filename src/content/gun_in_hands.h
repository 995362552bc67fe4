#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

#include <set>
#include <string>

namespace Engine {
class SkeletonAnimation;
} // namespace Engine

namespace Scrapfur {
class Gun;
}

namespace Scrapfur::Content {

/// Shows the picture the Gun has loaded in the skeleton's "gun" slot while the gun is held, so it
/// draws between the hands (the gold skin for a top-level look); the Gun's own renderer then draws
/// nothing. Once the gun is thrown its own renderer draws it where it falls. Goes on the
/// skeleton's object before the SkeletonAnimation, so the slot is set before the pose.
class GunInHands : public Engine::Component {
public:
    static constexpr const char* kSlot = "gun";

    Engine::Ref<Gun> gun;
    Engine::Ref<Engine::SkeletonAnimation> skeleton;

protected:
    void LateUpdate() override;

private:
    /// True when the skeleton has the picture in its gun slot and now shows it.
    bool ShowInSlot(Engine::SkeletonAnimation& look, const std::string& picture);

    /// The picture key last put in place (empty: none, or thrown).
    std::string m_Shown;
    bool m_Settled = false;
    std::set<std::string> m_Warned;
};

} // namespace Scrapfur::Content

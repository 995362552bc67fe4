#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace Scrapfur {

class RoleSpineController;

/// Places a fixed fighter portrait in a panel: at start it loads fighter 14's portrait as a child
/// (whatever roleID says), then applies the placement and makes it ignore touches. The portrait
/// is disposed with the loader.
class RoleSpineLoader : public Engine::Component {
public:
    static constexpr int kShownRoleID = 14;

    int roleID = 0;
    /// Anchored position of the portrait.
    Engine::Vector2 position;
    /// Local rotation, degrees.
    Engine::Vector3 rotation;
    /// Local scale.
    Engine::Vector3 size = Engine::Vector3::one();
    /// Sibling index.
    int order = 0;

    /// The loaded portrait; nullptr until it has arrived.
    RoleSpineController* roleSpine() const { return m_RoleSpine.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Place(RoleSpineController* portrait) const;

    Engine::Ref<RoleSpineController> m_RoleSpine;
};

} // namespace Scrapfur

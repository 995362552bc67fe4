#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class Animator;

/// Shows the renderers of its object only while the Animator on its object is in one of
/// `states` (a muzzle flash that shows while firing and hides at rest). Add it after the
/// animator, so it sees the animator's state in the same frame.
class ShowInStates : public Component {
public:
    std::vector<std::string> states;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Apply();

    Ref<Animator> m_Animator;
    uint64_t m_SeenEntries = 0;
};

} // namespace Engine

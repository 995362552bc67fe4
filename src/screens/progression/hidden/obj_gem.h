#pragma once

#include "engine/object/object.h"
#include "framework/ui/simple_mono.h"

#include <string>
#include <string_view>

namespace Engine {
class Button;
}

namespace Scrapfur {

class SaveRole;

/// One of the six gems of hidden fighter 19, hidden in a menu. A layout places it as a node
/// named "ObjGem_<id>" (id 0 to 5) with the class "ObjGem", a picture and a button. A gem shows
/// until it is collected, and never on the channel whose review forbids hidden rewards.
class ObjGem : public VantaFramework::SimpleMono {
public:
    static constexpr const char* kNamePrefix = "ObjGem_";
    static constexpr int kRoleID = 19;

    /// The gem's id, read from the node's name; -1 when the name holds none.
    int gemID = -1;
    Engine::Ref<Engine::Button> btnGem;
    SaveRole* _saveRole = nullptr;

    void Awake() override;
    void OnBtnGem();

    /// The id in a node name "ObjGem_<0..5>"; -1 for anything else.
    static int GemIDFromName(std::string_view name);
    /// The message after a gem that does not complete the set.
    static std::string ProgressMessage(int collected, const std::string& roleName);
};

} // namespace Scrapfur

#pragma once

#include <functional>

namespace Scrapfur {

/// What a fighter portrait needs from the hidden-fighter offer panel ("HiddenRoleUI"), which
/// lives above the battle layer and implements this.
class IHiddenRoleOffer {
public:
    static constexpr const char* kPanelName = "HiddenRoleUI";

    virtual ~IHiddenRoleOffer() = default;
    /// Offers the fighter; `succCallback` (may be empty) runs once it is unlocked.
    virtual void Init(int hiddenRoleID, std::function<void()> succCallback) = 0;
};

} // namespace Scrapfur

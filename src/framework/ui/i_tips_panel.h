#pragma once

#include <string>

namespace VantaFramework {

/// What the UI manager's ShowTips and ShowTipBox call on the message panels they open
/// ("TipsUI", "TipBoxUI"), which live above the framework.
class ITipsPanel {
public:
    virtual ~ITipsPanel() = default;
    virtual void ShowTips(const std::string& message) = 0;
};

} // namespace VantaFramework

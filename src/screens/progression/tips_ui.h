#pragma once

#include "engine/object/object.h"
#include "engine/routine/routine.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/i_tips_panel.h"

#include <string>

namespace Engine {
class Text;
class Transform;
} // namespace Engine

namespace Scrapfur {

/// The short message ("暂无广告", "金币不足,无法升级."): a strip that unfolds, stays a second,
/// folds up and closes itself. Opened by the UI manager's ShowTips.
class TipsUI : public VantaFramework::BaseUI, public VantaFramework::ITipsPanel {
public:
    /// How long the message stays unfolded, and each fold (real seconds).
    static constexpr float kShowSeconds = 1.0f;
    static constexpr float kFoldSeconds = 0.1f;

    Engine::Ref<Engine::Transform> main;
    Engine::Ref<Engine::Text> txtContent;

    void Awake() override;
    void OnShow() override;
    void ShowTips(const std::string& message) override { SetContent(message); }
    /// Shows the text and closes the panel kShowSeconds + kFoldSeconds later.
    void SetContent(const std::string& content);

private:
    Engine::Routine FoldAndClose();
};

} // namespace Scrapfur

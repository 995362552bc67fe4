/*
 * Gates an offer's video on availability and hands the reward callback on to the SDK layer.
 */
#include "screens/common/rewarded_video.h"

#include "framework/core/korvo.h"
#include "framework/ui/ui_manager.h"
#include "services/game/sdk_extension.h"
#include "services/sdk/vanta_sdk.h"

namespace Scrapfur::RewardedVideo {

bool Request(const std::string& scene, std::function<void()> onSuccess) {
    // Reported before the availability check, so presses that find no video are counted too. On
    // that path onSuccess is dropped without running.
    SdkExtension::Report_RewardAd_BtnClick(scene);
    if (!Vanta::VantaSdk::Instance()->GetVideoFlag()) {
        VantaFramework::Korvo::UI()->ShowTips(kNoVideo);
        return false;
    }
    SdkExtension::ShowAD(scene, std::move(onSuccess));
    return true;
}

} // namespace Scrapfur::RewardedVideo

/*
 * Puts the game's own policies in front of the SDK facade's advertisement calls. A rewarded
 * video's success callback is wrapped with an analytics report, and an interstitial is dropped
 * when its scene is filtered or none is ready. Banner calls are logged and passed on.
 */
#include "services/game/sdk_extension.h"

#include "data/tables/operation_mgr.h"
#include "engine/core/log.h"
#include "services/sdk/vanta_sdk.h"

#include <algorithm>

namespace Scrapfur {

void SdkExtension::ShowAD(const std::string& sceneName, Callback success, Callback fail) {
    // The scene name is captured by copy because the video may finish after this call has
    // returned, when the caller's string may be gone.
    Callback reported = [sceneName, success = std::move(success)] {
        Report_RewardAd_VideoSuccess(sceneName);
        if (success) success();
    };
    Vanta::VantaSdk::Instance()->ShowVideo(sceneName, std::move(reported), std::move(fail));
}

void SdkExtension::ShowInters(const std::string& sceneName) {
    const std::vector<std::string>& filtered = OperationMgr::rc_inter_close;
    if (std::find(filtered.begin(), filtered.end(), sceneName) != filtered.end()) {
        Engine::Log::Info("过滤插屏显示:" + sceneName);
        return;
    }
    Vanta::VantaSdk* sdk = Vanta::VantaSdk::Instance();
    if (!sdk->GetIntersFlag()) {
        Engine::Log::Info("插屏尚未准备好");
        return;
    }
    Engine::Log::Info("显示插屏");
    sdk->ShowInters(sceneName, nullptr);
}

void SdkExtension::ShowBanner(Vanta::BannerType bannerType) {
    Engine::Log::Info("显示banner");
    Vanta::VantaSdk::Instance()->ShowBanner(bannerType);
}

void SdkExtension::HideBanner() {
    Engine::Log::Info("隐藏banner");
    Vanta::VantaSdk::Instance()->HideBanner();
}

} // namespace Scrapfur

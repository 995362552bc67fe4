/*
 * Answers videos and shares inside the call itself, so tests need not advance frames; ShowVideo
 * bypasses the base class's tickets and routines and reports straight to the facade.
 */
#include "services/demo/vanta_test_sdk.h"

#include "services/sdk/vanta_sdk.h"

namespace Vanta {

void VantaTestSdk::ShowVideo(const std::string& sceneName) {
    VantaSdk::Log("[VantaTestSdk] ShowVideo 直接成功 sceneName：" + sceneName);
    if (VantaSdk* sdk = facade()) sdk->OnRewardVideoCallBack(true);
}

void VantaTestSdk::ShareRecord(Callback success, FailCallback, Callback, const std::string& title,
                               const std::vector<std::string>&) {
    VantaSdk::Log("[VantaTestSdk] ShareRecord 直接成功 title：" + title);
    if (success) success();
}

} // namespace Vanta

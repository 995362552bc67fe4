#pragma once

#include "services/demo/demo_sdk.h"

namespace Vanta {

/// The implementation tests install (VantaSdk::InstallSdk): the demo channel, except that every
/// video is available and succeeds at once, inside ShowVideo, whatever DemoSdkSettings say, and
/// every share succeeds.
class VantaTestSdk : public DemoSdk {
public:
    bool GetVideoFlag() override { return true; }
    void ShowVideo(const std::string& sceneName) override;
    bool CanShareRecord() override { return true; }
    void ShareRecord(Callback success, FailCallback fail, Callback cancel, const std::string& title,
                     const std::vector<std::string>& topics) override;
};

} // namespace Vanta

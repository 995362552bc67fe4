#include "battle/match/match_recording.h"

#include "engine/core/log.h"
#include "services/channel/app_config.h"
#include "services/sdk/vanta_sdk.h"

namespace Scrapfur::MatchRecording {

namespace {

bool RecordingChannel() {
    // The channel is tested first: other channels never make the facade here.
    return Vanta::AppConfig::CHANNEL() == Vanta::AppChannel::ByteDanceMiniGame &&
           Vanta::VantaSdk::Instance()->CanRecord();
}

} // namespace

void Start() {
    if (RecordingChannel()) Vanta::VantaSdk::Instance()->StartRecord();
}

void Stop() {
    if (!RecordingChannel()) return;
    Vanta::VantaSdk::Instance()->StopRecord();
    Engine::Log::Info("结束录制");
}

} // namespace Scrapfur::MatchRecording

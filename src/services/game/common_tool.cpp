/*
 * Decides whether the app counts as overseas from the configured channel or, for two channels,
 * from the sub-channel name that the SDK facade reports.
 */
#include "services/game/common_tool.h"

#include "engine/core/log.h"
#include "services/channel/app_config.h"
#include "services/sdk/vanta_sdk.h"

namespace Scrapfur {

using Vanta::AppChannel;

bool CommonTool::IsSeaApp() {
    bool flag = false;
    switch (Vanta::AppConfig::CHANNEL()) {
    case AppChannel::Google:
    case AppChannel::IOSOverseas:
    case AppChannel::QuillGoogle:
    case AppChannel::IOS_Tarn_Sea: flag = true; break;
    case AppChannel::Pella:
    case AppChannel::Android_Light:
        // Only these two channels ask the facade; the others are decided from the configuration
        // alone.
        flag = Vanta::VantaSdk::Instance()->GetChannelName() == Vanta::ChannelName::HuaWei_Sea;
        break;
    default: break;
    }
    Engine::Log::Info(flag ? "[CommonTool] IsSeaApp flag = true" : "[CommonTool] IsSeaApp flag = false");
    return flag;
}

} // namespace Scrapfur

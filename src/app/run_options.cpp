/*
 * Turns the parsed command line into the settings of the channel, the demo advertisements and the
 * analytics file.
 */
#include "app/run_options.h"

#include "app/options.h"
#include "services/analytics/analytics_file.h"
#include "services/channel/app_config.h"
#include "services/demo/demo_sdk_settings.h"

namespace Scrapfur {

namespace {

Vanta::DemoVideoMode VideoModeOf(const std::string& ads) {
    if (ads == "unavailable") return Vanta::DemoVideoMode::Unavailable;
    if (ads == "fail") return Vanta::DemoVideoMode::AlwaysFail;
    // Any other word, an empty one included, means videos are available.
    return Vanta::DemoVideoMode::Available;
}

} // namespace

bool ApplyRunOptions(const AppOptions& options) {
    // Checked first, so an unknown channel leaves the settings below unchanged.
    if (!options.channel.empty() && !Vanta::AppConfig::SelectChannel(options.channel)) return false;
    // Starting from the current settings keeps the video length when none is given.
    Vanta::DemoSdkSettings demo = Vanta::DemoSdkSettings::Current();
    demo.video = VideoModeOf(options.ads);
    if (options.adSeconds) demo.videoSeconds = *options.adSeconds;
    demo.interstitials = !options.noInterstitials;
    Vanta::DemoSdkSettings::Set(demo);
    if (options.analytics) Vanta::AnalyticsFile::SetPath(*options.analytics);
    return true;
}

} // namespace Scrapfur

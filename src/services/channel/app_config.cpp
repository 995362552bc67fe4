/*
 * Keeps one process-wide configuration record, which SelectChannel changes by name and Asset
 * exposes read-only.
 */
#include "services/channel/app_config.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <fmt/format.h>

namespace Vanta {

namespace {

AppConfigAsset& Record() {
    static AppConfigAsset record;
    return record;
}

std::string ChannelChoices() {
    std::string choices;
    for (AppChannel channel : AllAppChannels()) {
        if (!choices.empty()) choices += ", ";
        choices += fmt::format("{} ({})", NameOf(channel), static_cast<int32_t>(channel));
    }
    return choices;
}

} // namespace

const AppConfigAsset& AppConfig::Asset() { return Record(); }

bool AppConfig::SelectChannel(std::string name) {
    // The reset hook is added on the first selection, before the name is parsed; until then this
    // code has changed nothing that needs resetting.
    [[maybe_unused]] static const bool registered =
        (Engine::World::AddTeardownHook([] { Record() = AppConfigAsset{}; }), true);
    const std::optional<AppChannel> channel = ParseAppChannel(name);
    // An unknown name leaves the previous channel in place and logs the valid choices.
    if (!channel) {
        Engine::Log::Error(fmt::format("Unknown channel \"{}\"; choose one of: {}", name, ChannelChoices()));
        return false;
    }
    Record().CHANNEL = *channel;
    return true;
}

} // namespace Vanta

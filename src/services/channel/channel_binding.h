#pragma once

#include "services/sdk/vanta_enums.h"

#include <span>
#include <string_view>

namespace Vanta {

/// A channel that has an implementation of its own: the class the facade creates for it (by
/// name, through SdkRegistry), whether it keeps the save in the channel's cloud, and the short
/// tag its builds and reports carry.
struct ChannelBinding {
    AppChannel channel;
    std::string_view className;
    bool supportsCloudSave;
    std::string_view abbreviation;
};

/// The bound channels; every other channel runs on the demo implementation.
std::span<const ChannelBinding> ChannelBindings();
/// nullptr for a channel without a binding.
const ChannelBinding* FindChannelBinding(AppChannel channel);

} // namespace Vanta

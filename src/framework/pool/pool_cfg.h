#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace VantaFramework {

/// One pooled kind's configuration.
struct PoolCfg {
    PoolCfg(std::string path, std::int32_t capacity) : Path(std::move(path)), Capacity(capacity) {}

    /// Template path without the ".prefab" suffix: "Game/Obj_BulletShell".
    std::string Path;
    /// Instances kept parked, and instances made by the kind's first request.
    std::int32_t Capacity;
};

} // namespace VantaFramework

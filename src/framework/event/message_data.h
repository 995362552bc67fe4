#pragma once

#include "engine/core/math.h"
#include "engine/object/game_object.h"
#include "engine/object/object.h"
#include "engine/object/transform.h"

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace VantaFramework {

/// What a message carries. Senders fill only valueInt; the rest is for general use.
struct MessageData {
    bool valueBool = false;
    int32_t valueInt = 0;
    float valueFloat = 0.0f;
    std::string valueString;
    Engine::Vector2 valueVector2;
    Engine::Ref<Engine::GameObject> valueGo;
    Engine::Ref<Engine::Transform> valueTransform;
    std::vector<int32_t> valueInts;
    std::any valueObj;
};

} // namespace VantaFramework

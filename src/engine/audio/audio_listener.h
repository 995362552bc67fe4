#pragma once

#include "engine/object/component.h"

namespace Engine {

/// Marks the object that positional sounds are heard from; one per world is meant to exist.
class AudioListener : public Component {};

} // namespace Engine

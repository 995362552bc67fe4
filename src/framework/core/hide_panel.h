#pragma once

#include "engine/object/component.h"

/// Hides its own object; bound to an animation event or a control.
class HidePanel : public Engine::Component {
public:
    void DeActive();
};

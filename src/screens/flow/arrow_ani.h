#pragma once

#include "framework/ui/simple_mono.h"

namespace Scrapfur {

/// Decoration of the matchmaking screen: every `interval` seconds an arrow ring
/// ("App/Prefab/UIItem/Arrow") appears on the object and swells to five times its size while
/// it fades out over `duration`, then goes back to the catalogue.
class ArrowAni : public VantaFramework::SimpleMono {
public:
    static constexpr const char* kArrowKey = "App/Prefab/UIItem/Arrow";
    /// The pulse's end scale; it starts at 1 with opacity (kEndScale - 1) / kEndScale.
    static constexpr float kEndScale = 5.0f;

    /// Game seconds between two pulses, and the length of one.
    float interval = 0.6f;
    float duration = 1.5f;
    float lastTime = 0;

    void CreateArrow();

protected:
    void Update() override;
};

} // namespace Scrapfur

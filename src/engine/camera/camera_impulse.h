#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/scene/world.h"

#include <vector>

namespace Engine {

class CameraImpulseListener;

/// The world's listeners, so a source anywhere reaches every camera.
class ImpulseChannel : public WorldSubsystem {
public:
    static ImpulseChannel& Of(World& world) { return world.GetOrAddSubsystem<ImpulseChannel>(); }
    void Add(CameraImpulseListener* listener);
    void Remove(CameraImpulseListener* listener);
    const std::vector<Ref<CameraImpulseListener>>& listeners() const { return m_Listeners; }

private:
    std::vector<Ref<CameraImpulseListener>> m_Listeners;
};

/// A shake that dies away: a damped oscillation along one direction.
struct Impulse {
    Vector2 velocity;    // direction times strength, world units
    float startTime = 0; // game seconds
    float duration = 0;  // seconds until it has died away
};

/// Sends a camera shake to every listener of the world (a gun's kick, an explosion).
class CameraImpulseSource : public Component {
public:
    /// Strength 1 along `direction`.
    float amplitude = 0.08f; // world units
    float duration = 0.2f;   // seconds
    Vector2 direction{0, -1};

    void GenerateImpulse() { GenerateImpulse(1.0f); }
    void GenerateImpulse(float force);
};

/// Receives shakes; the camera rig on the same object adds Offset() to its view.
class CameraImpulseListener : public Component {
public:
    float gain = 1.0f;
    /// Oscillations per second of a shake; it starts at its full kick.
    float frequency = 15.0f;

    void Receive(const Impulse& impulse);
    /// The summed displacement of the shakes in progress now.
    Vector2 Offset() const;
    size_t activeCount() const { return m_Impulses.size(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<Impulse> m_Impulses;
};

} // namespace Engine

#pragma once

#include "engine/asset/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class ParticleSystem;

/// Draws the ParticleSystem on its own object as part of a canvas, in sibling order with the other
/// graphics, so an effect in the UI (coins flying to a counter) draws between the panels where it
/// belongs; the system is left out of the world's pass. Particles of a Local system are in the
/// object's local space (canvas units on an unscaled object), those of a World system in screen
/// pixels, so they keep their place and size at any window size.
///
/// Each particle shows `pictureKey`, loaded from the world's catalogue the first time it is drawn
/// and released with the graphic (headless runs load none); without one, the system's sprite; without
/// that, a round disc. Its colour is the particle's times the graphic's. Everything blends by
/// alpha: the system's blend mode is not used here. Pointers pass through it.
class ParticleGraphic : public Graphic {
public:
    ParticleGraphic() { SetRaycastTarget(false); }

    /// The picture every particle shows ("EffectArt/icon_coin_small"), without the ".png".
    std::string pictureKey;

    /// The ParticleSystem on this object, or nullptr.
    ParticleSystem* particleSystem() const;
    /// One mesh per live particle, oldest first (the newest on top).
    void Paint(UIPainter& painter, float groupAlpha) const override;

    void Awake() override;
    void OnEnable() override;

protected:
    void OnDestroy() override;

private:
    /// Marks the system as drawn here; a system added after the graphic is marked on the next
    /// enable or paint.
    void Claim() const;
    const Sprite* Picture() const;

    mutable std::shared_ptr<Sprite> m_Picture;
    mutable std::string m_PictureKey; // the key m_Picture was loaded for (loaded or not)
    mutable bool m_Looked = false;
    mutable UIMesh m_Mesh;
    mutable std::vector<UIVertex> m_Disc;
};

} // namespace Engine

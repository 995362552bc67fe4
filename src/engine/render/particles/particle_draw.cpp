/*
 * Turns live particles into quads on a DrawList. AppendTo sets one material for the whole system,
 * then asks QuadOf for each particle's corners and colour in simulation space and moves the
 * corners to the world with the emitter's pose where needed.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/render/sprite_geometry.h"

#include <cmath>

namespace Engine {

namespace {

bool HasPicture(const std::shared_ptr<Sprite>& sprite) {
    // AppendTo divides by the texture's width and height, so an empty texture counts as no picture
    // and the particles become dots.
    return sprite && sprite->texture() && sprite->texture()->width() > 0 && sprite->texture()->height() > 0;
}

} // namespace

float ParticleSystem::spriteAspect() const {
    if (!HasPicture(sprite)) return 1;
    Rect r = sprite->rect();
    return r.height > 0 ? r.width / r.height : 1;
}

bool ParticleSystem::QuadOf(const Particle& p, float aspect, ParticleQuad& out) const {
    // Runs from 0 at birth to 1 at death, the range the lifetime curves expect.
    float life = 1 - p.remainingLifetime / p.startLifetime;
    float size = p.startSize * (sizeOverLifetime.enabled ? sizeOverLifetime.size.Evaluate(life) : 1.0f);
    if (size <= 0) return false;
    out.color = colorOverLifetime.enabled ? p.startColor * colorOverLifetime.color.Evaluate(life) : p.startColor;
    Vector2 along = Vector2{std::cos(p.rotation * Mathf::Deg2Rad), std::sin(p.rotation * Mathf::Deg2Rad)};
    Vector2 across = along * (size * aspect * 0.5f);
    Vector2 up = Vector2{-along.y, along.x} * (size * 0.5f);
    if (renderMode == ParticleRenderMode::Stretch) {
        Vector2 velocity = p.velocity.xy();
        float speed = velocity.magnitude();
        // A particle at rest has no direction of travel, so it keeps the one from its rotation.
        if (speed > 0) along = velocity * (1 / speed);
        // Length grows with speed and ignores the picture's aspect: size 0.2, lengthScale 2, speed
        // 10 and speedScale 0.05 give 0.4 + 0.5 = 0.9 long and 0.2 wide.
        across = along * ((size * lengthScale + speed * speedScale) * 0.5f);
        up = Vector2{-along.y, along.x} * (size * 0.5f);
    }
    Vector2 centre = p.position.xy();
    out.corners = {centre - across - up, centre + across - up, centre + across + up, centre - across + up};
    return true;
}

void ParticleSystem::AppendTo(DrawList& list) const {
    if (m_Particles.empty()) return;
    const bool picture = HasPicture(sprite);
    DrawQuad quad;
    if (picture) {
        const Texture& texture = *sprite->texture();
        Rect r = sprite->rect();
        float w = static_cast<float>(texture.width());
        float h = static_cast<float>(texture.height());
        quad.u0 = r.x / w;
        quad.u1 = (r.x + r.width) / w;
        // The sprite's rect counts y upwards and v runs down, hence the flip: in a texture 64
        // high, a rect at y 16 with height 32 gets vBottom 0.75 and vTop 0.25.
        quad.vBottom = 1 - r.y / h;
        quad.vTop = 1 - (r.y + r.height) / h;
        list.SetMaterial(sprite->texture(), DrawFill::Picture, blendMode);
    } else {
        list.SetMaterial(nullptr, DrawFill::Dot, blendMode);
    }
    const float aspect = spriteAspect();
    // World particles had the pose applied when they were emitted; applying it again would move
    // them with the emitter.
    const Pose2D pose = main.simulationSpace == ParticleSpace::Local ? Pose2D::Of(*transform()) : Pose2D{};
    ParticleQuad shape;
    for (const Particle& p : m_Particles) {
        if (!QuadOf(p, aspect, shape)) continue;
        for (size_t i = 0; i < 4; ++i) quad.corners[i] = pose.Apply(shape.corners[i]);
        quad.color = shape.color;
        list.AddQuad(quad);
    }
}

} // namespace Engine

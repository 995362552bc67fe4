/*
 * Turns the live particles of the ParticleSystem on the same object into UI meshes, one DrawMesh
 * call per particle. Paint asks the system for each particle's quad, brings it into local space
 * when needed, and refills one reused mesh with a textured quad or a disc. The picture is looked
 * up lazily and cached by key, so const painting still changes mutable members. The drawn-by-UI
 * mark is set on waking, enabling and painting, and cleared on destruction.
 */
#include "engine/ui/particle_graphic.h"

#include "engine/asset/asset_catalog.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/ui_painter.h"

#include <cmath>

namespace Engine {

namespace {

constexpr int kDiscSides = 12;

} // namespace

ParticleSystem* ParticleGraphic::particleSystem() const { return gameObject()->GetComponent<ParticleSystem>(); }

void ParticleGraphic::Awake() { Claim(); }

void ParticleGraphic::OnEnable() { Claim(); }

void ParticleGraphic::Claim() const {
    if (ParticleSystem* system = particleSystem()) system->SetDrawnByUI(true);
}

void ParticleGraphic::Paint(UIPainter& painter, float groupAlpha) const {
    const ParticleSystem* system = particleSystem();
    if (!system || system->particles().empty()) return;
    Claim();
    const Sprite* picture = Picture();
    if (!picture) picture = system->sprite.get();
    // A sprite without a texture counts as no picture, so the disc is drawn and the aspect stays
    // 1.
    if (picture && !picture->texture()) picture = nullptr;
    float aspect = 1;
    // A 64 by 32 picture gives 2; a zero height keeps 1 and avoids the division.
    if (picture && picture->rect().height > 0) aspect = picture->rect().width / picture->rect().height;
    const bool world = system->main.simulationSpace == ParticleSpace::World;
    const Color tint = DrawColor(groupAlpha);
    ParticleQuad quad;
    for (const Particle& p : system->particles()) {
        if (!system->QuadOf(p, aspect, quad)) continue;
        if (world) {
            // DrawMesh also receives this object's transform, so world corners go through its
            // inverse first.
            for (Vector2& corner : quad.corners)
                corner = transform()->InverseTransformPoint({corner.x, corner.y, 0}).xy();
        }
        m_Mesh.Clear();
        if (picture) {
            static constexpr Vector2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (size_t i = 0; i < 4; ++i) m_Mesh.vertices.push_back({quad.corners[i], kUv[i]});
            m_Mesh.indices = {0, 1, 2, 2, 3, 0};
        } else {
            // The disc inscribed in the quad, so a Stretch particle becomes an ellipse.
            const Vector2 centre = (quad.corners[0] + quad.corners[2]) * 0.5f;
            const Vector2 across = (quad.corners[1] - quad.corners[0]) * 0.5f;
            const Vector2 up = (quad.corners[3] - quad.corners[0]) * 0.5f;
            m_Disc.clear();
            for (int i = 0; i < kDiscSides; ++i) {
                // Step 0 gives centre + across, the middle of the right edge; step 3 is a quarter
                // turn and gives centre + up.
                const float a = 2 * Mathf::PI * static_cast<float>(i) / kDiscSides;
                m_Disc.push_back({centre + across * std::cos(a) + up * std::sin(a), {0.5f, 0.5f}});
            }
            m_Mesh.AddFan(m_Disc);
        }
        painter.DrawMesh(*transform(), m_Mesh, picture, quad.color * tint);
    }
}

const Sprite* ParticleGraphic::Picture() const {
    // m_Looked tells a finished lookup that found nothing from one not yet made, so a null result
    // is cached too.
    if (m_Looked && m_PictureKey == pictureKey) return m_Picture.get();
    AssetCatalog& catalog = AssetCatalog::Of(gameObject()->world());
    if (m_Picture) catalog.Release(m_Picture.get());
    m_Picture.reset();
    m_PictureKey = pictureKey;
    m_Looked = true;
    // A picture that does not load is reported once by the catalogue and not asked for again.
    if (!pictureKey.empty()) m_Picture = catalog.LoadNow<Sprite>(pictureKey);
    return m_Picture.get();
}

void ParticleGraphic::OnDestroy() {
    if (m_Picture) AssetCatalog::Of(gameObject()->world()).Release(m_Picture.get());
    m_Picture.reset();
    if (ParticleSystem* system = particleSystem()) system->SetDrawnByUI(false);
}

} // namespace Engine

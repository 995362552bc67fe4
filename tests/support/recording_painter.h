#pragma once

#include "engine/asset/sprite.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_painter.h"

#include <string>
#include <vector>

namespace Testing {

/// Records what graphics ask to draw, corners in screen pixels, without a renderer.
struct RecordingPainter final : Engine::UIPainter {
    struct Quad {
        std::vector<Engine::Vector2> corners;
        std::string picture; // the sprite's key; empty for a plain colour
        Engine::Color color;
        const Engine::Graphic* graphic = nullptr;
    };

    void DrawMesh(const Engine::Transform& space, const Engine::UIMesh& mesh, const Engine::Sprite* sprite,
                  Engine::Color color) override {
        Quad quad{{}, sprite ? sprite->key() : "", color, space.gameObject()->GetComponent<Engine::Graphic>()};
        for (const Engine::UIVertex& v : mesh.vertices) {
            Engine::Vector3 p = space.TransformPoint({v.position.x, v.position.y, 0});
            quad.corners.push_back({p.x, p.y});
        }
        quads.push_back(std::move(quad));
    }
    void DrawText(const Engine::Transform&, const Engine::TextLayout&, Engine::Color) override {}

    /// Paints every enabled graphic under `root`, depth first in sibling order, as the draw pass
    /// visits them (masks and canvas groups aside).
    void PaintTree(const Engine::GameObject* root) {
        if (!root->activeInHierarchy()) return;
        const auto* graphic = root->GetComponent<Engine::Graphic>();
        if (graphic && graphic->isActiveAndEnabled()) graphic->Paint(*this, 1);
        for (const Engine::Transform* child : root->transform()->children()) PaintTree(child->gameObject());
    }

    std::vector<Quad> quads;
};

} // namespace Testing

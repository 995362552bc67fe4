#pragma once

#include "engine/core/math.h"

namespace Engine {

class Graphic;
class GameObject;
class UISystem;

/// Whether the walk of one canvas's tree must stop at this object: it carries a canvas of its own,
/// which draws and takes pointers as a tree apart.
bool IsNestedCanvas(const GameObject* object, const GameObject* root);

/// The topmost graphic under a screen point that takes pointers: a raycast target, active and
/// enabled, inside every mask above it, under canvas groups that block raycasts. Canvases are
/// searched from the top one down, each tree in reverse draw order.
Graphic* RaycastUI(const UISystem& ui, Vector2 screen);

} // namespace Engine

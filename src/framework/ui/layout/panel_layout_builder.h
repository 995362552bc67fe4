#pragma once

#include "framework/ui/layout/panel_layout.h"

namespace Engine {
class AssetCatalog;
class GameObject;
} // namespace Engine

namespace VantaFramework {
class PanelClasses;
}

namespace VantaFramework::Layout {

/// Makes one instance of a layout: the node tree with its components, pictures loaded at once
/// (each held by its image, see HeldPicture), node references resolved, the registered
/// classes added last on each node and the root's panel given the layout's layer. The root has
/// no parent. A reference to a node that does not exist is an error line and is left unset.
Engine::GameObject* BuildPanel(const PanelLayout& layout, const PanelClasses& classes, Engine::AssetCatalog& catalog);

} // namespace VantaFramework::Layout

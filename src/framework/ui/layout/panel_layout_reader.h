#pragma once

#include "framework/ui/layout/panel_layout.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Engine {
class AssetCatalog;
}

namespace VantaFramework {
class PanelClasses;
}

namespace VantaFramework::Layout {

/// Reads a panel layout (docs/panel_format.md). Every fault — an unknown component or field, a
/// value of the wrong kind or out of range, a class nobody registered — is one error line naming
/// the document, the node and the field, and the safe default stands. Only a document without a
/// root node throws (std::runtime_error), which refuses the template. Skeletons are loaded from
/// `catalog` and class names checked against `classes`, when given.
PanelLayout ReadPanelLayout(const nlohmann::json& doc, const std::string& document, Engine::AssetCatalog* catalog,
                            const PanelClasses* classes);

} // namespace VantaFramework::Layout

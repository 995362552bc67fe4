/*
 * Builds the overlay's basic widgets in code: MakeNode creates and places a UI object, and the box
 * and label helpers add their component to such a node, while the fill is a box switched to filled
 * drawing. The two text helpers save needless layout work and colour part of a line.
 */
#include "app/overlay/overlay_widgets.h"

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <cstdio>

namespace Scrapfur::Overlay {

using Engine::GameObject;

GameObject* MakeNode(const std::string& name, Engine::Transform* parent, const Placement& at) {
    GameObject* go = GameObject::CreateUI(name, parent);
    Engine::RectTransform* rect = go->rectTransform();
    // One point serves as both anchors, so the rectangle does not stretch with its parent and the
    // size delta is its full size.
    rect->SetAnchors(at.anchor, at.anchor);
    rect->SetPivot(at.pivot);
    rect->SetSizeDelta(at.size);
    rect->SetAnchoredPosition(at.offset);
    return go;
}

Engine::Image* MakeBox(const std::string& name, Engine::Transform* parent, const Placement& at, Engine::Color color) {
    auto* image = MakeNode(name, parent, at)->AddComponent<Engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

Engine::Image* MakeFill(const std::string& name, Engine::Transform* parent, const Placement& at, Engine::Color color) {
    Engine::Image* image = MakeBox(name, parent, at, color);
    image->SetType(Engine::Image::Type::Filled);
    image->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    // Origin 0 is the left end; ScoreBar overrides it for its blue bar.
    image->SetFillOrigin(0);
    return image;
}

Engine::Text* MakeLabel(const std::string& name, Engine::Transform* parent, const Placement& at, int fontSize,
                        Engine::TextAnchor alignment) {
    auto* text = MakeNode(name, parent, at)->AddComponent<Engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(alignment);
    text->SetHorizontalOverflow(Engine::Text::HorizontalOverflow::Overflow);
    text->SetVerticalOverflow(Engine::Text::VerticalOverflow::Overflow);
    text->SetRaycastTarget(false);
    return text;
}

void SetTextIfChanged(Engine::Text* text, const std::string& value) {
    if (text->text() != value) text->SetText(value);
}

std::string Tinted(const std::string& text, Engine::Color color) {
    // Adding 0.5 before the cut to an integer rounds to the nearest byte, and the clamp keeps it
    // within two hex digits: kBlue (0.25, 0.6, 1.0) gives 64, 153, 255, so "#4099FF". Alpha is
    // dropped.
    auto byte = [](float v) { return static_cast<unsigned>(Engine::Mathf::Clamp01(v) * 255.0f + 0.5f); };
    char tag[16];
    std::snprintf(tag, sizeof tag, "#%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return "<color=" + std::string(tag) + ">" + text + "</color>";
}

} // namespace Scrapfur::Overlay

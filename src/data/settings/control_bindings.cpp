/*
 * Maps battle controls to keys and controller buttons, and turns the mapping into JSON text and
 * back. Two arrays indexed by the control's enum value hold the inputs; a lookup from input to
 * control scans them in kControls order. Bind keeps each array free of duplicates by swapping,
 * while Parse writes entries directly and checks for duplicates before it returns a result. The
 * names from NameOf link the text to the controls.
 */
#include "data/settings/control_bindings.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Scrapfur {

namespace {

using C = BattleControl;

// Each control must be listed here: if kBattleControlCount grows but this list does not, the spare
// slots become WalkLeft without a compile error, and the new control is never looked up or saved.
constexpr std::array<C, kBattleControlCount> kControls = {C::WalkLeft, C::WalkRight, C::Jump, C::Fire,
                                                          C::Grenade,  C::Reload,    C::Bomb, C::Scoreboard};

/// Keys that keep a meaning without being bound, so the arrows walk and jump out of the box.
struct FixedKey {
    SDL_Scancode key;
    C control;
};
constexpr FixedKey kFixedKeys[] = {{SDL_SCANCODE_LEFT, C::WalkLeft},
                                   {SDL_SCANCODE_RIGHT, C::WalkRight},
                                   {SDL_SCANCODE_UP, C::Jump},
                                   {SDL_SCANCODE_SPACE, C::Jump}};

template <class T, class Array>
void Bind(Array& inputs, int index, T input) {
    const auto taken = std::find(inputs.begin(), inputs.end(), input);
    // Hands the old input of this control to the previous holder before it is overwritten. With
    // Jump on W and Fire on J, binding J to Jump first gives Fire W, then Jump J. Binding an input
    // to the control that already has it changes nothing.
    if (taken != inputs.end()) *taken = inputs[index];
    inputs[index] = input;
}

// Takes a copy because sorting would break the link between position and control; equal inputs end
// up side by side.
template <class Array>
bool AllDifferent(Array inputs) {
    std::sort(inputs.begin(), inputs.end());
    return std::adjacent_find(inputs.begin(), inputs.end()) == inputs.end();
}

std::optional<C> ControlNamed(const std::string& name) {
    for (C control : kControls) {
        if (name == ControlBindings::NameOf(control)) return control;
    }
    return std::nullopt;
}

} // namespace

ControlBindings ControlBindings::Defaults() {
    ControlBindings b;
    // Positions follow the BattleControl order: A is WalkLeft, J is Fire, Tab is Scoreboard.
    b.m_Keys = {SDL_SCANCODE_A, SDL_SCANCODE_D, SDL_SCANCODE_W, SDL_SCANCODE_J,
                SDL_SCANCODE_K, SDL_SCANCODE_R, SDL_SCANCODE_E, SDL_SCANCODE_TAB};
    b.m_Buttons = {SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                   SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                   SDL_CONTROLLER_BUTTON_A,
                   SDL_CONTROLLER_BUTTON_X,
                   SDL_CONTROLLER_BUTTON_B,
                   SDL_CONTROLLER_BUTTON_Y,
                   SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                   SDL_CONTROLLER_BUTTON_BACK};
    return b;
}

void ControlBindings::BindKey(BattleControl control, SDL_Scancode key) { Bind(m_Keys, Index(control), key); }

void ControlBindings::BindButton(BattleControl control, SDL_GameControllerButton button) {
    Bind(m_Buttons, Index(control), button);
}

std::optional<BattleControl> ControlBindings::ControlOfKey(SDL_Scancode key) const {
    for (C control : kControls) {
        if (m_Keys[Index(control)] == key) return control;
    }
    // Reached when no control has the key, so binding Left to Fire makes Left fire instead of
    // walk.
    for (const FixedKey& fixed : kFixedKeys) {
        if (fixed.key == key) return fixed.control;
    }
    return std::nullopt;
}

std::optional<BattleControl> ControlBindings::ControlOfButton(SDL_GameControllerButton button) const {
    for (C control : kControls) {
        if (m_Buttons[Index(control)] == button) return control;
    }
    return std::nullopt;
}

std::string ControlBindings::ToText() const {
    nlohmann::json keys = nlohmann::json::object();
    nlohmann::json buttons = nlohmann::json::object();
    for (C control : kControls) {
        keys[NameOf(control)] = SDL_GetScancodeName(key(control));
        // SDL gives null for a button it has no name for, and a JSON string cannot be built from a
        // null pointer.
        const char* name = SDL_GameControllerGetStringForButton(button(control));
        buttons[NameOf(control)] = name ? name : "";
    }
    nlohmann::json doc = nlohmann::json::object();
    doc["keys"] = std::move(keys);
    doc["buttons"] = std::move(buttons);
    return doc.dump();
}

std::optional<ControlBindings> ControlBindings::Parse(std::string_view text, std::string* problem) {
    const auto fail = [problem](std::string why) -> std::optional<ControlBindings> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    // With exceptions off, malformed text yields a discarded value, which fails is_object just
    // like an array or a number.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return fail("not a JSON object");
    ControlBindings b = Defaults();
    // Has to outlive the loops below, since section returns a reference to it when a section is
    // missing or not an object; the controls then keep their defaults.
    const nlohmann::json none = nlohmann::json::object();
    const auto section = [&doc, &none](const char* name) -> const nlohmann::json& {
        const auto it = doc.find(name);
        return it != doc.end() && it->is_object() ? *it : none;
    };
    for (const auto& [name, value] : section("keys").items()) {
        const std::optional<C> control = ControlNamed(name);
        if (!control) return fail("unknown control \"" + name + "\"");
        // A value that is not a string takes the same failure path as a name SDL does not know.
        const SDL_Scancode key =
            value.is_string() ? SDL_GetScancodeFromName(value.get<std::string>().c_str()) : SDL_SCANCODE_UNKNOWN;
        if (key == SDL_SCANCODE_UNKNOWN) return fail("unknown key for " + name);
        b.m_Keys[Index(*control)] = key;
    }
    for (const auto& [name, value] : section("buttons").items()) {
        const std::optional<C> control = ControlNamed(name);
        if (!control) return fail("unknown control \"" + name + "\"");
        const SDL_GameControllerButton button =
            value.is_string() ? SDL_GameControllerGetButtonFromString(value.get<std::string>().c_str())
                              : SDL_CONTROLLER_BUTTON_INVALID;
        if (button == SDL_CONTROLLER_BUTTON_INVALID) return fail("unknown button for " + name);
        b.m_Buttons[Index(*control)] = button;
    }
    // Checked at the end because a swapped pair collides midway: Fire read as W meets the default
    // Jump on W until Jump is read as J. A text that moves just Fire to W is refused, as Jump
    // keeps W.
    if (!AllDifferent(b.m_Keys) || !AllDifferent(b.m_Buttons)) return fail("one input bound to two controls");
    return b;
}

// Saved texts contain these names, so renaming one makes Parse refuse older texts as having an
// unknown control.
const char* ControlBindings::NameOf(BattleControl control) {
    switch (control) {
    case C::WalkLeft: return "WalkLeft";
    case C::WalkRight: return "WalkRight";
    case C::Jump: return "Jump";
    case C::Fire: return "Fire";
    case C::Grenade: return "Grenade";
    case C::Reload: return "Reload";
    case C::Bomb: return "Bomb";
    case C::Scoreboard: return "Scoreboard";
    }
    return "";
}

const char* ControlBindings::LabelOf(BattleControl control) {
    switch (control) {
    case C::WalkLeft: return "向左走";
    case C::WalkRight: return "向右走";
    case C::Jump: return "跳跃";
    case C::Fire: return "开火";
    case C::Grenade: return "手雷";
    case C::Reload: return "换弹";
    case C::Bomb: return "安放/拆除炸弹";
    case C::Scoreboard: return "查看计分板";
    }
    return "";
}

std::string ControlBindings::KeyLabel(SDL_Scancode key) {
    const char* name = SDL_GetScancodeName(key);
    return name && *name ? name : "?";
}

std::string ControlBindings::CapLabel(SDL_Scancode key) {
    switch (key) {
    case SDL_SCANCODE_SPACE: return "空格";
    case SDL_SCANCODE_LEFT: return "←";
    case SDL_SCANCODE_RIGHT: return "→";
    case SDL_SCANCODE_UP: return "↑";
    case SDL_SCANCODE_DOWN: return "↓";
    case SDL_SCANCODE_RETURN: return "Ent";
    // Left and right modifiers share a cap here, while KeyLabel keeps SDL's separate names.
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return "Sft";
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return "Ctl";
    default: break;
    }
    const std::string name = KeyLabel(key);
    // Cuts by bytes: Tab stays whole and Backspace becomes Bac. The signs above return earlier, so
    // their multi-byte UTF-8 characters are not cut.
    return name.size() <= 3 ? name : name.substr(0, 3);
}

std::string ControlBindings::ButtonLabel(SDL_GameControllerButton button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "A";
    case SDL_CONTROLLER_BUTTON_B: return "B";
    case SDL_CONTROLLER_BUTTON_X: return "X";
    case SDL_CONTROLLER_BUTTON_Y: return "Y";
    case SDL_CONTROLLER_BUTTON_BACK: return "Back";
    case SDL_CONTROLLER_BUTTON_START: return "Start";
    case SDL_CONTROLLER_BUTTON_GUIDE: return "Guide";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "LS";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "RS";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "LB";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "RB";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "十字键上";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "十字键下";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "十字键左";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "十字键右";
    default: break;
    }
    // Buttons not listed above show SDL's own mapping name, or a question mark when SDL has none.
    const char* name = SDL_GameControllerGetStringForButton(button);
    return name ? name : "?";
}

} // namespace Scrapfur

#pragma once

#include <SDL.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Scrapfur {

/// The battle controls a key or a controller button can be bound to.
enum class BattleControl { WalkLeft, WalkRight, Jump, Fire, Grenade, Reload, Bomb, Scoreboard };
inline constexpr int kBattleControlCount = 8;

/// The player's keys and controller buttons, one of each per battle control. Binding an input
/// another control already uses swaps the two, so every control keeps exactly one key and one
/// button and no input ever stands for two controls. The arrow keys and Space keep their
/// default meaning (walk, jump) while no control is bound to them.
class ControlBindings {
public:
    /// The bindings of a fresh install.
    static ControlBindings Defaults();

    SDL_Scancode key(BattleControl control) const { return m_Keys[Index(control)]; }
    SDL_GameControllerButton button(BattleControl control) const { return m_Buttons[Index(control)]; }

    /// Binds `key` to `control`; the control that held it takes the old key of `control`.
    void BindKey(BattleControl control, SDL_Scancode key);
    void BindButton(BattleControl control, SDL_GameControllerButton button);

    /// The control `key` or `button` stands for, if any (the fixed arrow keys and Space included).
    std::optional<BattleControl> ControlOfKey(SDL_Scancode key) const;
    std::optional<BattleControl> ControlOfButton(SDL_GameControllerButton button) const;

    /// {"keys":{"WalkLeft":"A",…},"buttons":{"WalkLeft":"dpleft",…}} with SDL's own key and
    /// button names, which stay the same across versions and keyboard layouts.
    std::string ToText() const;
    /// Reads what ToText wrote. A control missing from the text keeps its default; text that is
    /// not such an object, an unknown control or input name, or two controls on one input gives
    /// nullopt, with the reason in `problem`.
    static std::optional<ControlBindings> Parse(std::string_view text, std::string* problem = nullptr);

    bool operator==(const ControlBindings&) const = default;

    static constexpr int Index(BattleControl control) { return static_cast<int>(control); }
    /// The code name a saved text uses ("WalkLeft").
    static const char* NameOf(BattleControl control);
    /// What the settings page calls the control ("向左走").
    static const char* LabelOf(BattleControl control);
    /// How a key or a button reads on the settings page.
    static std::string KeyLabel(SDL_Scancode key);
    static std::string ButtonLabel(SDL_GameControllerButton button);
    /// The key on the battle's small key caps: at most three letters or a sign.
    static std::string CapLabel(SDL_Scancode key);

private:
    std::array<SDL_Scancode, kBattleControlCount> m_Keys{};
    std::array<SDL_GameControllerButton, kBattleControlCount> m_Buttons{};
};

} // namespace Scrapfur

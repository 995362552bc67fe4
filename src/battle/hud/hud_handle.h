#pragma once

#include "battle/hud/i_battle_hud.h"
#include "engine/object/object.h"

namespace Scrapfur {

/// A weak handle to the HUD: reads empty once the HUD's object is gone (a closed panel), so the
/// battle never calls a dead HUD.
class HudHandle {
public:
    HudHandle() = default;
    HudHandle(IBattleHud* hud) : m_Hud(hud), m_Life(hud ? &hud->hudObject() : nullptr) {} // NOLINT

    IBattleHud* get() const { return m_Life ? m_Hud : nullptr; }
    IBattleHud* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    IBattleHud* m_Hud = nullptr;
    Engine::Ref<Engine::Object> m_Life;
};

} // namespace Scrapfur

#pragma once

#include "engine/object/object.h"

#include <cstdint>

namespace Scrapfur {

class Unit;

enum class BuffStatus : int32_t { None = 0, Running = 1, Exit = 2 };

/// Initiative buffs expire by time; passive ones last until removed.
enum class BuffType : int32_t { None = 0, Passivity = 1, Initiative = 2 };

/// A timed or lasting change on a unit. Unit::UpdateBuff enters a new buff (None -> Running),
/// updates it while Running, and exits and drops it once it is in Exit.
class BaseBuff {
public:
    explicit BaseBuff(Unit* owner);
    virtual ~BaseBuff() = default;

    /// Seconds.
    float duration = 0;
    /// Seconds elapsed while running.
    float timer = 0;
    BuffType type = BuffType::None;
    BuffStatus status = BuffStatus::None;
    Engine::Ref<Unit> m_Owner;

    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
};

} // namespace Scrapfur

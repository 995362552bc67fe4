#pragma once

#include "battle/unit/base_buff.h"

namespace Scrapfur {

class Role;

/// A buff of a fighter: the same owner, seen as a fighter.
class RoleBuff : public BaseBuff {
public:
    explicit RoleBuff(Role* owner);

    Engine::Ref<Role> m_Owner;
};

} // namespace Scrapfur

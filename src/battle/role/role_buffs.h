#pragma once

#include "battle/role/role_buff.h"

// The buff kinds of the items. Nothing in the battle creates them: every item effect is timed on
// the fighter itself. The enlargement and shield buffs do nothing; the others report that they
// are not implemented when a hook is called.
namespace Scrapfur {

class AccelerateBuff : public RoleBuff {
public:
    using RoleBuff::RoleBuff;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

class CureBuff : public RoleBuff {
public:
    using RoleBuff::RoleBuff;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

class EnlargeBuff : public RoleBuff {
public:
    using RoleBuff::RoleBuff;
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit() override {}
};

class GrenadeBuff : public RoleBuff {
public:
    using RoleBuff::RoleBuff;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

class HurtBuff : public RoleBuff {
public:
    using RoleBuff::RoleBuff;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

class RpgBuff : public RoleBuff {
public:
    using RoleBuff::RoleBuff;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

class ShieldBuff : public RoleBuff {
public:
    using RoleBuff::RoleBuff;
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit() override {}
};

class UnlimitedAmmoBuff : public RoleBuff {
public:
    using RoleBuff::RoleBuff;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

} // namespace Scrapfur

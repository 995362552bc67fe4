/*
 * Supplies the shared fighter-buff constructor and the hooks of six buff kinds, each of which only
 * logs an error naming its class and hook.
 */
#include "battle/role/role_buffs.h"

#include "battle/role/role.h"
#include "engine/core/log.h"

#include <string>
#include <string_view>

namespace Scrapfur {

// The base and m_Owner get the same pointer, so both views name one fighter.
RoleBuff::RoleBuff(Role* owner) : BaseBuff(owner), m_Owner(owner) {}

namespace {
void NotImplemented(std::string_view buff, std::string_view hook) {
    Engine::Log::Error(std::string(buff) + "." + std::string(hook) + ": the method or operation is not implemented.");
}
} // namespace

// One use defines three hooks; AccelerateBuff's first logs "AccelerateBuff.OnEnter: ...". Buffs
// with inline bodies in the header must stay out, or they would be defined twice.
#define SCRAPFUR_UNIMPLEMENTED_BUFF(Buff)                                                                              \
    void Buff::OnEnter() { NotImplemented(#Buff, "OnEnter"); }                                                         \
    void Buff::OnUpdate() { NotImplemented(#Buff, "OnUpdate"); }                                                       \
    void Buff::OnExit() { NotImplemented(#Buff, "OnExit"); }

SCRAPFUR_UNIMPLEMENTED_BUFF(AccelerateBuff)
SCRAPFUR_UNIMPLEMENTED_BUFF(CureBuff)
SCRAPFUR_UNIMPLEMENTED_BUFF(GrenadeBuff)
SCRAPFUR_UNIMPLEMENTED_BUFF(HurtBuff)
SCRAPFUR_UNIMPLEMENTED_BUFF(RpgBuff)
SCRAPFUR_UNIMPLEMENTED_BUFF(UnlimitedAmmoBuff)

#undef SCRAPFUR_UNIMPLEMENTED_BUFF

} // namespace Scrapfur

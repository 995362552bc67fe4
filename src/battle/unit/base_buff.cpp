/*
 * Stores the unit that a buff belongs to.
 */
#include "battle/unit/base_buff.h"

#include "battle/unit/unit.h"

namespace Scrapfur {

BaseBuff::BaseBuff(Unit* owner) : m_Owner(owner) {}

} // namespace Scrapfur

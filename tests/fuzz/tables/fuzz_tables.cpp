// The five configuration tables: any text gives records (or none) with every fault logged, and
// the records work as the stores use them.

#include "data/save/table_dic.h"
#include "data/tables/military_rank_table.h"
#include "data/tables/nick_table.h"
#include "data/tables/role_table.h"
#include "data/tables/talent_table.h"
#include "data/tables/weapon_table.h"
#include "fuzz_support.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    const std::string_view text = Fuzz::Text(data, size);
    Scrapfur::TableDic<Scrapfur::Table::RoleTable> roles(Scrapfur::Table::ParseRoleTable(text, "fuzz"));
    for (const auto* role : roles.All()) (void)role->ToString();
    Scrapfur::TableDic<Scrapfur::Table::WeaponTable> weapons(Scrapfur::Table::ParseWeaponTable(text, "fuzz"));
    Scrapfur::TableDic<Scrapfur::Table::TalentTable> talents(Scrapfur::Table::ParseTalentTable(text, "fuzz"));
    for (const auto* talent : talents.All()) (void)talent->UnlockConditionIds();
    Scrapfur::TableDic<Scrapfur::Table::MilitaryRankTable> ranks(Scrapfur::Table::ParseMilitaryRankTable(text, "fuzz"));
    (void)Scrapfur::Table::ParseNickTable(text, "fuzz");
    return 0;
}

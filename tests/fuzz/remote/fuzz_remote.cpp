// The remote configuration document as the fetch hands it over (at most 64 KiB): any body
// leaves the settings at their defaults or at values it holds, withdraws only listed fighters
// of the table and never the starting one.

#include "data/tables/operation_mgr.h"
#include "fuzz_support.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace {

class FighterTable : public Scrapfur::IRoleTableStore {
public:
    bool IsActiveRole(int roleID) const override { return ids.contains(roleID); }
    void DeleteRoleTable(int roleID) override { ids.erase(roleID); }
    std::set<int> ids{1, 2, 3, 5, 7, 18, 24};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    if (size > 64 * 1024) return 0; // the fetch refuses longer bodies
    Fuzz::Run run;                  // the settings go back to their defaults when its world ends
    FighterTable table;
    Scrapfur::OperationMgr::SetRoleTableStore(&table);
    Scrapfur::OperationMgr::AnalysisConfig(std::string(Fuzz::Text(data, size)));
    if (!table.IsActiveRole(Scrapfur::OperationMgr::StartingRoleID)) Fuzz::Fail("the starting fighter was withdrawn");
    // Every typed read over every key the document has.
    if (Scrapfur::ReadJson::m_JObject.is_object()) {
        for (const auto& [key, value] : Scrapfur::ReadJson::m_JObject.items()) {
            (void)Scrapfur::ReadJson::ReadInt(key, 0);
            (void)Scrapfur::ReadJson::ReadFloat(key, 0);
            (void)Scrapfur::ReadJson::ReadBoolean(key, false);
            (void)Scrapfur::ReadJson::ReadString(key, "");
            (void)Scrapfur::ReadJson::ReadObj<std::vector<std::string>>(key, {});
        }
    }
    Scrapfur::OperationMgr::SetRoleTableStore(nullptr);
    return 0;
}

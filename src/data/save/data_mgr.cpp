/*
 * Owns the single set of save stores behind one static pointer. Init builds the set and then gives
 * OperationMgr the address of the fighter store. Every accessor goes through Require, which aborts
 * while the pointer is empty, before Init as well as after teardown. References handed out by the
 * accessors point into the set, so they must not be kept past teardown.
 */
#include "data/save/data_mgr.h"

#include "data/tables/operation_mgr.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <cstdlib>
#include <memory>

namespace Scrapfur {
namespace {

// Members are created in the order they are declared, which is the order the game needs.
struct Stores {
    explicit Stores(const TableSource& source)
        : militaryRank(source), role(source), talent(source), userInfo(source), weapon(source) {}

    SaveActivity activity;
    SaveMilitaryRank militaryRank;
    SaveResources resources;
    SaveRole role;
    SaveTalent talent;
    SaveUserInfo userInfo;
    SaveWeapon weapon;
};

// Returned by reference so that Init can fill the pointer and the teardown hook can empty it.
std::unique_ptr<Stores>& Current() {
    static std::unique_ptr<Stores> stores;
    return stores;
}

Stores& Require() {
    if (!Current()) {
        Engine::Log::Error("DataMgr: the save data was used before DataMgr.Init");
        std::abort();
    }
    return *Current();
}

} // namespace

void DataMgr::Init(const TableSource& source) {
    if (Current()) {
        Engine::Log::Warning("DataMgr.Init ran again; the stores of this run stay as they are");
        return;
    }
    // OperationMgr forgets the fighter table with the run by itself.
    [[maybe_unused]] static const bool registered = (Engine::World::AddTeardownHook([] { Current().reset(); }), true);
    Current() = std::make_unique<Stores>(source);
    // This must follow the assignment, because Current() is empty until then. The address stays
    // valid until teardown, as the stores live on the heap and are not moved.
    OperationMgr::SetRoleTableStore(&Current()->role);
}

bool DataMgr::IsInitialized() { return Current() != nullptr; }

SaveActivity& DataMgr::activity() { return Require().activity; }
SaveMilitaryRank& DataMgr::militaryRank() { return Require().militaryRank; }
SaveResources& DataMgr::resources() { return Require().resources; }
SaveRole& DataMgr::role() { return Require().role; }
SaveTalent& DataMgr::talent() { return Require().talent; }
SaveUserInfo& DataMgr::userInfo() { return Require().userInfo; }
SaveWeapon& DataMgr::weapon() { return Require().weapon; }

} // namespace Scrapfur

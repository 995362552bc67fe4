#pragma once

#include "data/save/save_activity.h"
#include "data/save/save_military_rank.h"
#include "data/save/save_resources.h"
#include "data/save/save_role.h"
#include "data/save/save_talent.h"
#include "data/save/save_user_info.h"
#include "data/save/save_weapon.h"
#include "data/save/table_source.h"

namespace Scrapfur {

/// The player's whole progress: one set of stores for the run, made by Init and dropped when the
/// run's world is torn down. Screens and battle code read and change the stores directly.
class DataMgr {
public:
    DataMgr() = delete;

    /// Creates the stores in order (activity, rank, wallet, fighters, talents, profile, guns),
    /// reading the tables through `source`, and hands the fighter table to OperationMgr. Runs
    /// once at start-up, after SaveKit's prefix is set; a second call is logged and ignored.
    static void Init(const TableSource& source = LoadTableAsset);
    static bool IsInitialized();

    // The stores. Reaching one before Init is a programming error: logged, then abort.
    static SaveActivity& activity();
    static SaveMilitaryRank& militaryRank();
    static SaveResources& resources();
    static SaveRole& role();
    static SaveTalent& talent();
    static SaveUserInfo& userInfo();
    static SaveWeapon& weapon();
};

} // namespace Scrapfur

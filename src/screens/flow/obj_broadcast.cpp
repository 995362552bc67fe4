/*
 * Fills the home scene's news strip with one random line and schedules its release. Start runs
 * PlayBroadCast, which has SetText draw a nickname, a kind and an id that suits the kind; MakeText
 * then turns them into the line. Awake must have found the text by then.
 */
#include "screens/flow/obj_broadcast.h"

#include "data/save/data_mgr.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/anchor_slide.h"
#include "engine/ui/text.h"
#include "framework/core/emathf.h"

#include <string_view>
#include <vector>

namespace Scrapfur {

namespace {

// The search resumes behind the inserted value, so a nickname that itself contains "#Name" is
// neither replaced again nor able to keep the loop running.
std::string Replace(std::string text, std::string_view tag, const std::string& value) {
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size())) {
        text.replace(at, tag.size(), value);
    }
    return text;
}

std::string GunLine(const std::string& name, int gunID) {
    const Table::WeaponTable* gun = DataMgr::weapon().GetWeaponTable(gunID);
    return Replace(Replace(ObjBroadcast::m_Tip2, "#Name", name), "#Gun", gun ? gun->Name : std::string());
}

} // namespace

void ObjBroadcast::Awake() {
    m_Animator = GetComponent<Engine::AnchorSlide>();
    txtTips = Find<Engine::Text>("txtTips");
}

void ObjBroadcast::Start() { PlayBroadCast(); }

void ObjBroadcast::PlayBroadCast() {
    if (DataMgr::IsInitialized()) {
        SetText();
    } else {
        // A run without the player's data (a tool, a layout check) has no names to congratulate.
        Engine::Log::Warning("ObjBroadcast: no save data; the news strip runs empty");
    }
    // Outside the branch above, so a strip without save data is released as well.
    VantaFramework::Korvo::Asset()->ReleaseInstance(gameObject(), kLifeSeconds);
}

void ObjBroadcast::SetText() {
    const std::string name = DataMgr::userInfo().GetRandomNick();
    // The upper bound is exclusive: this gives 0, 1 or 2, and the + 1 in the draws below brings in
    // the last rank (15) and the last gun (16).
    const int kind = Engine::Random::Range(0, 3);
    int id = 0;
    switch (kind) {
    case 0: id = Engine::Random::Range(kFirstRank, kLastRank + 1); break;
    case 1: id = Engine::Random::Range(kFirstGun, kLastGun + 1); break;
    default: id = GetRandomID(); break;
    }
    SetText(txtTips.get(), MakeText(name, kind, id));
}

int ObjBroadcast::GetRandomID() {
    // A shuffled pass instead of drawing until one is accepted: the same uniform pick among the
    // offered fighters, and it ends when the table offers none.
    for (int id : VantaFramework::EMathf::GetIndexRandomNum(kFirstRole, kLastRole + 1)) {
        if (DataMgr::role().IsActiveRole(id)) return id;
    }
    return 0;
}

std::string ObjBroadcast::MakeText(const std::string& name, int kind, int id) {
    if (kind == 0) {
        if (const Table::MilitaryRankTable* rank = DataMgr::militaryRank().GetMilitaryRankTable(id))
            return Replace(Replace(m_Tip1, "#Name", name), "#Rank", rank->Name);
    } else if (kind == 1) {
        if (DataMgr::weapon().GetWeaponTable(id)) return GunLine(name, id);
    } else if (const Table::RoleTable* role = DataMgr::role().GetRoleTable(id)) {
        return Replace(Replace(m_Tip3, "#Name", name), "#Role", role->Name);
    }
    // Reached when the id has no record, for example a rank missing from its table. If gun 1 has
    // no record either, GunLine leaves the weapon's name empty.
    return GunLine(name, kFirstGun);
}

} // namespace Scrapfur

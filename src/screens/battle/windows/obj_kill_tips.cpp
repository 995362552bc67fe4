/*
 * Fills one kill-feed entry and times its own removal. Awake binds the widgets and marks the
 * images as holding their pictures. Init starts the timer and requests both fighters' pictures and
 * names. The timer ends in Dispose, which gives the instance back. Init works on the references
 * that Awake binds, so Awake has to run first.
 */
#include "screens/battle/windows/obj_kill_tips.h"

#include "battle/core/game_data.h"
#include "battle/role/role.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/battle/windows/window_widgets.h"
#include "screens/common/role_head.h"

namespace Scrapfur {

// The word is a key suffix: "Red" turns kBackgroundKey into "UI/img_Red" and kFrameKey into
// "UI/border_Red". A word without a matching picture would break both loads.
std::string ObjKillTips::SideColorOf(const Role& role) {
    if (GameData::gameModelType == GameModelType::Single) return role.isPlayer ? "Blue" : "Red";
    return std::string(NameOf(role.RoleData().teamType));
}

void ObjKillTips::Awake() {
    imgKill = Find<Engine::Image>("imgKill");
    imgKilled = Find<Engine::Image>("imgKilled");
    imgKillBg = Find<Engine::Image>("imgKillBg");
    imgKilledBg = Find<Engine::Image>("imgKilledBg");
    imgKillIcon = Find<Engine::Image>("imgKill/imgKillIcon");
    imgKilledIcon = Find<Engine::Image>("imgKilled/imgKilledIcon");
    txtKillName = Find<Engine::Text>("imgKillBg/txtKillName");
    txtKilledName = Find<Engine::Text>("imgKilledBg/txtKilledName");
    // These six get their pictures from code in Init, so they are marked before the first load is
    // requested.
    for (Engine::Image* filled :
         {imgKill.get(), imgKilled.get(), imgKillBg.get(), imgKilledBg.get(), imgKillIcon.get(), imgKilledIcon.get()}) {
        HoldPicture(filled);
    }
}

void ObjKillTips::Init(Role* kill, Role* killed) {
    // Started before the null check, so an entry whose fighter is gone still removes itself
    // instead of staying in the feed.
    StartRoutine(DisposeLater());
    if (!kill || !killed) return; // a fighter left with its scene while the entry loaded
    const std::string killColor = SideColorOf(*kill);
    const std::string killedColor = SideColorOf(*killed);
    LoadSpriteAsync(imgKillBg.get(), kBackgroundKey + killColor);
    LoadSpriteAsync(imgKill.get(), kFrameKey + killColor);
    LoadSpriteAsync(imgKilledBg.get(), kBackgroundKey + killedColor);
    LoadSpriteAsync(imgKilled.get(), kFrameKey + killedColor);
    LoadSpriteAsync(imgKillIcon.get(), RoleHeadPicture(kill->RoleData()));
    LoadSpriteAsync(imgKilledIcon.get(), RoleHeadPicture(killed->RoleData()));
    SetText(txtKillName.get(), kill->RoleData().userName);
    SetText(txtKilledName.get(), killed->RoleData().userName);
}

Engine::Routine ObjKillTips::DisposeLater() {
    co_await Engine::WaitForSeconds{kSeconds};
    Dispose();
}

void ObjKillTips::Dispose() {
    // A second call, for instance the timer firing after an outside Dispose, must not release the
    // instance twice.
    if (m_Disposed) return;
    m_Disposed = true;
    ReleaseInstance(gameObject()); // its pictures go back with the instance
}

} // namespace Scrapfur

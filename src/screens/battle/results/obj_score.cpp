/*
 * Fills one scoreboard row for one fighter. Init sets the fixed parts and resets the counts to
 * zero, after which UpdateScore rewrites the counts and ShowMvp reveals the mark that Init hid.
 * The widgets are looked up by Awake or Init, whichever runs first.
 */
#include "screens/battle/results/obj_score.h"

#include "battle/core/game_data.h"
#include "battle/core/score.h"
#include "battle/role/role.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/common/role_head.h"

namespace Scrapfur {

void ObjScore::Awake() { FindWidgets(); }

void ObjScore::FindWidgets() {
    // imgBg doubles as the "already found" flag, so the later of the two callers returns at once.
    if (imgBg) return;
    imgBg = Find<Engine::Image>("imgBg");
    imgArrw = Find<Engine::Image>("imgArrw");
    imgRoleHead = Find<Engine::Image>("imgRoleHead");
    txtRoleName = Find<Engine::Text>("txtRoleName");
    txtKillTimes = Find<Engine::Text>("txtKillTimes");
    txtDeadTimes = Find<Engine::Text>("txtDeadTimes");
    if (auto* mvp = Find<Engine::Transform>("objMvp")) objMvp = mvp->gameObject();
}

void ObjScore::Init(const Role* role) {
    if (!role) return;
    // A row made under a hidden board wakes only when the board shows.
    FindWidgets();
    const bool isPlayer = role->isPlayer;
    const char* bg = isPlayer ? kBgPlayer : kBgOthers;
    // In team matches the side's colour replaces the player's own background, so there only the
    // arrow set below marks the player.
    if (GameData::gameTemeType == GameTemeType::PVP_Team) bg = role->teamType == TeamType::Blue ? kBgBlue : kBgRed;
    LoadSpriteAsync(imgBg.get(), bg);
    SetActive(imgArrw.get(), isPlayer);
    LoadSpriteAsync(imgRoleHead.get(), RoleHeadPicture(role->RoleData()));
    SetText(txtRoleName.get(), role->RoleData().userName);
    SetText(txtKillTimes.get(), 0);
    SetText(txtDeadTimes.get(), 0);
    SetActive(objMvp.get(), false);
}

void ObjScore::UpdateScore(const Score& score) {
    SetText(txtKillTimes.get(), score.kill);
    SetText(txtDeadTimes.get(), score.dead);
}

void ObjScore::ShowMvp() { SetActive(objMvp.get(), true); }

// Releases the two images that Init loads sprites into.
void ObjScore::Dispose() {
    Release(imgBg.get());
    Release(imgRoleHead.get());
}

} // namespace Scrapfur

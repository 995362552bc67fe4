/*
 * Shows a collectible gem in a menu and records it in the save when clicked. The node's name gives
 * the gem its id in Awake, which hides the node if the gem may not show or is already collected.
 * The click stores the gem and then either opens the hidden fighter's offer or reports the
 * progress.
 */
#include "screens/progression/hidden/obj_gem.h"

#include "data/save/data_mgr.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "framework/ui/ui_manager.h"
#include "screens/progression/hidden/hidden_role_ui.h"
#include "services/channel/app_config.h"

#include <fmt/format.h>

namespace Scrapfur {

int ObjGem::GemIDFromName(std::string_view name) {
    const std::string_view prefix = kNamePrefix;
    // The prefix has 7 characters, so a valid name has exactly 8: "ObjGem_3" gives 3, while
    // "ObjGem_12" is too long and "ObjGem_6" is out of range, and both give -1.
    if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) return -1;
    const char digit = name.back();
    if (digit < '0' || digit >= '0' + SaveRole::ThanosGemCount) return -1;
    return digit - '0';
}

std::string ObjGem::ProgressMessage(int collected, const std::string& roleName) {
    return fmt::format("获取宝石一颗,收集进度<color=#C71585>{}/{}</color>\n集齐宝石解锁\"<color=#C71585>{}</color>\"",
                       collected, SaveRole::ThanosGemCount, roleName);
}

void ObjGem::Awake() {
    // The mini-game channel's review does not allow hidden rewards: the gems never show there.
    if (Vanta::AppConfig::CHANNEL() == Vanta::AppChannel::ByteDanceMiniGame) {
        gameObject()->SetActive(false);
        return;
    }
    gemID = GemIDFromName(gameObject()->name());
    if (gemID == -1) {
        Engine::Log::Error(fmt::format("{}: a gem's node is named {}0 to {}{}; hidden", gameObject()->name(),
                                       kNamePrefix, kNamePrefix, SaveRole::ThanosGemCount - 1));
        gameObject()->SetActive(false);
        return;
    }
    // A layout built before the save is loaded (the asset walk) only shows the gem.
    if (!DataMgr::IsInitialized()) return;
    // Stays null without a save, which OnBtnGem tests.
    _saveRole = &DataMgr::role();
    if (_saveRole->HasThanosGem(gemID)) {
        gameObject()->SetActive(false);
        return;
    }
    btnGem = gameObject()->GetComponent<Engine::Button>();
    AddListener(btnGem.get(), [this] { OnBtnGem(); });
}

void ObjGem::OnBtnGem() {
    if (!_saveRole || _saveRole->HasThanosGem(gemID)) return;
    PlayClickSFX();
    // Stored before the checks below, so that CanUnlockHiddenRole and the count in the message
    // include this gem.
    _saveRole->GetThanosGem(gemID);
    gameObject()->SetActive(false);
    if (_saveRole->CanUnlockHiddenRole(kRoleID)) {
        HiddenRoleUI::Offer(kRoleID);
        return;
    }
    const Table::RoleTable* role = _saveRole->GetRoleTable(kRoleID);
    ShowTipBox(ProgressMessage(_saveRole->GetThanosGemCount(), role ? role->Name : ""));
}

} // namespace Scrapfur

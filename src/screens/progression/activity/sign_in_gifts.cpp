/*
 * Turns a day number into a payment: Give looks up the gift, then adds currency to the wallet or
 * unlocks a fighter or a gun, and reports it. Nothing here remembers which days were paid, so the
 * caller must check and mark the day, as SevenSignInUI does.
 */
#include "screens/progression/activity/sign_in_gifts.h"

#include "data/save/data_mgr.h"
#include "engine/core/log.h"
#include "framework/core/korvo.h"
#include "framework/ui/ui_manager.h"
#include "services/game/sdk_extension.h"

#include <fmt/format.h>

#include <string>

namespace Scrapfur::SignInGifts {

using Table::ResourcesType;

namespace {

void Currency(ResourcesType type, int amount, bool flyIn) {
    SaveResources& wallet = DataMgr::resources();
    // Every type other than coin lands on the diamond balance, so call this with coin or diamond
    // only.
    if (type == ResourcesType::coin) wallet.SetCoin(wallet.Coin() + amount);
    else wallet.SetDiamond(wallet.Diamond() + amount);
    if (flyIn) VantaFramework::Korvo::UI()->PlayResAni(type, amount, nullptr);
    SdkExtension::ReportResEvent(type, amount, SS_Res::get_SignIn);
}

} // namespace

void Give(int day) {
    // Must come before the table lookup, which does not check its index.
    if (day < 0 || day >= kDayCount) {
        Engine::Log::Error(fmt::format("SevenSignInUI: there is no gift for day {}", day));
        return;
    }
    const Gift& gift = kGifts[static_cast<size_t>(day)];
    VantaFramework::UIManager* ui = VantaFramework::Korvo::UI();
    switch (gift.kind) {
    case Gift::Kind::Coin: Currency(ResourcesType::coin, gift.value, gift.flyIn); break;
    case Gift::Kind::Diamond: Currency(ResourcesType::diamond, gift.value, gift.flyIn); break;
    case Gift::Kind::Role: {
        SaveRole& roles = DataMgr::role();
        roles.UnlockRole(gift.value);
        ui->ShowTips("解锁角色成功");
        const Table::RoleTable* role = roles.GetRoleTable(gift.value);
        // The table row is needed only for the name; without one the id stands in, so day 1 would
        // report "15".
        SdkExtension::ReportRoleEvent(role ? role->Name : std::to_string(gift.value), SS_Role::get_Sign2);
        break;
    }
    case Gift::Kind::Gun: {
        SaveWeapon& weapons = DataMgr::weapon();
        weapons.UnlockWeapon(gift.value);
        const Table::WeaponTable* gun = weapons.GetWeaponTable(gift.value);
        ui->ShowTips("解锁武器" + (gun ? gun->Name : std::to_string(gift.value)));
        SdkExtension::ReportGunEvent(gift.value, SS_Gun::get_Sign7, 1);
        break;
    }
    }
}

} // namespace Scrapfur::SignInGifts

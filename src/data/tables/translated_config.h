/*
 * Holds the player-facing tips as compile-time views of string literals, so using one allocates
 * nothing and needs no set-up. The texts are Chinese, so the source must be read in the right
 * encoding for them to display properly.
 */
#pragma once

#include <string_view>

namespace Scrapfur {

/// The fixed tip texts shown to the player.
struct TranslatedConfig {
    static constexpr std::string_view Tips_NoAD = "暂无广告";
    static constexpr std::string_view Tips_RewardReceived = "奖励已领取";
    static constexpr std::string_view Tips_UnLockRoleSuccess = "解锁角色成功";
    static constexpr std::string_view Tips_UnLockWeapon = "解锁武器";
    static constexpr std::string_view Tips_WeaponMaxed = "武器已经满级";
    // The two shortage tips are not interchangeable: this one says coins are too few to level up,
    // the next that diamonds are too few to buy.
    static constexpr std::string_view Tips_NotEnoughGoldToLevelUp = "金币不足,无法升级.";
    static constexpr std::string_view Tips_NotEnoughDiamondToBuy = "钻石不足,无法购买.";
    static constexpr std::string_view Tips_NotEnoughRankLv = "军衔等级不够.";
    static constexpr std::string_view Tips_GetCoin = "获取金币";
    static constexpr std::string_view Tips_GetDiamond = "获取钻石";
    static constexpr std::string_view Tips_GetRole = "获取角色";
    static constexpr std::string_view Tips_GetWeapon = "获取武器";
    static constexpr std::string_view Tips_GetTalent = "获得天赋点";
    static constexpr std::string_view Tips_InstallBomb = "安装炸弹";
    static constexpr std::string_view Tips_PreventInstallBomb = "阻止敌方安装炸弹";
    static constexpr std::string_view Tips_CaptureFlagOfEnemy = "夺取敌方旗帜";
    // The Leisure tips explain one mode each: low gravity, bringing the enemy flag to one's own
    // base, grenades only with endless refills, and surviving to the last second.
    static constexpr std::string_view Tips_Leisure1 = "该模式下,重力会大大减小,仿佛置身太空中";
    static constexpr std::string_view Tips_Leisure2 = "抢夺对方的旗帜,放到己方基地即可获胜";
    static constexpr std::string_view Tips_Leisure3 = "该模式下,所有玩家只能用手雷攻击,手雷无限刷新";
    static constexpr std::string_view Tips_Leisure4 = "坚持生存到最后一秒,才能取得胜利";
};

} // namespace Scrapfur

/*
 * Gives the analytics enums their text, which is used as event names, field keys and action
 * values. Each NameOf overload holds a constant table indexed by the enum's number and reads it
 * through Pick, which handles the range check. The tables must follow the numbering in the header
 * entry by entry, since nothing here compares the two. A swapped pair would still compile and
 * would send the wrong names.
 */
#include "services/game/ss_names.h"

#include <array>

namespace Scrapfur {

namespace {

// N is deduced from the table, so the bound follows its size. The views refer to string literals
// and stay valid for the whole run.
template <size_t N>
std::string_view Pick(const std::array<std::string_view, N>& names, int32_t value) {
    // Covers both ends: with 5 names, 0 to 4 are looked up, while -1 and 5 give "?".
    if (value < 0 || static_cast<size_t>(value) >= N) return "?";
    return names[static_cast<size_t>(value)];
}

} // namespace

std::string_view NameOf(SS_Event value) {
    // The size is written out: an entry too many fails to compile, but one too few leaves an empty
    // name at the end instead of "?".
    static constexpr std::array<std::string_view, 8> names = {
        "Game", "res", "UI", "Gun", "role", "UserInfo", "xa_intersAd", "xa_rewardAd",
    };
    return Pick(names, static_cast<int32_t>(value));
}

std::string_view NameOf(SS_UI value) {
    static constexpr std::array<std::string_view, 5> names = {
        "ui_Panel", "ui_Action", "show", "ui_From", "ui_LoadingTime",
    };
    return Pick(names, static_cast<int32_t>(value));
}

std::string_view NameOf(SS_Game value) {
    // Keys and actions share one numbering, so the end_ actions sit at 4 to 6 and the endScore_
    // keys at 13 to 16. ReportGameEvent searches these texts for "end_".
    static constexpr std::array<std::string_view, 17> names = {
        "game_Mode",       "game_Action",      "show",
        "match",           "end_Win",          "end_Lose",
        "end_Hide",        "game_RevivePanel", "game_Revived",
        "game_PlayCount",  "playerInfo_role",  "playerInfo_gun",
        "playerInfo_rank", "endScore_time",    "endScore_killnum",
        "endScore_dienum", "endScore_mvp",
    };
    return Pick(names, static_cast<int32_t>(value));
}

std::string_view NameOf(SS_Res value) {
    static constexpr std::array<std::string_view, 14> names = {
        "res_Type", "res_Number",     "res_Action",     "get_Activity",     "get_SignIn",
        "get_Game", "get_GameDouble", "get_Rank",       "get_CoinGiftPack", "get_DiamondGiftPack",
        "get_Draw", "use_BuyRole",    "use_UpgradeGun", "use_BuyGun",
    };
    return Pick(names, static_cast<int32_t>(value));
}

std::string_view NameOf(SS_Gun value) {
    // The "lvUp" prefix at 10 to 12 is what makes ReportGunEvent add the level fields.
    static constexpr std::array<std::string_view, 14> names = {
        "gun_Name",  "gun_Sort", "gun_Action", "gun_UpLv",    "get_Diamond", "get_Video",           "get_Default",
        "get_Sign7", "get_Draw", "gun_Equip",  "lvUp_ByCoin", "lvUp_ByAD",   "lvUp_GoldenGunPanel", "isMax",
    };
    return Pick(names, static_cast<int32_t>(value));
}

std::string_view NameOf(SS_Role value) {
    // Some texts recur in other enums at other positions: get_Diamond is 1 here but 4 in SS_Gun,
    // so a table cannot serve two enums.
    static constexpr std::array<std::string_view, 9> names = {
        "role_Equip", "get_Diamond",    "get_Video",          "get_Default",      "get_Draw",
        "get_Sign2",  "get_RankReward", "get_PreMatch_Video", "hiddenRole_clues",
    };
    return Pick(names, static_cast<int32_t>(value));
}

std::string_view NameOf(SS_AD value) {
    static constexpr std::array<std::string_view, 5> names = {
        "scene", "ad_action", "num", "videoSuccess", "btnClick",
    };
    return Pick(names, static_cast<int32_t>(value));
}

std::string_view NameOf(SS_Field value) {
    static constexpr std::array<std::string_view, 6> names = {
        "role_Name", "role_Action", "role_Sort", "version", "rc_rank", "rc_sign2_role",
    };
    return Pick(names, static_cast<int32_t>(value));
}

std::string_view NameOf(SS_UserInfo value) {
    // Repeats three texts of SS_Field at different numbers; version is 1 here and 3 there.
    static constexpr std::array<std::string_view, 4> names = {
        "lang",
        "version",
        "rc_rank",
        "rc_sign2_role",
    };
    return Pick(names, static_cast<int32_t>(value));
}

} // namespace Scrapfur

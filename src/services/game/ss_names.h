#pragma once

#include <cstdint>
#include <string_view>

// The analytics vocabulary: an event name, field key or action value is sent as the member's
// name, exactly as written here (mixed case included).
namespace Scrapfur {

/// Event names.
enum class SS_Event : int32_t {
    Game = 0,
    res = 1,
    UI = 2,
    Gun = 3,
    role = 4,
    UserInfo = 5,    // declared, not sent
    xa_intersAd = 6, // declared, not sent
    xa_rewardAd = 7,
};

/// Fields and values of the UI event.
enum class SS_UI : int32_t { ui_Panel = 0, ui_Action = 1, show = 2, ui_From = 3, ui_LoadingTime = 4 };

/// Fields and actions of the Game event.
enum class SS_Game : int32_t {
    game_Mode = 0,
    game_Action = 1,
    show = 2,
    match = 3,
    end_Win = 4,
    end_Lose = 5,
    end_Hide = 6, // declared, not sent
    game_RevivePanel = 7,
    game_Revived = 8,
    game_PlayCount = 9,
    playerInfo_role = 10,
    playerInfo_gun = 11,
    playerInfo_rank = 12,
    endScore_time = 13,
    endScore_killnum = 14,
    endScore_dienum = 15,
    endScore_mvp = 16,
};

/// Fields and actions of the res event.
enum class SS_Res : int32_t {
    res_Type = 0,
    res_Number = 1,
    res_Action = 2,
    get_Activity = 3,
    get_SignIn = 4,
    get_Game = 5,
    get_GameDouble = 6,
    get_Rank = 7,
    get_CoinGiftPack = 8,
    get_DiamondGiftPack = 9,
    get_Draw = 10,
    use_BuyRole = 11,
    use_UpgradeGun = 12,
    use_BuyGun = 13,
};

/// Fields and actions of the Gun event.
enum class SS_Gun : int32_t {
    gun_Name = 0,
    gun_Sort = 1,
    gun_Action = 2,
    gun_UpLv = 3,
    get_Diamond = 4,
    get_Video = 5,
    get_Default = 6, // what every player owns; not sent
    get_Sign7 = 7,
    get_Draw = 8,
    gun_Equip = 9,
    lvUp_ByCoin = 10,
    lvUp_ByAD = 11,
    lvUp_GoldenGunPanel = 12,
    isMax = 13,
};

/// Actions of the role event.
enum class SS_Role : int32_t {
    role_Equip = 0,
    get_Diamond = 1,
    get_Video = 2,
    get_Default = 3, // what every player owns; not sent
    get_Draw = 4,
    get_Sign2 = 5,
    get_RankReward = 6,
    get_PreMatch_Video = 7,
    hiddenRole_clues = 8,
};

/// Fields and actions of the advertising events.
enum class SS_AD : int32_t { scene = 0, ad_action = 1, num = 2, videoSuccess = 3, btnClick = 4 };

/// Fields of the role event and of the user properties (role_Sort, version and rc_sign2_role
/// are declared, not sent).
enum class SS_Field : int32_t {
    role_Name = 0,
    role_Action = 1,
    role_Sort = 2,
    version = 3,
    rc_rank = 4,
    rc_sign2_role = 5,
};

/// User property names (declared, not sent: the game sends SS_Field::rc_rank).
enum class SS_UserInfo : int32_t { lang = 0, version = 1, rc_rank = 2, rc_sign2_role = 3 };

/// Member names; a value outside the enumeration gives "?".
std::string_view NameOf(SS_Event value);
std::string_view NameOf(SS_UI value);
std::string_view NameOf(SS_Game value);
std::string_view NameOf(SS_Res value);
std::string_view NameOf(SS_Gun value);
std::string_view NameOf(SS_Role value);
std::string_view NameOf(SS_AD value);
std::string_view NameOf(SS_Field value);
std::string_view NameOf(SS_UserInfo value);

} // namespace Scrapfur

#pragma once

#include <string_view>

namespace Scrapfur {

/// How the matchmaking screen dresses the opponents, for testing skins and guns side by side.
enum class GameTestModelType { Normal = 0, SameSkinAndSameGun = 1, NoSameSkinAndSameGun = 2, SameSkinAndNoSameGun = 3 };

/// Numbers and resource key prefixes shared across the game.
struct Constants {
    static constexpr std::string_view Version = "1.0.10";

    static constexpr int DefaultScreenWidth = 1280;
    static constexpr int DefaultScreenHeight = 720;
    static constexpr float GameCameraSize = 3.5f; // half the visible height, world units
    static constexpr int GameBoxHp = 100;
    static constexpr int MaxExp = 420;
    static constexpr int MaxMilitaryRankLevel = 15;
    static constexpr int MaxWeaponLevel = 5;
    static constexpr int MaxRoleStar = 5;
    static constexpr int PerStarHp = 50;
    static constexpr int AllRoleCount = 24;
    static constexpr int AllGunCount = 16;
    static constexpr int AllUserHeadCount = 60;
    static constexpr int AllMapCount = 5;
    static constexpr int SingleWinCount = 10;
    static constexpr int TeamWinCount = 15;
    static constexpr int CaptureflagModelWinCount = 3;
    static constexpr int BlastInstallCountdown = 60;   // seconds
    static constexpr int BlastUninstallCountdown = 30; // seconds
    /// Not read: the grenades mode ends at TeamWinCount like the other team modes.
    static constexpr int GrenadeModelWinCount = 10;
    static constexpr int Sign2RoleId = 15;

    // Battle tuning. Times in seconds, ratios as fractions.
    static constexpr float GrenadeCooldown = 2;
    static constexpr float GrenadeDamage = 300; // top of the 180..300 explosion damage
    static constexpr float GrenadeForce = 10;
    static constexpr float GrenadeDamageRange = 3;
    static constexpr float GrenadeBombCounttime = 2.5f;
    static constexpr float GrenadeFlaySpeed = 12;
    static constexpr float GrenadeGravityScale = 1;
    static constexpr float ItemGenerateIntervalTime = 10;
    static constexpr float ItemUnlimitedAmmoTime = 8;
    static constexpr float ItemIncreasedDamageTime = 5;
    static constexpr float ItemIncreasedDamageRadio = 0.3f;
    static constexpr float ItemAccelerateUpgradeTime = 5;
    static constexpr float ItemAccelerateUpgradeRadio = 0.3f;
    static constexpr float AiRebirthTime = 3;
    static constexpr float AiInvincibleTime = 3;
    static constexpr float ItemShieldUpgradeRadio = 0.5f;
    static constexpr float ItemEnlargeContinueTime = 10;
    static constexpr float ItemEnlargeRadio = 0.6f;
    static constexpr float ItemEnlargeHpRadio = 0.2f;
    static constexpr float ItemCureRadio = 1;
    static constexpr float GunScatterCoefficient = 0.5f;
    static constexpr float GunRangeCoefficient = 0.5f;
    static constexpr float GunReloadCoefficient = 0.5f;
    static constexpr float GunAmmoNumberCoefficient = 0.5f;
    static constexpr float GunFireRateCoefficient = 0.5f;
    static constexpr float RoleRebirthTime = 3;
    static constexpr float RoleInvincibleTime = 3;
    static constexpr float RoleMovespeed = 3.5f;
    static constexpr float RoleJumpforce = 11;
    static constexpr float RoleImmunityDamage = 0.1f; // share of each hit the player does not take
    static constexpr float AiJumpFrequency = 0.5f;

    // Asset key prefixes.
    static constexpr std::string_view Path_Effect = "Effect/";
    static constexpr std::string_view Path_Game = "Game/";
    static constexpr std::string_view Path_Map = "Map/";
    static constexpr std::string_view Path_RoleSkeleton = "RoleSpine/RoleSpine_";
    static constexpr std::string_view Path_Role = "Role/Role_";
    static constexpr std::string_view Path_UI = "UI/";
    static constexpr std::string_view Path_UIItem = "UI/UIItem/";
    static constexpr std::string_view Sprite_UserIcon = "UserIcon/pipei_touxiang_";
    static constexpr std::string_view Sprite_GunIcon = "GunIcon/gun";
    static constexpr std::string_view Sprite_RankIcon = "RankIcon/imgRank_";
    static constexpr std::string_view Sprite_RoleIcon = "RoleIcon/";
    static constexpr std::string_view Sprite_RoleHeadIcon = "RoleHeadIcon/";
    static constexpr std::string_view Sprite_UI = "UI/";
    static constexpr std::string_view Audio_BGM = "BGM/";
    static constexpr std::string_view Audio_Command = "Command/sfx_command";
    static constexpr std::string_view Audio_GunShot = "GunShot/sfx_gunShot";
    static constexpr std::string_view Audio_Kill = "Kill/";
    static constexpr std::string_view Audio_Sfx = "Sfx/";

    // Test switches, both 0 in normal play.
    static constexpr int GameAssignItem = 0; // an item kind; when not 0 every item box holds it
    static constexpr GameTestModelType GameTestModel = GameTestModelType::Normal;
};

} // namespace Scrapfur

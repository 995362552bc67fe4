#pragma once

namespace VantaFramework {

/// Messages of the bus. In memory only, never stored, so the order may change freely.
enum class MessageName {
    UpdateAmmoCount,    // valueInt: shots left in the magazine, -1 while ammunition is unlimited
    ReloadDone,         // valueInt: shots in the refilled magazine
    UpdateGrenadeCount, // valueInt: grenades held
    RecoverGrenade,
    UpdateCoin,
    UpdateDiamond, // no data, or valueInt: the new balance
    UpdatePlayerScore,
    UpdateName,
    UpdateHiddenRole,
    UpdateSidebarRedpoint,
    UnLockRole,
};

} // namespace VantaFramework

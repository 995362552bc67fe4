/*
 * Lists the gun record's fields for the shared table parser, which calls the list once per array
 * element. No field is optional, so a gun that lacks even one, including those the game does not
 * read, is skipped and logged.
 */
#include "data/tables/weapon_table.h"

#include "data/tables/table_reader.h"

namespace Scrapfur::Table {

std::vector<WeaponTable> ParseWeaponTable(std::string_view json, std::string_view source) {
    return ParseRecords<WeaponTable>(json, source, [](RecordReader& r, WeaponTable& t) {
        r.Read("ID", t.ID);
        r.Read("Name", t.Name);
        r.Read("Range", t.Range);
        r.Read("RangeUp", t.RangeUp);
        r.Read("Hit", t.Hit);
        r.Read("Hurt", t.Hurt);
        r.Read("HurtUp", t.HurtUp);
        r.Read("Ammo", t.Ammo);
        r.Read("AmmoUp", t.AmmoUp);
        // From here the member's type decides what passes: float fields take 2 as well as 2.5,
        // while int32_t fields such as Ammo refuse 2.5.
        r.Read("Accurate", t.Accurate);
        r.Read("AccurateUp", t.AccurateUp);
        r.Read("Reload", t.Reload);
        r.Read("ReloadUp", t.ReloadUp);
        r.Read("Firerate", t.Firerate);
        r.Read("FirerateUp", t.FirerateUp);
        r.Read("Bulletrate", t.Bulletrate);
        r.Read("FireCount", t.FireCount);
        r.Read("Firerates", t.Firerates);
        // Here the key "UnlockType" holds the enum and "Unlock" a plain number; in the fighter
        // table "Unlock" is the enum.
        r.Read("UnlockType", t.UnlockType, UnlockType::Hide);
        r.Read("Unlock", t.Unlock);
        r.Read("Up1Gold", t.Up1Gold);
        r.Read("Up2Gold", t.Up2Gold);
        r.Read("Up3Gold", t.Up3Gold);
        r.Read("Up4Gold", t.Up4Gold);
        r.Read("Up5Gold", t.Up5Gold);
        r.Read("GunPosX", t.GunPosX);
        r.Read("GunPosY", t.GunPosY);
        r.Read("FirePosX", t.FirePosX);
        r.Read("FirePosY", t.FirePosY);
    });
}

} // namespace Scrapfur::Table

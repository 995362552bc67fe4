#pragma once

#include "data/save/table_source.h"
#include "data/tables/nick_table.h"
#include "framework/persistence/bind_value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scrapfur {

/// The player's profile and the nicknames given to opponents.
class SaveUserInfo {
public:
    /// Binds the keys and loads "Config/NickTable".
    explicit SaveUserInfo(const TableSource& source);
    SaveUserInfo(const SaveUserInfo&) = delete;
    SaveUserInfo& operator=(const SaveUserInfo&) = delete;

    const std::vector<Table::NickTable>& GetAllNickTable() const { return m_NickTableList; }
    /// The CN of a uniformly drawn nickname; empty when the table is.
    std::string GetRandomNick() const;

    VantaFramework::BindValue<std::string> userName;
    /// Game analytics reports sent.
    VantaFramework::BindValue<std::int32_t> allGameTimes;
    /// Cleared when the player first enters a competitive match.
    VantaFramework::BindValue<bool> isNewUser;

private:
    const std::vector<Table::NickTable> m_NickTableList;
};

} // namespace Scrapfur

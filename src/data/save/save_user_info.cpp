/*
 * Binds the profile values and picks random nicknames from a table loaded once at construction.
 */
#include "data/save/save_user_info.h"

#include "engine/core/random.h"

namespace Scrapfur {

SaveUserInfo::SaveUserInfo(const TableSource& source)
    : userName("userName", "我"),
      allGameTimes("allGameTimes", 0),
      isNewUser("isNewUser", true),
      m_NickTableList(LoadTable(source, "Config/NickTable", Table::ParseNickTable)) {}

std::string SaveUserInfo::GetRandomNick() const {
    // Without an entry there is no index to draw, so the name is empty.
    if (m_NickTableList.empty()) return {};
    return m_NickTableList[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(m_NickTableList.size())))].CN;
}

} // namespace Scrapfur

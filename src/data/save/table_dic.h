#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Scrapfur {

/// A configuration table in memory: lookup by ID and listing in file order. Removing a record
/// only hides it; every record stays where it is for the run, so pointers handed out never dangle.
template <class T>
class TableDic {
public:
    explicit TableDic(std::vector<T> records) : m_Records(std::move(records)) {
        m_Order.reserve(m_Records.size());
        for (const T& record : m_Records) {
            m_Order.push_back(&record);
            m_Index.emplace(record.ID, &record);
        }
    }
    TableDic(const TableDic&) = delete;
    TableDic& operator=(const TableDic&) = delete;

    /// Nullptr when the id is not (or no longer) in the table.
    const T* Find(std::int32_t id) const {
        auto it = m_Index.find(id);
        return it == m_Index.end() ? nullptr : it->second;
    }
    /// The listed records, in file order.
    const std::vector<const T*>& All() const { return m_Order; }
    void Remove(std::int32_t id) {
        if (m_Index.erase(id) == 0) return;
        std::erase_if(m_Order, [id](const T* record) { return record->ID == id; });
    }

private:
    const std::vector<T> m_Records;
    std::vector<const T*> m_Order;
    std::unordered_map<std::int32_t, const T*> m_Index;
};

} // namespace Scrapfur

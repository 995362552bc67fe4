#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Vanta {

/// The fields of one analytics event, or a set of user properties: text keys in the order they
/// were added. Enumeration members (keys or values) are kept by member name, found through the
/// NameOf of their namespace.
class KVItems {
public:
    /// monostate is a field without a value.
    using Value = std::variant<std::monostate, std::int32_t, std::int64_t, float, double, bool, std::string>;
    using Entry = std::pair<std::string, Value>;

    /// A key added again keeps its place and takes the new value. Integers of up to 32 bits are
    /// kept as int32, wider ones as int64; anything that reads as text is kept as text.
    template <class T>
    requires(!std::is_enum_v<std::remove_cvref_t<T>>) KVItems& Add(std::string key, T&& value) {
        return Put(std::move(key), ToValue(std::forward<T>(value)));
    }
    template <class E>
    requires std::is_enum_v<E> KVItems& Add(std::string key, E member) {
        return Put(std::move(key), Value(std::string(NameOf(member))));
    }
    template <class E, class V>
    requires std::is_enum_v<E> KVItems& Add(E keyMember, V&& value) {
        return Add(std::string(NameOf(keyMember)), std::forward<V>(value));
    }

    const std::vector<Entry>& Entries() const { return m_Entries; }
    size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    /// nullptr when the key is absent.
    const Value* Find(std::string_view key) const;

private:
    template <class T>
    static Value ToValue(T&& value) {
        using V = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<V, Value> || std::is_same_v<V, std::monostate>) {
            return Value(std::forward<T>(value));
        } else if constexpr (std::is_same_v<V, bool>) {
            return Value(value);
        } else if constexpr (std::is_integral_v<V>) {
            if constexpr (std::is_signed_v<V> && sizeof(V) <= sizeof(std::int32_t)) {
                return Value(static_cast<std::int32_t>(value));
            } else if constexpr (std::is_unsigned_v<V> && sizeof(V) < sizeof(std::int32_t)) {
                return Value(static_cast<std::int32_t>(value));
            } else {
                return Value(static_cast<std::int64_t>(value));
            }
        } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
            return Value(value);
        } else {
            static_assert(std::is_convertible_v<const V&, std::string_view>,
                          "a KVItems value is a number, a bool, text or a member");
            return Value(std::string(std::string_view(value)));
        }
    }
    KVItems& Put(std::string key, Value value);

    std::vector<Entry> m_Entries;
};

class KVItemsExtension {
public:
    KVItemsExtension() = delete;

    /// The fields as a channel records them, in order: a field without a value becomes 1,
    /// numbers stay numbers, booleans become "true" / "false", texts stay texts.
    static nlohmann::ordered_json ToTrackDictionaryData(const KVItems& items);
    /// The same as one line of JSON text, for logs; text that is not UTF-8 is replaced, not refused.
    static std::string ToTrackText(const KVItems& items);
};

} // namespace Vanta

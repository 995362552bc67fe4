#pragma once

// JSON text of saved records and lists. Records are objects with their fields in declared
// order (so nlohmann::ordered_json, never the key-sorting nlohmann::json); lists are arrays.
// Reading is strict about types (an int field holding "5" or 1.5 is a shape error) but lenient
// about presence: fields missing from the text keep the values the record was created with.

#include "engine/core/json_number.h"
#include "engine/core/json_parse.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace VantaFramework::Json {

using Value = nlohmann::ordered_json;

/// The text is not JSON, or not JSON of the expected shape.
class ShapeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};

inline void RequireObject(const Value& j) {
    if (!j.is_object()) throw ShapeError("expected an object");
}

template <class T>
void Read(const Value& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) throw ShapeError("expected true or false");
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        bool fits = false;
        if (j.is_number_unsigned()) {
            fits = std::in_range<T>(j.get<std::uint64_t>());
        } else if (j.is_number_integer()) {
            fits = std::in_range<T>(j.get<std::int64_t>());
        }
        if (!fits) throw ShapeError("expected an integer in range");
        out = j.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        std::optional<T> number = Engine::JsonNumber::Number<T>(j);
        if (!number) throw ShapeError("expected a number in range");
        out = *number;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) throw ShapeError("expected a string");
        out = j.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) throw ShapeError("expected an array");
        T items;
        items.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            try {
                Read(j[i], item);
            } catch (const ShapeError& e) {
                throw ShapeError("[" + std::to_string(i) + "]: " + e.what());
            }
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else {
        // Records declared with SCRAPFUR_JSON_RECORD, found by argument-dependent lookup.
        j.get_to(out);
    }
}

/// Reads `j[name]` into `out` when present; an absent field leaves `out` as it is.
template <class T>
void ReadField(const Value& j, const char* name, T& out) {
    auto it = j.find(name);
    if (it == j.end()) return;
    try {
        Read(*it, out);
    } catch (const ShapeError& e) {
        throw ShapeError(std::string(name) + ": " + e.what());
    }
}

/// Compact JSON: no whitespace, record fields in declared order.
template <class T>
std::string ToText(const T& value) {
    const Value j = value;
    return j.dump(-1, ' ', false, Value::error_handler_t::replace);
}

/// Parses `text` into `out`, which should start from its creation values.
template <class T>
void FromText(std::string_view text, T& out) {
    std::string error;
    std::optional<Value> parsed = Engine::ParseJson<Value>(text, error);
    if (!parsed) throw ShapeError(error);
    try {
        Read(*parsed, out);
    } catch (const Value::exception& e) {
        throw ShapeError(e.what());
    }
}

} // namespace VantaFramework::Json

// Internal: applies a macro to each argument (C++20 __VA_OPT__ recursion, up to 256 fields).
#define SCRAPFUR_JSON_PARENS ()
#define SCRAPFUR_JSON_EXPAND(...)                                                                                      \
    SCRAPFUR_JSON_EXPAND3(SCRAPFUR_JSON_EXPAND3(SCRAPFUR_JSON_EXPAND3(SCRAPFUR_JSON_EXPAND3(__VA_ARGS__))))
#define SCRAPFUR_JSON_EXPAND3(...)                                                                                     \
    SCRAPFUR_JSON_EXPAND2(SCRAPFUR_JSON_EXPAND2(SCRAPFUR_JSON_EXPAND2(SCRAPFUR_JSON_EXPAND2(__VA_ARGS__))))
#define SCRAPFUR_JSON_EXPAND2(...)                                                                                     \
    SCRAPFUR_JSON_EXPAND1(SCRAPFUR_JSON_EXPAND1(SCRAPFUR_JSON_EXPAND1(SCRAPFUR_JSON_EXPAND1(__VA_ARGS__))))
#define SCRAPFUR_JSON_EXPAND1(...) __VA_ARGS__
#define SCRAPFUR_JSON_FOR_EACH(macro, ...)                                                                             \
    __VA_OPT__(SCRAPFUR_JSON_EXPAND(SCRAPFUR_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define SCRAPFUR_JSON_FOR_EACH_STEP(macro, field, ...)                                                                 \
    macro(field) __VA_OPT__(SCRAPFUR_JSON_FOR_EACH_AGAIN SCRAPFUR_JSON_PARENS(macro, __VA_ARGS__))
#define SCRAPFUR_JSON_FOR_EACH_AGAIN() SCRAPFUR_JSON_FOR_EACH_STEP
#define SCRAPFUR_JSON_WRITE_FIELD(field) json_[#field] = record_.field;
#define SCRAPFUR_JSON_READ_FIELD(field) ::VantaFramework::Json::ReadField(json_, #field, record_.field);

/// Declares the JSON form of a record: SCRAPFUR_JSON_RECORD(SaveRoleTable, id, star) gives
/// {"id":1,"star":0}. Use it at namespace scope, in the record's own namespace, listing the
/// fields in their declared order. The record needs a default constructor.
#define SCRAPFUR_JSON_RECORD(Type, ...)                                                                                \
    inline void to_json(nlohmann::ordered_json& json_, const Type& record_) {                                          \
        json_ = nlohmann::ordered_json::object();                                                                      \
        (void)record_;                                                                                                 \
        SCRAPFUR_JSON_FOR_EACH(SCRAPFUR_JSON_WRITE_FIELD, __VA_ARGS__)                                                 \
    }                                                                                                                  \
    inline void from_json(const nlohmann::ordered_json& json_, Type& record_) {                                        \
        ::VantaFramework::Json::RequireObject(json_);                                                                  \
        (void)record_;                                                                                                 \
        SCRAPFUR_JSON_FOR_EACH(SCRAPFUR_JSON_READ_FIELD, __VA_ARGS__)                                                  \
    }

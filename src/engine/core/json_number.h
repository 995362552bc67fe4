#pragma once

// Checked reads of numbers from parsed JSON documents. nlohmann converts with a plain cast, so a
// double beyond float's range read as a float, or 1e20 read as an int, is undefined behaviour;
// every document reader takes its numbers through these instead.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace Engine::JsonNumber {

/// A JSON number (whole or not) as a `Real` within [min, max]; nullopt for anything else,
/// including values a `Real` cannot hold.
template <class Real, class Json>
std::optional<Real> Number(const Json& value, Real min = std::numeric_limits<Real>::lowest(),
                           Real max = std::numeric_limits<Real>::max()) {
    if (!value.is_number()) return std::nullopt;
    const double v = value.template get<double>();
    if (!std::isfinite(v) || v < min || v > max) return std::nullopt;
    return static_cast<Real>(v);
}

template <class Json>
std::optional<float> Float(const Json& value, float min = std::numeric_limits<float>::lowest(),
                           float max = std::numeric_limits<float>::max()) {
    return Number<float>(value, min, max);
}

/// A JSON whole number (written without a fraction or exponent) within [min, max]; nullopt for
/// anything else.
template <class Int, class Json>
std::optional<Int> Whole(const Json& value, Int min = std::numeric_limits<Int>::lowest(),
                         Int max = std::numeric_limits<Int>::max()) {
    Int out{};
    if (value.is_number_unsigned()) {
        const auto v = value.template get<std::uint64_t>();
        if (!std::in_range<Int>(v)) return std::nullopt;
        out = static_cast<Int>(v);
    } else if (value.is_number_integer()) {
        const auto v = value.template get<std::int64_t>();
        if (!std::in_range<Int>(v)) return std::nullopt;
        out = static_cast<Int>(v);
    } else {
        return std::nullopt;
    }
    if (out < min || out > max) return std::nullopt;
    return out;
}

} // namespace Engine::JsonNumber

// The store file format: any text either is refused as a whole or reads into values (dropping
// the bad ones), and what is written from those values reads back the same, bit for bit.

#include "engine/prefs/preference_format.h"
#include "fuzz_support.h"

#include <bit>
#include <cstdint>

namespace {

bool Same(const Engine::PreferenceValue& a, const Engine::PreferenceValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    std::string error;
    auto decoded = Engine::DecodePreferences(Fuzz::Text(data, size), error);
    if (!decoded) return 0;
    const std::string written = Engine::EncodePreferences(decoded->values);
    auto again = Engine::DecodePreferences(written, error);
    if (!again) Fuzz::Fail("a written store does not read: " + error);
    if (!again->dropped.empty()) Fuzz::Fail("a written store drops " + again->dropped.front());
    if (again->values.size() != decoded->values.size()) Fuzz::Fail("a written store reads other keys");
    for (const auto& [key, value] : decoded->values) {
        auto it = again->values.find(key);
        if (it == again->values.end() || !Same(value, it->second)) Fuzz::Fail("the value of " + key + " changed");
    }
    return 0;
}

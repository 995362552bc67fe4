#pragma once

// The state the crash helper writes for counter i, shared by the helper and the test that
// kills it: every key is derived from i, so a torn or mixed state is visible.

#include "engine/prefs/preference_store.h"

#include <cstdint>
#include <string>

namespace PrefsCrash {

// Up to ~4 KB, a different length and content for each counter.
inline std::string Text(std::int32_t i) {
    const std::size_t length = (static_cast<std::uint32_t>(i) * 2654435761u) % 4096u;
    const std::string unit = "<" + std::to_string(i) + "|我>";
    std::string text;
    while (text.size() < length) text += unit;
    return text;
}

inline void Write(Engine::PreferenceStore& store, std::int32_t i) {
    store.SetInt("n", i);
    store.SetInt("m", -i);
    store.SetFloat("f", static_cast<float>(i) * 0.5f);
    store.SetString("s", Text(i));
    // A key that comes and goes, so deletions are part of each state too.
    if (i % 2 != 0) {
        store.SetInt("odd", i);
    } else {
        store.DeleteKey("odd");
    }
}

/// Empty when the store holds exactly the state of its counter "n" (or nothing at all).
inline std::string Check(const Engine::PreferenceStore& store) {
    if (!store.HasKey("n")) {
        return store.HasKey("m") || store.HasKey("f") || store.HasKey("s") ? "keys without a counter" : "";
    }
    const std::int32_t i = store.GetInt("n", -1);
    std::string problems;
    if (store.GetInt("m", 1) != -i) problems += " m";
    if (store.GetFloat("f", -1.0f) != static_cast<float>(i) * 0.5f) problems += " f";
    if (store.GetString("s", "?") != Text(i)) problems += " s";
    if (store.HasKey("odd") != (i % 2 != 0) || (i % 2 != 0 && store.GetInt("odd") != i)) problems += " odd";
    return problems.empty() ? "" : "counter " + std::to_string(i) + " disagrees with:" + problems;
}

} // namespace PrefsCrash

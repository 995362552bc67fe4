#pragma once

#include "framework/persistence/isave_kit.h"

#include <memory>
#include <string>
#include <string_view>

namespace VantaFramework {

/// The one save kit of the run. Keys pass through unchanged: only the bindings add the prefix.
class SaveKit {
public:
    /// The game's key prefix: empty until start-up sets "Scrapfur_", before any binding exists.
    static const std::string& Prefix();
    static void SetPrefix(std::string prefix);

    static ISaveKit& Kit();
    /// Replaces the implementation; nullptr puts back a PlayerPrefsSaveKit over the current store.
    static void SetKit(std::unique_ptr<ISaveKit> kit);
    /// Empty prefix and the default kit again (tests).
    static void Reset();

    static bool HasKey(std::string_view key) { return Kit().HasKey(key); }
    static std::string GetString(std::string_view key, std::string_view defaultValue) {
        return Kit().GetString(key, defaultValue);
    }
    static void SetString(std::string_view key, std::string value) { Kit().SetString(key, std::move(value)); }
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) {
        return Kit().GetInt(key, defaultValue);
    }
    static void SetInt(std::string_view key, std::int32_t value) { Kit().SetInt(key, value); }
    static float GetFloat(std::string_view key, float defaultValue) { return Kit().GetFloat(key, defaultValue); }
    static void SetFloat(std::string_view key, float value) { Kit().SetFloat(key, value); }
    // Through the integer operations: only a stored 1 is true.
    static bool GetBool(std::string_view key, bool defaultValue) {
        return Kit().GetInt(key, defaultValue ? 1 : 0) == 1;
    }
    static void SetBool(std::string_view key, bool value) { Kit().SetInt(key, value ? 1 : 0); }
    template <class T>
    static T GetObj(std::string_view key, T defaultValue) {
        return Kit().GetObj(key, std::move(defaultValue));
    }
    template <class T>
    static std::shared_ptr<T> GetObj(std::string_view key, std::shared_ptr<T> defaultValue) {
        return Kit().GetObj(key, std::move(defaultValue));
    }
    template <class T>
    static void SetObj(std::string_view key, const T& value) {
        Kit().SetObj(key, value);
    }
    static void DeleteKey(std::string_view key) { Kit().DeleteKey(key); }
    static void DeleteAll() { Kit().DeleteAll(); }
    /// Flushes, unless a Batch is open: then the flush waits for the batch's end (and is true).
    static bool Save();

    /// One operation that changes several keys (a price and what it buys, an award paid in
    /// points, a fighter and coins) as one save: while a batch lives, writes reach the store at
    /// once but the file only when the outermost batch ends, so a process killed half way leaves
    /// the state before the operation or after it, never a mix. Batches nest.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};

} // namespace VantaFramework

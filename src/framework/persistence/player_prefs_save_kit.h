/*
 * Implements the save interface by forwarding to an engine preference store that it refers to but
 * does not own. The typed GetObj and SetObj are inherited and reach the store through GetObjText
 * and SetObjText.
 */
#pragma once

#include "framework/persistence/isave_kit.h"

namespace Engine {
// The reference member needs no more than this declaration, which keeps the store's header out of
// every includer.
class PreferenceStore;
}

namespace VantaFramework {

/// The save kit over the engine's preference store. Booleans are stored as the integers 1/0.
class PlayerPrefsSaveKit : public ISaveKit {
public:
    /// Uses the process-wide current store unless given another.
    PlayerPrefsSaveKit();
    // The store must outlive the kit, since only a reference is kept.
    explicit PlayerPrefsSaveKit(Engine::PreferenceStore& store) : m_Store(store) {}

    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string value) override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    void SetFloat(std::string_view key, float value) override;
    bool GetBool(std::string_view key, bool defaultValue) const override;
    void SetBool(std::string_view key, bool value) override;
    std::string GetObjText(std::string_view key) const override;
    void SetObjText(std::string_view key, std::string json) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

private:
    // Cannot be rebound; switching stores takes a new kit.
    Engine::PreferenceStore& m_Store;
};

} // namespace VantaFramework

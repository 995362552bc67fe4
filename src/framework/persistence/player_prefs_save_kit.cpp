/*
 * Implements the save interface by passing each call, with its key unchanged, to a preference
 * store obtained at construction. Booleans and object texts have no storage form of their own:
 * they go through the store's integer and string entries. A key written by one pair of methods can
 * therefore be read or overwritten by another.
 */
#include "framework/persistence/player_prefs_save_kit.h"

#include "engine/prefs/preference_store.h"

namespace VantaFramework {

PlayerPrefsSaveKit::PlayerPrefsSaveKit() : m_Store(Engine::PreferenceStore::Current()) {}

bool PlayerPrefsSaveKit::HasKey(std::string_view key) const { return m_Store.HasKey(key); }

std::string PlayerPrefsSaveKit::GetString(std::string_view key, std::string_view defaultValue) const {
    return m_Store.GetString(key, defaultValue);
}

void PlayerPrefsSaveKit::SetString(std::string_view key, std::string value) {
    m_Store.SetString(key, std::move(value));
}

std::int32_t PlayerPrefsSaveKit::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return m_Store.GetInt(key, defaultValue);
}

void PlayerPrefsSaveKit::SetInt(std::string_view key, std::int32_t value) { m_Store.SetInt(key, value); }

float PlayerPrefsSaveKit::GetFloat(std::string_view key, float defaultValue) const {
    return m_Store.GetFloat(key, defaultValue);
}

void PlayerPrefsSaveKit::SetFloat(std::string_view key, float value) { m_Store.SetFloat(key, value); }

bool PlayerPrefsSaveKit::GetBool(std::string_view key, bool defaultValue) const {
    // The default takes the same test as a stored value: true becomes 1 and passes, while a stored
    // 2 reads as false whatever the default.
    return m_Store.GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsSaveKit::SetBool(std::string_view key, bool value) { m_Store.SetInt(key, value ? 1 : 0); }

std::string PlayerPrefsSaveKit::GetObjText(std::string_view key) const { return m_Store.GetString(key, ""); }

void PlayerPrefsSaveKit::SetObjText(std::string_view key, std::string json) { m_Store.SetString(key, std::move(json)); }

void PlayerPrefsSaveKit::DeleteKey(std::string_view key) { m_Store.DeleteKey(key); }

// No key or prefix is passed, so nothing here narrows what gets deleted.
void PlayerPrefsSaveKit::DeleteAll() { m_Store.DeleteAll(); }

bool PlayerPrefsSaveKit::Save() { return m_Store.Save(); }

} // namespace VantaFramework

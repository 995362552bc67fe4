/*
 * Opens the current store on a temp file; the destructor body closes it before m_Dir removes the
 * folder.
 */
#include "support/temp_prefs.h"

#include "engine/prefs/preference_store.h"

TempPrefs::TempPrefs() { Engine::PreferenceStore::Current().Open(File()); }

TempPrefs::~TempPrefs() { Engine::PreferenceStore::Current().Close(); }

std::filesystem::path TempPrefs::File() const { return Dir() / Engine::PreferenceStore::kFileName; }

void TempPrefs::Reopen() { Engine::PreferenceStore::Current().Open(File()); }

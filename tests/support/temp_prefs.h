#pragma once

#include "support/temp_dir.h"

#include <filesystem>

/// Points the current preference store at a file in a fresh temp folder for one test, and
/// leaves the current store closed and empty afterwards.
class TempPrefs {
public:
    TempPrefs();
    ~TempPrefs();
    TempPrefs(const TempPrefs&) = delete;
    TempPrefs& operator=(const TempPrefs&) = delete;

    const std::filesystem::path& Dir() const { return m_Dir.Path(); }
    std::filesystem::path File() const;
    /// Drops the in-memory state and loads the file again, as the next run of the game would.
    void Reopen();

private:
    TempDir m_Dir;
};

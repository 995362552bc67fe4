#pragma once

#include "engine/asset/asset.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The key without its kind's service suffix (".png" for pictures, ".mp3" for sounds, ".prefab"
/// for templates); "UI/HomeUI.prefab" and "UI/HomeUI" name the same template.
std::string BaseKey(AssetKind kind, std::string_view key);
/// The kind a key's suffix names: ".png" a sprite, ".mp3" a sound, ".prefab" a template, else text.
AssetKind KindFromSuffix(std::string_view key);
/// False for keys that could reach outside the asset folder: empty, absolute, with a ".." or "."
/// segment, a backslash or a NUL.
bool IsSafeKey(std::string_view key);
/// The files that may hold a key, in order of preference. Templates list only their data file.
std::vector<std::filesystem::path> CandidateFiles(const std::filesystem::path& root, AssetKind kind,
                                                  std::string_view baseKey);

} // namespace Engine

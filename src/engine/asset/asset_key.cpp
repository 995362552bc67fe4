/*
 * Translates between asset keys, their kinds and the files that may hold them, working on text
 * alone without touching the disk. BaseKey and KindFromSuffix share one suffix table, so stripping
 * a suffix and telling a kind from it agree.
 */
#include "engine/asset/asset_key.h"

namespace Engine {
namespace {

std::string_view ServiceSuffix(AssetKind kind) {
    switch (kind) {
    case AssetKind::Texture:
    case AssetKind::Sprite: return ".png";
    case AssetKind::Audio: return ".mp3";
    case AssetKind::Template: return ".prefab";
    case AssetKind::Text: return "";
    }
    return "";
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The strict > keeps a key that is nothing but a suffix, such as ".png", from being stripped
    // to an empty string. The empty suffix of text keys matches nothing.
    return !suffix.empty() && text.size() > suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

} // namespace

std::string BaseKey(AssetKind kind, std::string_view key) {
    std::string_view suffix = ServiceSuffix(kind);
    if (EndsWith(key, suffix)) key.remove_suffix(suffix.size());
    return std::string(key);
}

AssetKind KindFromSuffix(std::string_view key) {
    // Texture is left out because it shares ".png" with Sprite.
    for (AssetKind kind : {AssetKind::Sprite, AssetKind::Audio, AssetKind::Template}) {
        if (EndsWith(key, ServiceSuffix(kind))) return kind;
    }
    return AssetKind::Text;
}

bool IsSafeKey(std::string_view key) {
    if (key.empty() || key.front() == '/' || key.find('\\') != std::string_view::npos ||
        key.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // The <= gives a trailing slash one more pass: for "a/" start becomes 2, equal to the size,
    // and the empty last segment is refused.
    while (start <= key.size()) {
        size_t end = key.find('/', start);
        if (end == std::string_view::npos) end = key.size();
        std::string_view segment = key.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

std::vector<std::filesystem::path> CandidateFiles(const std::filesystem::path& root, AssetKind kind,
                                                  std::string_view baseKey) {
    // Extensions are appended to the string, so a dot inside a key survives: "theme.v2" gives
    // "theme.v2.wav".
    std::string base(baseKey);
    switch (kind) {
    case AssetKind::Texture:
    case AssetKind::Sprite: return {root / (base + ".png"), root / (base + ".svg")};
    case AssetKind::Audio: return {root / (base + ".wav"), root / (base + ".ogg"), root / (base + ".mp3")};
    case AssetKind::Template: return {root / (base + ".prefab.json")};
    case AssetKind::Text: return {root / base, root / (base + ".json"), root / (base + ".txt")};
    }
    return {};
}

} // namespace Engine

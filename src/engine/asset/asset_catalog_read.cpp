/*
 * Turns an asset key into a loaded asset object, or into nullptr plus an error log line. ReadAsset
 * vets the key, prefers a template registered in code, and otherwise lets FindFile pick a file,
 * which goes to ReadTemplate for templates and to ReadFile for other kinds. These methods are
 * const: they read m_Root, m_Templates and m_TemplateKinds and leave the cache and reference
 * counts to their caller.
 */
#include "engine/asset/asset_catalog.h"

#include "engine/asset/asset_key.h"
#include "engine/asset/audio_clip.h"
#include "engine/asset/audio_length.h"
#include "engine/asset/file_bytes.h"
#include "engine/asset/picture_size.h"
#include "engine/asset/sprite.h"
#include "engine/asset/text_asset.h"
#include "engine/core/json_parse.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <system_error>

namespace Engine {

std::filesystem::path AssetCatalog::FindFile(AssetKind kind, const std::string& base) const {
    // Candidates come in order of preference, so the first regular file wins: a .png hides an .svg
    // of the same name. The error_code overload turns a path that cannot be examined into false
    // instead of an exception.
    for (const auto& path : CandidateFiles(m_Root, kind, base)) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

std::shared_ptr<Asset> AssetCatalog::ReadAsset(AssetKind kind, const std::string& key, const std::string& base) const {
    if (!IsSafeKey(key)) {
        Log::Error("Asset key rejected, it reaches outside the asset folder: " + key);
        return nullptr;
    }
    // Checked before the disk, so a template registered in code needs no file; its path stays
    // empty.
    if (kind == AssetKind::Template && m_Templates.contains(base)) {
        return std::make_shared<Template>(base, "", m_Templates.at(base));
    }
    std::filesystem::path path = FindFile(kind, base);
    if (path.empty()) {
        Log::Error("Asset not found: " + key);
        return nullptr;
    }
    return kind == AssetKind::Template ? ReadTemplate(base, path) : ReadFile(kind, base, path);
}

std::shared_ptr<Asset> AssetCatalog::ReadTemplate(const std::string& base, const std::filesystem::path& path) const {
    std::optional<std::string> text = ReadFileBytes(path);
    std::string error;
    std::optional<nlohmann::json> parsed = text ? ParseJson(*text, error) : std::nullopt;
    if (!parsed || !parsed->is_object()) {
        Log::Error("Cannot read template " + path.string() + ": not a JSON object");
        return nullptr;
    }
    nlohmann::json& json = *parsed;
    auto builder = json.find("builder");
    if (builder == json.end() || !builder->is_string()) {
        Log::Error("Cannot read template " + path.string() + ": no \"builder\" kind named");
        return nullptr;
    }
    auto kind = m_TemplateKinds.find(builder->get<std::string>());
    if (kind == m_TemplateKinds.end()) {
        Log::Error("Cannot read template " + path.string() + ": no builder kind \"" + builder->get<std::string>() +
                   "\" is registered");
        return nullptr;
    }
    TemplateBuilder build;
    try {
        // The reader runs once here, and the builder it returns outlives this call while the
        // parsed document does not. A builder must therefore own what it needs from the JSON.
        build = kind->second(json, base);
    } catch (const std::exception& e) {
        Log::Error("Cannot read template " + path.string() + ": " + e.what());
        return nullptr;
    }
    // An empty std::function would throw when called, so it is refused here, at load time.
    if (!build) {
        Log::Error("Cannot read template " + path.string() + ": its kind made no builder");
        return nullptr;
    }
    return std::make_shared<Template>(base, path.string(), std::move(build));
}

std::shared_ptr<Asset> AssetCatalog::ReadFile(AssetKind kind, const std::string& base,
                                              const std::filesystem::path& path) const {
    std::string error;
    SpriteBorder border;
    switch (kind) {
    case AssetKind::Text:
        if (std::optional<std::string> text = ReadFileBytes(path)) {
            return std::make_shared<TextAsset>(base, path.string(), std::move(*text));
        }
        error = "cannot open the file";
        break;
    case AssetKind::Texture:
    case AssetKind::Sprite:
        if (std::optional<PixelSize> size = ReadPictureSize(path, error, &border)) {
            // A sprite wraps a texture built here for it, not one taken from the cache. The border
            // read along with the size goes to the sprite and is dropped for a plain texture.
            auto texture = std::make_shared<Texture>(base, path.string(), size->width, size->height);
            if (kind == AssetKind::Texture) return texture;
            auto sprite = std::make_shared<Sprite>(std::move(texture));
            sprite->SetBorder(border);
            return sprite;
        }
        break;
    case AssetKind::Audio:
        if (std::optional<AudioLength> length = ReadAudioLength(path, error)) {
            // An unmeasured length is no failure: the clip is still made, with the seconds
            // ReadAudioLength supplied.
            if (!length->measured) {
                Log::Warning("Sound length cannot be read without decoding, the default length stands: " +
                             path.string());
            }
            return std::make_shared<AudioClip>(base, path.string(), length->seconds);
        }
        break;
    case AssetKind::Template: break;
    }
    Log::Error("Cannot read " + path.string() + ": " + error);
    return nullptr;
}

} // namespace Engine

#include "engine/animation/skeleton_data.h"

#include "engine/asset/asset_catalog.h"
#include "engine/asset/text_asset.h"
#include "engine/core/json_parse.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

template <class T>
int FindByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

} // namespace

int SkeletonSlot::FindAttachment(std::string_view attachmentName) const {
    for (size_t i = 0; i < attachmentNames.size(); ++i) {
        if (attachmentNames[i] == attachmentName) return static_cast<int>(i);
    }
    return -1;
}

int SkeletonData::FindBone(std::string_view boneName) const { return FindByName(bones, boneName); }
int SkeletonData::FindSlot(std::string_view slotName) const { return FindByName(slots, slotName); }
int SkeletonData::FindSkin(std::string_view skinName) const { return FindByName(skins, skinName); }

const SkeletonClip* SkeletonData::FindAnimation(std::string_view animationName) const {
    const int i = FindByName(animations, animationName);
    return i < 0 ? nullptr : &animations[i];
}

const SkeletonAttachment* SkeletonData::ResolveAttachment(int skin, int slot, int attachment) const {
    // A hidden slot carries -1. `skin` and `slot` are not checked, so both must be valid indices.
    if (attachment < 0) return nullptr;
    // The requested skin wins over the default; when `skin` is 0 the second look simply misses
    // again.
    for (int s : {skin, 0}) {
        const int i = skins[s].index[slot][attachment];
        if (i >= 0) return &skins[s].attachments[i];
    }
    return nullptr;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view text, const std::string& source) {
    std::string error;
    std::optional<nlohmann::json> doc = ParseJson(text, error);
    if (!doc) {
        Log::Error("Skeleton " + source + " is invalid: " + error);
        return nullptr;
    }
    return FromJson(*doc, source);
}

std::shared_ptr<SkeletonData> SkeletonData::Load(AssetCatalog& catalog, const std::string& key) {
    auto text = catalog.LoadNow<TextAsset>(key);
    if (!text) return nullptr;
    auto data = Parse(text->text(), key);
    // Runs even when Parse returned null, so a bad document does not keep its text held.
    catalog.Release(text.get());
    return data;
}

} // namespace Engine

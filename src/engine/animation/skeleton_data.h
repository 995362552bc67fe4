#pragma once

#include "engine/animation/skeleton_clip.h"
#include "engine/core/math.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AssetCatalog;

/// A bone's pose relative to its parent. Units are the skeleton's (world units), degrees.
struct BonePose {
    Vector2 position;
    float rotation = 0;
    Vector2 scale{1, 1};
};

struct SkeletonBone {
    std::string name;
    /// Index of the parent, always lower than this bone's; -1 for a root.
    int parent = -1;
    BonePose setup;
};

/// A picture placed on a slot's bone: centred on (x, y) of the bone, `size` in skeleton units
/// (the picture is stretched to it), turned and scaled about its centre.
struct SkeletonAttachment {
    std::string picture;
    BonePose offset;
    Vector2 size{1, 1};
};

struct SkeletonSlot {
    std::string name;
    int bone = 0;
    Color color = Color::white();
    /// Index into `attachmentNames` shown in the setup pose; -1 for none.
    int attachment = -1;
    /// Every attachment name any skin defines for this slot.
    std::vector<std::string> attachmentNames;

    int FindAttachment(std::string_view attachmentName) const;
};

/// A named set of attachments. A skin other than "default" only lists what it replaces; the
/// rest comes from the default skin.
struct SkeletonSkin {
    std::string name;
    std::vector<SkeletonAttachment> attachments;
    /// Per slot, per name of that slot's `attachmentNames`: an index into `attachments`, or -1.
    std::vector<std::vector<int>> index;
};

/// Bones, slots in draw order (first drawn first, at the back), skins and animations of one
/// skeleton; shared read-only by every SkeletonAnimation that shows it. Format:
/// docs/skeleton_format.md.
struct SkeletonData {
    std::string name;
    std::vector<SkeletonBone> bones;
    std::vector<SkeletonSlot> slots;
    /// skins[0] is "default".
    std::vector<SkeletonSkin> skins;
    std::vector<SkeletonClip> animations;

    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    int FindSkin(std::string_view skinName) const;
    const SkeletonClip* FindAnimation(std::string_view animationName) const;
    /// What the slot shows for its attachment name in `skin`, falling back to the default skin.
    const SkeletonAttachment* ResolveAttachment(int skin, int slot, int attachment) const;

    /// Null, with one error line naming `source` and the fault, when the document does not fit.
    static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& doc, const std::string& source);
    /// Parses the text first; bad JSON is reported like a bad document.
    static std::shared_ptr<SkeletonData> Parse(std::string_view text, const std::string& source);
    /// Reads "Skeleton/Role_Fox.skel" (the file Skeleton/Role_Fox.skel.json) through the
    /// catalogue's LoadNow and releases the text again. Null with an error line on failure.
    static std::shared_ptr<SkeletonData> Load(AssetCatalog& catalog, const std::string& key);
};

} // namespace Engine

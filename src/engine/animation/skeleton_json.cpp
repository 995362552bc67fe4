#include "engine/animation/skeleton_data.h"

#include "engine/core/json_number.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace Engine {

namespace {

using Json = nlohmann::json;

// Far beyond any skeleton's sizes, angles and seconds, yet small enough that the pose and
// drawing arithmetic stays finite.
constexpr float kLargestNumber = 1e5f;
// A looping clip shorter than this would fire its events thousands of times a frame.
constexpr float kShortestClip = 0.001f;

// Every fault names where it is: "animations.idle.bones.arm.rotate[2]: keys go back in time".
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    // Unwinds the whole read: nothing in the Reader catches this, only FromJson does.
    throw std::runtime_error(where + ": " + what);
}

// For members that must be there: a missing key and a wrong type give the same error. The
// reference points into `parent`, so the document has to outlive it.
const Json& Object(const Json& parent, const char* key, const std::string& where) {
    const auto it = parent.find(key);
    if (it == parent.end() || !it->is_object()) Fail(where, std::string("\"") + key + "\" must be an object");
    return *it;
}

const Json* OptionalArray(const Json& parent, const char* key, const std::string& where) {
    const auto it = parent.find(key);
    // Absent is fine and gives null, but a key that is present with another type, JSON null
    // included, is a fault.
    if (it == parent.end()) return nullptr;
    if (!it->is_array()) Fail(where, std::string("\"") + key + "\" must be an array");
    return &*it;
}

float Number(const Json& o, const char* key, float fallback, const std::string& where) {
    const auto it = o.find(key);
    if (it == o.end()) return fallback;
    if (!it->is_number()) Fail(where, std::string("\"") + key + "\" must be a number");
    const std::optional<float> v = JsonNumber::Float(*it, -kLargestNumber, kLargestNumber);
    if (!v) Fail(where, std::string("\"") + key + "\" is out of range (-100000 to 100000)");
    return *v;
}

std::string Text(const Json& o, const char* key, const std::string& where) {
    const auto it = o.find(key);
    // An empty string counts as missing, so names read through here are never blank.
    if (it == o.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
        Fail(where, std::string("\"") + key + "\" must be a non-empty string");
    }
    return it->get<std::string>();
}

// "rrggbb" or "rrggbbaa".
Color ParseColor(const Json& o, const char* key, const std::string& where) {
    const auto it = o.find(key);
    if (it == o.end()) return Color::white();
    const std::string s = it->is_string() ? it->get<std::string>() : std::string();
    const bool hex =
        std::all_of(s.begin(), s.end(), [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); });
    if ((s.size() != 6 && s.size() != 8) || !hex)
        Fail(where, std::string("\"") + key + "\" must be a colour \"rrggbb[aa]\"");
    auto channel = [&](size_t i) { return i + 2 <= s.size() ? std::stoi(s.substr(i, 2), nullptr, 16) / 255.0f : 1.0f; };
    return {channel(0), channel(2), channel(4), channel(6)};
}

// Shared by bones and attachments. Missing members leave the neutral pose: no offset, no turn,
// scale 1.
BonePose ParsePose(const Json& o, const std::string& where) {
    BonePose p;
    p.position = {Number(o, "x", 0, where), Number(o, "y", 0, where)};
    p.rotation = Number(o, "rotation", 0, where);
    p.scale = {Number(o, "scaleX", 1, where), Number(o, "scaleY", 1, where)};
    return p;
}

KeyCurve ParseCurve(const Json& key, const std::string& where) {
    const auto it = key.find("curve");
    if (it == key.end()) return KeyCurve::Linear;
    // A curve that is not a string turns into "", matches no name and ends in Fail.
    const std::string name = it->is_string() ? it->get<std::string>() : std::string();
    if (name == "linear") return KeyCurve::Linear;
    if (name == "stepped") return KeyCurve::Stepped;
    if (name == "smooth") return KeyCurve::Smooth;
    Fail(where, "unknown curve (linear, stepped or smooth)");
}

// Reads a timeline's keys in order; `value` reads one key's value.
template <class T, class ReadValue>
std::vector<Keyframe<T>> ParseKeys(const Json& keys, const std::string& where, ReadValue value) {
    // An empty list is refused because sampling indexes a key without checking, and because an
    // empty vector in a timeline already means that the property is not keyed.
    if (!keys.is_array() || keys.empty()) Fail(where, "a timeline needs an array of keys");
    std::vector<Keyframe<T>> out;
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        const Json& k = keys[i];
        if (!k.is_object()) Fail(at, "a key must be an object");
        Keyframe<T> key;
        // A missing time reads as 0, so only the first key can leave it out; on a later key the
        // order test below fails.
        key.time = Number(k, "time", 0, at);
        if (key.time < 0) Fail(at, "negative time");
        // Equal times are refused too: Interpolate divides by the gap between two neighbouring
        // keys, and its binary search needs them sorted.
        if (!out.empty() && key.time <= out.back().time) Fail(at, "keys must go forward in time");
        key.value = value(k, at);
        key.curve = ParseCurve(k, at);
        out.push_back(key);
    }
    return out;
}

class Reader {
public:
    explicit Reader(SkeletonData& data) : m_Data(data) {}

    void Read(const Json& doc) {
        if (!doc.is_object()) Fail("document", "must be an object");
        // A missing name stays empty here and FromJson puts the source in its place. A value of
        // another type makes the JSON library throw, which ends up in the same catch as Fail.
        m_Data.name = doc.value("skeleton", std::string());
        ReadBones(doc);
        ReadSlots(doc);
        ReadSkins(doc);
        // Has to follow ReadSkins, which builds the attachment name lists that the setup names are
        // looked up in.
        ResolveSetupAttachments(doc);
        if (const auto it = doc.find("animations"); it != doc.end()) {
            if (!it->is_object()) Fail("animations", "must be an object");
            for (const auto& [name, clip] : it->items()) ReadClip(name, clip);
        }
    }

private:
    void ReadBones(const Json& doc) {
        const Json* bones = OptionalArray(doc, "bones", "document");
        if (!bones || bones->empty()) Fail("bones", "a skeleton needs at least one bone");
        for (size_t i = 0; i < bones->size(); ++i) {
            const std::string where = "bones[" + std::to_string(i) + "]";
            const Json& b = (*bones)[i];
            if (!b.is_object()) Fail(where, "must be an object");
            SkeletonBone bone;
            bone.name = Text(b, "name", where);
            // Checked before the bone is appended, so it compares with earlier bones only.
            if (m_Data.FindBone(bone.name) >= 0) Fail(where, "bone \"" + bone.name + "\" is defined twice");
            if (b.contains("parent")) {
                const std::string parent = Text(b, "parent", where);
                // The bone itself is not in the list yet, so it can be neither its own parent nor
                // the parent of an earlier one. This keeps parent indices lower than the child's,
                // which SkeletonPose::ComputeWorld needs to finish in one forward pass.
                bone.parent = m_Data.FindBone(parent);
                if (bone.parent < 0) Fail(where, "parent \"" + parent + "\" is not a bone defined before it");
            }
            bone.setup = ParsePose(b, where);
            m_Data.bones.push_back(bone);
        }
    }

    void ReadSlots(const Json& doc) {
        const Json* slots = OptionalArray(doc, "slots", "document");
        if (!slots) return;
        for (size_t i = 0; i < slots->size(); ++i) {
            const std::string where = "slots[" + std::to_string(i) + "]";
            const Json& s = (*slots)[i];
            if (!s.is_object()) Fail(where, "must be an object");
            SkeletonSlot slot;
            slot.name = Text(s, "name", where);
            if (m_Data.FindSlot(slot.name) >= 0) Fail(where, "slot \"" + slot.name + "\" is defined twice");
            const std::string bone = Text(s, "bone", where);
            slot.bone = m_Data.FindBone(bone);
            if (slot.bone < 0) Fail(where, "unknown bone \"" + bone + "\"");
            slot.color = ParseColor(s, "color", where);
            // Slots keep the document's order. That order is the draw order, and
            // ResolveSetupAttachments relies on it to match slot i with entry i of the "slots"
            // array.
            m_Data.slots.push_back(slot);
        }
    }

    // Two passes: first every attachment name of every slot, so each skin gets a full index.
    void ReadSkins(const Json& doc) {
        std::vector<const Json*> sources; // parallel to the skins; null for an implied default
        const Json* skins = OptionalArray(doc, "skins", "document");
        for (size_t i = 0; skins && i < skins->size(); ++i) {
            const std::string where = "skins[" + std::to_string(i) + "]";
            const Json& s = (*skins)[i];
            if (!s.is_object()) Fail(where, "must be an object");
            const std::string name = Text(s, "name", where);
            if (m_Data.FindSkin(name) >= 0) Fail(where, "skin \"" + name + "\" is defined twice");
            if (name == "default" && i != 0) Fail(where, "the \"default\" skin must come first");
            if (i == 0 && name != "default") {
                m_Data.skins.push_back({"default", {}, {}});
                sources.push_back(nullptr);
            }
            m_Data.skins.push_back({name, {}, {}});
            sources.push_back(&s);
            for (const auto& [slotName, attachments] : Object(s, "attachments", where).items()) {
                const int slot = m_Data.FindSlot(slotName);
                if (slot < 0) Fail(where + ".attachments", "unknown slot \"" + slotName + "\"");
                if (!attachments.is_object()) Fail(where + ".attachments." + slotName, "must be an object");
                auto& names = m_Data.slots[slot].attachmentNames;
                for (const auto& entry : attachments.items()) {
                    if (std::find(names.begin(), names.end(), entry.key()) == names.end()) names.push_back(entry.key());
                }
            }
        }
        if (m_Data.skins.empty()) {
            m_Data.skins.push_back({"default", {}, {}});
            sources.push_back(nullptr);
        }
        for (size_t i = 0; i < m_Data.skins.size(); ++i) {
            SkeletonSkin& skin = m_Data.skins[i];
            for (const auto& slot : m_Data.slots) skin.index.emplace_back(slot.attachmentNames.size(), -1);
            if (!sources[i]) continue;
            for (const auto& [slotName, attachments] : sources[i]->at("attachments").items()) {
                const int slot = m_Data.FindSlot(slotName);
                for (const auto& [name, a] : attachments.items()) {
                    const std::string at = "skins." + skin.name + "." + slotName + "." + name;
                    if (!a.is_object()) Fail(at, "must be an object");
                    SkeletonAttachment attachment;
                    attachment.picture = Text(a, "picture", at);
                    attachment.offset = ParsePose(a, at);
                    attachment.size = {Number(a, "width", 0, at), Number(a, "height", 0, at)};
                    if (attachment.size.x <= 0 || attachment.size.y <= 0) Fail(at, "width and height must be positive");
                    skin.index[slot][m_Data.slots[slot].FindAttachment(name)] =
                        static_cast<int>(skin.attachments.size());
                    skin.attachments.push_back(std::move(attachment));
                }
            }
        }
    }

    void ResolveSetupAttachments(const Json& doc) {
        for (size_t i = 0; i < m_Data.slots.size(); ++i) {
            // When the document has no "slots" array there are no slots either, so the loop does
            // not run and this lookup is not reached.
            const Json& s = doc["slots"][i];
            // Missing or null keeps the slot's -1, so it shows nothing in the setup pose. An empty
            // string is a fault, raised by Text.
            if (!s.contains("attachment") || s["attachment"].is_null()) continue;
            const std::string where = "slots[" + std::to_string(i) + "]";
            const std::string name = Text(s, "attachment", where);
            SkeletonSlot& slot = m_Data.slots[i];
            // The name may come from any skin, not just the default, since the list holds the
            // names of all of them.
            slot.attachment = slot.FindAttachment(name);
            if (slot.attachment < 0) Fail(where, "attachment \"" + name + "\" is in no skin");
        }
    }

    // Calls `read(name, where, timelines)` for each entry of the clip's "bones" or "slots".
    template <class Read>
    static void ForEachTimeline(const Json& clip, const char* group, const std::string& where, Read read) {
        // A clip may leave out either group, or both if it only has events.
        const auto it = clip.find(group);
        if (it == clip.end()) return;
        const std::string at = where + "." + group;
        if (!it->is_object()) Fail(at, "must be an object");
        for (const auto& [name, timelines] : it->items()) {
            if (!timelines.is_object()) Fail(at + "." + name, "must be an object");
            read(name, at + "." + name, timelines);
        }
    }

    BoneTimeline ReadBoneTimeline(const std::string& boneName, const std::string& at, const Json& timelines) {
        BoneTimeline t;
        t.bone = m_Data.FindBone(boneName);
        if (t.bone < 0) Fail(at, "unknown bone \"" + boneName + "\"");
        for (const auto& [kind, keys] : timelines.items()) {
            const std::string k = at + "." + kind;
            if (kind == "rotate") {
                t.rotate = ParseKeys<float>(
                    keys, k, [](const Json& j, const std::string& w) { return Number(j, "angle", 0, w); });
            } else if (kind == "translate" || kind == "scale") {
                const float fallback = kind == "scale" ? 1.0f : 0.0f;
                (kind == "scale" ? t.scale : t.translate) =
                    ParseKeys<Vector2>(keys, k, [fallback](const Json& j, const std::string& w) {
                        return Vector2{Number(j, "x", fallback, w), Number(j, "y", fallback, w)};
                    });
            } else {
                Fail(k, "unknown bone timeline (rotate, translate or scale)");
            }
        }
        return t;
    }

    SlotTimeline ReadSlotTimeline(const std::string& slotName, const std::string& at, const Json& timelines) {
        SlotTimeline t;
        t.slot = m_Data.FindSlot(slotName);
        if (t.slot < 0) Fail(at, "unknown slot \"" + slotName + "\"");
        const SkeletonSlot& slot = m_Data.slots[t.slot];
        for (const auto& [kind, keys] : timelines.items()) {
            const std::string k = at + "." + kind;
            if (kind == "attachment") {
                t.attachment = ParseKeys<int>(keys, k, [&slot](const Json& j, const std::string& w) {
                    if (!j.contains("name") || j["name"].is_null()) return -1;
                    const std::string n = Text(j, "name", w);
                    const int a = slot.FindAttachment(n);
                    if (a < 0) Fail(w, "attachment \"" + n + "\" is in no skin");
                    return a;
                });
            } else if (kind == "color") {
                t.color = ParseKeys<Color>(
                    keys, k, [](const Json& j, const std::string& w) { return ParseColor(j, "color", w); });
            } else {
                Fail(k, "unknown slot timeline (attachment or color)");
            }
        }
        return t;
    }

    void ReadClip(const std::string& name, const Json& c) {
        const std::string where = "animations." + name;
        if (!c.is_object()) Fail(where, "must be an object");
        SkeletonClip clip;
        clip.name = name;
        float end = 0;
        auto last = [&end](const auto& keys) {
            if (!keys.empty()) end = std::max(end, keys.back().time);
        };
        ForEachTimeline(c, "bones", where, [&](const std::string& bone, const std::string& at, const Json& timelines) {
            const BoneTimeline& t = clip.bones.emplace_back(ReadBoneTimeline(bone, at, timelines));
            last(t.rotate);
            last(t.translate);
            last(t.scale);
        });
        ForEachTimeline(c, "slots", where, [&](const std::string& slot, const std::string& at, const Json& timelines) {
            const SlotTimeline& t = clip.slots.emplace_back(ReadSlotTimeline(slot, at, timelines));
            last(t.attachment);
            last(t.color);
        });
        if (const Json* events = OptionalArray(c, "events", where)) {
            for (size_t i = 0; i < events->size(); ++i) {
                const std::string at = where + ".events[" + std::to_string(i) + "]";
                const Json& e = (*events)[i];
                if (!e.is_object()) Fail(at, "must be an object");
                SkeletonEvent event{Number(e, "time", 0, at), Text(e, "name", at)};
                if (event.time < 0) Fail(at, "negative time");
                end = std::max(end, event.time);
                clip.events.push_back(std::move(event));
            }
            std::stable_sort(clip.events.begin(), clip.events.end(),
                             [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
        }
        clip.duration = Number(c, "duration", end, where);
        if (clip.duration < end) Fail(where, "duration ends before its last key");
        if (clip.duration > 0 && clip.duration < kShortestClip) Fail(where, "lasts less than a millisecond");
        m_Data.animations.push_back(std::move(clip));
    }

    SkeletonData& m_Data;
};

} // namespace

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const nlohmann::json& doc, const std::string& source) {
    auto data = std::make_shared<SkeletonData>();
    try {
        Reader(*data).Read(doc);
    } catch (const std::exception& e) {
        Log::Error("Skeleton " + source + " is invalid: " + e.what());
        return nullptr;
    }
    if (data->name.empty()) data->name = source;
    return data;
}

} // namespace Engine

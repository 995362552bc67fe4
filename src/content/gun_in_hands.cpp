/*
 * Keeps the held gun's picture drawn by either the skeleton's slot or the gun's own renderer. Each
 * LateUpdate reduces the gun's state to a sprite key, empty when thrown or without a sprite, and
 * does nothing more while that key stays the same.
 */
#include "content/gun_in_hands.h"

#include "battle/weapon/gun.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace Scrapfur::Content {

namespace {
// A lasting object, so the reference chosen in LateUpdate has something to bind to when there is
// no sprite.
const std::string kNone;
} // namespace

void GunInHands::LateUpdate() {
    Gun* held = gun.get();
    Engine::SkeletonAnimation* look = skeleton.get();
    Engine::SpriteRenderer* picture = held ? held->skin.get() : nullptr;
    if (!look || !picture) return;
    const Engine::Sprite* sprite = held->isThrown() ? nullptr : picture->sprite().get();
    const std::string& key = sprite ? sprite->key() : kNone;
    // The flag lets the first pass through even when the key is empty, since m_Shown starts empty
    // too and would look already applied.
    if (m_Settled && key == m_Shown) return;
    m_Settled = true;
    m_Shown = key;
    const bool inHands = sprite && ShowInSlot(*look, key);
    if (!inHands) look->SetAttachment(kSlot, "");
    picture->SetEnabled(!inHands);
}

bool GunInHands::ShowInSlot(Engine::SkeletonAnimation& look, const std::string& picture) {
    const Engine::SkeletonData* data = look.skeletonData().get();
    const int slot = data ? data->FindSlot(kSlot) : -1;
    if (slot >= 0) {
        const auto& names = data->slots[slot].attachmentNames;
        for (const Engine::SkeletonSkin& skin : data->skins) {
            for (size_t i = 0; i < names.size(); ++i) {
                const int a = skin.index[slot][i];
                // A negative index means this skin has no attachment under that name. The first
                // skin holding the picture wins.
                if (a < 0 || skin.attachments[a].picture != picture) continue;
                look.SetSkin(skin.name);
                look.SetAttachment(kSlot, names[i]);
                return true;
            }
        }
    }
    if (m_Warned.insert(picture).second) {
        Engine::Log::Warning("Gun picture " + picture + " is not in the hands of " + gameObject()->name() +
                             "; drawn on its own");
    }
    return false;
}

} // namespace Scrapfur::Content

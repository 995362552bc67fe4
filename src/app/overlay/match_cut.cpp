/*
 * Plays a wipe whenever the transition counter of the headless screens differs from the last value
 * seen. Awake builds a hidden canvas with the skeleton on it; Update shows it, starts the
 * animation and sets a timer that hides it again. Nothing is reported back to the screens.
 */
#include "app/overlay/match_cut.h"

#include "app/overlay/overlay_skeleton.h"
#include "battle/hud/headless_battle_screens.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"

namespace Scrapfur::Overlay {

void MatchCut::Awake() {
    m_Screens = gameObject()->GetComponent<HeadlessBattleScreens>();
    Engine::GameObject* root = Engine::GameObject::CreateUI("MatchCutCanvas", transform());
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    m_Root = Engine::Ref<Engine::GameObject>(root);
    const Placement whole{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, Engine::Canvas::kReferenceResolution};
    m_CutTo = MakeSkeleton("cutTo", root->transform(), whole, LoadBanner(world(), Banners::kMatchCut));
    root->SetActive(false);
}

bool MatchCut::IsShown() const {
    const Engine::GameObject* root = m_Root.get();
    return root && root->activeSelf();
}

void MatchCut::Update() {
    const HeadlessBattleScreens* screens = m_Screens.get();
    // Comparing counters needs no callback, but two transitions between updates, say from 3 to 5,
    // play one wipe.
    if (!screens || screens->cutTosPlayed == m_Played) return;
    m_Played = screens->cutTosPlayed;
    m_Root->SetActive(true);
    if (Engine::SkeletonAnimation* cut = m_CutTo.get()) cut->SetAnimation(0, Banners::kMatchCutAnimation, false);
    // A wipe that starts during another keeps the canvas up for its own full length.
    StopRoutine(m_HideTimer);
    m_HideTimer = StartRoutine(HideLater());
}

Engine::Routine MatchCut::HideLater() {
    co_await Engine::WaitForSeconds{kSeconds};
    if (Engine::GameObject* root = m_Root.get()) root->SetActive(false);
}

} // namespace Scrapfur::Overlay

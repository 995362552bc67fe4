/*
 * Opens, shows, hides and closes panels by class name, and runs the click, broadcast and fly-in
 * effects. Open records the name in m_OpenPanelDic as loading, gets the template from
 * m_CachePanelDic or the asset service, and LoadUI builds the panel under its layer. The open map
 * is the authority: erasing an entry cancels a pending load, and closing takes the entry out
 * before any panel hook runs, since hooks may call back in here. Asynchronous callbacks hold a Ref
 * to the manager and give up when it is gone.
 */
#include "framework/ui/ui_manager.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layer_canvases.h"
#include "framework/asset/held_picture.h"
#include "framework/core/korvo.h"
#include "framework/ui/base_ui.h"
#include "framework/ui/exit_dialog.h"
#include "framework/ui/i_tips_panel.h"
#include "framework/ui/panel_opener.h"
#include "framework/ui/res_fly_effect.h"

#include <vector>

namespace VantaFramework {

namespace {

constexpr const char* kEffectRoot = "EffectRoot";
// The fly effects pass over every panel layer.
constexpr int kEffectSortingOrder = static_cast<int>(Engine::kLayerCanvasNames.size());

// Null both when the child is missing and when it carries no canvas; FindOrMakeCanvases makes a
// new one in either case.
Engine::Canvas* LayerCanvas(const Engine::Transform* root, std::string_view name) {
    Engine::Transform* child = root->Find(name);
    return child ? child->gameObject()->GetComponent<Engine::Canvas>() : nullptr;
}

/// The effect root's own canvas with the two counters the coins and diamonds fly to. Where the
/// targets sit is the home screen's business (its counters); these are places to start from.
Engine::Transform* MakeEffectRoot(Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::CreateUI(kEffectRoot, parent);
    // The four layers sort from 0 to 3, so their count, 4, puts this canvas above Tip.
    root->AddComponent<Engine::Canvas>()->SetSortingOrder(kEffectSortingOrder);
    const std::pair<const char*, Engine::Vector2> targets[] = {{"CoinTarget", {330, -40}},
                                                               {"DiamondTarget", {520, -40}}};
    for (const auto& [name, at] : targets) {
        Engine::RectTransform* rect = Engine::GameObject::CreateUI(name, root->transform())->rectTransform();
        // Both anchors are the same point, so the target keeps a fixed size and a fixed offset
        // from that point when the parent is resized.
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetSizeDelta({48, 48});
        rect->SetAnchoredPosition(at);
    }
    return root->transform();
}

} // namespace

// Canvases and the effect root must exist before the opener is installed, because a panel can be
// requested through it from then on.
void UIManager::OnCreate() {
    FindOrMakeCanvases();
    Engine::Transform* effects = transform()->Find(kEffectRoot);
    // CreateUIManager makes the root before it adds this component, so it is found here; a manager
    // added in another way gets its own.
    m_EffectRoot = effects ? effects : MakeEffectRoot(transform());
    // The handler is stored in the world's PanelOpener and can outlive this object, so it holds a
    // Ref and not a bare pointer.
    Engine::Ref<UIManager> self(this);
    PanelOpener::Install(world(), [self](const std::string& name, PanelOpener::Opened opened, const ObjectArgs& args) {
        UIManager* manager = self.get();
        if (!manager) return;
        // The wrapper turns the BaseUI pointer into the Component pointer that the opener's
        // callback takes. An empty callback stays empty: wrapped, it would pass the null check in
        // Open and throw when called.
        manager->Open(name, opened ? Opened([opened](BaseUI* panel) { opened(panel); }) : Opened(), args);
    });
}

void UIManager::FindOrMakeCanvases() {
    // The index serves as layer value, place in the name table and sorting order of a new canvas,
    // which is what lets LayerRoot index m_Layers by the enum. A canvas that exists already keeps
    // the order it has.
    for (size_t i = 0; i < m_Layers.size(); ++i) {
        std::string_view name = Engine::kLayerCanvasNames[i];
        Engine::Canvas* canvas = LayerCanvas(transform(), name);
        if (!canvas) {
            canvas = Engine::GameObject::CreateUI(std::string(name), transform())->AddComponent<Engine::Canvas>();
            canvas->SetSortingOrder(static_cast<int>(i));
        }
        m_Layers[i] = canvas;
    }
}

Engine::Transform* UIManager::LayerRoot(Layer layer) const {
    Engine::Canvas* canvas = m_Layers[static_cast<size_t>(layer)].get();
    // Null when the canvas has been destroyed since it was recorded.
    return canvas ? canvas->transform() : nullptr;
}

// A name that is loading or visible is left alone and the callback dropped; a hidden panel is
// shown again; anything else is built anew. The args go to OnInit, so they count only when a panel
// is built, not when a hidden one returns.
void UIManager::Open(const std::string& uiName, Opened callback, ObjectArgs args) {
    if (auto it = m_OpenPanelDic.find(uiName); it != m_OpenPanelDic.end()) {
        if (it->second.loading) {
            Engine::Log::Info(uiName + "正在加载中.");
            return;
        }
        if (BaseUI* panel = it->second.panel.get()) {
            if (panel->gameObject()->activeSelf()) return;
            panel->Show();
            if (callback) callback(panel);
            return;
        }
        m_OpenPanelDic.erase(it); // destroyed by someone else: open a new one
    }
    // Marked as loading before either path below. A second Open then sees the entry and returns,
    // and a Close during the load can cancel it by erasing the entry.
    m_OpenPanelDic[uiName] = OpenPanel{nullptr, true};
    // With the template cached, the panel is built and the callback runs before Open returns;
    // otherwise both happen when the load completes.
    if (m_CachePanelDic.contains(uiName)) {
        BaseUI* panel = LoadUI(uiName, args);
        if (panel && callback) callback(panel);
        return;
    }
    Engine::Ref<UIManager> self(this);
    Korvo::Asset()->LoadAssetAsync<Engine::Template>(
        PanelKey(uiName), [self, uiName, callback = std::move(callback),
                           args = std::move(args)](std::shared_ptr<Engine::Template> loaded) {
            if (UIManager* manager = self.get()) manager->OnPanelTemplate(uiName, std::move(loaded), callback, args);
        });
}

void UIManager::OnPanelTemplate(const std::string& uiName, std::shared_ptr<Engine::Template> loaded,
                                const Opened& callback, const ObjectArgs& args) {
    auto entry = m_OpenPanelDic.find(uiName);
    // False after a Close during the load, and also when the panel has been built in the meantime.
    const bool stillWanted = entry != m_OpenPanelDic.end() && entry->second.loading;
    if (!loaded) {
        // The catalogue has named the key; a later open tries again instead of waiting for ever.
        if (stillWanted) m_OpenPanelDic.erase(entry);
        return;
    }
    // Cached even if the panel is no longer wanted, so the load is not wasted: the next Open
    // builds from it at once.
    Cache(uiName, loaded);
    if (!stillWanted) return; // closed while it was loading
    BaseUI* panel = LoadUI(uiName, args);
    if (panel && callback) callback(panel);
}

void UIManager::WrongClass(const std::string& uiName) {
    Engine::Log::Error(PanelKey(uiName) + " holds another panel class than " + uiName);
}

// The cache keeps one loaded reference per name. When two loads of the same name arrive, as with a
// PreLoadRes during an Open, the second is given back here so that the single release in
// CloseOther balances.
void UIManager::Cache(const std::string& uiName, const std::shared_ptr<Engine::Template>& loaded) {
    if (m_CachePanelDic.contains(uiName)) {
        Korvo::Asset()->ReleaseAsset(loaded);
        return;
    }
    m_CachePanelDic[uiName] = loaded;
}

void UIManager::PreLoadRes(const std::string& uiName, TemplateLoaded callback) {
    Engine::Ref<UIManager> self(this);
    Korvo::Asset()->LoadAssetAsync<Engine::Template>(
        PanelKey(uiName), [self, uiName, callback = std::move(callback)](std::shared_ptr<Engine::Template> loaded) {
            UIManager* manager = self.get();
            if (!manager) return;
            if (loaded) manager->Cache(uiName, loaded);
            auto cached = manager->m_CachePanelDic.find(uiName);
            // The callback gets the cached template, not the one just loaded, because Cache may
            // have released the latter as a duplicate. It gets nullptr if the load failed and
            // nothing was cached before.
            if (callback) callback(cached == manager->m_CachePanelDic.end() ? nullptr : cached->second);
        });
}

// Builds a panel from its cached template and returns null on failure. Each failure path erases
// the open entry, since one left as loading would make every later Open of that name return early.
BaseUI* UIManager::LoadUI(const std::string& uiName, const ObjectArgs& args) {
    auto cached = m_CachePanelDic.find(uiName);
    if (cached == m_CachePanelDic.end()) {
        Engine::Log::Error("No template of " + uiName + " is cached");
        m_OpenPanelDic.erase(uiName);
        return nullptr;
    }
    Engine::GameObject* go = cached->second->Instantiate();
    BaseUI* panel = go ? go->GetComponent<BaseUI>() : nullptr;
    if (!panel) {
        if (go) {
            Engine::Log::Error(PanelKey(uiName) + " has no panel on its root");
            Engine::GameObject::Destroy(go);
        }
        m_OpenPanelDic.erase(uiName);
        return nullptr;
    }
    panel->SetLable(uiName);
    // Registered before OnInit and OnShow, so code run from them can already find, hide or close
    // this panel by name.
    m_OpenPanelDic[uiName] = OpenPanel{panel, false};
    go->transform()->SetParent(LayerRoot(panel->layer), false);
    // Puts the panel last in its layer, over the ones opened there before it.
    go->transform()->SetAsLastSibling();
    go->SetActive(true);
    panel->OnInit(args);
    panel->OnShow();
    return panel;
}

void UIManager::DestroyPanel(BaseUI* panel) {
    if (!panel) return;
    // OnClose and Dispose are the panel's own code and may destroy the object, so it is looked up
    // again through the Ref before the remaining steps.
    Engine::Ref<Engine::GameObject> go(panel->gameObject());
    panel->OnClose();
    panel->Dispose();
    if (Engine::GameObject* live = go.get()) {
        // The pictures go back while the tree still exists; once it is destroyed, its images can
        // no longer be visited.
        ReleaseHeldPictures(live);
        Engine::GameObject::Destroy(live);
    }
}

void UIManager::Close(const std::string& uiName) {
    auto it = m_OpenPanelDic.find(uiName);
    if (it == m_OpenPanelDic.end()) {
        Engine::Log::Error("面板" + uiName + "还未实例化,不能被关闭.");
        return;
    }
    // Unregistered first: OnClose may open or close panels itself.
    Engine::Ref<BaseUI> panel = it->second.panel;
    m_OpenPanelDic.erase(it);
    DestroyPanel(panel.get());
}

void UIManager::CloseOther(const std::string& keepName, bool isClearCache) {
    // Names are collected first, because an OnClose may open or close panels and so change the map
    // during the walk. A panel opened that way is not in the list and stays open.
    std::vector<std::string> names;
    for (const auto& [name, entry] : m_OpenPanelDic) {
        if (name != keepName) names.push_back(name);
    }
    for (const std::string& name : names) {
        auto it = m_OpenPanelDic.find(name);
        // An earlier panel's OnClose may have closed this one already; its template then stays
        // cached.
        if (it == m_OpenPanelDic.end()) continue;
        Engine::Ref<BaseUI> panel = it->second.panel;
        m_OpenPanelDic.erase(it);
        DestroyPanel(panel.get());
        // Only templates of panels closed here are released. With A and B open and C just
        // preloaded, keeping A drops B's template and leaves C's in the cache.
        if (!isClearCache) continue;
        if (auto cached = m_CachePanelDic.find(name); cached != m_CachePanelDic.end()) {
            Korvo::Asset()->ReleaseAsset(cached->second);
            m_CachePanelDic.erase(cached);
        }
    }
}

void UIManager::CloseAll() {
    std::map<std::string, OpenPanel> closing;
    // The swap empties the open map before the first OnClose runs, so a panel opened from one
    // lands in the fresh map and survives. Cached templates are kept.
    closing.swap(m_OpenPanelDic);
    for (auto& [name, entry] : closing) DestroyPanel(entry.panel.get());
}

void UIManager::ShowUI(const std::string& uiName) {
    if (BaseUI* panel = GetBase(uiName)) {
        // OnShow runs while the object may still be inactive. Open's first showing does the
        // reverse: there the object is activated before OnInit and OnShow.
        panel->OnShow();
        panel->gameObject()->SetActive(true);
    }
}

void UIManager::HideUI(const std::string& uiName) {
    if (BaseUI* panel = GetBase(uiName)) {
        panel->OnHide();
        panel->gameObject()->SetActive(false);
    }
}

BaseUI* UIManager::GetBase(const std::string& uiName) const {
    auto it = m_OpenPanelDic.find(uiName);
    // Null for an unknown name, for a panel still loading and for one destroyed elsewhere, so
    // ShowUI and HideUI do nothing in those cases.
    return it == m_OpenPanelDic.end() ? nullptr : it->second.panel.get();
}

void UIManager::ShowTips(const std::string& message) {
    // The message travels in the callback, so it is delivered when Open creates the panel or shows
    // it again, not when the panel is already visible or loading.
    Open("TipsUI", [message](BaseUI* panel) {
        if (auto* tips = dynamic_cast<ITipsPanel*>(panel)) tips->ShowTips(message);
    });
}

void UIManager::ShowTipBox(const std::string& message) {
    Open("TipBoxUI", [message](BaseUI* panel) {
        if (auto* box = dynamic_cast<ITipsPanel*>(panel)) box->ShowTips(message);
    });
}

void UIManager::Update() {
    if (Instance() != this) return; // a second scene copy stands back
    Engine::FrameInput& input = Engine::FrameInput::Of(world());
    if (input.backKeyDown()) ExitDialog::OnBackKey(world());
    // The back key above works in any scene; broadcasts and click effects belong to the home
    // scene.
    if (world().activeSceneName() != kHomeScene) return;
    UpdateBroadcast();
    if (input.primaryDown()) SpawnClickEffect(input.primaryPosition());
}

void UIManager::UpdateBroadcast() {
    float now = Engine::Time::time();
    if (now - m_LastBroadcast < m_BroadInterval) return;
    // The interval counts from the request, not from the arrival, so a slow load does not start
    // another one on the next frame.
    m_LastBroadcast = now;
    Korvo::Asset()->LoadTemplateAsync(kBroadcastKey, LayerRoot(Layer::Tip), nullptr);
}

void UIManager::SpawnClickEffect(Engine::Vector2 screen) {
    // The pool answers through a callback, and the layer may be gone by then. In that case the
    // placement is skipped, but the object still goes back to the pool.
    Engine::Ref<Engine::Transform> tipLayer(LayerRoot(Layer::Tip));
    Korvo::Pool()->GetObj(PoolEnum::ClickEffect, [tipLayer, screen](Engine::GameObject* go) {
        Engine::Transform* layer = tipLayer.get();
        Engine::Transform* t = go->transform();
        if (layer) {
            t->SetParent(layer, false);
            // Canvas world coordinates are screen pixels.
            Engine::Vector3 local = layer->InverseTransformPoint({screen.x, screen.y, 0});
            // Keeps the effect in the plane of the layer, whatever depth the conversion gave.
            local.z = 0;
            if (auto* rect = go->rectTransform()) {
                rect->SetLocalPositionKeepingAnchors(local);
            } else {
                t->SetLocalPosition(local);
            }
            t->SetLocalScale(Engine::Vector3::one());
            t->SetAsLastSibling();
        }
        if (auto* skeleton = go->GetComponentInChildren<Engine::SkeletonAnimation>()) {
            skeleton->SetAnimation(0, kClickAnimation, false);
        }
        // Handed back with a delay, so the animation started above has time to show before the
        // object is reused.
        Korvo::Pool()->Recycle(PoolEnum::ClickEffect, go, kClickEffectMillis);
    });
}

void UIManager::InitEffect() {
    LoadEffect("Effect/Eft_Coin", &UIManager::m_CoinEffect);
    LoadEffect("Effect/Eft_Diamond", &UIManager::m_DiamondEffect);
}

// Returns null on the call that starts the load and until the effect arrives; callers ask again
// later. DiamondEffect works the same way on its own slot.
ResFlyEffect* UIManager::CoinEffect() {
    if (ResFlyEffect* loaded = m_CoinEffect.effect.get()) return loaded;
    LoadEffect("Effect/CoinEffect", &UIManager::m_CoinEffect);
    return nullptr;
}

ResFlyEffect* UIManager::DiamondEffect() {
    if (ResFlyEffect* loaded = m_DiamondEffect.effect.get()) return loaded;
    LoadEffect("Effect/DiamondEffect", &UIManager::m_DiamondEffect);
    return nullptr;
}

void UIManager::LoadEffect(const char* key, FlyEffect UIManager::*slot) {
    // A second request while one is on its way would leave a second copy under the root.
    FlyEffect& wanted = this->*slot;
    if (wanted.effect || wanted.loading) return;
    wanted.loading = true;
    // The callback keeps the Ref and the member pointer and finds the slot again through them,
    // since the wanted reference would dangle if the manager were destroyed during the load.
    Engine::Ref<UIManager> self(this);
    std::string name = key;
    Korvo::Asset()->LoadTemplateAsync(name, m_EffectRoot.get(), [self, slot, name](Engine::GameObject* go) {
        UIManager* manager = self.get();
        if (!manager) return;
        FlyEffect& target = manager->*slot;
        // Cleared before the checks below, so a load that fails can be requested again.
        target.loading = false;
        if (!go) return; // the catalogue has named the key
        auto* effect = go->GetComponent<ResFlyEffect>();
        if (!effect) {
            Engine::Log::Error(name + " has no ResFlyEffect on its root");
            // An instance without the component is of no use here, and left alone it would stay
            // under the effect root.
            Korvo::Asset()->ReleaseInstance(go);
            return;
        }
        target.effect = effect;
    });
}

// Type 0 flies coins and type 1 diamonds. If the effect is not loaded yet, this call only starts
// the load: nothing plays and the callback does not run.
void UIManager::PlayResAni(int resourcesType, int count, std::optional<Engine::Vector3> position,
                           std::function<void()> callback) {
    constexpr int kCoin = 0, kDiamond = 1;
    if (resourcesType != kCoin && resourcesType != kDiamond) {
        Engine::Log::Error("No fly-in for resources type " + std::to_string(resourcesType));
        return;
    }
    const bool coin = resourcesType == kCoin;
    ResFlyEffect* effect = coin ? CoinEffect() : DiamondEffect();
    Engine::Transform* root = m_EffectRoot.get();
    if (!effect || !root) return;
    effect->target = root->Find(coin ? "CoinTarget" : "DiamondTarget");
    // Without a position the burst starts at the effect root itself.
    Engine::Vector3 at = position.value_or(root->position());
    Engine::Transform* moved = effect->transform();
    // The position is given in world space, while the setters below take one relative to the
    // parent; without a parent the two are the same.
    Engine::Vector3 local = moved->parent() ? moved->parent()->InverseTransformPoint(at) : at;
    if (auto* rect = effect->gameObject()->rectTransform()) {
        rect->SetLocalPositionKeepingAnchors(local);
    } else {
        moved->SetLocalPosition(local);
    }
    // One particle stands for 100 coins or 10 diamonds, rounded down: 1250 coins give 12 and 45
    // diamonds give 4. An amount too small for one particle still plays with 0, and the callback
    // runs after about 0.55 s.
    effect->Play(coin ? count / 100 : count / 10, std::move(callback));
}

UIManager* CreateUIManager() {
    Engine::GameObject* go = Engine::GameObject::Create("UIManager");
    // The canvases and the effect root are made before the component is added, so that OnCreate
    // finds them and makes no second set.
    Engine::CreateLayerCanvases(go->transform());
    MakeEffectRoot(go->transform());
    UIManager* manager = go->AddComponent<UIManager>();
    // Inside a scene build the copy's creation hook waits for the scene: establish it now, so a
    // call to Instance() meanwhile finds it instead of making a bare one.
    if (UIManager::Establish(manager) || UIManager::Instance() == manager) return manager;
    Engine::Log::Warning("A UIManager exists already; the new copy is dropped");
    Engine::GameObject::Destroy(go);
    // The caller gets the manager that is already established, so the result may belong to a
    // different object than the one made above.
    return UIManager::Instance();
}

} // namespace VantaFramework

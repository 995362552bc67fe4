#pragma once

#include "engine/asset/template.h"
#include "engine/core/math.h"
#include "engine/object/object.h"
#include "framework/core/mono_singleton.h"
#include "framework/core/type_name.h"
#include "framework/ui/ui_layer.h"
#include "framework/ui/ui_listener.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace Engine {
class Canvas;
class Transform;
} // namespace Engine

namespace VantaFramework {

class BaseUI;
class ResFlyEffect;

/// Opens, shows, hides and closes the panels by class name: one instance per class, built from
/// the template "UI/" + name + ".prefab" (cached once loaded) and stacked on its layer's canvas
/// (Bottom, Middle, Top, Tip, drawn in that order; the last child of a layer is on top). It also
/// forwards the device back key to the platform's exit dialog and, while the "Home" scene is
/// active, spawns the news strip every 15 s of game time and a tap effect on every press.
///
/// Established by the copy on the first scene's "UIManager" object (see CreateUIManager): its
/// children "Bottom", "Middle", "Top", "Tip" (the layer canvases) and "EffectRoot" (with
/// "CoinTarget" and "DiamondTarget") are found there, and made when missing, so an instance
/// asked for before any scene copy works too. It survives scene loads, and so do the panels.
class UIManager : public MonoSingleton<UIManager> {
public:
    using Layer = UILayer;
    /// Gets the panel once it is created, or shown again after being hidden.
    using Opened = std::function<void(BaseUI*)>;
    /// Gets the cached template, or nullptr when it could not be loaded.
    using TemplateLoaded = std::function<void(std::shared_ptr<Engine::Template>)>;

    static constexpr const char* kHomeScene = "Home";
    static constexpr const char* kBroadcastKey = "UI/UIItem/Obj_Broadcast";
    static constexpr const char* kClickAnimation = "animation";
    static constexpr float kClickEffectMillis = 1200;

    /// The panel key of a class name: "UI/" + name + ".prefab".
    static std::string PanelKey(const std::string& uiName) { return "UI/" + uiName + ".prefab"; }

    /// A panel still loading logs name + "正在加载中." and does nothing; a visible one does
    /// nothing; a hidden one is shown and handed to `callback`; otherwise the panel is created
    /// (its template loaded first when it is not cached) and handed to `callback`.
    template <class T>
    void Open(std::function<void(T*)> callback = nullptr, ObjectArgs args = {}) {
        Open(SimpleTypeName<T>(), Typed<T>(std::move(callback)), std::move(args));
    }
    void Open(const std::string& uiName, Opened callback = nullptr, ObjectArgs args = {});
    /// Loads and caches the template without opening the panel (the loading screen does this).
    template <class T>
    void PreLoadRes(TemplateLoaded callback) {
        PreLoadRes(SimpleTypeName<T>(), std::move(callback));
    }
    void PreLoadRes(const std::string& uiName, TemplateLoaded callback);
    /// Creates the panel from the cached template (Open does this): registered, parented to its
    /// layer on top, shown, then OnInit(args) and OnShow. Nullptr, with an error line, without a
    /// cached template or when the template's root carries no panel.
    template <class T>
    T* LoadUI(const ObjectArgs& args) {
        return dynamic_cast<T*>(LoadUI(SimpleTypeName<T>(), args));
    }
    BaseUI* LoadUI(const std::string& uiName, const ObjectArgs& args);

    /// OnClose, Dispose, the panel's held pictures released, destroyed and unregistered; the template
    /// stays cached. An unregistered name logs "面板" + name + "还未实例化,不能被关闭.".
    template <class T>
    void Close() {
        Close(SimpleTypeName<T>());
    }
    void Close(const std::string& uiName);
    /// Closes every panel but T's; with isClearCache their cached templates are released too.
    template <class T>
    void CloseOther(bool isClearCache) {
        CloseOther(SimpleTypeName<T>(), isClearCache);
    }
    void CloseOther(const std::string& keepName, bool isClearCache);
    /// Closes every panel; templates stay cached.
    void CloseAll();

    /// OnShow and visible; unregistered names are ignored.
    template <class T>
    void ShowUI() {
        ShowUI(SimpleTypeName<T>());
    }
    void ShowUI(const std::string& uiName);
    /// OnHide and hidden; unregistered names are ignored.
    template <class T>
    void HideUI() {
        HideUI(SimpleTypeName<T>());
    }
    void HideUI(const std::string& uiName);

    /// The open panel of class T, or nullptr (not open, still loading, or not a T).
    template <class T>
    T* GetBase() const {
        return dynamic_cast<T*>(GetBase(SimpleTypeName<T>()));
    }
    BaseUI* GetBase(const std::string& uiName) const;

    /// The short self-closing message "TipsUI"; a tip asked for while one is showing is dropped.
    void ShowTips(const std::string& message);
    /// The message box "TipBoxUI", likewise.
    void ShowTipBox(const std::string& message);

    /// Spawns the news strip onto the Tip layer once m_BroadInterval seconds of game time have
    /// passed since the last one (the first after 15 s).
    void UpdateBroadcast();

    /// Loads the coin and diamond fly-ins under the effect root ("Effect/Eft_Coin",
    /// "Effect/Eft_Diamond") unless they are loaded or on their way. The home screen calls it.
    void InitEffect();
    /// The coin fly-in, or nullptr while it is not loaded; asking for it then starts loading
    /// "Effect/CoinEffect" under the effect root.
    ResFlyEffect* CoinEffect();
    /// The same for diamonds, with "Effect/DiamondEffect".
    ResFlyEffect* DiamondEffect();
    /// Flies one coin per 100 (one diamond per 10, truncated) from the effect root's position, or
    /// from `position` (world coordinates: screen pixels), into "CoinTarget" ("DiamondTarget")
    /// under the effect root. `resourcesType` is the game's ResourcesType (coin 0, diamond 1),
    /// which lives above this layer. While the effect is not loaded nothing plays and the
    /// callback is not called.
    template <class Resources>
    requires std::is_enum_v<Resources>
    void PlayResAni(Resources resourcesType, int count, std::function<void()> callback) {
        PlayResAni(static_cast<int>(resourcesType), count, std::nullopt, std::move(callback));
    }
    template <class Resources>
    requires std::is_enum_v<Resources>
    void PlayResAni(Resources resourcesType, int count, Engine::Vector3 position, std::function<void()> callback) {
        PlayResAni(static_cast<int>(resourcesType), count, position, std::move(callback));
    }

    /// The parent transform of a layer.
    Engine::Transform* LayerRoot(Layer layer) const;
    Engine::Canvas* bottom() const { return m_Layers[0].get(); }
    Engine::Canvas* middle() const { return m_Layers[1].get(); }
    Engine::Canvas* top() const { return m_Layers[2].get(); }
    Engine::Canvas* tip() const { return m_Layers[3].get(); }
    /// Parent of the coin and diamond fly effects, above every layer.
    Engine::Transform* effectRoot() const { return m_EffectRoot.get(); }

    /// Finds or makes the canvases and the effect root, and installs Open as the PanelOpener.
    void OnCreate() override;

protected:
    /// The back key, then (in the home scene only) the news strip and the tap effect.
    void Update() override;

private:
    struct OpenPanel {
        Engine::Ref<BaseUI> panel; // empty while loading
        bool loading = false;
    };

    template <class T>
    static Opened Typed(std::function<void(T*)> callback) {
        if (!callback) return nullptr;
        return [callback = std::move(callback)](BaseUI* panel) {
            if (T* typed = dynamic_cast<T*>(panel)) {
                callback(typed);
            } else {
                WrongClass(SimpleTypeName<T>());
            }
        };
    }
    /// The layout of `uiName` carries another panel class than the one opened.
    static void WrongClass(const std::string& uiName);

    void FindOrMakeCanvases();
    void OnPanelTemplate(const std::string& uiName, std::shared_ptr<Engine::Template> loaded, const Opened& callback,
                         const ObjectArgs& args);
    /// Keeps the first template to arrive; a later copy is released.
    void Cache(const std::string& uiName, const std::shared_ptr<Engine::Template>& loaded);
    /// OnClose, Dispose, held pictures released, destroyed.
    void DestroyPanel(BaseUI* panel);
    void SpawnClickEffect(Engine::Vector2 screen);

    /// A fly-in: where it is kept and whether it is on its way.
    struct FlyEffect {
        Engine::Ref<ResFlyEffect> effect;
        bool loading = false;
    };
    /// Instantiates `key` under the effect root into `slot`, unless the slot is filled or loading.
    void LoadEffect(const char* key, FlyEffect UIManager::*slot);
    void PlayResAni(int resourcesType, int count, std::optional<Engine::Vector3> position,
                    std::function<void()> callback);

    std::map<std::string, OpenPanel> m_OpenPanelDic;
    std::map<std::string, std::shared_ptr<Engine::Template>> m_CachePanelDic;
    std::array<Engine::Ref<Engine::Canvas>, 4> m_Layers;
    Engine::Ref<Engine::Transform> m_EffectRoot;
    FlyEffect m_CoinEffect;
    FlyEffect m_DiamondEffect;
    float m_LastBroadcast = 0;
    float m_BroadInterval = 15;
};

/// The first scene's "UIManager" object, as the launch scene builds it: the four layer canvases,
/// the effect root with its coin and diamond targets, then the manager itself, which becomes the
/// instance unless one exists already (then the object is destroyed and that one is returned).
UIManager* CreateUIManager();

} // namespace VantaFramework

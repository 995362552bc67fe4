#pragma once

#include "engine/asset/asset.h"
#include "engine/asset/scene_load.h"
#include "engine/asset/template.h"
#include "engine/object/object.h"
#include "engine/scene/world.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

/// Maps asset keys to files under the asset folder or to registered templates, loads them
/// asynchronously and counts references. Every load completes on a later frame, on the main
/// thread, in the FrameStart phase, in the order asked; an unknown key completes with an empty
/// result and one error line naming the key. One per world.
class AssetCatalog final : public WorldSubsystem {
public:
    using Completion = std::function<void(std::shared_ptr<Asset>)>;

    /// The folder every new catalogue reads from: the one the app settled on at start-up, until
    /// then the one found beside the program (FindAssetFolder), else "assets" in the working
    /// folder.
    static std::filesystem::path DefaultRoot();
    static void SetDefaultRoot(std::filesystem::path root);
    /// The world's catalogue, made with the default root on first use.
    static AssetCatalog& Of(World& world);

    explicit AssetCatalog(World& world, std::filesystem::path root = DefaultRoot());
    ~AssetCatalog() override;

    const std::filesystem::path& root() const { return m_Root; }
    /// Later loads read from here (an installed copy, a test folder); cached assets stay.
    void SetRoot(std::filesystem::path root) { m_Root = std::move(root); }

    /// A code-built template under `key` (with or without ".prefab"); wins over a data file.
    void RegisterTemplate(const std::string& key, TemplateBuilder builder);
    /// The builder for data files whose "builder" field is `kind`.
    void RegisterTemplateKind(const std::string& kind, DataTemplateBuilder builder);
    /// The same, for a kind that reads its document once per load (see DataTemplateReader).
    void RegisterTemplateReader(const std::string& kind, DataTemplateReader reader);
    void RegisterScene(const std::string& name, SceneDefinition definition);

    /// Loads and adds one reference, which `done` receives with the asset (empty on failure):
    /// release it when the asset is no longer needed.
    void LoadAsync(AssetKind kind, std::string key, Completion done);
    template <class T>
    void LoadAsync(std::string key, std::function<void(std::shared_ptr<T>)> done) {
        LoadAsync(T::kKind, std::move(key), [done = std::move(done)](std::shared_ptr<Asset> asset) {
            if (done) done(std::static_pointer_cast<T>(std::move(asset)));
        });
    }
    /// Loads a template and makes an instance the catalogue records (it holds one reference to
    /// the template until ReleaseInstance or until the instance is destroyed otherwise). `done`
    /// gets the root, or nullptr when the key fails or a given parent died meanwhile.
    void InstantiateAsync(std::string key, Transform* parent, bool keepLocal, std::function<void(GameObject*)> done);
    /// Drops one reference; at zero the asset leaves the cache. False, with a warning, when the
    /// catalogue holds no reference to this asset.
    bool Release(const Asset* asset);
    /// Destroys an instance the catalogue made and drops its template reference. False when the
    /// object is not one of its instances (nothing is done then).
    bool ReleaseInstance(GameObject* instance);
    /// References held on this very asset object; 0 when it is not cached.
    int ReferenceCount(const Asset* asset) const;
    /// Assets cached now, each held by at least one reference: all of them, or those of a kind.
    size_t cachedCount() const { return m_Cache.size(); }
    size_t cachedCount(AssetKind kind) const;

    /// Loads at once and adds one reference, for code that cannot wait: template builders (the
    /// reference belongs to the object shown with it; whoever replaces or drops it releases it)
    /// and the configuration tables at start-up. Empty with an error line on failure.
    std::shared_ptr<Asset> LoadNow(AssetKind kind, const std::string& key) { return Acquire(kind, key); }
    template <class T>
    std::shared_ptr<T> LoadNow(const std::string& key) {
        return std::static_pointer_cast<T>(Acquire(T::kKind, key));
    }

    /// Starts loading a registered scene: progress rises over frames (one preload key per frame,
    /// then the scene itself). Activation replaces the current scenes (kept objects survive) and
    /// runs the scene's builder; with activateOnLoad it happens as soon as the load is done.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string name, bool activateOnLoad);
    /// Loads or scene loads are waiting for a frame: they advance once per frame, so fewer
    /// frames load slower.
    bool loading() const { return !m_Requests.empty() || !m_SceneLoads.empty(); }

private:
    struct CacheEntry {
        std::shared_ptr<Asset> asset;
        int references = 0;
    };
    struct Request {
        AssetKind kind;
        std::string key;
        int64_t frame;
        Completion done;
    };
    struct InstanceRecord {
        Ref<GameObject> object;
        std::shared_ptr<Asset> source;
    };
    struct SceneLoadRecord {
        std::shared_ptr<SceneLoad> operation;
        std::optional<SceneDefinition> definition; // empty for an unknown scene
        int64_t frame;                             // asked for in this frame
        size_t step = 0;                           // preload keys done
        std::vector<std::shared_ptr<Asset>> preloaded;
    };

    void OnFrameStart();
    void CompleteRequests(int64_t frame);
    void PruneInstances();
    std::shared_ptr<Asset> Acquire(AssetKind kind, const std::string& key);
    // Reading files (asset_catalog_read.cpp).
    std::shared_ptr<Asset> ReadAsset(AssetKind kind, const std::string& key, const std::string& base) const;
    std::shared_ptr<Asset> ReadTemplate(const std::string& base, const std::filesystem::path& path) const;
    std::shared_ptr<Asset> ReadFile(AssetKind kind, const std::string& base, const std::filesystem::path& path) const;
    std::filesystem::path FindFile(AssetKind kind, const std::string& base) const;
    // Scenes (asset_catalog_scenes.cpp).
    void AdvanceSceneLoads(int64_t frame);
    void StepSceneLoad(SceneLoadRecord& record);
    void ActivateScene(SceneLoadRecord& record);

    World& m_World;
    std::filesystem::path m_Root;
    std::map<std::string, TemplateBuilder> m_Templates;
    std::map<std::string, DataTemplateReader> m_TemplateKinds;
    std::map<std::string, SceneDefinition> m_Scenes;
    std::map<std::pair<AssetKind, std::string>, CacheEntry> m_Cache;
    std::vector<Request> m_Requests;
    std::unordered_map<const GameObject*, InstanceRecord> m_Instances;
    std::vector<SceneLoadRecord> m_SceneLoads;
    std::vector<std::shared_ptr<Asset>> m_ActiveScenePreloads;
    int m_FrameStartHandler = 0;
    int m_FrameEndHandler = 0;
};

} // namespace Engine

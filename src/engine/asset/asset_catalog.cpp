/*
 * Loads assets by key, shares them through a counted cache and ties template references to the
 * objects made from them. A request waits in m_Requests until the start of a later frame, where
 * Acquire finds or reads the asset and hands it to the completion with one reference already
 * counted. Release gives such a reference back. Each recorded instance holds one on its template,
 * returned by ReleaseInstance or, if the object was destroyed some other way, by PruneInstances at
 * the end of the frame.
 */
#include "engine/asset/asset_catalog.h"

#include "engine/asset/asset_folder.h"
#include "engine/asset/asset_key.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {

namespace {

std::optional<std::filesystem::path>& ChosenRoot() {
    static std::optional<std::filesystem::path> root;
    return root;
}

} // namespace

std::filesystem::path AssetCatalog::DefaultRoot() {
    std::optional<std::filesystem::path>& root = ChosenRoot();
    // The search runs once and its answer is kept. A root set through SetDefaultRoot beforehand
    // skips it; a catalogue already built keeps the root it was given.
    if (!root) root = FindAssetFolder(ProgramFolder()).value_or("assets");
    return *root;
}

void AssetCatalog::SetDefaultRoot(std::filesystem::path root) { ChosenRoot() = std::move(root); }

AssetCatalog& AssetCatalog::Of(World& world) { return world.GetOrAddSubsystem<AssetCatalog>(world); }

AssetCatalog::AssetCatalog(World& world, std::filesystem::path root) : m_World(world), m_Root(std::move(root)) {
    m_FrameStartHandler = m_World.AddPhaseHandler(FramePhase::FrameStart, [this] { OnFrameStart(); });
    // After the sweep: instances destroyed by anyone give their template reference back.
    m_FrameEndHandler = m_World.AddPhaseHandler(FramePhase::FrameEnd, [this] { PruneInstances(); });
}

AssetCatalog::~AssetCatalog() {
    // Both handlers capture `this`, so they must be gone before the catalogue is.
    m_World.RemovePhaseHandler(m_FrameStartHandler);
    m_World.RemovePhaseHandler(m_FrameEndHandler);
}

void AssetCatalog::RegisterTemplate(const std::string& key, TemplateBuilder builder) {
    auto [it, added] = m_Templates.insert_or_assign(BaseKey(AssetKind::Template, key), std::move(builder));
    if (!added) Log::Warning("Template registered twice, the later one stands: " + it->first);
}

void AssetCatalog::RegisterTemplateKind(const std::string& kind, DataTemplateBuilder builder) {
    RegisterTemplateReader(kind, [builder = std::move(builder)](const nlohmann::json& doc, const std::string&) {
        // The document is only borrowed during this call while the builder runs later, so it is
        // copied once and shared by all copies of the builder.
        auto data = std::make_shared<const nlohmann::json>(doc);
        return TemplateBuilder([builder, data] { return builder(*data); });
    });
}

void AssetCatalog::RegisterTemplateReader(const std::string& kind, DataTemplateReader reader) {
    if (!m_TemplateKinds.insert_or_assign(kind, std::move(reader)).second) {
        Log::Warning("Template kind registered twice, the later one stands: " + kind);
    }
}

void AssetCatalog::RegisterScene(const std::string& name, SceneDefinition definition) {
    if (!m_Scenes.insert_or_assign(name, std::move(definition)).second) {
        Log::Warning("Scene registered twice, the later one stands: " + name);
    }
}

void AssetCatalog::LoadAsync(AssetKind kind, std::string key, Completion done) {
    // The frame stamp keeps a completion from running inside this call: a request made in frame 10
    // is answered once a frame start sees frame 11 or later.
    m_Requests.push_back(Request{kind, std::move(key), m_World.clock().frameCount, std::move(done)});
}

void AssetCatalog::InstantiateAsync(std::string key, Transform* parent, bool keepLocal,
                                    std::function<void(GameObject*)> done) {
    Ref<Transform> parentRef(parent);
    // An empty parentRef alone could mean that no parent was asked for or that it has since been
    // destroyed; this flag tells the two apart.
    bool hasParent = parent != nullptr;
    LoadAsync(AssetKind::Template, key, [=, this](std::shared_ptr<Asset> asset) {
        GameObject* instance = nullptr;
        if (asset && hasParent && !parentRef) {
            Log::Warning("Parent destroyed before the template finished loading: " + key);
        } else if (asset) {
            instance = static_cast<const Template&>(*asset).Instantiate(parentRef.get(), keepLocal);
        }
        if (instance) {
            auto stale = m_Instances.find(instance);
            // The old record's object died but has not been pruned yet, and the new one got the
            // same address. Its reference is given back first, because overwriting the record
            // would lose it.
            if (stale != m_Instances.end()) Release(stale->second.source.get()); // a freed object's address
            m_Instances[instance] = InstanceRecord{Ref<GameObject>(instance), asset};
        } else if (asset) {
            // No instance was made to hold the reference that Acquire counted, so it is returned
            // here.
            Release(asset.get());
        }
        if (done) done(instance);
    });
}

bool AssetCatalog::Release(const Asset* asset) {
    if (!asset) return false;
    auto it = m_Cache.find({asset->kind(), asset->key()});
    // The pointer is compared as well as the key: after the last release the same key may have
    // been loaded again, and an old asset must not take a reference from the new one.
    if (it == m_Cache.end() || it->second.asset.get() != asset) {
        Log::Warning("Released an asset the catalogue does not hold: " + asset->key());
        return false;
    }
    // At zero only the cache lets go; the asset lives on while someone else holds a shared pointer
    // to it.
    if (--it->second.references == 0) m_Cache.erase(it);
    return true;
}

bool AssetCatalog::ReleaseInstance(GameObject* instance) {
    auto it = m_Instances.find(instance);
    if (!instance || it == m_Instances.end() || it->second.object.get() != instance) return false;
    std::shared_ptr<Asset> source = std::move(it->second.source);
    // The record goes before the object is destroyed, so PruneInstances cannot return the same
    // reference again. The local `source` keeps the asset alive for Release.
    m_Instances.erase(it);
    GameObject::Destroy(instance);
    Release(source.get());
    return true;
}

size_t AssetCatalog::cachedCount(AssetKind kind) const {
    size_t count = 0;
    for (const auto& [key, entry] : m_Cache) count += key.first == kind ? 1 : 0;
    return count;
}

int AssetCatalog::ReferenceCount(const Asset* asset) const {
    if (!asset) return 0;
    auto it = m_Cache.find({asset->kind(), asset->key()});
    return it != m_Cache.end() && it->second.asset.get() == asset ? it->second.references : 0;
}

void AssetCatalog::OnFrameStart() {
    int64_t frame = m_World.clock().frameCount;
    CompleteRequests(frame);
    AdvanceSceneLoads(frame);
}

void AssetCatalog::CompleteRequests(int64_t frame) {
    // Requests made during this pass (by completions) wait for the next frame.
    auto firstLater = std::stable_partition(m_Requests.begin(), m_Requests.end(),
                                            [frame](const Request& r) { return r.frame < frame; });
    // The ready requests are moved out before any completion runs, since a completion may call
    // LoadAsync and grow m_Requests, which would invalidate the iterators. The stable partition
    // keeps them in the order they were made.
    std::vector<Request> ready(std::make_move_iterator(m_Requests.begin()), std::make_move_iterator(firstLater));
    m_Requests.erase(m_Requests.begin(), firstLater);
    for (Request& r : ready) {
        std::shared_ptr<Asset> asset = Acquire(r.kind, r.key);
        if (r.done) r.done(std::move(asset));
    }
}

void AssetCatalog::PruneInstances() {
    std::vector<std::shared_ptr<Asset>> released;
    for (auto it = m_Instances.begin(); it != m_Instances.end();) {
        if (it->second.object.IsAlive()) {
            ++it;
            continue;
        }
        released.push_back(std::move(it->second.source));
        it = m_Instances.erase(it);
    }
    // Releasing waits until the walk is over, so that freeing a template cannot disturb the
    // iteration over m_Instances.
    for (auto& source : released) Release(source.get());
}

std::shared_ptr<Asset> AssetCatalog::Acquire(AssetKind kind, const std::string& key) {
    std::string base = BaseKey(kind, key);
    auto it = m_Cache.find({kind, base});
    if (it != m_Cache.end()) {
        ++it->second.references;
        return it->second.asset;
    }
    std::shared_ptr<Asset> asset = ReadAsset(kind, key, base);
    // A new entry starts with the caller's reference, so two requests for one key need two
    // releases. A failed read is not cached; the caller gets null and the next request tries
    // again.
    if (asset) m_Cache.emplace(std::make_pair(kind, base), CacheEntry{asset, 1});
    return asset;
}

} // namespace Engine

#pragma once

#include "engine/asset/asset.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace Engine {

class GameObject;
class Transform;

/// Builds one fresh object tree in the current world and returns its root, made without a parent.
/// Runs inside a ConstructionScope: Awake of every component waits until the whole tree exists.
using TemplateBuilder = std::function<GameObject*()>;
/// Builds a tree from the JSON of a data file ("assets/<key>.prefab.json"); registered under the
/// kind name that the file's "builder" field gives. Validates what it reads.
using DataTemplateBuilder = std::function<GameObject*(const nlohmann::json&)>;
/// Reads a data file once per load and returns the builder its instances run, so a document is
/// checked (and its faults logged) once, not for every copy. `key` is the template's key without
/// ".prefab". A throw refuses the file: one error line, and the load fails.
using DataTemplateReader = std::function<TemplateBuilder(const nlohmann::json& data, const std::string& key)>;

/// A template ("prefab"): something that makes fresh copies of one object tree.
class Template final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Template;
    Template(std::string key, std::string path, TemplateBuilder build)
        : Asset(kKind, std::move(key), std::move(path)), m_Build(std::move(build)) {}

    /// A fresh copy under `parent` (may be null). keepLocal: the root keeps its built local
    /// placement under the parent; otherwise it keeps its world placement. nullptr with an error
    /// line when the builder fails.
    GameObject* Instantiate(Transform* parent = nullptr, bool keepLocal = true) const;

private:
    TemplateBuilder m_Build;
};

} // namespace Engine

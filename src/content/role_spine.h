#pragma once

#include "engine/core/math.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AssetCatalog;
class GameObject;
struct SkeletonData;
} // namespace Engine

namespace Scrapfur::Content {

/// The fighter portrait's frame, canvas units: the rectangle the panels place, the skeleton's
/// scale on it (a fighter of 1.1 units stands about 330 tall) and the feet above its bottom.
struct RoleSpineLayout {
    static constexpr Engine::Vector2 kSize{360, 410};
    static constexpr float kSkeletonScale = 3;
    static constexpr float kFeet = 24;
};

/// Where the gun picture of each weapon id is anchored, on the object that follows the gun bone, so
/// that it sits in the hands: the centre of the skeleton's "gunNN" attachment, for every id from 0
/// up to the last one the skeleton holds.
std::vector<Engine::Vector2> GunPlaces(const Engine::SkeletonData& skeleton);

/// The portrait "RoleSpine/RoleSpine_<res>" of fighter `roleID`: the skeleton on "Spine", the
/// gun picture "imgGun" on "GunBone" (which follows the gun bone), the invisible touch area
/// "btnClick" on top, and the RoleSpineController on the root.
Engine::GameObject* BuildRoleSpine(int roleID, const std::string& res,
                                   std::shared_ptr<const Engine::SkeletonData> skeleton);

class SkeletonLibrary;

/// Registers one portrait per fighter; they share the bodies' skeletons ("Skeleton/Role_<res>.skel").
void RegisterRoleSpines(Engine::AssetCatalog& catalog, const std::vector<std::pair<int, std::string>>& fighters,
                        std::shared_ptr<SkeletonLibrary> skeletons);

} // namespace Scrapfur::Content

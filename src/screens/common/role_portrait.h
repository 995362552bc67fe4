#pragma once

#include <functional>
#include <string>

namespace Engine {
class Component;
class Transform;
} // namespace Engine

namespace Scrapfur {

class RoleSpineController;

namespace RolePortrait {

inline constexpr const char* kPrefix = "RoleSpine/RoleSpine_";
inline constexpr int kFirstRoleID = 1;
inline constexpr int kLastRoleID = 24;

/// Loads the animated portrait of fighter `roleID` under `parent`, scaled by `scale`. Ids outside
/// 1 to 24 (and fighters not in the table) log "错误的角色ID:" with the id and load nothing.
/// `loaded` gets the portrait; when `owner` is gone (or the parent) by the time it arrives, the
/// instance goes straight back and `loaded` does not run.
void Load(Engine::Component* owner, int roleID, Engine::Transform* parent, float scale,
          std::function<void(RoleSpineController*)> loaded);

/// Gives a portrait back (its gun picture and the instance); nothing when it is gone.
void Release(RoleSpineController* portrait);

} // namespace RolePortrait
} // namespace Scrapfur

#pragma once

#include <string>

namespace Engine {
class GameObject;
}

namespace Scrapfur::Content {

class AnimatorLibrary;
class SkeletonLibrary;

/// The fighter body "Role/Role_<res>": a 0.6 x 1.1 capsule on "Role" tagged "Player" with its
/// feet at the origin, a dynamic body of 1 kg with frozen rotation, the Role with every transform,
/// animator and effect it drives, the gun, and the sensing circle. It is drawn through the
/// skeleton "Skeleton/Role_<res>" on its skin.
Engine::GameObject* BuildFighterBody(const std::string& res, AnimatorLibrary& animators, SkeletonLibrary& skeletons);

} // namespace Scrapfur::Content

#pragma once

namespace Engine {
class GameObject;
}

namespace Scrapfur::Content {

class AnimatorLibrary;
class SkeletonLibrary;

/// "Role/Role_SmallZombie" and "Role/Role_BigZombie": a capsule on "Zombie" tagged "Player" (the
/// bots' barrel ray looks for that tag), the Zombie with the kind's health, speed, jump, bite and
/// reach, an animator whose bite fires "TriggerAttackDamage" on the same object, and the kind's
/// skeleton on the skin, played by that animator.
Engine::GameObject* BuildSmallZombie(AnimatorLibrary& animators, SkeletonLibrary& skeletons);
Engine::GameObject* BuildBigZombie(AnimatorLibrary& animators, SkeletonLibrary& skeletons);

} // namespace Scrapfur::Content

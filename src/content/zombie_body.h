#pragma once

namespace Engine {
class GameObject;
}

namespace Scrapfur::Content {

class AnimatorLibrary;

/// "Role/Role_SmallZombie" and "Role/Role_BigZombie": a capsule on "Zombie" tagged "Player" (the
/// bots' barrel ray looks for that tag), the Zombie with the kind's health, speed, jump, bite and
/// reach, and an animator whose bite fires "TriggerAttackDamage" on the same object.
Engine::GameObject* BuildSmallZombie(AnimatorLibrary& animators);
Engine::GameObject* BuildBigZombie(AnimatorLibrary& animators);

} // namespace Scrapfur::Content

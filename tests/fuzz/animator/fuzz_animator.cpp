// An animator state machine document: read, and when it reads, run on an object for a couple of
// seconds of frames while its parameters change and every state is played, so that every
// transition and event walk gets taken. No document it takes may hang a frame.

#include "engine/animation/animation_event.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/json_parse.h"
#include "engine/object/game_object.h"
#include "fuzz_support.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace {

/// Counts the events, as a receiver in the game would act on them.
class Events : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    void OnAnimationEvent(std::string_view) override { ++count; }
    std::uint64_t count = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    std::string error;
    const std::optional<nlohmann::json> json = Engine::ParseJson(Fuzz::Text(data, size), error);
    if (!json) return 0;
    std::shared_ptr<const Engine::AnimatorController> controller = Engine::AnimatorController::FromJson(*json, "fuzz");
    if (!controller) return 0;
    Fuzz::Run run;
    Engine::GameObject* object = Engine::GameObject::Create("Animated");
    object->AddComponent<Events>();
    auto* animator = object->AddComponent<Engine::Animator>();
    animator->SetController(controller);
    for (int frame = 0; frame < 100; ++frame) {
        const auto& parameters = controller->parameters;
        if (!parameters.empty()) {
            const Engine::AnimatorParameter& p = parameters[static_cast<size_t>(frame) % parameters.size()];
            switch (p.type) {
            case Engine::AnimatorParameterType::Bool: animator->SetBool(p.name, frame % 2 == 0); break;
            case Engine::AnimatorParameterType::Trigger: animator->SetTrigger(p.name); break;
            case Engine::AnimatorParameterType::Int: animator->SetInteger(p.name, frame % 7 - 3); break;
            case Engine::AnimatorParameterType::Float:
                animator->SetFloat(p.name, static_cast<float>(frame) * 0.1f);
                break;
            }
        }
        if (frame % 10 == 0)
            animator->Play(controller->states[static_cast<size_t>(frame / 10) % controller->states.size()].name);
        // A long frame now and then: the frame loop caps a game delta at a third of a second.
        animator->Advance(frame % 25 == 0 ? 1.0f / 3.0f : 0.02f);
    }
    return 0;
}

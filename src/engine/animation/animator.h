#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/object/component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Runs an animation state machine: named float/int/bool/trigger parameters drive transitions
/// between states whose clocks advance with game time; named events fire at their times and go to
/// the AnimationEventReceivers of the same object. Headless: no pose is computed here, drawing
/// reads currentState() and stateTime().
class Animator : public Component {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return m_Controller.get(); }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    /// Set until a transition consumes it (or ResetTrigger).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    /// Jumps to a state by name, its clock at zero.
    void Play(std::string_view stateName);
    const std::string& currentStateName() const;
    int currentState() const { return m_State; }
    /// Seconds in the current state (not wrapped for looping states).
    float stateTime() const { return m_StateTime; }
    /// Passes through the state's animation: 0 at the start, 1 at the end of the first pass.
    float normalizedTime() const;
    /// Grows by one each time a state is entered (re-entering the same state counts).
    uint64_t stateEntries() const { return m_StateEntries; }
    float speed = 1.0f;

    /// Advances by `dt` seconds; the frame loop calls it with the frame's game delta.
    void Advance(float dt);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    float* Value(std::string_view name, AnimatorParameterType type);
    const float* Value(std::string_view name) const;
    /// `parameters`: the parameter index of each of the transition's conditions (-1: none).
    bool ConditionsMet(const AnimatorTransition& t, const int* parameters) const;
    void ConsumeTriggers(const AnimatorTransition& t, const int* parameters);
    void Enter(int state);
    void FireEvents(float from, float to);
    void Dispatch(const std::string& eventName);
    bool TryTransitions();

    std::shared_ptr<const AnimatorController> m_Controller;
    std::vector<float> m_Values;
    // The parameter of every condition, looked up once: any-state transitions first, then each
    // state's from m_StateConditions[state] on. Transitions are tried several times a frame.
    std::vector<int> m_ConditionParameters;
    std::vector<size_t> m_StateConditions;
    // Per state: whether a transition it can take waits for an exit time.
    std::vector<bool> m_TimedStates;
    uint64_t m_Writes = 0; // parameter writes through the setters
    int m_State = -1;
    float m_StateTime = 0;
    uint64_t m_StateEntries = 0;
};

} // namespace Engine

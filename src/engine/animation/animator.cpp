/*
 * Steps a state machine through time. Advance tries the transitions, moves the state's clock,
 * fires the events the clock passed, then tries the transitions again if anything they read may
 * have changed. Parameters of all types are kept as floats in m_Values, in the order of the
 * controller's parameter list. Event handlers run in the middle of these steps and may set
 * parameters, change the state or destroy the object, so the code checks its state again after
 * calling them.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_event.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"

#include <cmath>
#include <cstdint>

namespace Engine {

namespace {
// State clocks add float frame deltas; an event at 0.3 s must fire on the fifteenth 0.02 s frame.
constexpr float kTimeTolerance = 1e-5f;
// Loop passes are counted in whole numbers: a float count stops growing once it is large, and
// the walk would never end. Past 2^24 passes a float clock has no distinct pass times left.
constexpr std::int32_t kPassLimit = 1 << 24;
} // namespace

// Flattens the parameter indices of all conditions into one array, which TryTransitions walks in
// the same order. With two conditions on the any-state transitions, one in state 0 and three in
// state 1, m_StateConditions becomes {2, 3}. Enter comes last because events at time zero can call
// handlers that need these tables finished.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_Controller = std::move(controller);
    m_Values.clear();
    m_ConditionParameters.clear();
    m_StateConditions.clear();
    m_State = -1;
    if (!m_Controller) return;
    for (const auto& p : m_Controller->parameters) m_Values.push_back(p.defaultValue);
    auto lookUp = [this](const std::vector<AnimatorTransition>& transitions) {
        for (const auto& t : transitions) {
            for (const auto& c : t.conditions)
                m_ConditionParameters.push_back(m_Controller->FindParameter(c.parameter));
        }
    };
    lookUp(m_Controller->anyStateTransitions);
    auto timed = [](const std::vector<AnimatorTransition>& transitions) {
        for (const auto& t : transitions) {
            if (t.hasExitTime) return true;
        }
        return false;
    };
    // An any-state transition with an exit time can be taken from wherever the machine is, so it
    // marks every state as timed.
    const bool anyTimed = timed(m_Controller->anyStateTransitions);
    m_TimedStates.clear();
    for (const auto& s : m_Controller->states) {
        m_StateConditions.push_back(m_ConditionParameters.size());
        lookUp(s.transitions);
        m_TimedStates.push_back(anyTimed || timed(s.transitions));
    }
    Enter(m_Controller->defaultState);
}

float* Animator::Value(std::string_view name, AnimatorParameterType type) {
    if (!m_Controller) return nullptr;
    const auto& params = m_Controller->parameters;
    for (size_t i = 0; i < params.size(); ++i) {
        if (params[i].name == name) {
            if (params[i].type != type) {
                Log::Warning("Animator parameter '" + std::string(name) + "' has another type");
                return nullptr;
            }
            // Counted even when the caller then writes the value already there; Advance only needs
            // to know that a change is possible.
            ++m_Writes;
            return &m_Values[i];
        }
    }
    Log::Warning("Animator parameter '" + std::string(name) + "' does not exist");
    return nullptr;
}

// Unlike the setters' lookup this one neither checks the type nor logs: GetBool on a float
// parameter tells whether it is non-zero, and an unknown name reads as zero.
const float* Animator::Value(std::string_view name) const {
    if (!m_Controller) return nullptr;
    const auto& params = m_Controller->parameters;
    for (size_t i = 0; i < params.size(); ++i) {
        if (params[i].name == name) return &m_Values[i];
    }
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (float* v = Value(name, AnimatorParameterType::Bool)) *v = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const float* v = Value(name);
    return v && *v != 0.0f;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (float* v = Value(name, AnimatorParameterType::Float)) *v = value;
}
float Animator::GetFloat(std::string_view name) const {
    const float* v = Value(name);
    return v ? *v : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (float* v = Value(name, AnimatorParameterType::Int)) *v = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
    const float* v = Value(name);
    return v ? static_cast<int>(*v) : 0;
}
void Animator::SetTrigger(std::string_view name) {
    if (float* v = Value(name, AnimatorParameterType::Trigger)) *v = 1.0f;
}
void Animator::ResetTrigger(std::string_view name) {
    if (float* v = Value(name, AnimatorParameterType::Trigger)) *v = 0.0f;
}

// Enters the state at once, without testing conditions or consuming triggers. Naming the current
// state restarts it.
void Animator::Play(std::string_view stateName) {
    if (!m_Controller) return;
    int s = m_Controller->FindState(std::string(stateName));
    if (s < 0) {
        Log::Warning("Animator state '" + std::string(stateName) + "' does not exist");
        return;
    }
    Enter(s);
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    return (m_Controller && m_State >= 0) ? m_Controller->states[m_State].name : none;
}

float Animator::normalizedTime() const {
    if (!m_Controller || m_State < 0) return 0.0f;
    float length = m_Controller->states[m_State].length;
    // A state without length counts as finished, so an exit time of 1 holds in it immediately.
    // Otherwise passes add up: 2.5 s in a one-second loop gives 2.5.
    return length > 0 ? m_StateTime / length : 1.0f;
}

// All conditions must hold, and a transition without any depends on its exit time alone.
// `parameters` runs parallel to t.conditions; an index of -1 reads as 0, so IfNot holds for it.
bool Animator::ConditionsMet(const AnimatorTransition& t, const int* parameters) const {
    for (size_t i = 0; i < t.conditions.size(); ++i) {
        const AnimatorCondition& c = t.conditions[i];
        float value = parameters[i] >= 0 ? m_Values[parameters[i]] : 0.0f;
        bool ok = false;
        switch (c.mode) {
        case ConditionMode::If: ok = value != 0.0f; break;
        case ConditionMode::IfNot: ok = value == 0.0f; break;
        case ConditionMode::Greater: ok = value > c.threshold; break;
        case ConditionMode::Less: ok = value < c.threshold; break;
        case ConditionMode::Equals: ok = value == c.threshold; break;
        case ConditionMode::NotEqual: ok = value != c.threshold; break;
        }
        if (!ok) return false;
    }
    if (t.hasExitTime && normalizedTime() + kTimeTolerance < t.exitTime) return false;
    return true;
}

// Called only once the whole transition is accepted, so a trigger stays set while another
// condition still fails. The reset does not count in m_Writes; the Enter that follows tells
// Advance about the change.
void Animator::ConsumeTriggers(const AnimatorTransition& t, const int* parameters) {
    const auto& params = m_Controller->parameters;
    for (size_t i = 0; i < t.conditions.size(); ++i) {
        int p = parameters[i];
        if (p >= 0 && params[p].type == AnimatorParameterType::Trigger) m_Values[p] = 0.0f;
    }
}

// State, clock and entry count are updated before any event goes out, so handlers see the new
// state at time zero.
void Animator::Enter(int state) {
    m_State = state;
    m_StateTime = 0;
    ++m_StateEntries;
    // Events placed at the very start of a state fire as it is entered.
    const auto& events = m_Controller->states[state].events;
    for (const auto& e : events) {
        if (e.time <= 0.0f) Dispatch(e.name);
    }
}

// Takes at most one transition: the first that holds, any-state ones before the state's own, each
// group in list order.
bool Animator::TryTransitions() {
    const int* parameters = m_ConditionParameters.data();
    for (const auto& t : m_Controller->anyStateTransitions) {
        const int* own = parameters;
        // Moves past this transition's conditions before the self-transition check can skip it;
        // otherwise the following transitions would read the wrong parameters.
        parameters += t.conditions.size();
        if (t.to == m_State && !t.canTransitionToSelf) continue;
        if (ConditionsMet(t, own)) {
            ConsumeTriggers(t, own);
            Enter(t.to);
            return true;
        }
    }
    parameters = m_ConditionParameters.data() + m_StateConditions[m_State];
    for (const auto& t : m_Controller->states[m_State].transitions) {
        const int* own = parameters;
        parameters += t.conditions.size();
        if (ConditionsMet(t, own)) {
            ConsumeTriggers(t, own);
            Enter(t.to);
            return true;
        }
    }
    return false;
}

// Fires the events after `from` and up to `to`, both ends shifted by the tolerance so that
// neighbouring steps neither miss nor repeat one. In a one-second loop with an event at 0.3, a
// step from 0.9 to 2.4 tries 0.3, 1.3, 2.3 and 3.3 and fires at 1.3 and 2.3. A clock that stands
// still or runs backwards fires nothing.
void Animator::FireEvents(float from, float to) {
    const AnimatorState& s = m_Controller->states[m_State];
    if (s.events.empty() || to <= from) return;
    int state = m_State;
    for (const auto& e : s.events) {
        if (e.time <= 0.0f) continue; // fired on entry
        if (s.loop && s.length > 0) {
            // Every pass of the loop that crosses the event's time fires it once.
            const float firstPass = std::floor(from / s.length);
            // Written as a negated range so that NaN fails it too; converting a float outside the
            // int32_t range would be undefined.
            if (!(firstPass > -kPassLimit && firstPass < kPassLimit) || !std::isfinite(to)) continue;
            for (std::int32_t n = static_cast<std::int32_t>(firstPass); n < kPassLimit; ++n) {
                const float k = static_cast<float>(n);
                if (!(k * s.length + e.time <= to + kTimeTolerance)) break;
                float at = k * s.length + e.time;
                if (at > from + kTimeTolerance) Dispatch(e.name);
                // A handler may have left this state or destroyed the component; the remaining
                // events then no longer apply.
                if (m_State != state || !IsAlive()) return;
            }
        } else if (e.time > from + kTimeTolerance && e.time <= to + kTimeTolerance) {
            Dispatch(e.name);
            if (m_State != state || !IsAlive()) return;
        }
    }
}

// Collects the receivers before calling the first, since a handler may change the component list
// being walked. A receiver whose Ref has become null by its turn is passed over.
void Animator::Dispatch(const std::string& eventName) {
    std::vector<Ref<Component>> receivers;
    for (const auto& c : gameObject()->components()) {
        if (dynamic_cast<AnimationEventReceiver*>(c.get())) receivers.emplace_back(c.get());
    }
    for (auto& r : receivers) {
        if (Component* c = r.get()) dynamic_cast<AnimationEventReceiver*>(c)->OnAnimationEvent(eventName);
    }
}

void Animator::Advance(float dt) {
    if (!m_Controller || m_State < 0) return;
    // Parameters set since the last advance take effect before the clock moves.
    const bool moved = TryTransitions();
    // Taken after the first try and before the events, so whatever a handler writes or enters
    // shows as a difference. `moved` matters separately: the transitions of a state just entered
    // have not been tried yet.
    const uint64_t entries = m_StateEntries, writes = m_Writes;
    float before = m_StateTime;
    m_StateTime += dt * speed * m_Controller->states[m_State].speed;
    FireEvents(before, m_StateTime);
    if (!IsAlive() || m_State < 0) return;
    // Nothing the transitions read has changed (no parameter written, no state entered, no exit
    // time to reach): they would fail again.
    if (!moved && entries == m_StateEntries && writes == m_Writes && !m_TimedStates[m_State]) return;
    TryTransitions();
}

void Animator::OnEnable() {
    // A re-enabled animator (a pooled object coming back) starts over: default state and values.
    if (!m_Controller) return;
    // Values are reset before Enter, so what a handler of a time-zero event sets is not
    // overwritten.
    for (size_t i = 0; i < m_Values.size(); ++i) m_Values[i] = m_Controller->parameters[i].defaultValue;
    Enter(m_Controller->defaultState);
}

void Animator::LateUpdate() { Advance(Time::deltaTime()); }

} // namespace Engine

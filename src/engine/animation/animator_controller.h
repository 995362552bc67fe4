#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0; // bools and triggers: non-zero is set
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

/// Fired when the state's clock passes `time` (seconds from the state's start, within one loop).
struct AnimationEventDef {
    float time = 0;
    std::string name;
};

struct AnimatorTransition {
    /// Index of the target state.
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    /// With an exit time the transition waits until the state's normalized time reaches it.
    bool hasExitTime = false;
    float exitTime = 1.0f;
    /// Only for transitions from any state: may it re-enter the state it is already in.
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    /// Seconds of one pass of the state's animation; 0 means a pose with no duration.
    float length = 0;
    bool loop = false;
    float speed = 1;
    /// The skeleton animation a bound skeleton plays in this state: the state's own name unless
    /// the document names another; empty for none.
    std::string animation;
    std::vector<AnimationEventDef> events;
    std::vector<AnimatorTransition> transitions;
};

/// A state machine definition shared by every animator that uses it. Built in code or read from a
/// JSON document (see FromJson for the format).
struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    int defaultState = 0;

    int FindState(const std::string& stateName) const;
    int FindParameter(const std::string& parameterName) const;

    /// {"name":..,"parameters":[{"name":"IsRun","type":"bool"}],"defaultState":"Idle",
    ///  "states":[{"name":"Idle","length":1,"loop":true,"animation":"aim",
    ///   "events":[{"time":0.3,"name":"X"}],
    ///   "transitions":[{"to":"Run","conditions":[{"parameter":"IsRun","mode":"if"}],
    ///     "hasExitTime":false,"exitTime":1}]}],"anyState":[...]}
    /// Returns null and logs what is wrong (naming `source`) when the document does not fit.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& doc, const std::string& source);
};

} // namespace Engine

/*
 * Builds state machine definitions from JSON and finds states and parameters by name. FromJson
 * reads parameters first, then the states, and only then the transitions, because each transition
 * is resolved against the names already collected. The helpers report bad input by throwing;
 * FromJson catches that, logs it and returns null, so a caller gets a complete controller or none.
 */
#include "engine/animation/animator_controller.h"

#include "engine/core/json_number.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <stdexcept>

namespace Engine {

// A linear search in which the first of several equal names wins; -1 means not found.
int AnimatorController::FindState(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(const std::string& parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    }
    return -1;
}

namespace {

// Seconds and thresholds far beyond any state machine's, yet small enough to keep the clocks
// finite; speeds up to a hundredfold.
constexpr float kLargestNumber = 1e5f;
constexpr float kFastestSpeed = 100.0f;
// A looping state shorter than this would fire its events thousands of times a frame.
constexpr float kShortestState = 0.001f;

/// `obj[key]` as a float within [min, max], `fallback` when absent; anything else throws.
float Number(const nlohmann::json& obj, const char* key, float fallback, float min, float max) {
    // Only a missing key takes the fallback. A value that is present but does not convert within
    // the range is an error, not a silent default.
    const auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    const std::optional<float> v = JsonNumber::Float(*it, min, max);
    if (!v) {
        throw std::runtime_error("\"" + std::string(key) + "\" must be a number from " +
                                 std::to_string(static_cast<long long>(min)) + " to " +
                                 std::to_string(static_cast<long long>(max)));
    }
    return *v;
}

float Number(const nlohmann::json& obj, const char* key, float fallback) {
    return Number(obj, key, fallback, -kLargestNumber, kLargestNumber);
}

// Names must match exactly, lower case included: "Bool" throws.
AnimatorParameterType ParseType(const std::string& s) {
    static const std::map<std::string, AnimatorParameterType> types{{"float", AnimatorParameterType::Float},
                                                                    {"int", AnimatorParameterType::Int},
                                                                    {"bool", AnimatorParameterType::Bool},
                                                                    {"trigger", AnimatorParameterType::Trigger}};
    auto it = types.find(s);
    if (it == types.end()) throw std::runtime_error("unknown parameter type \"" + s + "\"");
    return it->second;
}

ConditionMode ParseMode(const std::string& s) {
    static const std::map<std::string, ConditionMode> modes{
        {"if", ConditionMode::If},     {"ifnot", ConditionMode::IfNot},   {"greater", ConditionMode::Greater},
        {"less", ConditionMode::Less}, {"equals", ConditionMode::Equals}, {"notequal", ConditionMode::NotEqual}};
    auto it = modes.find(s);
    if (it == modes.end()) throw std::runtime_error("unknown condition mode \"" + s + "\"");
    return it->second;
}

// Needs the parameters and the names of all states in `c` already, since it turns the target name
// into an index and refuses unknown names. Conditions keep the parameter's name;
// Animator::SetController looks up its index.
AnimatorTransition ParseTransition(const nlohmann::json& t, const AnimatorController& c) {
    AnimatorTransition tr;
    std::string to = t.at("to").get<std::string>();
    tr.to = c.FindState(to);
    if (tr.to < 0) throw std::runtime_error("transition to unknown state \"" + to + "\"");
    for (const auto& cond : t.value("conditions", nlohmann::json::array())) {
        AnimatorCondition ac;
        ac.parameter = cond.at("parameter").get<std::string>();
        if (c.FindParameter(ac.parameter) < 0) {
            throw std::runtime_error("condition on unknown parameter \"" + ac.parameter + "\"");
        }
        // A condition that gives only a parameter means "is non-zero". The threshold defaults to
        // 0, so "greater" without one means above zero.
        ac.mode = ParseMode(cond.value("mode", std::string("if")));
        ac.threshold = Number(cond, "threshold", 0.0f);
        tr.conditions.push_back(ac);
    }
    tr.hasExitTime = t.value("hasExitTime", false);
    // Counted in passes of the animation, not in seconds: 1 is the end of the first pass and 0.5
    // the middle of it. The value is read and range-checked even when hasExitTime is false, though
    // the animator then ignores it.
    tr.exitTime = Number(t, "exitTime", 1.0f);
    tr.canTransitionToSelf = t.value("canTransitionToSelf", false);
    return tr;
}

} // namespace

// Any exception below, from the JSON library or the helpers, ends the load, and the partly filled
// controller is released with its shared_ptr.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& doc, const std::string& source) {
    try {
        auto c = std::make_shared<AnimatorController>();
        c->name = doc.value("name", source);
        for (const auto& p : doc.value("parameters", nlohmann::json::array())) {
            AnimatorParameter ap;
            ap.name = p.at("name").get<std::string>();
            ap.type = ParseType(p.at("type").get<std::string>());
            ap.defaultValue = Number(p, "default", 0.0f);
            c->parameters.push_back(ap);
        }
        const auto& states = doc.at("states");
        // Names first, so transitions may point forwards.
        for (const auto& s : states) {
            AnimatorState st;
            st.name = s.at("name").get<std::string>();
            st.length = Number(s, "length", 0.0f, 0.0f, kLargestNumber);
            // Zero is let through, as it marks a pose without duration; only lengths between zero
            // and a millisecond are refused.
            if (st.length > 0 && st.length < kShortestState) {
                throw std::runtime_error("state \"" + st.name + "\" lasts less than a millisecond");
            }
            st.loop = s.value("loop", false);
            // A negative speed is allowed and turns the direction of the state's clock;
            // Animator::FireEvents fires nothing over a step that runs backwards.
            st.speed = Number(s, "speed", 1.0f, -kFastestSpeed, kFastestSpeed);
            // Three cases: no key takes the state's own name, null leaves the animation empty so
            // that none is named, and a string is used as given.
            const auto animation = s.find("animation");
            if (animation == s.end()) st.animation = st.name;
            else if (!animation->is_null()) st.animation = animation->get<std::string>();
            for (const auto& e : s.value("events", nlohmann::json::array())) {
                // Tested separately because Number would fall back to 0, and an event at 0 fires
                // on entering the state.
                if (!e.contains("time")) throw std::runtime_error("an event of state \"" + st.name + "\" has no time");
                st.events.push_back({Number(e, "time", 0.0f), e.at("name").get<std::string>()});
            }
            c->states.push_back(st);
        }
        // Must come before the default state is read, because states.front() on an empty list is
        // undefined.
        if (c->states.empty()) throw std::runtime_error("no states");
        for (size_t i = 0; i < states.size(); ++i) {
            for (const auto& t : states[i].value("transitions", nlohmann::json::array())) {
                // The first loop added one state per element, so index i means the same state in
                // the JSON and in the controller.
                c->states[i].transitions.push_back(ParseTransition(t, *c));
            }
        }
        for (const auto& t : doc.value("anyState", nlohmann::json::array())) {
            c->anyStateTransitions.push_back(ParseTransition(t, *c));
        }
        // Without "defaultState" the machine starts in the first state listed.
        std::string def = doc.value("defaultState", c->states.front().name);
        c->defaultState = c->FindState(def);
        if (c->defaultState < 0) throw std::runtime_error("unknown default state \"" + def + "\"");
        return c;
    } catch (const std::exception& e) {
        Log::Error("Animator controller " + source + " is invalid: " + e.what());
        return nullptr;
    }
}

} // namespace Engine

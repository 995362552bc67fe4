/*
 * Turns a Replay into one JSON document and back. WriteReplay copies the fields out as they stand,
 * while ReadReplay checks each one through Reader and stops at the first fault, leaving a single
 * message in the caller's string. The format and then the game version are checked before the
 * other fields, so a replay of another version is refused for its version and not for some field
 * that changed. Mode, difficulty, phase and action travel as names; team, side, unlock and quality
 * travel as plain enum numbers.
 */
#include "battle/headless/replay_file.h"

#include "engine/core/json_number.h"
#include "engine/core/json_parse.h"
#include "services/channel/app_config.h"

#include <nlohmann/json.hpp>

namespace Scrapfur {

namespace {

using Json = nlohmann::json;
using Engine::JsonNumber::Whole;

// A name's position is the number of its InputPhase: WriteReplay indexes the list with the enum
// value and Named casts the index back. Reordering the list or the enum alone changes what
// existing files mean.
constexpr std::string_view kPhases[] = {"between", "frame"};
// Tied to PlayerAction by position in the same way: "grenade" at index 3 reads back as the action
// numbered 3. A new action needs its name at the matching place, because WriteReplay indexes
// without a bounds check.
constexpr std::string_view kActions[] = {"walk", "jump", "shoot", "grenade", "reload", "bombStart", "bombCancel"};

// Tries each mode's own name, so no second table has to be kept in step. The search starts just
// after None, which is therefore never returned, and ends at Biochemical: a mode numbered after
// that one is not found until the bound moves.
std::optional<GameModelType> ModeNamed(std::string_view name) {
    for (int i = static_cast<int>(GameModelType::None) + 1; i <= static_cast<int>(GameModelType::Biochemical); ++i)
        if (NameOf(static_cast<GameModelType>(i)) == name) return static_cast<GameModelType>(i);
    return std::nullopt;
}

// Taking the array by reference lets the compiler deduce N, so the search covers the list exactly.
// The caller picks E, and the list must be in that enum's order starting from 0.
template <class E, std::size_t N>
std::optional<E> Named(const std::string_view (&names)[N], const Json& value) {
    // Must come before get_ref, which throws when the value is not a string; a number in a name's
    // place should be an ordinary refusal.
    if (!value.is_string()) return std::nullopt;
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == value.get_ref<const std::string&>()) return static_cast<E>(i);
    return std::nullopt;
}

/// Reads a whole document; every fault becomes one message naming the field.
class Reader {
public:
    // Keeps a reference to the caller's string, which must outlive the reader.
    explicit Reader(std::string& error) : m_Error(error) {}

    // Returns false every time, so a check can report and give up in one `return Fail(...)`. A
    // second call would overwrite the first message, which is why the callers stop at the first
    // false.
    bool Fail(const std::string& what) {
        m_Error = what;
        return false;
    }
    // The pointer leads into the parsed document and is good only while that document lives. A key
    // that is present with the value null counts as found here and is refused by the caller's type
    // check instead.
    const Json* Field(const Json& object, const char* key, const std::string& where) {
        auto it = object.find(key);
        if (it == object.end()) {
            Fail(where + key + ": missing");
            return nullptr;
        }
        return &*it;
    }
    bool String(const Json& object, const char* key, const std::string& where, std::string& out) {
        const Json* v = Field(object, key, where);
        if (!v) return false;
        if (!v->is_string()) return Fail(where + key + ": expected text");
        out = v->get<std::string>();
        return true;
    }
    // Int is deduced from `out`, `min` and `max` together, so all three must have the very same
    // type; that is why the seed's lower bound is written std::uint64_t{0} and not 0. When the
    // check fails `out` keeps its old value.
    template <class Int>
    bool Number(const Json& object, const char* key, const std::string& where, Int& out, Int min, Int max) {
        const Json* v = Field(object, key, where);
        if (!v) return false;
        auto n = Whole<Int>(*v, min, max);
        if (!n)
            return Fail(where + key + ": expected a whole number from " + std::to_string(min) + " to " +
                        std::to_string(max));
        out = *n;
        return true;
    }
    bool Flag(const Json& object, const char* key, const std::string& where, bool& out) {
        const Json* v = Field(object, key, where);
        if (!v) return false;
        if (!v->is_boolean()) return Fail(where + key + ": expected true or false");
        out = v->get<bool>();
        return true;
    }

    // One && chain, evaluated left to right, so the first bad field ends the reading and its
    // message survives. `out` may then be half filled and must be dropped. A gunLv of 6 in the
    // third fighter gives "roster[2].gunLv: expected a whole number from 0 to 5".
    bool Fighter(const Json& f, const std::string& where, RoleData& out) {
        if (!f.is_object()) return Fail(where + ": expected an object");
        const std::string at = where + ".";
        // The enum fields are first read into plain ints, since Number checks whole numbers
        // against a range; Set casts them only after every check has passed. The upper limits in
        // the chain have to follow the enums when those grow.
        int team = 0, side = 0, unlock = 0, quality = 0;
        return String(f, "name", at, out.userName) && Flag(f, "isPlayer", at, out.isPlayer) &&
               String(f, "icon", at, out.userIconPath) && Number(f, "gun", at, out.weaponIndex, 0, 1'000'000) &&
               Number(f, "gunLv", at, out.gunLv, 0, 5) && Number(f, "team", at, team, 0, 2) &&
               Number(f, "side", at, side, 0, 2) && Flag(f, "hasC4", at, out.hasC4) &&
               Number(f, "roleId", at, out.roleTable.ID, 0, 1'000'000) &&
               String(f, "roleName", at, out.roleTable.Name) && Number(f, "hp", at, out.roleTable.Hp, 1, 1'000'000) &&
               Number(f, "price", at, out.roleTable.Price, 0, 1'000'000'000) &&
               String(f, "res", at, out.roleTable.Res) && Flag(f, "valid", at, out.roleTable.IsValid) &&
               Number(f, "unlock", at, unlock, 0, 4) && Number(f, "quality", at, quality, 0, 2) &&
               Set(out.teamType, team) && Set(out.blastTeamType, side) && Set(out.roleTable.Unlock, unlock) &&
               Set(out.roleTable.Quality, quality);
    }

    // `lastFrame` is the frame of the entry above and serves as the lower bound. Equal frames are
    // allowed, as several controls can change in one frame, but going back is not: ReplayDriver
    // walks the list once, forwards.
    bool Input(const Json& entry, const std::string& where, std::int64_t lastFrame, ReplayInput& out) {
        if (!entry.is_array() || entry.size() != 4) return Fail(where + ": expected [frame, phase, action, value]");
        auto frame = Whole<std::int64_t>(entry[0], lastFrame, std::int64_t{1} << 40);
        if (!frame) return Fail(where + ": the frame must be a whole number, not before the one above");
        auto phase = Named<InputPhase>(kPhases, entry[1]);
        if (!phase) return Fail(where + ": the phase must be \"between\" or \"frame\"");
        auto action = Named<PlayerAction>(kActions, entry[2]);
        if (!action) return Fail(where + ": unknown action");
        // Walk takes -1, 0 or 1, Shoot takes 0 or 1, and the other actions carry no value and must
        // have 0. So [12, "between", "walk", -1] passes when the entry above is at frame 12 or
        // earlier, while a "jump" with value 1 is refused.
        const int lowest = *action == PlayerAction::Walk ? -1 : 0;
        const int highest = *action == PlayerAction::Walk || *action == PlayerAction::Shoot ? 1 : 0;
        auto value = Whole<int>(entry[3], lowest, highest);
        if (!value) return Fail(where + ": value out of range for the action");
        out = {*frame, *phase, {*action, *value}};
        return true;
    }

private:
    // Returns true only so that the casts can stand at the end of Fighter's && chain. It checks
    // nothing itself: the number must already be in the enum's range.
    template <class E>
    static bool Set(E& out, int value) {
        out = static_cast<E>(value);
        return true;
    }

    std::string& m_Error;
};

} // namespace

const std::string& ReplayGameVersion() { return Vanta::AppConfig::Asset().VERSION; }

// The keys and value forms here must match what ReadReplay and Fighter look for. The version is
// written as the replay holds it, so whoever fills the Replay has to set it, as ReplayRecorder
// does. Texts must be valid UTF-8, or dump throws.
std::string WriteReplay(const Replay& replay) {
    // The ordered kind keeps the keys in the order they are added, so the header fields come first
    // in the file and the long input list near the end.
    nlohmann::ordered_json doc;
    doc["format"] = Replay::kFormatVersion;
    doc["game"] = replay.gameVersion;
    doc["seed"] = replay.seed;
    doc["random"] = replay.random;
    doc["mode"] = std::string(NameOf(replay.mode));
    doc["difficulty"] = std::string(NameOf(replay.difficulty));
    nlohmann::ordered_json roster = nlohmann::ordered_json::array();
    for (const RoleData& r : replay.roster) {
        // A braced list made up of pairs that each start with a string becomes a JSON object, so
        // this adds one object per fighter.
        roster.push_back({{"name", r.userName},
                          {"isPlayer", r.isPlayer},
                          {"icon", r.userIconPath},
                          {"gun", r.weaponIndex},
                          {"gunLv", r.gunLv},
                          {"team", static_cast<int>(r.teamType)},
                          {"side", static_cast<int>(r.blastTeamType)},
                          {"hasC4", r.hasC4},
                          {"roleId", r.roleTable.ID},
                          {"roleName", r.roleTable.Name},
                          {"hp", r.roleTable.Hp},
                          {"price", r.roleTable.Price},
                          {"res", r.roleTable.Res},
                          {"valid", r.roleTable.IsValid},
                          {"unlock", static_cast<int>(r.roleTable.Unlock)},
                          {"quality", static_cast<int>(r.roleTable.Quality)}});
    }
    doc["roster"] = std::move(roster);
    nlohmann::ordered_json inputs = nlohmann::ordered_json::array();
    for (const ReplayInput& in : replay.inputs) {
        // Starts with a number, so the same brace syntax gives an array here: four elements in the
        // order Input reads them, such as [120, "between", "walk", 1].
        inputs.push_back({in.frame, std::string(kPhases[static_cast<int>(in.phase)]),
                          std::string(kActions[static_cast<int>(in.input.action)]), in.input.value});
    }
    doc["inputs"] = std::move(inputs);
    doc["end"] = replay.end;
    doc["reportLine"] = replay.reportLine;
    // The roster and the header read well one per line; the inputs stay compact.
    return doc.dump() + "\n";
}

// The replay is built up in a local and returned only when everything has passed, so a caller
// never sees a partial one. Keys that are not looked up are ignored.
std::optional<Replay> ReadReplay(std::string_view text, std::string& error) {
    auto parsed = Engine::ParseJson<Json>(text, error);
    if (!parsed) {
        // `error` still holds the parser's message at this point and is wrapped into the new one.
        error = "not a replay file (" + error + ")";
        return std::nullopt;
    }
    const Json& doc = *parsed;
    if (!doc.is_object()) {
        error = "not a replay file (expected an object)";
        return std::nullopt;
    }
    Reader read(error);
    Replay out;
    int format = 0;
    // The whole int range is accepted so that a foreign format number gets as far as the next
    // check and can be named: a 2 gives "replay format 2, this game reads format 1".
    if (!read.Number(doc, "format", "", format, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
        return std::nullopt;
    if (format != Replay::kFormatVersion) {
        error = "replay format " + std::to_string(format) + ", this game reads format " +
                std::to_string(Replay::kFormatVersion);
        return std::nullopt;
    }
    if (!read.String(doc, "game", "", out.gameVersion)) return std::nullopt;
    if (out.gameVersion != ReplayGameVersion()) {
        error = "recorded by game version \"" + out.gameVersion + "\", this is " + ReplayGameVersion();
        return std::nullopt;
    }
    std::string mode, difficulty;
    if (!read.Number(doc, "seed", "", out.seed, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max()) ||
        !read.String(doc, "mode", "", mode) || !read.String(doc, "difficulty", "", difficulty) ||
        !read.String(doc, "end", "", out.end) || !read.String(doc, "reportLine", "", out.reportLine))
        return std::nullopt;
    // The expected length comes from the generator's state type, while the messages spell out the
    // 4 by hand; both have to change together.
    const Json* random = read.Field(doc, "random", "");
    if (!random) return std::nullopt;
    if (!random->is_array() || random->size() != out.random.size()) {
        error = "random: expected 4 whole numbers";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < out.random.size(); ++i) {
        auto word = Whole<std::uint32_t>((*random)[i]);
        if (!word) {
            error = "random: expected 4 whole numbers from 0 to 4294967295";
            return std::nullopt;
        }
        out.random[i] = *word;
    }
    if (out.random == Engine::RandomGenerator::State{}) {
        error = "random: a generator state cannot be all zeros";
        return std::nullopt;
    }
    auto m = ModeNamed(mode);
    if (!m) {
        error = "mode: unknown mode \"" + mode + "\"";
        return std::nullopt;
    }
    out.mode = *m;
    auto d = ParseBotDifficulty(difficulty);
    if (!d) {
        error = "difficulty: expected easy, normal or hard";
        return std::nullopt;
    }
    out.difficulty = *d;

    const Json* roster = read.Field(doc, "roster", "");
    if (!roster) return std::nullopt;
    // Refusing an empty roster here is what allows front() to be called after the loop.
    if (!roster->is_array() || roster->empty() || roster->size() > Replay::kMostFighters) {
        error = "roster: expected 1 to " + std::to_string(Replay::kMostFighters) + " fighters";
        return std::nullopt;
    }
    int players = 0;
    for (std::size_t i = 0; i < roster->size(); ++i) {
        RoleData r;
        if (!read.Fighter((*roster)[i], "roster[" + std::to_string(i) + "]", r)) return std::nullopt;
        players += r.isPlayer ? 1 : 0;
        out.roster.push_back(std::move(r));
    }
    // Both halves are needed: a lone player in second place passes the count but not the position,
    // and a second player behind the first passes the position but not the count.
    if (players != 1 || !out.roster.front().isPlayer) {
        error = "roster: the player must be the first fighter and the only one";
        return std::nullopt;
    }

    const Json* inputs = read.Field(doc, "inputs", "");
    if (!inputs) return std::nullopt;
    // Checked before the reserve below, so the file cannot ask for more room than the limit. An
    // empty list is accepted: a match in which no control changed.
    if (!inputs->is_array() || inputs->size() > Replay::kMostInputs) {
        error = "inputs: expected a list of at most " + std::to_string(Replay::kMostInputs);
        return std::nullopt;
    }
    // Starting from 0 also refuses negative frames. With frames 10, 10, 25, 24 the first three
    // pass and raise the bound to 25, and the fourth is refused as inputs[3].
    std::int64_t last = 0;
    out.inputs.reserve(inputs->size());
    for (std::size_t i = 0; i < inputs->size(); ++i) {
        ReplayInput in;
        if (!read.Input((*inputs)[i], "inputs[" + std::to_string(i) + "]", last, in)) return std::nullopt;
        last = in.frame;
        out.inputs.push_back(in);
    }
    return out;
}

} // namespace Scrapfur

/*
 * Turns a finished or timed-out match report into one JSON line, and counts the fighters that
 * stood still too long. Times and positions are rounded on the way out only; the struct keeps full
 * precision.
 */
#include "battle/headless/match_report.h"

#include "battle/headless/stuck_detector.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Scrapfur {

namespace {

/// Two decimals: the report reads the same on every machine for the same seed.
double Rounded(double seconds) { return std::round(seconds * 100.0) / 100.0; }

} // namespace

// The comparison is strict, and ToJsonLine uses the same one for "stuckAt", so the count equals
// the number of fighters written with that key. Change both together.
int MatchReport::StuckFighters() const {
    int n = 0;
    for (const Fighter& f : fighters)
        if (f.stuckSeconds > StuckDetector::StuckSeconds) ++n;
    return n;
}

std::string MatchReport::ToJsonLine() const {
    // The ordered variant writes keys in the order they are assigned here; the plain json type
    // would sort them by name.
    nlohmann::ordered_json line;
    line["mode"] = std::string(NameOf(mode));
    line["seed"] = seed;
    line["difficulty"] = std::string(NameOf(difficulty));
    line["isWin"] = isWin;
    line["winner"] = winner;
    line["endReason"] = endReason;
    line["duration"] = Rounded(duration);
    // Two numbers in braces become an array, [blue, red] in team modes.
    line["score"] = {score.first, score.second};
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Fighter& f : fighters) {
        nlohmann::ordered_json one;
        one["name"] = f.name;
        one["isPlayer"] = f.isPlayer;
        one["team"] = std::string(NameOf(f.team));
        if (mode == GameModelType::Blast) one["side"] = std::string(NameOf(f.blastSide));
        one["kills"] = f.kills;
        one["deaths"] = f.deaths;
        one["stuckSeconds"] = Rounded(f.stuckSeconds);
        if (f.stuckSeconds > StuckDetector::StuckSeconds) one["stuckAt"] = {Rounded(f.stuckX), Rounded(f.stuckY)};
        list.push_back(std::move(one));
    }
    line["fighters"] = std::move(list);
    line["stuckFighters"] = StuckFighters();
    line["rewards"] = {{"coin", rewards.coin}, {"diamond", rewards.diamond}, {"exp", rewards.exp}};
    return line.dump();
}

} // namespace Scrapfur

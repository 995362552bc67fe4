/*
 * Checks a parsed arena JSON document and copies it into an ArenaDocument. ReadArenaDocument reads
 * the name first, so that the Reader used for the rest can put it in its messages, then goes
 * through the top-level fields, the optional sections and the prop lists. Path strings such as
 * "flag.blueFlagPos.flag" travel along with the JSON values, so a fault deep inside still names
 * its place. The first fault throws, so a caller gets either a complete document or an exception,
 * while unknown keys only log a warning.
 */
#include "content/arena_document.h"

#include "engine/core/json_number.h"
#include "engine/core/log.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace Scrapfur::Content {

namespace {

using Json = nlohmann::json;
using Engine::Vector2;

/// What a number of an arena can be. Box2D handles bodies of centimetres to hundreds of metres;
/// beyond that (3e19 m walls, 1e-30 m crates) its solvers assert or stop converging.
struct Range {
    float min;
    float max;
};
// The default range of Number and Pair: a call that passes no range accepts -200 to 200.
constexpr Range kPlace{-200, 200};     // positions, limits and directions, metres
// The lower bound lies above zero, which is what makes Positive reject zero and negative sizes.
constexpr Range kSize{0.01f, 400};     // widths, heights, sizes, metres
constexpr Range kSpeed{-100, 100};     // metres per second
constexpr Range kForce{0.01f, 100};    // launch speed, metres per second
constexpr Range kAngle{-360, 360};     // degrees
constexpr Range kTurn{-3600, 3600};    // degrees per second
constexpr Range kRatio{-10, 10};       // parallax scroll ratio
constexpr int kLargestOrder = 32767;   // drawing order
constexpr size_t kLongestList = 256;   // pieces, points or props of one kind
constexpr size_t kLongestOutline = 64; // the outline is split into convex pieces in cubic time

/// Reads the fields of one document; every fault names the document and the field.
class Reader {
public:
    explicit Reader(std::string document) : m_Document(std::move(document)) {}

    // Builds "arena Map1: ground[3].width: expected a number"; with an empty path the middle part
    // is dropped. It never returns, and the callers rely on that: they use the value right after
    // the check without an else.
    [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
        throw std::runtime_error(m_Document + ": " + (path.empty() ? "" : path + ": ") + what);
    }

    const Json& Object(const Json& value, const std::string& path) const {
        if (!value.is_object()) Fail(path, "expected an object");
        return value;
    }

    // The path is that of the containing object, and the key is named in the text: "ground[3]:
    // missing "width"". The result refers into the JSON document, so it must not outlive it.
    const Json& Field(const Json& obj, const char* key, const std::string& path) const {
        auto it = obj.find(key);
        if (it == obj.end()) Fail(path, std::string("missing \"") + key + "\"");
        return *it;
    }

    /// Logs the keys of `obj` that are not in `known`.
    void Known(const Json& obj, const std::vector<std::string_view>& known, const std::string& path) const {
        for (const auto& [key, value] : obj.items()) {
            bool listed = false;
            for (std::string_view k : known) listed = listed || k == key;
            // A misspelt optional key such as "rotation" shows up only here, as a warning; a
            // misspelt required key also fails later in Field.
            if (!listed) Engine::Log::Warning(m_Document + ": " + Join(path, key) + ": unknown key ignored");
        }
    }

    /// A number within [min, max]; anything else, 3e19 or a fraction of a millimetre included,
    /// fails naming the field.
    float Number(const Json& value, const std::string& path, Range range = kPlace) const {
        // Two checks give two messages: the string "5" is not a number at all, while 500 for a
        // position is reported together with the permitted limits.
        if (!value.is_number()) Fail(path, "expected a number");
        std::optional<float> v = Engine::JsonNumber::Float(value, range.min, range.max);
        if (!v) Fail(path, fmt::format("expected a number from {} to {}", range.min, range.max));
        return *v;
    }
    // Looks the field up and extends the path, so "width" of "ground[3]" is reported as
    // "ground[3].width".
    float Number(const Json& obj, const char* key, const std::string& path, Range range = kPlace) const {
        return Number(Field(obj, key, path), Join(path, key), range);
    }
    float Positive(const Json& obj, const char* key, const std::string& path) const {
        return Number(obj, key, path, kSize);
    }
    int Integer(const Json& obj, const char* key, const std::string& path) const {
        const Json& v = Field(obj, key, path);
        // The same limit applies on both sides of zero, so -32767 is accepted and 40000 fails.
        std::optional<int> whole = Engine::JsonNumber::Whole<int>(v, -kLargestOrder, kLargestOrder);
        if (!whole)
            Fail(Join(path, key), fmt::format("expected a whole number from {} to {}", -kLargestOrder, kLargestOrder));
        return *whole;
    }
    std::string String(const Json& obj, const char* key, const std::string& path) const {
        const Json& v = Field(obj, key, path);
        if (!v.is_string()) Fail(Join(path, key), "expected a string");
        return v.get<std::string>();
    }
    // Each half is checked by itself and reported with its index, as in "birds[0].moveRange[1]".
    // No order between the two is required.
    Vector2 Pair(const Json& value, const std::string& path, Range range = kPlace) const {
        if (!value.is_array() || value.size() != 2) Fail(path, "expected a pair [a, b]");
        return {Number(value[0], path + "[0]", range), Number(value[1], path + "[1]", range)};
    }
    Vector2 Pair(const Json& obj, const char* key, const std::string& path, Range range = kPlace) const {
        return Pair(Field(obj, key, path), Join(path, key), range);
    }
    // Rejects vectors shorter than 1e-6, such as [0, 0], which have no direction to normalise. The
    // length is kept: [0, 3] comes back as [0, 3], and a caller that needs a unit vector
    // normalises it.
    Vector2 Direction(const Json& obj, const char* key, const std::string& path) const {
        Vector2 v = Pair(obj, key, path);
        if (v.magnitude() < 1e-6f) Fail(Join(path, key), "expected a non-zero direction");
        return v;
    }
    const Json& Array(const Json& obj, const char* key, const std::string& path, size_t most = kLongestList) const {
        const Json& v = Field(obj, key, path);
        if (!v.is_array()) Fail(Join(path, key), "expected a list");
        // Checked before any entry is read, so an overlong list is refused without converting its
        // contents.
        if (v.size() > most) Fail(Join(path, key), fmt::format("expected at most {} entries", most));
        return v;
    }
    // Works on top-level lists only, since it passes an empty path; the entries are reported as
    // "outline[2]".
    std::vector<Vector2> Points(const Json& obj, const char* key, size_t most = kLongestList) const {
        std::vector<Vector2> out;
        const Json& list = Array(obj, key, "", most);
        for (size_t i = 0; i < list.size(); ++i) out.push_back(Pair(list[i], Index(key, i)));
        return out;
    }

    /// A rectangle with the keys it may carry besides x, y, width, height and rotation.
    ArenaDocument::Rect Rect(const Json& value, const std::string& path,
                             std::initializer_list<std::string_view> extra) const {
        const Json& obj = Object(value, path);
        std::vector<std::string_view> known{"x", "y", "width", "height", "rotation"};
        known.insert(known.end(), extra.begin(), extra.end());
        // Checks the rectangle keys and the caller's extra keys in one go. Callers that read
        // through Rect or ArtRect therefore list their own keys in `extra` and do not call Known
        // themselves; a second call with only their keys would warn about x and y.
        Known(obj, known, path);
        ArenaDocument::Rect r;
        r.centre = {Number(obj, "x", path), Number(obj, "y", path)};
        r.size = {Positive(obj, "width", path), Positive(obj, "height", path)};
        // The one optional key of a rectangle; without it the rotation stays at the default of 0.
        if (obj.contains("rotation")) r.rotation = Number(obj, "rotation", path, kAngle);
        return r;
    }
    ArenaDocument::Art ArtRect(const Json& value, const std::string& path,
                               std::initializer_list<std::string_view> extra) const {
        ArenaDocument::Art a;
        // Comes before the art is read because Rect also checks that the value is an object. The
        // caller has to include "art" in `extra`, or the key would be logged as unknown although
        // it is read.
        a.rect = Rect(value, path, extra);
        a.art = String(value, "art", path);
        return a;
    }

    // A top-level key stands alone, without a leading dot: "" and "theme" give "theme", "flag" and
    // "redBasePos" give "flag.redBasePos".
    static std::string Join(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }
    static std::string Index(std::string_view list, size_t i) {
        return std::string(list) + "[" + std::to_string(i) + "]";
    }

private:
    std::string m_Document;
};

/// Calls read(element, path) for each element of the list `key`.
template <class T, class F>
std::vector<T> List(const Reader& r, const Json& doc, const char* key, F read) {
    // The list itself is required, but it may be empty and then gives an empty vector. Each
    // element is known to be an object before `read` sees it, so the callbacks go straight to its
    // fields.
    std::vector<T> out;
    const Json& list = r.Array(doc, key, "");
    for (size_t i = 0; i < list.size(); ++i) {
        std::string path = Reader::Index(key, i);
        out.push_back(read(r.Object(list[i], path), path));
    }
    return out;
}

// The flag is nested inside its area, so "flag" is passed as an extra key of the area and then
// read as a rectangle of its own.
ArenaDocument::FlagArea ReadFlagArea(const Reader& r, const Json& flag, const char* key) {
    std::string path = Reader::Join("flag", key);
    const Json& area = r.Object(r.Field(flag, key, "flag"), path);
    ArenaDocument::FlagArea out;
    out.area = r.ArtRect(area, path, {"art", "flag"});
    out.flag = r.ArtRect(r.Field(area, "flag", path), path + ".flag", {"art"});
    return out;
}

void ReadOptional(const Reader& r, const Json& doc, ArenaDocument& a) {
    // An explicit null counts the same as a missing key. Once the section is present, its required
    // fields must all be there.
    if (auto it = doc.find("bombSite"); it != doc.end() && !it->is_null()) {
        ArenaDocument::BombSite site;
        site.site = r.ArtRect(*it, "bombSite", {"art", "fireDeath"});
        site.fireDeath = r.ArtRect(r.Field(*it, "fireDeath", "bombSite"), "bombSite.fireDeath", {"art"});
        a.bombSite = site;
    }
    if (auto it = doc.find("flag"); it != doc.end() && !it->is_null()) {
        const Json& flag = r.Object(*it, "flag");
        r.Known(flag, {"blueFlagPos", "redFlagPos", "blueBasePos", "redBasePos"}, "flag");
        ArenaDocument::Flags flags;
        flags.blue = ReadFlagArea(r, flag, "blueFlagPos");
        flags.red = ReadFlagArea(r, flag, "redFlagPos");
        flags.blueBase = r.Pair(flag, "blueBasePos", "flag");
        flags.redBase = r.Pair(flag, "redBasePos", "flag");
        a.flag = flags;
    }
}

void ReadProps(const Reader& r, const Json& doc, ArenaDocument& a) {
    a.springs = List<ArenaDocument::Spring>(r, doc, "springs", [&](const Json& s, const std::string& p) {
        r.Known(s, {"x", "y", "width", "height", "forceDir", "force", "art"}, p);
        // The values are matched to the struct by position, so this order has to follow the
        // members of Spring: foot, size, forceDir, force, art. The other brace-built props below
        // depend on their structs in the same way.
        return ArenaDocument::Spring{{r.Number(s, "x", p), r.Number(s, "y", p)},
                                     {r.Positive(s, "width", p), r.Positive(s, "height", p)},
                                     r.Direction(s, "forceDir", p),
                                     r.Number(s, "force", p, kForce),
                                     r.String(s, "art", p)};
    });
    a.platforms = List<ArenaDocument::Platform>(r, doc, "platforms", [&](const Json& s, const std::string& p) {
        ArenaDocument::Platform out;
        out.start = r.ArtRect(s, p, {"axis", "moveSpeed", "effectorSpeed", "art"});
        // Normalised so that the axis carries direction only: [3, 4] becomes [0.6, 0.8], and the
        // length written in the document cannot scale the speed.
        out.axis = r.Direction(s, "axis", p).normalized();
        out.moveSpeed = r.Number(s, "moveSpeed", p, kSpeed);
        out.effectorSpeed = r.Number(s, "effectorSpeed", p, kSpeed);
        return out;
    });
    a.birds = List<ArenaDocument::Bird>(r, doc, "birds", [&](const Json& s, const std::string& p) {
        return ArenaDocument::Bird{r.ArtRect(s, p, {"moveSpeed", "moveRange", "art"}),
                                   r.Number(s, "moveSpeed", p, kSpeed), r.Pair(s, "moveRange", p)};
    });
    a.clouds = List<ArenaDocument::Cloud>(r, doc, "clouds", [&](const Json& s, const std::string& p) {
        // The speed pair is held to kSpeed, while the two movement ranges use the default limits
        // for places.
        return ArenaDocument::Cloud{r.ArtRect(s, p, {"moveSpeedRange", "moveRangeX", "moveRangeY", "art"}),
                                    r.Pair(s, "moveSpeedRange", p, kSpeed), r.Pair(s, "moveRangeX", p),
                                    r.Pair(s, "moveRangeY", p)};
    });
    a.windmills = List<ArenaDocument::Windmill>(r, doc, "windmills", [&](const Json& s, const std::string& p) {
        r.Known(s, {"x", "y", "towerHeight", "vaneSize", "rotateSpeed", "towerArt", "vaneArt"}, p);
        return ArenaDocument::Windmill{
            {r.Number(s, "x", p), r.Number(s, "y", p)}, r.Positive(s, "towerHeight", p), r.Positive(s, "vaneSize", p),
            r.Number(s, "rotateSpeed", p, kTurn),       r.String(s, "towerArt", p),      r.String(s, "vaneArt", p)};
    });
    a.crates = List<ArenaDocument::Crate>(r, doc, "crates", [&](const Json& s, const std::string& p) {
        r.Known(s, {"x", "y", "size", "art", "debrisArt"}, p);
        return ArenaDocument::Crate{{r.Number(s, "x", p), r.Number(s, "y", p)},
                                    r.Positive(s, "size", p),
                                    r.String(s, "art", p),
                                    r.String(s, "debrisArt", p)};
    });
    a.parallax = List<ArenaDocument::Parallax>(r, doc, "parallax", [&](const Json& s, const std::string& p) {
        // There is no "x" among the keys: a parallax layer is given only a height, a size and a
        // scroll ratio.
        r.Known(s, {"art", "ratio", "order", "y", "width", "height"}, p);
        return ArenaDocument::Parallax{r.String(s, "art", p),
                                       r.Number(s, "ratio", p, kRatio),
                                       r.Integer(s, "order", p),
                                       r.Number(s, "y", p),
                                       {r.Positive(s, "width", p), r.Positive(s, "height", p)}};
    });
}

} // namespace

const std::string& ArenaDocument::ArtOf(const Ground& piece) const {
    // Static because the function returns a reference; a local string would be gone by the time
    // the caller reads it. The other results refer to the document's own strings and live as long
    // as it does.
    static const std::string none;
    if (piece.kind == "floor") return floorArt;
    if (piece.kind == "platform") return platformArt;
    if (piece.kind == "wall") return wallArt;
    return none;
}

ArenaDocument ReadArenaDocument(const Json& doc) {
    // The name is not known yet, so a fault found while reading it carries the plain prefix
    // "arena".
    Reader boot("arena");
    boot.Object(doc, "document");
    ArenaDocument a;
    a.name = boot.String(doc, "name", "");
    const Reader r("arena " + a.name);
    // Some of these keys, such as "title" and "gravityScale", are listed only to keep them from
    // being logged as unknown; their values are not copied into the result.
    r.Known(doc,
            {"builder",
             "formatVersion",
             "name",
             "title",
             "theme",
             "art",
             "outline",
             "ground",
             "jumpAreas",
             "propPoints",
             "randomBornPoints",
             "blueBornPoints",
             "redBornPoints",
             "zombieBornPoints",
             "bombSite",
             "flag",
             "springs",
             "platforms",
             "birds",
             "clouds",
             "windmills",
             "crates",
             "parallax",
             "gravityScale",
             "jumpScale"},
            "");
    a.theme = r.String(doc, "theme", "");
    const Json& art = r.Object(r.Field(doc, "art", ""), "art");
    r.Known(art, {"floor", "platform", "wall"}, "art");
    a.floorArt = r.String(art, "floor", "art");
    a.platformArt = r.String(art, "platform", "art");
    a.wallArt = r.String(art, "wall", "art");
    a.outline = r.Points(doc, "outline", kLongestOutline);
    // Fewer than three corners enclose no area, so they cannot form the polygon collider that is
    // made from the outline.
    if (a.outline.size() < 3) r.Fail("outline", "expected at least 3 points");
    a.ground = List<ArenaDocument::Ground>(r, doc, "ground", [&](const Json& g, const std::string& p) {
        ArenaDocument::Ground piece{r.Rect(g, p, {"kind"}), r.String(g, "kind", p)};
        // The comparison is exact, so "Floor" fails. Because of this check, a piece for which
        // ArtOf finds no art key by kind can only be a bound.
        if (piece.kind != "floor" && piece.kind != "platform" && piece.kind != "wall" && piece.kind != "bound")
            r.Fail(p + ".kind", "expected floor, platform, wall or bound");
        return piece;
    });
    // A jump area is a bare rectangle; with no extra keys allowed, an "art" entry would be logged
    // and ignored.
    a.jumpAreas = List<ArenaDocument::Rect>(r, doc, "jumpAreas",
                                            [&](const Json& j, const std::string& p) { return r.Rect(j, p, {}); });
    a.propPoints = r.Points(doc, "propPoints");
    a.randomBornPoints = r.Points(doc, "randomBornPoints");
    a.blueBornPoints = r.Points(doc, "blueBornPoints");
    a.redBornPoints = r.Points(doc, "redBornPoints");
    a.zombieBornPoints = r.Points(doc, "zombieBornPoints");
    ReadOptional(r, doc, a);
    ReadProps(r, doc, a);
    return a;
}

} // namespace Scrapfur::Content

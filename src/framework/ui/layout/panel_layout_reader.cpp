/*
 * Reads a panel document from JSON into a PanelLayout, logging problems and carrying on with a
 * default wherever it can. ReadPanelLayout handles the top level and calls ReadNode, which
 * recurses through the children and hands each node to ReadRect and ReadComponents. Each JSON
 * object is read through a Fields, which remembers the keys asked for, so its Finish can report
 * misspelt ones; it therefore has to be called after the last read. A missing root is the case
 * that throws instead of being logged.
 */
#include "framework/ui/layout/panel_layout_reader.h"

#include "engine/animation/skeleton_data.h"
#include "engine/core/html_color.h"
#include "engine/core/log.h"
#include "framework/ui/panel_classes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

namespace VantaFramework::Layout {

namespace {

using Json = nlohmann::json;
using Engine::Color;
using Engine::Vector2;

// Stands for "no limit" in number ranges; Range compares against it to word its message.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The accepted words for an enum value. Several words may share a value, and the first listed is
// the one shown in messages.
template <class E>
using Choices = std::initializer_list<std::pair<const char*, E>>;

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Drops the trailing zeros of to_string's six decimals, then a bare point: 0.5 goes from
// "0.500000" to "0.5", and 100 from "100.000000" through "100." to "100".
std::string Show(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

/// The document's name and what to log into.
class Reader {
public:
    // Both pointers may be null: without a catalog skeleton data is not loaded, and without
    // classes the class names and the layer rule are not checked.
    Reader(std::string document, Engine::AssetCatalog* catalog, const PanelClasses* classes)
        : m_Document(std::move(document)), m_Catalog(catalog), m_Classes(classes) {}

    // Gives lines of the form "document: node path: problem", which lets a layout's author find
    // the spot.
    void Fault(const std::string& where, const std::string& what) const {
        Engine::Log::Error(m_Document + ": " + where + ": " + what);
    }

    Engine::AssetCatalog* catalog() const { return m_Catalog; }
    const PanelClasses* classes() const { return m_Classes; }

private:
    std::string m_Document;
    Engine::AssetCatalog* m_Catalog;
    const PanelClasses* m_Classes;
};

/// The fields of one JSON object (a node, its rectangle or a component). Each read gives the
/// default when the field is absent, and logs and gives the default when it is bad. Fields never
/// asked for are reported by Finish.
class Fields {
public:
    /// `where` is the node's path; `prefix` names the component ("image"), empty for the node.
    Fields(const Reader& reader, const Json& obj, std::string where, std::string prefix)
        : m_Reader(reader), m_Obj(obj), m_Where(std::move(where)), m_Prefix(std::move(prefix)) {}

    // The single way to a field. The key is noted even when it is absent, and a JSON null counts
    // as absent, so callers need to handle only one "nothing there" case.
    const Json* Get(const char* key) {
        m_Seen.insert(key);
        auto it = m_Obj.find(key);
        return it == m_Obj.end() || it->is_null() ? nullptr : &*it;
    }

    // For a bad value that is replaced: it adds what is used instead. The shorter overload below
    // leaves the whole wording to the caller.
    void Bad(const char* key, const std::string& problem, const std::string& used) const {
        m_Reader.Fault(m_Where, Field(key) + ": " + problem + "; " + used + " used");
    }
    void Bad(const std::string& field, const std::string& problem) const {
        m_Reader.Fault(m_Where, Field(field) + ": " + problem);
    }

    // Strict about the type: the number 1 or the text "true" is reported and the fallback used.
    bool Bool(const char* key, bool fallback) {
        const Json* v = Get(key);
        if (!v) return fallback;
        if (!v->is_boolean()) {
            Bad(key, "expected true or false", fallback ? "true" : "false");
            return fallback;
        }
        return v->get<bool>();
    }

    float Number(const char* key, float fallback, float min = -kInfinity, float max = kInfinity) {
        const Json* v = Get(key);
        return v ? Number(*v, key, fallback, min, max) : fallback;
    }
    // Both limits are inclusive. A value outside them gives the fallback, not the nearest limit:
    // an elasticity of 20, with a range of 0.01 to 10, becomes 0.1.
    float Number(const Json& v, const std::string& field, float fallback, float min = -kInfinity,
                 float max = kInfinity) const {
        if (!v.is_number()) {
            Bad(field, "expected a number; " + Show(fallback) + " used");
            return fallback;
        }
        float value = v.get<float>();
        // The finite test matters even without limits, as a JSON number such as 1e60 is too large
        // for a float.
        if (!std::isfinite(value) || value < min || value > max) {
            Bad(field, Show(value) + " is out of range " + Range(min, max) + "; " + Show(fallback) + " used");
            return fallback;
        }
        return value;
    }

    int Integer(const char* key, int fallback, int min, int max) {
        const Json* v = Get(key);
        if (!v) return fallback;
        // The range is tested in 64 bits before narrowing; otherwise 4294967297 would wrap to 1
        // and pass. A number written as 5.0 is stored as a floating one and is refused.
        if (!v->is_number_integer() || v->get<int64_t>() < min || v->get<int64_t>() > max) {
            Bad(key, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max),
                std::to_string(fallback));
            return fallback;
        }
        return v->get<int>();
    }

    std::string String(const char* key, const std::string& fallback = "") {
        const Json* v = Get(key);
        if (!v) return fallback;
        if (!v->is_string()) {
            Bad(key, "expected a text", fallback.empty() ? "nothing" : Quoted(fallback));
            return fallback;
        }
        return v->get<std::string>();
    }

    /// A pair [a, b]; nullopt (logged, with what is used instead) when it is not one.
    std::optional<Vector2> Pair(const Json& v, const std::string& field, const std::string& used) const {
        // Requires exactly two numbers that are finite as floats; one bad half rejects the whole
        // pair.
        if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
            Vector2 p{v[0].get<float>(), v[1].get<float>()};
            if (std::isfinite(p.x) && std::isfinite(p.y)) return p;
        }
        Bad(field, "expected a pair of numbers [a, b]; " + used + " used");
        return std::nullopt;
    }
    Vector2 Pair(const char* key, Vector2 fallback) {
        const Json* v = Get(key);
        if (!v) return fallback;
        // Uses the fallback both as the value and, written as "[x, y]", in the message.
        return Pair(*v, key, "[" + Show(fallback.x) + ", " + Show(fallback.y) + "]").value_or(fallback);
    }

    Color Colour(const char* key, Color fallback) {
        const Json* v = Get(key);
        if (!v) return fallback;
        // A value that is not a text takes the same path as a text that does not parse, so both
        // end in one message.
        std::optional<Color> c = v->is_string() ? Engine::ParseHtmlColor(v->get<std::string>()) : std::nullopt;
        if (!c) {
            Bad(key, "expected an HTML colour such as \"#FFD700\" or \"#00000080\"", "white");
            return Color::white();
        }
        return *c;
    }

    template <class E>
    E Choice(const char* key, Choices<E> choices, E fallback) {
        // Matching is exact, including upper and lower case. On a miss the message lists the
        // accepted words and names the fallback by the first word that maps to it, such as
        // "middleCenter" and not "center".
        const Json* v = Get(key);
        if (!v) return fallback;
        if (v->is_string()) {
            for (const auto& [name, value] : choices) {
                if (v->get<std::string>() == name) return value;
            }
        }
        std::string names;
        const char* fallbackName = "";
        for (const auto& [name, value] : choices) {
            names += (names.empty() ? "" : ", ") + std::string(name);
            if (value == fallback && !*fallbackName) fallbackName = name;
        }
        Bad(key, "unknown value " + v->dump() + " (" + names + ")", fallbackName);
        return fallback;
    }

    /// Four edge lengths: one number for all, or an object with left, right, top and bottom.
    Engine::RectOffset Edges(const char* key) {
        // An absent key gives four zeros. A negative length, alone or in the object, is refused
        // and becomes 0.
        const Json* v = Get(key);
        if (!v) return {};
        if (v->is_number()) {
            float all = Number(*v, key, 0, 0);
            return {all, all, all, all};
        }
        if (!v->is_object()) {
            Bad(key, "expected a number or {\"left\", \"right\", \"top\", \"bottom\"}", "0");
            return {};
        }
        // A nested reader with a longer prefix, so a bad side is reported as, for example,
        // "horizontalLayout.padding.left". It needs its own Finish, since the outer one sees only
        // the key "padding".
        Fields edges(m_Reader, *v, m_Where, Field(key));
        Engine::RectOffset out{edges.Number("left", 0, 0), edges.Number("right", 0, 0), edges.Number("top", 0, 0),
                               edges.Number("bottom", 0, 0)};
        edges.Finish("field");
        return out;
    }

    /// Logs every field not asked for; `noun` says what such a key would have been.
    void Finish(const char* noun) const {
        // Compares the object's real keys with those asked for. With "sprit" in an image the line
        // reads: image: unknown field "sprit" ignored.
        for (const auto& [key, value] : m_Obj.items()) {
            if (m_Seen.contains(key)) continue;
            m_Reader.Fault(m_Where, (m_Prefix.empty() ? "" : m_Prefix + ": ") + "unknown " + noun + " " + Quoted(key) +
                                        " ignored");
        }
    }

    const std::string& where() const { return m_Where; }
    const Reader& reader() const { return m_Reader; }

private:
    // Joins component and field, "image" and "color" giving "image.color"; a node's own fields
    // have no prefix and stay bare.
    std::string Field(const std::string& key) const { return m_Prefix.empty() ? key : m_Prefix + "." + key; }
    static std::string Range(float min, float max) {
        // With no lower limit it names only the upper one and the other way round, so a minimum of
        // 0 alone reads "from 0".
        if (min == -kInfinity) return "up to " + Show(max);
        if (max == kInfinity) return "from " + Show(min);
        return Show(min) + " to " + Show(max);
    }

    // The reader and the JSON object are held by reference and must outlive this object and its
    // copies.
    const Reader& m_Reader;
    const Json& m_Obj;
    std::string m_Where;
    std::string m_Prefix;
    std::set<std::string> m_Seen;
};

// "center" is a second word for middleCenter; it stands after it so that messages use the longer
// one.
constexpr Choices<Engine::TextAnchor> kAlignments = {
    {"upperLeft", Engine::TextAnchor::UpperLeft},       {"upperCenter", Engine::TextAnchor::UpperCenter},
    {"upperRight", Engine::TextAnchor::UpperRight},     {"middleLeft", Engine::TextAnchor::MiddleLeft},
    {"middleCenter", Engine::TextAnchor::MiddleCenter}, {"center", Engine::TextAnchor::MiddleCenter},
    {"middleRight", Engine::TextAnchor::MiddleRight},   {"lowerLeft", Engine::TextAnchor::LowerLeft},
    {"lowerCenter", Engine::TextAnchor::LowerCenter},   {"lowerRight", Engine::TextAnchor::LowerRight},
};

// An axis is stretched where anchorMin and anchorMax differ. Y grows upwards, so the top edge is
// 1.
struct Preset {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot;
};
// Point presets put the pivot on the anchor, so "pos" measures from that edge or corner.
constexpr Preset kPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {"topLeft", {0, 1}, {0, 1}, {0, 1}},
    {"topRight", {1, 1}, {1, 1}, {1, 1}},
    {"bottomLeft", {0, 0}, {0, 0}, {0, 0}},
    {"bottomRight", {1, 0}, {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}},
    {"stretchTop", {0, 1}, {1, 1}, {0.5f, 1}},
    {"stretchBottom", {0, 0}, {1, 0}, {0.5f, 0}},
    {"stretchLeft", {0, 0}, {0, 1}, {0, 0.5f}},
    {"stretchRight", {1, 0}, {1, 1}, {1, 0.5f}},
    {"stretchMiddle", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
    {"stretchCenter", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}},
};

// Brings an anchor into the parent's 0 to 1 span, reporting only when something changed: [1.2,
// 0.5] becomes [1, 0.5] with a message.
Vector2 Clamp01(Fields& f, const char* key, Vector2 v) {
    Vector2 c{std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)};
    if (c != v) f.Bad(std::string(key), "anchors are fractions from 0 to 1; clamped");
    return c;
}

// Works out the transform values from the friendlier document fields. Later fields refine earlier
// ones: a preset or point sets the anchors, "anchorMin" and "anchorMax" override them, and only
// then is it known which axes are stretched and how size and inset apply. No "rect" at all gives a
// centred 100 by 100 rectangle.
RectSpec ReadRect(const Reader& r, const Json* value, const std::string& where) {
    RectSpec rect;
    if (!value) return rect;
    if (!value->is_object()) {
        r.Fault(where, "rect: expected an object; the default rectangle used");
        return rect;
    }
    Fields f(r, *value, where, "rect");
    // Only the default for the "pivot" field read further down; a preset may replace it, and an
    // explicit pivot wins over both.
    Vector2 pivot{0.5f, 0.5f};
    if (const Json* anchor = f.Get("anchor")) {
        bool known = false;
        if (anchor->is_string()) {
            for (const Preset& p : kPresets) {
                if (anchor->get<std::string>() != p.name) continue;
                rect.anchorMin = p.anchorMin;
                rect.anchorMax = p.anchorMax;
                pivot = p.pivot;
                known = true;
            }
        } else if (anchor->is_array()) {
            known = true; // a bad pair is reported as one
            if (std::optional<Vector2> point = f.Pair(*anchor, "anchor", "\"center\"")) {
                // A point puts both anchors in one place, so neither axis is stretched. Unlike a
                // preset it leaves the default pivot at the centre.
                rect.anchorMin = rect.anchorMax = Clamp01(f, "anchor", *point);
            }
        }
        if (!known)
            f.Bad("anchor",
                  "unknown anchor " + anchor->dump() +
                      " (a preset such as \"center\", \"top\", "
                      "\"stretch\", or a point [x, y])",
                  "\"center\"");
    }
    // The current anchors serve as fallback, so giving only one of the two fields keeps the
    // preset's other corner.
    rect.anchorMin = Clamp01(f, "anchorMin", f.Pair("anchorMin", rect.anchorMin));
    rect.anchorMax = Clamp01(f, "anchorMax", f.Pair("anchorMax", rect.anchorMax));
    // After this check the span between the anchors is never negative, which the stretch test
    // below depends on.
    if (rect.anchorMin.x > rect.anchorMax.x || rect.anchorMin.y > rect.anchorMax.y) {
        f.Bad(std::string("anchorMax"), "lies below or left of anchorMin; both set to anchorMin");
        rect.anchorMax = rect.anchorMin;
    }
    rect.pivot = f.Pair("pivot", pivot);

    Vector2 size = f.Pair("size", {100, 100});
    // A single "width" or "height" overrides its half of "size": [200, 50] with a height of 80
    // gives 200 by 80.
    size.x = f.Number("width", size.x);
    size.y = f.Number("height", size.y);
    if (size.x < 0 || size.y < 0) {
        f.Bad(std::string("size"), "negative sizes made 0");
        size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    }
    const bool sized = f.Get("size") || f.Get("width") || f.Get("height");
    Vector2 pos = f.Pair("pos", {});
    Engine::RectOffset inset = f.Edges("inset");
    // Grouped by axis, x first: the low side is left or bottom and the high side right or top,
    // which lets one loop handle both directions.
    const float insetLow[2] = {inset.left, inset.bottom};
    const float insetHigh[2] = {inset.right, inset.top};
    float sizes[2] = {size.x, size.y};
    float positions[2] = {pos.x, pos.y};
    float pivots[2] = {rect.pivot.x, rect.pivot.y};
    for (int axis = 0; axis < 2; ++axis) {
        // Decided per axis: "stretchTop" is stretched in x only, so its width comes from the inset
        // and its height from the size.
        const bool stretched =
            (axis == 0 ? rect.anchorMax.x - rect.anchorMin.x : rect.anchorMax.y - rect.anchorMin.y) > 0;
        float sizeDelta = sizes[axis];
        float anchored = positions[axis];
        if (stretched) {
            // The inset is the distance from each edge of the anchored span.
            sizeDelta = -(insetLow[axis] + insetHigh[axis]);
            // Moves the pivot so that each edge ends at its own inset. Insets of 10 left and 30
            // right with pivot 0.5 give a shift of 5 - 15 = -10; in a span of 200 the width is 160
            // and the pivot sits at 90, so the edges are at 10 and 170.
            anchored += insetLow[axis] * (1 - pivots[axis]) - insetHigh[axis] * pivots[axis];
            // Reports an explicit width or height on a stretched axis. A "size" pair is not
            // reported, as its other half may be in use: "stretchTop" with [0, 50] is 50 high.
            if (sized && f.Get(axis == 0 ? "width" : "height")) {
                f.Bad(std::string(axis == 0 ? "width" : "height"),
                      "a stretched rectangle takes its size from the anchors and the inset; ignored");
            }
        }
        if (axis == 0) {
            rect.sizeDelta.x = sizeDelta;
            rect.anchoredPosition.x = anchored;
        } else {
            rect.sizeDelta.y = sizeDelta;
            rect.anchoredPosition.y = anchored;
        }
    }
    if (const Json* scale = f.Get("scale")) {
        // One number scales both axes alike, while a pair sets them separately.
        if (scale->is_number()) {
            float s = f.Number(*scale, "scale", 1);
            rect.scale = {s, s};
        } else {
            rect.scale = f.Pair(*scale, "scale", "1").value_or(Vector2{1, 1});
        }
    }
    rect.rotation = f.Number("rotation", 0);
    f.Finish("field");
    return rect;
}

/// A component's object: `true` or {} for the defaults; nothing (logged) for anything else.
const Json* ComponentObject(const Reader& r, const Json& value, const std::string& where, const char* name) {
    // Static because its address is returned and Fields keeps a reference to the object it reads.
    static const Json kEmpty = Json::object();
    if (value.is_object()) return &value;
    if (value.is_boolean() && value.get<bool>()) return &kEmpty;
    // An explicit false means "without this component" and is no mistake, so nothing is logged.
    if (value.is_boolean()) return nullptr;
    r.Fault(where, std::string(name) + ": expected an object (or true for the defaults); left out");
    return nullptr;
}

// The fill method has to be read before the origin, whose accepted names depend on it.
ImageSpec ReadImage(Fields f) {
    using Type = Engine::Image::Type;
    using Method = Engine::ImageFillMethod;
    ImageSpec s;
    s.sprite = f.String("sprite");
    s.color = f.Colour("color", s.color);
    s.type = f.Choice<Type>(
        "type", {{"simple", Type::Simple}, {"sliced", Type::Sliced}, {"tiled", Type::Tiled}, {"filled", Type::Filled}},
        Type::Simple);
    s.fillMethod = f.Choice<Method>("fillMethod",
                                    {{"horizontal", Method::Horizontal},
                                     {"vertical", Method::Vertical},
                                     {"radial90", Method::Radial90},
                                     {"radial180", Method::Radial180},
                                     {"radial360", Method::Radial360}},
                                    Method::Radial360);
    if (const Json* origin = f.Get("fillOrigin")) {
        // By name, per method (see ImageFillMethod), or by number.
        static const std::pair<Method, std::vector<const char*>> kOrigins[] = {
            {Method::Horizontal, {"left", "right"}},
            {Method::Vertical, {"bottom", "top"}},
            {Method::Radial90, {"bottomLeft", "topLeft", "topRight", "bottomRight"}},
            {Method::Radial180, {"bottom", "left", "top", "right"}},
            {Method::Radial360, {"bottom", "right", "top", "left"}},
        };
        // Ends up non-null: the table lists each method that the choice above can produce.
        const std::vector<const char*>* names = nullptr;
        for (const auto& [method, list] : kOrigins) {
            if (method == s.fillMethod) names = &list;
        }
        bool found = false;
        // A name and its position are interchangeable: for radial360, "top" and 2 both give 2.
        for (size_t i = 0; names && i < names->size(); ++i) {
            if ((origin->is_string() && origin->get<std::string>() == (*names)[i]) ||
                (origin->is_number_integer() && origin->get<int64_t>() == static_cast<int64_t>(i))) {
                s.fillOrigin = static_cast<int>(i);
                found = true;
            }
        }
        // fillOrigin is still 0 here, which is why the first name of the list is reported as the
        // one used.
        if (!found) {
            std::string list;
            for (const char* n : *names) list += (list.empty() ? "" : ", ") + std::string(n);
            f.Bad("fillOrigin", "unknown origin " + origin->dump() + " for this fill method (" + list + ")",
                  (*names)[0]);
        }
    }
    s.fillAmount = f.Number("fillAmount", 1, 0, 1);
    s.fillClockwise = f.Bool("fillClockwise", true);
    s.fillCenter = f.Bool("fillCenter", true);
    s.preserveAspect = f.Bool("preserveAspect", false);
    s.raycastTarget = f.Bool("raycastTarget", true);
    s.nativeSize = f.Bool("nativeSize", false);
    // Only reported: the flag stays set, and the builder returns before using it when there is no
    // sprite.
    if (s.nativeSize && s.sprite.empty()) f.Bad(std::string("nativeSize"), "needs a sprite; ignored");
    f.Finish("field");
    return s;
}

// Sizes are whole numbers from 1 to 256. bestFit is read before maxSize because it decides that
// field's default.
TextSpec ReadText(Fields f) {
    using Style = Engine::Text::FontStyle;
    TextSpec s;
    s.content = f.String("content");
    s.size = f.Integer("size", s.size, 1, 256);
    s.color = f.Colour("color", s.color);
    s.alignment = f.Choice("alignment", kAlignments, s.alignment);
    s.style = f.Choice<Style>("style",
                              {{"normal", Style::Normal},
                               {"bold", Style::Bold},
                               {"italic", Style::Italic},
                               {"boldItalic", Style::BoldItalic}},
                              Style::Normal);
    s.richText = f.Bool("richText", true);
    s.bestFit = f.Bool("bestFit", false);
    s.minSize = f.Integer("minSize", s.minSize, 1, 256);
    // With bestFit the text's own size is the default upper limit, so the text can shrink from it
    // but does not grow past it unless maxSize says so.
    s.maxSize = f.Integer("maxSize", s.bestFit ? s.size : s.maxSize, 1, 256);
    // Defaults can lead here too: a bestFit text of size 8 gets maxSize 8, below the default
    // minSize of 10, and ends with 8 for both.
    if (s.minSize > s.maxSize) {
        f.Bad(std::string("minSize"), "is larger than maxSize; both set to maxSize");
        s.minSize = s.maxSize;
    }
    s.lineSpacing = f.Number("lineSpacing", 1, 0.1f, 10);
    s.horizontalOverflow = f.Choice<Engine::Text::HorizontalOverflow>(
        "horizontalOverflow",
        {{"wrap", Engine::Text::HorizontalOverflow::Wrap}, {"overflow", Engine::Text::HorizontalOverflow::Overflow}},
        Engine::Text::HorizontalOverflow::Wrap);
    s.verticalOverflow =
        f.Choice<Engine::Text::VerticalOverflow>("verticalOverflow",
                                                 {{"truncate", Engine::Text::VerticalOverflow::Truncate},
                                                  {"overflow", Engine::Text::VerticalOverflow::Overflow}},
                                                 Engine::Text::VerticalOverflow::Truncate);
    s.raycastTarget = f.Bool("raycastTarget", false);
    f.Finish("field");
    return s;
}

// Gives nothing when the key is missing, so the node then counts as having no graphic. Unknown
// fields are reported first, which also brings a misspelt "key" to light.
std::optional<SkeletonSpec> ReadSkeleton(Fields f) {
    SkeletonSpec s;
    s.key = f.String("key");
    s.animation = f.String("animation");
    s.skin = f.String("skin");
    s.loop = f.Bool("loop", true);
    s.raycastTarget = f.Bool("raycastTarget", false);
    f.Finish("field");
    if (s.key.empty()) {
        f.Bad(std::string("skeleton.key"), "missing; the skeleton is left out");
        return std::nullopt;
    }
    // A null catalog leaves the data null but keeps the key, so the rest of the document can still
    // be read and checked.
    if (Engine::AssetCatalog* catalog = f.reader().catalog()) s.data = Engine::SkeletonData::Load(*catalog, s.key);
    return s;
}

ButtonSpec ReadButton(Fields f) {
    ButtonSpec s;
    s.interactable = f.Bool("interactable", true);
    s.tint = f.Bool("tint", true);
    f.Finish("field");
    return s;
}

// The graphic and group paths are stored unchecked; whether such nodes exist shows only when the
// builder resolves them.
ToggleSpec ReadToggle(Fields f) {
    ToggleSpec s;
    s.isOn = f.Bool("isOn", false);
    s.interactable = f.Bool("interactable", true);
    s.graphic = f.String("graphic");
    s.group = f.String("group");
    f.Finish("field");
    return s;
}

SliderSpec ReadSlider(Fields f) {
    using Direction = Engine::Slider::Direction;
    SliderSpec s;
    s.min = f.Number("min", 0);
    s.max = f.Number("max", 1);
    // Also reached by giving one limit alone: a min of 5 meets the default max of 1, and both
    // return to 0 and 1.
    if (s.max < s.min) {
        f.Bad(std::string("max"), "is below min; 0 to 1 used");
        s.min = 0;
        s.max = 1;
    }
    // Read after the limits are settled, since they are its range. A value outside falls back to
    // min and is not clamped: 7 in a range of 0 to 5 gives 0.
    s.value = f.Number("value", s.min, s.min, s.max);
    s.wholeNumbers = f.Bool("wholeNumbers", false);
    s.interactable = f.Bool("interactable", true);
    s.direction = f.Choice<Direction>("direction",
                                      {{"leftToRight", Direction::LeftToRight},
                                       {"rightToLeft", Direction::RightToLeft},
                                       {"bottomToTop", Direction::BottomToTop},
                                       {"topToBottom", Direction::TopToBottom}},
                                      Direction::LeftToRight);
    s.fill = f.String("fill");
    s.handle = f.String("handle");
    f.Finish("field");
    return s;
}

// Without a content path there is nothing to scroll, so the result is empty and no scroll
// component is made.
std::optional<ScrollViewSpec> ReadScrollView(Fields f) {
    using Movement = Engine::ScrollRect::MovementType;
    ScrollViewSpec s;
    s.content = f.String("content");
    s.viewport = f.String("viewport");
    s.horizontal = f.Bool("horizontal", false);
    s.vertical = f.Bool("vertical", true);
    s.movement = f.Choice<Movement>(
        "movement",
        {{"elastic", Movement::Elastic}, {"clamped", Movement::Clamped}, {"unrestricted", Movement::Unrestricted}},
        Movement::Elastic);
    s.inertia = f.Bool("inertia", true);
    s.elasticity = f.Number("elasticity", 0.1f, 0.01f, 10);
    s.decelerationRate = f.Number("decelerationRate", 0.135f, 0, 1);
    f.Finish("field");
    if (s.content.empty()) {
        f.Bad(std::string("content"), "missing: a scroll view needs the path of its content; left out");
        return std::nullopt;
    }
    return s;
}

CanvasGroupSpec ReadCanvasGroup(Fields f) {
    CanvasGroupSpec s;
    s.alpha = f.Number("alpha", 1, 0, 1);
    s.interactable = f.Bool("interactable", true);
    s.blocksRaycasts = f.Bool("blocksRaycasts", true);
    s.ignoreParentGroups = f.Bool("ignoreParentGroups", false);
    f.Finish("field");
    return s;
}

// Serves both directions: the caller passes vertical according to the key it found, and the fields
// are the same.
RowSpec ReadRow(Fields f, bool vertical) {
    RowSpec s;
    s.vertical = vertical;
    s.padding = f.Edges("padding");
    s.spacing = f.Number("spacing", 0);
    s.alignment = f.Choice("childAlignment", kAlignments, s.alignment);
    s.controlWidth = f.Bool("controlWidth", false);
    s.controlHeight = f.Bool("controlHeight", false);
    s.expandWidth = f.Bool("expandWidth", false);
    s.expandHeight = f.Bool("expandHeight", false);
    f.Finish("field");
    return s;
}

GridSpec ReadGrid(Fields f) {
    using Grid = Engine::GridLayoutGroup;
    GridSpec s;
    s.padding = f.Edges("padding");
    s.cellSize = f.Pair("cellSize", s.cellSize);
    s.spacing = f.Pair("spacing", s.spacing);
    s.alignment = f.Choice("childAlignment", kAlignments, s.alignment);
    s.startCorner = f.Choice<Grid::Corner>("startCorner",
                                           {{"upperLeft", Grid::Corner::UpperLeft},
                                            {"upperRight", Grid::Corner::UpperRight},
                                            {"lowerLeft", Grid::Corner::LowerLeft},
                                            {"lowerRight", Grid::Corner::LowerRight}},
                                           Grid::Corner::UpperLeft);
    s.startAxis =
        f.Choice<Grid::Axis>("startAxis", {{"horizontal", Grid::Axis::Horizontal}, {"vertical", Grid::Axis::Vertical}},
                             Grid::Axis::Horizontal);
    s.constraint = f.Choice<Grid::Constraint>("constraint",
                                              {{"flexible", Grid::Constraint::Flexible},
                                               {"columns", Grid::Constraint::FixedColumnCount},
                                               {"rows", Grid::Constraint::FixedRowCount}},
                                              Grid::Constraint::Flexible);
    // Read for each constraint, "flexible" included; 0 is refused and becomes 1.
    s.count = f.Integer("count", 1, 1, 1000);
    f.Finish("field");
    return s;
}

FitterSpec ReadFitter(Fields f) {
    using Mode = Engine::ContentSizeFitter::FitMode;
    // Kept as a named list because both axes use it, and its entries have to live through both
    // calls.
    const Choices<Mode> kModes = {{"unconstrained", Mode::Unconstrained}, {"preferred", Mode::PreferredSize}};
    FitterSpec s;
    s.horizontal = f.Choice("horizontal", kModes, Mode::Unconstrained);
    s.vertical = f.Choice("vertical", kModes, Mode::Unconstrained);
    f.Finish("field");
    return s;
}

LayoutElementSpec ReadLayoutElement(Fields f) {
    LayoutElementSpec s;
    s.ignore = f.Bool("ignore", false);
    // -1 is both the default and the lower limit, so a lower number is reported and becomes -1.
    s.preferredWidth = f.Number("preferredWidth", -1, -1);
    s.preferredHeight = f.Number("preferredHeight", -1, -1);
    f.Finish("field");
    return s;
}

// Reads one leg or a list of them, in document order. An entry that is not an object is reported
// and skipped, so the result can be shorter than the list.
std::vector<Engine::AnchorSlide::Leg> ReadSlide(const Reader& r, const Json& value, const std::string& where) {
    using Engine::Ease;
    std::vector<Engine::AnchorSlide::Leg> legs;
    // A single object is wrapped in a list of one, so its messages also say "slide[0]".
    const Json list = value.is_array() ? value : Json::array({value});
    for (size_t i = 0; i < list.size(); ++i) {
        std::string name = "slide[" + std::to_string(i) + "]";
        if (!list[i].is_object()) {
            r.Fault(where, name + ": expected {\"from\", \"to\", \"seconds\"}; left out");
            continue;
        }
        Fields f(r, list[i], where, name);
        Engine::AnchorSlide::Leg leg;
        leg.from = f.Pair("from", {});
        // Defaults to the start point, so a leg without "to" stays where it begins.
        leg.to = f.Pair("to", leg.from);
        leg.seconds = f.Number("seconds", 0.3f, 0);
        leg.delay = f.Number("delay", 0, 0);
        leg.ease = f.Choice<Ease>("ease",
                                  {{"linear", Ease::Linear},
                                   {"outQuad", Ease::OutQuad},
                                   {"inQuad", Ease::InQuad},
                                   {"inOutQuad", Ease::InOutQuad},
                                   {"outCubic", Ease::OutCubic},
                                   {"inCubic", Ease::InCubic},
                                   {"outBack", Ease::OutBack},
                                   {"inBack", Ease::InBack},
                                   {"outBounce", Ease::OutBounce}},
                                  Ease::Linear);
        f.Finish("field");
        legs.push_back(leg);
    }
    return legs;
}

Node ReadNode(const Reader& r, const Json& value, const std::string& parentPath, size_t index);

// Reads the component keys of one node and settles conflicts between them. The order of the reads
// is the order of precedence: image before text before skeleton, and horizontal before vertical
// before grid. The caller's Fields is passed in so that the keys seen here count in its Finish.
void ReadComponents(const Reader& r, Fields& f, Node& node) {
    const std::string& where = node.path;
    // Asks for the key even if the component is then dropped over a conflict, so it is reported
    // once as a conflict and not again as unknown.
    auto component = [&](const char* name) -> const Json* {
        const Json* v = f.Get(name);
        return v ? ComponentObject(r, *v, where, name) : nullptr;
    };
    auto fields = [&](const Json& obj, const char* name) { return Fields(r, obj, where, name); };
    if (const Json* c = component("canvasGroup")) node.canvasGroup = ReadCanvasGroup(fields(*c, "canvasGroup"));
    // One graphic per node: the first of image, text and skeleton stands.
    if (const Json* c = component("image")) node.image = ReadImage(fields(*c, "image"));
    if (const Json* c = component("text")) {
        if (node.image) {
            r.Fault(where, "text: a node has one graphic and the image stands; put the text on a child");
        } else {
            node.text = ReadText(fields(*c, "text"));
        }
    }
    if (const Json* c = component("skeleton")) {
        if (node.image || node.text) {
            r.Fault(where, "skeleton: a node has one graphic; put the skeleton on a child");
        } else {
            node.skeleton = ReadSkeleton(fields(*c, "skeleton"));
        }
    }
    if (const Json* c = component("mask")) {
        Fields m = fields(*c, "mask");
        node.mask = MaskSpec{m.Bool("showGraphic", true)};
        m.Finish("field");
    }
    if (const Json* c = component("rectMask")) {
        // Has no fields of its own, so this reports whatever the object contains.
        fields(*c, "rectMask").Finish("field");
        // A mask on the same node takes precedence, and the rectangle mask is then left out.
        node.rectMask = !node.mask;
    }
    if (const Json* c = component("button")) node.button = ReadButton(fields(*c, "button"));
    if (const Json* c = component("toggle")) node.toggle = ReadToggle(fields(*c, "toggle"));
    if (const Json* c = component("toggleGroup")) {
        Fields g = fields(*c, "toggleGroup");
        node.toggleGroup = g.Bool("allowSwitchOff", false);
        g.Finish("field");
    }
    if (const Json* c = component("slider")) node.slider = ReadSlider(fields(*c, "slider"));
    // Taken after the three graphics are read. A skeleton refused for its missing key counts as
    // none here.
    const bool hasGraphic = node.image || node.text || node.skeleton;
    // A warning only; the control is still created without a graphic.
    if ((node.button || node.toggle || node.slider) && !hasGraphic) {
        r.Fault(where, "a button, toggle or slider needs a graphic on its node to be pressed; add an image");
    }
    if (const Json* c = component("horizontalLayout")) node.row = ReadRow(fields(*c, "horizontalLayout"), false);
    if (const Json* c = component("verticalLayout")) {
        // Both directions share node.row, so without this check the vertical layout would
        // overwrite the horizontal one.
        if (node.row) {
            r.Fault(where, "verticalLayout: a node has one layout group; the horizontal one stands");
        } else {
            node.row = ReadRow(fields(*c, "verticalLayout"), true);
        }
    }
    if (const Json* c = component("gridLayout")) {
        if (node.row) {
            r.Fault(where, "gridLayout: a node has one layout group; the row or column stands");
        } else {
            node.grid = ReadGrid(fields(*c, "gridLayout"));
        }
    }
    if (const Json* c = component("contentSizeFitter")) node.fitter = ReadFitter(fields(*c, "contentSizeFitter"));
    if (const Json* c = component("layoutElement")) node.layoutElement = ReadLayoutElement(fields(*c, "layoutElement"));
    if (const Json* c = component("scrollView")) node.scrollView = ReadScrollView(fields(*c, "scrollView"));
    // Bypasses the component helper because a slide may be a list, which the helper would refuse.
    if (const Json* v = f.Get("slide")) node.slide = ReadSlide(r, *v, where);
}

// Reads one node and, through itself, its whole subtree. The name comes first because the node's
// path, used in the messages that follow, is made from it.
Node ReadNode(const Reader& r, const Json& value, const std::string& parentPath, size_t index) {
    // Until the name is known the node is identified by position, such as "TipBoxUI/children[2]".
    // Finish is not called on this reader; the one made below reports unknown keys.
    Fields f(r, value, parentPath.empty() ? "root" : parentPath + "/children[" + std::to_string(index) + "]", "");
    Node node;
    node.name = f.String("name");
    if (node.name.empty() || node.name.find('/') != std::string::npos) {
        // A nameless node is called after its position, "Node2" for the third child, and "a/b"
        // becomes "a_b", because a slash in a name would break the node paths.
        std::string fixed = node.name.empty() ? "Node" + std::to_string(index) : node.name;
        std::replace(fixed.begin(), fixed.end(), '/', '_');
        f.Bad("name", "expected a name without \"/\"", Quoted(fixed));
        node.name = fixed;
    }
    node.path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
    Fields named(r, value, node.path, ""); // the rest is reported under the node's path
    // Marks the name as seen in the second reader too; otherwise its Finish would report it as
    // unknown.
    named.Get("name");
    node.active = named.Bool("active", true);
    node.rect = ReadRect(r, named.Get("rect"), node.path);
    node.className = named.String("class");
    // Clearing the name keeps the builder from asking for a class that is not registered. Without
    // a class registry the name passes unchecked.
    if (!node.className.empty() && r.classes() && !r.classes()->Has(node.className)) {
        named.Bad("class", "no class " + Quoted(node.className) + " is registered; the node gets none");
        node.className.clear();
    }
    ReadComponents(r, named, node);
    if (const Json* children = named.Get("children")) {
        if (!children->is_array()) {
            named.Bad("children", "expected a list of nodes; none made");
        } else {
            // The index counts skipped entries as well, so positions in messages and in made-up
            // names match the document.
            for (size_t i = 0; i < children->size(); ++i) {
                if (!(*children)[i].is_object()) {
                    named.Bad("children[" + std::to_string(i) + "]", "expected a node object; skipped");
                    continue;
                }
                node.children.push_back(ReadNode(r, (*children)[i], node.path, i));
            }
        }
    }
    // Has to follow the components and the children, or their keys would be reported as unknown.
    named.Finish("component");
    return node;
}

} // namespace

// Reads a whole document. Messages go to the log under the given document name, and the layout is
// returned even when parts of it were replaced by defaults or left out.
PanelLayout ReadPanelLayout(const Json& doc, const std::string& document, Engine::AssetCatalog* catalog,
                            const PanelClasses* classes) {
    Reader r(document, catalog, classes);
    Fields top(r, doc, "document", "");
    // The value is not used; asking for it only keeps the key from being reported as unknown.
    top.Get("builder");
    if (const Json* version = top.Get("formatVersion"); version && *version != 1) {
        top.Bad("formatVersion", "this reader knows version 1; read as version 1");
    }
    PanelLayout layout;
    layout.document = document;
    const Json* root = top.Get("root");
    // Nothing can stand in for a missing root, so callers must expect a std::runtime_error. A
    // document that is not a JSON object ends here too, as no key is found in it.
    if (!root || !root->is_object()) throw std::runtime_error("no \"root\" node object");
    if (const Json* layer = top.Get("layer")) {
        // An unknown name leaves the layer empty, and the builder's own default then makes it
        // Bottom, as the message says.
        layout.layer = layer->is_string() ? UILayerNamed(layer->get<std::string>()) : std::nullopt;
        if (!layout.layer) top.Bad("layer", "unknown layer " + layer->dump() + " (Bottom, Middle, Top, Tip)", "Bottom");
    }
    top.Finish("key");
    layout.root = ReadNode(r, *root, "", 0);
    // ReadNode clears a class that is not registered. Without this test the root would look like a
    // non-panel, and its layer would be reported as a second problem.
    const bool unregisteredClass = root->contains("class") && layout.root.className.empty(); // already reported
    if (classes && !unregisteredClass) {
        const bool panel = classes->IsPanel(layout.root.className);
        // Looks at the key in the document and not at layout.layer, so a misspelt layer, already
        // reported as unknown, is not called missing as well.
        if (panel && !top.Get("layer")) {
            r.Fault(layout.root.path,
                    "layer: missing; a panel names its layer (Bottom, Middle, Top, Tip); Bottom used");
        } else if (!panel && top.Get("layer")) {
            r.Fault(layout.root.path, "layer: only a panel's root has a layer; ignored");
        }
    }
    return layout;
}

} // namespace VantaFramework::Layout

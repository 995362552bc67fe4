/*
 * Turns picture files and SVG text into 32-bit surfaces and works on their pixels: whitening,
 * resampling, testing for opacity and making soft dots. Both loading paths end in ToRgba, which
 * gives them one pixel format and one way of reporting errors. A region of an SVG is cut by
 * rewriting the root element so that its viewBox covers just that part, and the rest of the
 * document is passed on unchanged. The functions share no state apart from one constant regular
 * expression.
 */
#include "engine/render/sdl/picture_raster.h"

#include "engine/core/math.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>

namespace Engine {
namespace {

// Takes over `loaded`, so it is released whether or not the conversion succeeds. Null is accepted
// and turned into SDL_image's error text, which lets callers pass a load's result straight in.
SurfacePtr ToRgba(SDL_Surface* loaded, std::string& error) {
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    SurfacePtr owned(loaded);
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!rgba) error = SDL_GetError();
    return rgba;
}

/// The numbers of an attribute such as viewBox="0 0 1800 2000".
std::vector<float> Numbers(const std::string& text) {
    std::vector<float> out;
    const char* at = text.c_str();
    char* end = nullptr;
    // strtof leaves `end` at `at` when it finds no number, which ends the loop at the end of the
    // text or at the first thing that is not a number: "640px" gives just 640.
    for (float v = std::strtof(at, &end); end != at; v = std::strtof(at, &end)) {
        out.push_back(v);
        at = end;
        while (*at == ',' || *at == ' ') ++at;
    }
    return out;
}

} // namespace

SurfacePtr RasteriseSvgRegion(const std::string& svg, int width, int height, const SDL_Rect& region,
                              std::string& error) {
    const size_t open = svg.find("<svg");
    const size_t close = open == std::string::npos ? open : svg.find('>', open);
    if (close == std::string::npos || width <= 0 || height <= 0 || region.w <= 0 || region.h <= 0) {
        error = "no <svg> root";
        return nullptr;
    }
    // The root's own viewBox (the picture's units), then a root that shows only the region,
    // stretched exactly onto the surface so that regions cut side by side line up.
    const std::string root = svg.substr(open, close - open);
    // A match includes the white space before the name, so kept attributes can be joined one after
    // another and still be separated.
    static const std::regex kAttribute(R"re(\s([A-Za-z_:][-A-Za-z0-9_:.]*)\s*=\s*"([^"]*)")re");
    std::string kept;
    std::vector<float> box;
    std::vector<float> size{static_cast<float>(width), static_cast<float>(height)};
    for (auto it = std::sregex_iterator(root.begin(), root.end(), kAttribute); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        const std::vector<float> v = Numbers((*it)[2]);
        if (name == "viewBox") {
            // A viewBox without four numbers or with an empty area is passed over, which also
            // keeps the scales below above zero.
            if (v.size() == 4 && v[2] > 0 && v[3] > 0) box = v;
        } else if (name == "width" || name == "height") {
            if (v.size() == 1 && v[0] > 0) size[name == "width" ? 0 : 1] = v[0];
        } else if (name != "preserveAspectRatio") {
            kept += it->str();
        }
    }
    // Without a usable viewBox the picture's units are its declared width and height, or the
    // requested pixels where those are missing.
    if (box.empty()) box = {0, 0, size[0], size[1]};
    // Picture units per pixel of the whole: a viewBox 1800 wide drawn at 900 pixels gives 2, so a
    // region starting at pixel 256 starts 512 units into the box.
    const float ux = box[2] / static_cast<float>(width), uy = box[3] / static_cast<float>(height);
    const std::string cropped = "<svg" + kept + " width=\"" + std::to_string(region.w) + "\" height=\"" +
                                std::to_string(region.h) + "\" preserveAspectRatio=\"none\" viewBox=\"" +
                                std::to_string(box[0] + static_cast<float>(region.x) * ux) + " " +
                                std::to_string(box[1] + static_cast<float>(region.y) * uy) + " " +
                                std::to_string(static_cast<float>(region.w) * ux) + " " +
                                std::to_string(static_cast<float>(region.h) * uy) + "\"" + svg.substr(close);
    // SDL reads `cropped` in place without copying it, so the string has to live until the stream
    // is closed.
    SDL_RWops* memory = SDL_RWFromConstMem(cropped.data(), static_cast<int>(cropped.size()));
    if (!memory) {
        error = SDL_GetError();
        return nullptr;
    }
    SurfacePtr surface = ToRgba(IMG_LoadSizedSVG_RW(memory, region.w, region.h), error);
    SDL_RWclose(memory);
    // A surface of another size would not line up with its neighbours, so it counts as a failure.
    if (surface && (surface->w != region.w || surface->h != region.h)) {
        error = "the region came out " + std::to_string(surface->w) + "x" + std::to_string(surface->h);
        return nullptr;
    }
    return surface;
}

SurfacePtr RasterisePicture(const std::filesystem::path& path, int width, int height, std::string& error) {
    // The requested size applies to ".svg" alone, and the comparison is case-sensitive; other
    // files go to IMG_Load and keep their own size.
    if (path.extension() != ".svg") return ToRgba(IMG_Load(path.c_str()), error);
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        error = SDL_GetError();
        return nullptr;
    }
    SurfacePtr surface = ToRgba(IMG_LoadSizedSVG_RW(file, width, height), error);
    SDL_RWclose(file);
    return surface;
}

void MakeSilhouette(SDL_Surface& surface) {
    SDL_LockSurface(&surface);
    for (int y = 0; y < surface.h; ++y) {
        // The pitch is in bytes and may include padding, so rows are found through it rather than
        // through the width.
        auto* row = static_cast<Uint32*>(surface.pixels) + y * surface.pitch / 4;
        for (int x = 0; x < surface.w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], surface.format, &r, &g, &b, &a);
            row[x] = SDL_MapRGBA(surface.format, 255, 255, 255, a);
        }
    }
    SDL_UnlockSurface(&surface);
}

SurfacePtr ResampleSurface(SDL_Surface& from, const SDL_Rect& source, int width, int height, bool mirrored) {
    // The copy takes the source's format because SDL_SoftStretchLinear needs both surfaces to have
    // the same one.
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, from.format->format));
    if (!out) return nullptr;
    // The stretch copies pixels as they are; blending would darken the copy's edges.
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(&from, &blend);
    SDL_SetSurfaceBlendMode(&from, SDL_BLENDMODE_NONE);
    SDL_Rect whole{0, 0, width, height};
    const bool stretched = SDL_SoftStretchLinear(&from, &source, out.get(), &whole) == 0;
    // The caller's blend mode is put back before the result is checked, so a failed stretch leaves
    // `from` as it was.
    SDL_SetSurfaceBlendMode(&from, blend);
    if (!stretched) return nullptr;
    if (mirrored) {
        SDL_LockSurface(out.get());
        for (int y = 0; y < height; ++y) {
            auto* row = static_cast<Uint32*>(out->pixels) + y * out->pitch / 4;
            std::reverse(row, row + width);
        }
        SDL_UnlockSurface(out.get());
    }
    return out;
}

bool IsOpaque(SDL_Surface& surface) {
    // A format without alpha bits cannot hold a transparent pixel, so there is nothing to scan.
    if (!surface.format->Amask) return true;
    SDL_LockSurface(&surface);
    bool opaque = true;
    for (int y = 0; y < surface.h && opaque; ++y) {
        const auto* row = static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / 4;
        for (int x = 0; x < surface.w; ++x) {
            // The first pixel short of full alpha settles the answer; the outer loop's condition
            // then stops the remaining rows, and the surface is still unlocked below.
            if ((row[x] & surface.format->Amask) != surface.format->Amask) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(&surface);
    return opaque;
}

std::vector<uint8_t> MakeDotMask(int width, int height) {
    std::vector<uint8_t> mask(static_cast<size_t>(width) * static_cast<size_t>(height));
    const float halfWidth = static_cast<float>(width) * 0.5f, halfHeight = static_cast<float>(height) * 0.5f;
    const auto at = [&](int x, int y) -> uint8_t& {
        return mask[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    };
    // One quarter worked out, mirrored into the other three.
    for (int y = 0; y < (height + 1) / 2; ++y) {
        // Measured at the pixel's centre as a share of the half height, so a mask that is not
        // square holds an ellipse. In a mask 2 high, row 0 lies at -0.5.
        const float dy = (static_cast<float>(y) + 0.5f - halfHeight) / halfHeight;
        for (int x = 0; x < (width + 1) / 2; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - halfWidth) / halfWidth;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Solid to half the radius, then a smooth fall to the edge.
            const float t = Mathf::Clamp01((1.0f - d) * 2.0f);
            // Smoothstep: at distance 0.5 t is 1 and alpha 255, at 0.75 t is 0.5 and alpha 128,
            // and from 1 outward both are 0.
            const auto alpha = static_cast<uint8_t>(std::lround(255.0f * t * t * (3 - 2 * t)));
            at(x, y) = at(width - 1 - x, y) = at(x, height - 1 - y) = at(width - 1 - x, height - 1 - y) = alpha;
        }
    }
    return mask;
}

// White with the shape in its alpha alone, so a tint applied when drawing gives the dot its
// colour.
SurfacePtr MakeDot(int size) {
    SurfacePtr dot(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!dot) return nullptr;
    const std::vector<uint8_t> mask = MakeDotMask(size, size);
    SDL_LockSurface(dot.get());
    for (int y = 0; y < size; ++y) {
        auto* row = static_cast<Uint32*>(dot->pixels) + y * dot->pitch / 4;
        for (int x = 0; x < size; ++x)
            row[x] = SDL_MapRGBA(dot->format, 255, 255, 255, mask[static_cast<size_t>(y * size + x)]);
    }
    SDL_UnlockSurface(dot.get());
    return dot;
}

} // namespace Engine

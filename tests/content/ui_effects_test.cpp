#include "content_world.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sdl/cached_texture_source.h"
#include "engine/render/sdl/texture_cache.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_graphic.h"
#include "engine/ui/skeleton_graphic.h"
#include "engine/ui/ui_draw_pass.h"
#include "engine/ui/ui_system.h"
#include "framework/ui/res_fly_effect.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using VantaFramework::ResFlyEffect;

namespace {

/// What the UI manager lays out: a panel on the bottom canvas, and above every layer an effect
/// root with the two counters in the top-left corner and the effects made from the templates.
struct EffectScene {
    explicit EffectScene(Vector2 screen = {1280, 720}) {
        Engine::UISystem::Of(content.world.world()).SetScreenSize(screen);
        panels = GameObject::CreateUI("Bottom")->AddComponent<Engine::Canvas>();
        Engine::Image* panel = Node("Panel", panels->transform(), {0, 0}, {1000, 560})->AddComponent<Engine::Image>();
        panel->SetColor({0.93f, 0.87f, 0.74f, 1});
        auto* effects = GameObject::CreateUI("EffectRoot")->AddComponent<Engine::Canvas>();
        effects->SetSortingOrder(4);
        root = effects->transform();
        coinTarget = Node("CoinTarget", root, {-520, 300}, {40, 40})->transform();
        diamondTarget = Node("DiamondTarget", root, {-380, 300}, {40, 40})->transform();
    }

    static GameObject* Node(const std::string& name, Engine::Transform* parent, Vector2 at, Vector2 size) {
        GameObject* go = GameObject::CreateUI(name, parent);
        go->rectTransform()->SetSizeDelta(size);
        go->rectTransform()->SetAnchoredPosition(at);
        return go;
    }

    /// An effect made from its template under the effect root, at `at` from the middle.
    GameObject* Make(const std::string& key, Vector2 at = {}) {
        GameObject* go = content.Make(key);
        if (!go) return nullptr;
        go->transform()->SetParent(root, false);
        go->rectTransform()->SetAnchoredPosition(at);
        return go;
    }

    Testing::ContentWorld content;
    Engine::Canvas* panels = nullptr;
    Engine::Transform* root = nullptr;
    Engine::Transform* coinTarget = nullptr;
    Engine::Transform* diamondTarget = nullptr;
};

/// Draws the world's canvases through the UI pass on SDL's software renderer into a PNG in the
/// test temp folder.
class Offscreen {
public:
    Offscreen(int w, int h) {
        m_Surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        m_Renderer = m_Surface ? SDL_CreateSoftwareRenderer(m_Surface) : nullptr;
    }
    ~Offscreen() {
        if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
        if (m_Surface) SDL_FreeSurface(m_Surface);
    }
    bool ready() const { return m_Renderer != nullptr; }

    void Draw(Engine::World& world, const std::string& png) {
        Engine::TextureCache textures(m_Renderer);
        auto source = std::make_unique<Engine::CachedTextureSource>(textures);
        source->SetPixelsPerTexel(static_cast<float>(m_Surface->h) / 720.0f);
        Engine::UIDrawPass pass(world, std::move(source));
        SDL_SetRenderDrawColor(m_Renderer, 58, 96, 140, 255);
        SDL_RenderClear(m_Renderer);
        pass.Draw(m_Renderer, {0, 0, m_Surface->w, m_Surface->h});
        SDL_RenderFlush(m_Renderer);
        const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / png;
        EXPECT_EQ(IMG_SavePNG(m_Surface, path.string().c_str()), 0) << IMG_GetError();
    }

    /// The pixel under a screen point (y up, as the UI's world coordinates are).
    SDL_Color At(Vector3 screen) const {
        const int x = static_cast<int>(screen.x), y = m_Surface->h - 1 - static_cast<int>(screen.y);
        const auto* p = static_cast<const Uint8*>(m_Surface->pixels) + y * m_Surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
};

bool Golden(SDL_Color c) { return c.r > 180 && c.g > 100 && c.r > c.b + 70; }
bool Bluish(SDL_Color c) { return c.b > 150 && c.r < 170 && c.b > c.r + 40; }

} // namespace

TEST(UIEffects, EveryFlyInTemplateIsAResFlyEffectOverParticlesThatShowItsIcon) {
    EffectScene scene;
    struct Case {
        const char* key;
        const char* name;
        const char* icon;
    };
    for (const Case& c : {Case{"Effect/Eft_Coin", "Eft_Coin", "EffectArt/icon_coin_small"},
                          Case{"Effect/CoinEffect", "CoinEffect", "EffectArt/icon_coin_small"},
                          Case{"Effect/Eft_Diamond", "Eft_Diamond", "EffectArt/icon_diamond_small"},
                          Case{"Effect/DiamondEffect", "DiamondEffect", "EffectArt/icon_diamond_small"}}) {
        SCOPED_TRACE(c.key);
        GameObject* go = scene.Make(c.key);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->name(), c.name);
        EXPECT_NE(go->rectTransform(), nullptr);
        auto* effect = go->GetComponent<ResFlyEffect>();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->maxParticleCount, 50);
        ASSERT_NE(effect->particleSystem(), nullptr);
        EXPECT_FALSE(effect->isPlaying()); // nothing shows until it is asked to
        auto* graphic = go->GetComponent<Engine::ParticleGraphic>();
        ASSERT_NE(graphic, nullptr);
        EXPECT_EQ(graphic->pictureKey, c.icon);
        EXPECT_TRUE(effect->particleSystem()->drawnByUI());
    }
}

// The whole fly-in on the shipped template, as the UI manager plays it: 3000 coins from the
// middle of the screen into the counter in the corner.
TEST(UIEffects, AFlyInFromTheTemplateBurstsHoversAndLandsEveryCoinInTheCounter) {
    EffectScene scene;
    auto* effect = scene.Make("Effect/Eft_Coin")->GetComponent<ResFlyEffect>();
    Engine::ParticleSystem& particles = *effect->particleSystem();
    int calls = 0;
    effect->target = scene.coinTarget;
    effect->Play(3000 / 100, [&] { ++calls; });
    scene.content.world.Step();
    ASSERT_EQ(particles.particleCount(), 30);
    scene.content.world.Step(14);
    // The burst spread them out and has nearly spent itself.
    float nearest = 1e9f, farthest = 0;
    for (const auto& p : particles.particles()) {
        nearest = std::min(nearest, p.position.xy().magnitude());
        farthest = std::max(farthest, p.position.xy().magnitude());
        EXPECT_LT(p.velocity.magnitude(), 100.0f);
    }
    EXPECT_GT(nearest, 40.0f);
    EXPECT_LT(farthest, 160.0f);
    int frames = 0;
    while (effect->isPlaying() && ++frames < 300) scene.content.world.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(particles.particleCount(), 0);
    EXPECT_LT(frames, 150); // about 2 s in all, well inside their lifetime
}

TEST(UIEffects, TheTapEffectShowsNothingUntilItsAnimationPlaysOnceThenFades) {
    EffectScene scene;
    GameObject* go = scene.Make("UI/UIItem/Obj_ClickEffect");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "Obj_ClickEffect");
    auto* skeleton = go->GetComponent<Engine::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    ASSERT_NE(go->GetComponent<Engine::SkeletonGraphic>(), nullptr);
    ASSERT_NE(skeleton->skeletonData(), nullptr);
    const auto* clip = skeleton->skeletonData()->FindAnimation("animation");
    ASSERT_NE(clip, nullptr);
    EXPECT_GE(clip->duration, 0.5f);
    EXPECT_LE(clip->duration, 1.0f);
    const auto shown = [&] {
        int n = 0;
        for (const auto& item : skeleton->drawList()) n += item.color.a > 0.02f;
        return n;
    };
    // The UI manager shows it at scale 1: its pictures keep their size in canvas units.
    scene.content.world.Step();
    EXPECT_EQ(shown(), 0);
    int completions = 0;
    skeleton->onComplete = [&](const Engine::SkeletonAnimationEvent&) { ++completions; };
    ASSERT_TRUE(skeleton->SetAnimation(0, "animation", false));
    scene.content.world.Step(8);
    EXPECT_GE(shown(), 7); // ring, flash fading, six stars
    float widest = 0;
    for (const auto& item : skeleton->drawList()) widest = std::max(widest, item.size.x * item.world.a);
    EXPECT_GT(widest, 60.0f);
    EXPECT_LT(widest, 200.0f);
    scene.content.world.StepSeconds(1.0); // the pool takes it back after 1.2 s
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(shown(), 0);
}

// One frame of a coin and a diamond fly-in over a panel, at the reference size and at 1.5 times it.
// Left in the test temp folder as fly_in_<height>.png for a look (docs/art/ui_effects.png is a copy
// of fly_in_720.png); taps at five moments of their animation sit along the bottom, the icons in
// both sizes at the top right.
TEST(UIEffects, AFlyInDrawsAboveThePanelsWhereItsParticlesAreAtAnyWindowSize) {
    for (Vector2 screen : {Vector2{1280, 720}, Vector2{1920, 1080}}) {
        SCOPED_TRACE(screen.y);
        EffectScene scene(screen);
        auto* coins = scene.Make("Effect/Eft_Coin", {-120, -40})->GetComponent<ResFlyEffect>();
        auto* diamonds = scene.Make("Effect/Eft_Diamond", {200, 40})->GetComponent<ResFlyEffect>();
        coins->Play(30, scene.coinTarget, nullptr);
        diamonds->Play(scene.diamondTarget, 20, nullptr);
        std::vector<Engine::SkeletonAnimation*> taps;
        for (int i = 0; i < 5; ++i) {
            GameObject* tap = scene.Make("UI/UIItem/Obj_ClickEffect", {-400 + 200 * static_cast<float>(i), -250});
            taps.push_back(tap->GetComponent<Engine::SkeletonAnimation>());
        }
        std::vector<Engine::Image*> icons;
        for (const char* key : {"EffectArt/icon_coin", "EffectArt/icon_diamond", "EffectArt/icon_coin_small",
                                "EffectArt/icon_diamond_small"}) {
            const float x = 260 + 110 * static_cast<float>(icons.size() % 2);
            const float y = icons.size() < 2 ? 200 : 110;
            auto* icon = EffectScene::Node(key, scene.panels->transform(), {x, y}, {})->AddComponent<Engine::Image>();
            icon->SetSprite(scene.content.catalog().LoadNow<Engine::Sprite>(key));
            icon->SetNativeSize();
            icons.push_back(icon);
        }
        scene.content.world.Step(25); // some in flight, the rest still where the burst left them
        for (size_t i = 0; i < taps.size(); ++i) {
            taps[i]->SetAnimation(0, "animation", false);
            taps[i]->Advance(0.04f + 0.1f * static_cast<float>(i));
        }
        ASSERT_GT(coins->activeCount(), 0);
        ASSERT_LT(coins->activeCount(), 30);

        Offscreen out(static_cast<int>(screen.x), static_cast<int>(screen.y));
        ASSERT_TRUE(out.ready()) << SDL_GetError();
        out.Draw(scene.content.world.world(), "fly_in_" + std::to_string(static_cast<int>(screen.y)) + ".png");
        // The newest particle draws on top: its middle shows its icon, over the panel.
        const auto newest = [](const ResFlyEffect& effect) {
            const Engine::ParticleSystem& system = *effect.particleSystem();
            return system.transform()->TransformPoint(system.particles().back().position);
        };
        EXPECT_TRUE(Golden(out.At(newest(*coins)))) << "coin";
        EXPECT_TRUE(Bluish(out.At(newest(*diamonds)))) << "diamond";
        for (size_t i = 0; i < icons.size(); ++i) {
            const SDL_Color middle = out.At(icons[i]->transform()->position() + Vector3{0, -6, 0});
            EXPECT_TRUE(i % 2 == 0 ? Golden(middle) : Bluish(middle)) << icons[i]->name();
        }
        // Particles in flight are on their way to the corner.
        const Vector3 leader =
            coins->transform()->TransformPoint(coins->particleSystem()->particles().front().position);
        EXPECT_LT(leader.x, newest(*coins).x);
        EXPECT_GT(leader.y, newest(*coins).y);
    }
}

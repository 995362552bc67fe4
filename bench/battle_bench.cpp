// Game seconds simulated per wall second: six-fighter Team matches played headless (the arenas
// Map1..Map5 as the seeds draw them), against each arena with the same fighter bodies stepped by
// raw Box2D alone.
#include "app/game_run.h"
#include "battle/headless/match_session.h"
#include "battle/match/game_manager.h"
#include "content/content.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr float kStep = 0.02f;
constexpr double kGameSeconds = 60;

nlohmann::json ReadArena(const std::string& name) {
    std::ifstream in(std::string(SCRAPFUR_SOURCE_DIR) + "/assets/Map/" + name + ".prefab.json");
    return nlohmann::json::parse(in);
}

b2Body* AddBox(b2World& world, const nlohmann::json& rect, b2BodyType type) {
    b2BodyDef def;
    def.type = type;
    def.position.Set(rect.at("x").get<float>(), rect.at("y").get<float>());
    def.angle = rect.value("rotation", 0.0f) * b2_pi / 180.0f;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(rect.at("width").get<float>() / 2, rect.at("height").get<float>() / 2);
    body->CreateFixture(&box, 1.0f);
    return body;
}

/// A fighter's body as the fighter templates make it: a 0.6 x 1.1 capsule with its origin at the
/// feet, 1 kg, no rotation, gravity scale 2.
b2Body* AddFighter(b2World& world, float x, float y) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(x, y);
    def.fixedRotation = true;
    def.gravityScale = 2;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape middle;
    middle.SetAsBox(0.3f, 0.25f, {0, 0.55f}, 0);
    body->CreateFixture(&middle, 1.0f);
    for (float cy : {0.3f, 0.8f}) {
        b2CircleShape end;
        end.m_radius = 0.3f;
        end.m_p.Set(0, cy);
        body->CreateFixture(&end, 1.0f);
    }
    b2MassData mass;
    body->GetMassData(&mass);
    mass.mass = 1;
    body->SetMassData(&mass);
    return body;
}

/// A whole six-fighter Team match (the player on the autopilot), start sequence to podium.
void BM_TeamMatch(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("scrapfur-bench-" + std::to_string(::getpid()));
    Engine::PreferenceStore::Current().Open(dir / Engine::PreferenceStore::kFileName);
    double simulated = 0;
    uint64_t seed = 1;
    Scrapfur::RunSettings runSettings;
    runSettings.registerContent = Scrapfur::Content::RegisterAll;
    for (auto _ : state) {
        Scrapfur::GameRun run(runSettings);
        Scrapfur::MatchSettings settings;
        settings.mode = Scrapfur::GameModelType::Team;
        settings.seed = seed++;
        Scrapfur::MatchSession session(run, settings);
        session.Run();
        simulated += session.Elapsed();
    }
    Engine::PreferenceStore::Current().Close();
    std::filesystem::remove_all(dir);
    Engine::Log::SetConsoleEnabled(true);
    state.counters["gameSecondsPerWallSecond"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TeamMatch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_RawBox2DArena(benchmark::State& state) {
    nlohmann::json arena = ReadArena("Map" + std::to_string(state.range(0)));
    for (auto _ : state) {
        b2World world({0, -9.81f});
        for (const auto& piece : arena.at("ground")) AddBox(world, piece, b2_staticBody);
        for (const auto& crate : arena.at("crates")) {
            // A crate stands on its point: size x size, centred half a size up.
            float size = crate.at("size").get<float>();
            nlohmann::json box = {{"x", crate.at("x")}, {"y", crate.at("y").get<float>() + size / 2}, {"width", size},
                                  {"height", size}};
            AddBox(world, box, b2_dynamicBody);
        }
        struct Walker {
            b2Body* body;
            float dir;
        };
        std::vector<Walker> fighters;
        for (const char* side : {"blueBornPoints", "redBornPoints"}) {
            const auto& points = arena.at(side);
            for (size_t i = 0; i < 3 && i < points.size(); ++i)
                fighters.push_back({AddFighter(world, points[i][0].get<float>(), points[i][1].get<float>()),
                                    side[0] == 'b' ? 1.0f : -1.0f});
        }
        int steps = static_cast<int>(kGameSeconds / kStep);
        for (int s = 0; s < steps; ++s) {
            for (Walker& f : fighters) {
                // Walking is a translation, as the fighters walk; a stalled walker turns and jumps.
                b2Vec2 p = f.body->GetPosition();
                b2Vec2 next{p.x + f.dir * 3.5f * kStep, p.y};
                f.body->SetTransform(next, 0);
                if (s % 150 == 0) f.dir = -f.dir;
                if (s % 90 == 0 && std::fabs(f.body->GetLinearVelocity().y) < 0.01f) f.body->SetLinearVelocity({0, 11});
            }
            world.Step(kStep, 8, 3);
        }
        benchmark::DoNotOptimize(fighters.front().body->GetPosition());
    }
    state.counters["gameSecondsPerWallSecond"] =
        benchmark::Counter(kGameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RawBox2DArena)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

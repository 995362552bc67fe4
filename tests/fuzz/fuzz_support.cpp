/*
 * Gives the fuzz targets a muted log, an aborting failure, cached shipped files and a world driven
 * by a manual clock. The mute and the file cache last for the whole process, while each Run owns
 * its own world.
 */
#include "fuzz_support.h"

#include "engine/asset/asset_catalog.h"
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace Fuzz {

void Quiet() { [[maybe_unused]] static const bool quiet = (Engine::Log::SetConsoleEnabled(false), true); }

void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz property failed: %s\n", what.c_str());
    std::abort();
}

const std::string& Shipped(const std::string& relativePath) {
    static std::map<std::string, std::string> texts;
    auto it = texts.find(relativePath);
    if (it != texts.end()) return it->second;
    std::ifstream in(Engine::AssetCatalog::DefaultRoot() / relativePath, std::ios::binary);
    if (!in) Fail("cannot read the shipped file " + relativePath);
    std::stringstream text;
    text << in.rdbuf();
    // Map nodes do not move on later inserts, so references already handed out stay valid.
    return texts.emplace(relativePath, text.str()).first->second;
}

Run::Run() {
    auto time = std::make_unique<Engine::ManualTimeSource>();
    // Taken before ownership moves into the world, so Step can still advance the clock.
    m_Time = time.get();
    m_World = std::make_unique<Engine::World>(std::move(time));
    m_World->Tick();
}

void Run::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_Time->Advance(0.02);
        m_World->Tick();
    }
}

} // namespace Fuzz

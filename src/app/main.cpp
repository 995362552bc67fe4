#include "app/headless_runner.h"
#include "app/options.h"
#include "content/content.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    Scrapfur::AppOptions options;
    if (auto exitCode = Scrapfur::ParseOptions(argc, argv, options)) return *exitCode;
    if (options.headless && options.match) return Scrapfur::RunHeadlessMatches(options, Scrapfur::Content::RegisterAll);
    Engine::Log::Info("***** 游戏开始 *****");
    return 0;
}

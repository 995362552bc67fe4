/*
 * Parses the options, settles the asset folder and hands over to one runner, whose result becomes
 * the exit code; either of the first two steps can end the program early.
 */
#include "app/asset_folder_option.h"
#include "app/headless_runner.h"
#include "app/options.h"
#include "app/window_app.h"
#include "content/content.h"

int main(int argc, char** argv) {
    Scrapfur::AppOptions options;
    if (auto exitCode = Scrapfur::ParseOptions(argc, argv, options)) return *exitCode;
    if (auto exitCode = Scrapfur::ChooseAssetFolder(options)) return *exitCode;
    // Order matters: with --headless, a replay wins over --match.
    if (options.headless && options.replay) return Scrapfur::RunHeadlessReplay(options, Scrapfur::Content::RegisterAll);
    if (options.headless && options.match) return Scrapfur::RunHeadlessMatches(options, Scrapfur::Content::RegisterAll);
    if (options.headless) return Scrapfur::RunHeadlessWithoutMatch();
    return Scrapfur::RunWindowApp(options);
}

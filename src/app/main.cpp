#include "engine/core/log.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"Scrapfur"};
    CLI11_PARSE(app, argc, argv);
    Engine::Log::Info("Scrapfur");
    return 0;
}

#include "data/save/table_source.h"

#include "engine/core/log.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Scrapfur {

std::optional<std::string> ReadShippedTable(std::string_view key) {
    const std::filesystem::path path =
        std::filesystem::path(SCRAPFUR_SOURCE_DIR) / "assets" / (std::string(key) + ".json");
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file) text << file.rdbuf();
    if (!file || file.bad()) {
        Engine::Log::Error("Table " + std::string(key) + " cannot be read from " + path.string() +
                           "; it stays empty");
        return std::nullopt;
    }
    return text.str();
}

} // namespace Scrapfur

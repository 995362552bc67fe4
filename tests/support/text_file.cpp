/*
 * Reads files and locates shipped tables for tests.
 */
#include "support/text_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Testing {

std::string ReadTextFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // EXPECT does not stop the function, so an unreadable file fails the test yet still returns an
    // empty string.
    EXPECT_TRUE(file.good()) << "cannot read " << path;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string ShippedConfigPath(std::string_view table) {
    return std::string(SCRAPFUR_SOURCE_DIR) + "/assets/Config/" + std::string(table) + ".json";
}

} // namespace Testing

#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

/// Appending to a text being built.
class StringBuilderExtension {
public:
    StringBuilderExtension() = delete;

    /// Appends the strings separated by `join`. Does nothing at all when the builder, the join or
    /// any of the strings is missing.
    static void AppendJoin(std::string* builder, std::optional<std::string_view> join,
                           std::initializer_list<std::optional<std::string_view>> strings);
};

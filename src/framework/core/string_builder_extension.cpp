/*
 * Joins optional strings onto an existing builder, all or nothing.
 */
#include "framework/core/string_builder_extension.h"

#include <algorithm>

void StringBuilderExtension::AppendJoin(std::string* builder, std::optional<std::string_view> join,
                                        std::initializer_list<std::optional<std::string_view>> strings) {
    if (!builder || !join) return;
    // Checked before the first append, so a missing entry cannot leave a partial result. Empty
    // strings still count: a, empty, b with a comma gives "a,,b".
    if (std::any_of(strings.begin(), strings.end(), [](const auto& s) { return !s; })) return;
    bool first = true;
    for (const auto& s : strings) {
        if (!first) builder->append(*join);
        builder->append(*s);
        first = false;
    }
}

#pragma once

#include "framework/persistence/bind_class.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Scrapfur {

namespace Detail {
void WarnWrongLength(const std::string& bindKey, std::size_t found, std::size_t length);
} // namespace Detail

/// For a stored list that is indexed by slot and so must hold exactly `length` entries. Any
/// other length cannot have come from the game: it is logged and the default list is used, as for
/// unreadable text (the stored text stays until the list is next saved).
template <class T>
void RequireLength(VantaFramework::BindClass<std::vector<T>>& binding, std::size_t length) {
    const std::size_t found = binding.Value()->size();
    if (found == length) return;
    Detail::WarnWrongLength(binding.BindKey(), found, length);
    binding.SetValue(binding.DefaultValue());
}

} // namespace Scrapfur

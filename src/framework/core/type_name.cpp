/*
 * Turns runtime type information into dotted names; the short form is cut from the full one.
 */
#include "framework/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace VantaFramework {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer must be released with free,
    // not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // If demangling fails, the raw name is used instead.
    std::string mangledOrNot = status == 0 && demangled ? demangled.get() : type.name();
    std::string name;
    name.reserve(mangledOrNot.size());
    for (size_t i = 0; i < mangledOrNot.size(); ++i) {
        if (mangledOrNot[i] == ':' && i + 1 < mangledOrNot.size() && mangledOrNot[i + 1] == ':') {
            name.push_back('.');
            // Skips the second colon, so A::B becomes A.B with a single dot.
            ++i;
        } else {
            name.push_back(mangledOrNot[i]);
        }
    }
    return name;
}

std::string SimpleTypeName(const std::type_info& type) {
    std::string full = FullTypeName(type);
    size_t dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

} // namespace VantaFramework

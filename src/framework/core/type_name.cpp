#include "framework/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace VantaFramework {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    for (size_t pos = name.find("::"); pos != std::string::npos; pos = name.find("::", pos + 1)) {
        name.replace(pos, 2, ".");
    }
    return name;
}

std::string SimpleTypeName(const std::type_info& type) {
    std::string full = FullTypeName(type);
    size_t dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

} // namespace VantaFramework

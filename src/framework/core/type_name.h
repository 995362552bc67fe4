#pragma once

#include <string>
#include <typeinfo>

namespace VantaFramework {

/// "VantaFramework.TimerManager" for VantaFramework::TimerManager: namespaces joined by dots.
std::string FullTypeName(const std::type_info& type);
/// "TimerManager": the name without its namespaces.
std::string SimpleTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}
template <class T>
std::string SimpleTypeName() {
    return SimpleTypeName(typeid(T));
}

} // namespace VantaFramework

#pragma once

#include <any>
#include <vector>

namespace VantaFramework {

/// A command run by name from elsewhere; the arguments are whatever the command expects.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Excute(const std::vector<std::any>& args) = 0;
};

} // namespace VantaFramework

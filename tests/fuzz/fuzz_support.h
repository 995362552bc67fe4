#pragma once

// Shared by the fuzz targets. Each target is one LLVMFuzzerTestOneInput, built twice: against
// libFuzzer (make fuzz) and against replay_main.cpp, which the normal tests run over the
// target's regression inputs and seeds.

#include "engine/core/time.h"
#include "engine/scene/world.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Fuzz {

/// The input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Silences the console: a target runs millions of inputs and most of them log.
void Quiet();

/// Ends the process so that the fuzzer keeps the input: a property the target checks failed.
[[noreturn]] void Fail(const std::string& what);

/// A shipped file under assets/ as text ("Config/RoleTable.json"), read from disk once.
const std::string& Shipped(const std::string& relativePath);

/// A fresh world on a manual clock for one input, so that nothing carries over to the next.
class Run {
public:
    Run();
    Engine::World& world() { return *m_World; }
    /// Frames of 0.02 s.
    void Step(int frames);

private:
    Engine::ManualTimeSource* m_Time;
    std::unique_ptr<Engine::World> m_World;
};

} // namespace Fuzz

/*
 * Steps the world until no fetch is pending or a real-time limit passes.
 */
#include "support/net_wait.h"

#include "framework/net/net_manager.h"

#include <chrono>
#include <thread>

namespace Testing {

bool StepUntilFetchesDone(TestWorld& world, double limitSeconds) {
    auto* net = VantaFramework::NetManager::Instance();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (net->pendingCount() > 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // The world's clock is manual, so this sleep is what gives network work real time to
        // progress.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        world.Step();
    }
    return true;
}

} // namespace Testing

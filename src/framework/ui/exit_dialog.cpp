/*
 * Keeps one handler per world and, on the back key, calls its exit function only when both
 * functions are set and hasExit answers true.
 */
#include "framework/ui/exit_dialog.h"

namespace VantaFramework {

void ExitDialog::Install(Engine::World& world, Handler handler) {
    world.GetOrAddSubsystem<ExitDialog>().m_Handler = std::move(handler);
}

void ExitDialog::OnBackKey(Engine::World& world) {
    const Handler& handler = world.GetOrAddSubsystem<ExitDialog>().m_Handler;
    if (!handler.hasExit || !handler.exit) return;
    // Copied: Exit may install another handler.
    std::function<void()> exit = handler.exit;
    if (handler.hasExit()) exit();
}

} // namespace VantaFramework

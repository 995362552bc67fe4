/*
 * Stores one set of handlers per world: Install creates the subsystem on demand, while Of only
 * looks it up and never creates it.
 */
#include "services/demo/demo_ad_presenter.h"

namespace Vanta {

void DemoAdPresenter::Install(Engine::World& world, Handlers handlers) {
    world.GetOrAddSubsystem<DemoAdPresenter>().m_Handlers = std::move(handlers);
}

const DemoAdPresenter::Handlers* DemoAdPresenter::Of(Engine::World& world) {
    const DemoAdPresenter* presenter = world.GetSubsystem<DemoAdPresenter>();
    return presenter ? &presenter->m_Handlers : nullptr;
}

} // namespace Vanta

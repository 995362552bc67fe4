#include "battle/core/match_access.h"

#include "battle/core/i_match.h"
#include "engine/object/object.h"
#include "framework/core/korvo.h"
#include "framework/event/message_data.h"

namespace Scrapfur::MatchAccess {

namespace {

// A weak handle: reads empty once the controller's component is destroyed (a scene change, the
// end of the run), so nothing ever reaches a dead match.
IMatch* g_Match = nullptr;
Engine::Ref<Engine::Object> g_Life;

} // namespace

IMatch* Match() { return g_Life ? g_Match : nullptr; }

void Open(IMatch& match, Engine::Object& life) {
    g_Match = &match;
    g_Life = &life;
}

GameStatue Statue() {
    const IMatch* match = Match();
    return match ? match->Statue() : GameStatue::Start;
}

void SendInt(VantaFramework::MessageName name, int value) {
    VantaFramework::MessageData data;
    data.valueInt = value;
    VantaFramework::Korvo::Event()->Send(name, &data);
}

void Send(VantaFramework::MessageName name) { VantaFramework::Korvo::Event()->Send(name); }

} // namespace Scrapfur::MatchAccess

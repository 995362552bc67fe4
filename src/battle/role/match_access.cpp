/*
 * Sends messages on the shared event bus, with or without a whole number.
 */
#include "battle/role/match_access.h"

#include "framework/core/korvo.h"
#include "framework/event/message_data.h"

namespace Scrapfur::MatchAccess {

void SendInt(VantaFramework::MessageName name, int value) {
    VantaFramework::MessageData data;
    data.valueInt = value;
    // The data is a local and dies on return, so receivers must not keep the pointer.
    VantaFramework::Korvo::Event()->Send(name, &data);
}

void Send(VantaFramework::MessageName name) { VantaFramework::Korvo::Event()->Send(name); }

} // namespace Scrapfur::MatchAccess

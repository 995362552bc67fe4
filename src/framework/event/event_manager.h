#pragma once

#include "framework/core/singleton.h"
#include "framework/event/listener.h"
#include "framework/event/message_data.h"
#include "framework/event/message_name.h"

#include <map>
#include <memory>
#include <vector>

namespace VantaFramework {

/// The message bus: panels and battle code tell each other about changes without holding
/// references to each other. Main thread only.
class EventManager : public Singleton<EventManager> {
public:
    /// Drops every listener; start-up calls it once.
    void Init();
    /// Appends at the end; the same listener registered twice is called twice per send.
    void Register(MessageName key, Listener action);
    /// True while the key is present, even with an empty list.
    bool HasKey(MessageName key) const;
    /// Removes the key with all its listeners.
    void DelKey(MessageName key);
    /// Removes the last registration equal to `action`; the key stays, perhaps with an empty list.
    void Remove(MessageName key, const Listener& action);
    /// Calls the listeners registered when the send began, in order, all with the same data.
    /// Changes made by a listener take effect from the next send. A listener's exception reaches
    /// the sender and the listeners after it are not called.
    void Send(MessageName key, const MessageData* data = nullptr);
    void Clear();

private:
    using ListenerList = std::vector<Listener>;

    /// The key's list, copied first when a send in progress still walks it.
    static ListenerList& Editable(std::shared_ptr<ListenerList>& list);

    std::map<MessageName, std::shared_ptr<ListenerList>> m_MsgDic;
};

} // namespace VantaFramework

/*
 * Keeps a shared listener list per message and copies it on write. Send holds a second reference
 * while it walks a list, which makes Editable replace the stored list instead of changing the one
 * being walked.
 */
#include "framework/event/event_manager.h"

#include <algorithm>

namespace VantaFramework {

void EventManager::Init() { Clear(); }

// A new key starts as a null pointer that Editable fills at once, so the other methods can
// dereference stored lists unchecked.
void EventManager::Register(MessageName key, Listener action) { Editable(m_MsgDic[key]).push_back(std::move(action)); }

bool EventManager::HasKey(MessageName key) const { return m_MsgDic.contains(key); }

void EventManager::DelKey(MessageName key) { m_MsgDic.erase(key); }

void EventManager::Remove(MessageName key, const Listener& action) {
    auto it = m_MsgDic.find(key);
    if (it == m_MsgDic.end() || it->second->empty()) return;
    const ListenerList& current = *it->second;
    auto last = std::find(current.rbegin(), current.rend(), action);
    if (last == current.rend()) return;
    // The position is kept as an index because Editable may switch to a copy. For A, B, A,
    // removing A gives 3 - 1 = 2.
    auto index = std::distance(current.begin(), last.base()) - 1;
    ListenerList& list = Editable(it->second);
    list.erase(list.begin() + index);
}

void EventManager::Send(MessageName key, const MessageData* data) {
    auto it = m_MsgDic.find(key);
    if (it == m_MsgDic.end()) return;
    // Holding the list keeps it as it was: edits during the send copy it first.
    std::shared_ptr<const ListenerList> inForce = it->second;
    for (const Listener& listener : *inForce) listener(data);
}

void EventManager::Clear() { m_MsgDic.clear(); }

EventManager::ListenerList& EventManager::Editable(std::shared_ptr<ListenerList>& list) {
    if (!list) {
        list = std::make_shared<ListenerList>();
    } else if (list.use_count() > 1) {
        list = std::make_shared<ListenerList>(*list);
    }
    return *list;
}

} // namespace VantaFramework

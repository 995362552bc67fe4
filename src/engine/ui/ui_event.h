#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

/// The listeners of one widget event (a click, a value change). Invoke calls the list as it stood
/// when the call began, so a listener may add or remove listeners, itself included.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    /// Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        m_Listeners.push_back({m_NextId, std::move(listener)});
        return m_NextId++;
    }
    void RemoveListener(int id) {
        std::erase_if(m_Listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { m_Listeners.clear(); }
    int listenerCount() const { return static_cast<int>(m_Listeners.size()); }

    void Invoke(Args... args) const {
        std::vector<Entry> snapshot = m_Listeners;
        for (const Entry& e : snapshot) e.listener(args...);
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> m_Listeners;
    int m_NextId = 1;
};

} // namespace Engine

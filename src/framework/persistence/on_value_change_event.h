#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace VantaFramework {

/// Multicast notification of a new value. A listener is removed by the id AddListener
/// returned, or by the same (object, method) pair it was added with. Listeners added or
/// removed while it fires take effect from the next Invoke.
template <class T>
class OnValueChangeEvent {
public:
    using Listener = std::function<void(const T&)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) {
        m_Entries.push_back({++m_LastId, std::move(listener), nullptr});
        return m_LastId;
    }

    template <class C>
    ListenerId AddListener(C* target, void (C::*method)(const T&)) {
        m_Entries.push_back({++m_LastId, [target, method](const T& v) { (target->*method)(v); },
                             std::make_shared<MethodKey<C>>(target, method)});
        return m_LastId;
    }

    void RemoveListener(ListenerId id) {
        std::erase_if(m_Entries, [id](const Entry& e) { return e.id == id; });
    }

    /// Removes the most recent registration of this pair, if any.
    template <class C>
    void RemoveListener(C* target, void (C::*method)(const T&)) {
        const MethodKey<C> probe(target, method);
        auto it = std::find_if(m_Entries.rbegin(), m_Entries.rend(),
                               [&](const Entry& e) { return e.key && e.key->Same(probe); });
        if (it != m_Entries.rend()) m_Entries.erase(std::next(it).base());
    }

    void RemoveAllListeners() { m_Entries.clear(); }
    std::size_t ListenerCount() const { return m_Entries.size(); }

    void Invoke(const T& value) const {
        const std::vector<Entry> snapshot = m_Entries;
        for (const Entry& e : snapshot) e.call(value);
    }

private:
    struct KeyBase {
        virtual ~KeyBase() = default;
        virtual bool Same(const KeyBase& other) const = 0;
    };
    template <class C>
    struct MethodKey final : KeyBase {
        MethodKey(C* t, void (C::*m)(const T&)) : target(t), method(m) {}
        bool Same(const KeyBase& other) const override {
            const auto* o = dynamic_cast<const MethodKey*>(&other);
            return o && o->target == target && o->method == method;
        }
        C* target;
        void (C::*method)(const T&);
    };
    struct Entry {
        ListenerId id;
        Listener call;
        std::shared_ptr<const KeyBase> key; // set for (object, method) listeners
    };

    std::vector<Entry> m_Entries;
    ListenerId m_LastId = 0;
};

} // namespace VantaFramework

#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <utility>

namespace VantaFramework {

/// A pool of plain values, oldest first. Values come from `onCreate`, or are T{} without one.
template <class T>
class ClassPool {
public:
    using Factory = std::function<T()>;

    ClassPool() = default;
    explicit ClassPool(std::int32_t capacity) : m_Capacity(capacity) {}

    const Factory& onCreate() const { return m_OnCreate; }
    void SetOnCreate(Factory factory) { m_OnCreate = std::move(factory); }

    /// Fills the queue with the capacity's values.
    void PreLoad() {
        for (std::int32_t i = 0; i < m_Capacity; ++i) m_Queue.push(Make());
    }
    /// The oldest queued value, or a new one.
    T Spawn() {
        if (m_Queue.empty()) return Make();
        T value = std::move(m_Queue.front());
        m_Queue.pop();
        return value;
    }
    /// Queues the value while below capacity; otherwise it is dropped.
    void UnSpawn(T value) {
        if (static_cast<std::int64_t>(m_Queue.size()) < m_Capacity) m_Queue.push(std::move(value));
    }

    std::size_t count() const { return m_Queue.size(); }

private:
    T Make() const { return m_OnCreate ? m_OnCreate() : T{}; }

    std::queue<T> m_Queue;
    std::int32_t m_Capacity = 0;
    Factory m_OnCreate;
};

} // namespace VantaFramework

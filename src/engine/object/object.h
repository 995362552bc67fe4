#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

/// Shared between an object and every weak reference to it; `alive` drops to false the moment
/// the object is destroyed, before its memory is freed at the end of the frame.
struct LifeToken {
    bool alive = true;
};

/// Base of everything that lives in a world: game objects and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False once Destroy was called, even though the memory lives until the sweep.
    bool IsAlive() const { return m_Token->alive; }
    int64_t GetInstanceID() const { return m_Id; }
    const std::shared_ptr<LifeToken>& token() const { return m_Token; }

protected:
    void MarkDead() { m_Token->alive = false; }

private:
    std::shared_ptr<LifeToken> m_Token;
    int64_t m_Id;
};

/// A weak reference: reads as empty as soon as its object is destroyed, never dangles.
/// Checking it is one pointer load; copying it copies a shared_ptr.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {} // NOLINT: reads like a null pointer
    Ref(T* object) {       // NOLINT: references are made from pointers everywhere
        if (object) {
            m_Ptr = object;
            m_Token = static_cast<const Object*>(object)->token();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {} // NOLINT

    /// The object, or nullptr when it has been destroyed (or was never set).
    T* get() const { return (m_Token && m_Token->alive) ? m_Ptr : nullptr; }
    bool IsAlive() const { return m_Token && m_Token->alive; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void Reset() {
        m_Ptr = nullptr;
        m_Token.reset();
    }

    /// Identity comparison, dead or alive.
    bool operator==(const Ref& o) const { return m_Ptr == o.m_Ptr; }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }
    /// The address even after death; only for identity (map keys), never to dereference.
    const T* address() const { return m_Ptr; }

private:
    T* m_Ptr = nullptr;
    std::shared_ptr<LifeToken> m_Token;
};

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& r) const { return std::hash<const T*>()(r.address()); }
};

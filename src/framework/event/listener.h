#pragma once

#include "engine/object/object.h"
#include "framework/event/message_data.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace VantaFramework {

/// A message listener: something to call with the message data (null when the sender passes
/// none) and an identity that Remove compares.
///
/// Identity rules:
/// - (target, method): equal to any listener made from the same object and the same method, so a
///   panel removes what it registered without keeping the registered value.
/// - a free function: equal to any listener made from the same function.
/// - (target, name, callable): a lambda with an identity the caller supplies; equal when both the
///   target and the name match.
/// - a bare callable: no identity of its own; equal only to copies of this very listener.
///
/// When the target is an engine object, the listener is skipped once that object is destroyed, so
/// a panel that forgets to remove itself is never called through a dead pointer.
class Listener {
public:
    using Callback = std::function<void(const MessageData*)>;

    template <class T, class C>
    requires std::is_base_of_v<C, T> Listener(T* target, void (C::*method)(const MessageData*))
        : Listener(Watch(target), MakeIdentity(std::pair<C*, decltype(method)>(target, method)),
                   [target, method](const MessageData* data) { (target->*method)(data); }) {}

    template <class T, class C>
    requires std::is_base_of_v<C, T> Listener(const T* target, void (C::*method)(const MessageData*) const)
        : Listener(Watch(target), MakeIdentity(std::pair<const C*, decltype(method)>(target, method)),
                   [target, method](const MessageData* data) { (target->*method)(data); }) {}

    /// A template so that a lambda, which also converts to a function pointer, is not taken here.
    template <class F>
    requires std::is_same_v<F, void(const MessageData*)>
    Listener(F* function) // NOLINT: free functions register directly
        : Listener(nullptr, MakeIdentity(function), function) {}
    Listener(const void* target, std::string name, Callback callback);
    explicit Listener(Callback callback);

    void operator()(const MessageData* data) const;
    bool operator==(const Listener& other) const;

private:
    struct Identity {
        virtual ~Identity() = default;
        virtual bool Equals(const Identity& other) const = 0;
    };
    template <class Key>
    struct KeyIdentity final : Identity {
        explicit KeyIdentity(Key k) : key(std::move(k)) {}
        bool Equals(const Identity& other) const override {
            auto* same = dynamic_cast<const KeyIdentity*>(&other);
            return same && same->key == key;
        }
        Key key;
    };

    template <class Key>
    static std::shared_ptr<const Identity> MakeIdentity(Key key) {
        return std::make_shared<KeyIdentity<Key>>(std::move(key));
    }
    template <class T>
    static std::shared_ptr<Engine::LifeToken> Watch(const T* target) {
        if constexpr (std::is_base_of_v<Engine::Object, T>) {
            return target ? static_cast<const Engine::Object*>(target)->token() : nullptr;
        } else {
            return nullptr;
        }
    }

    Listener(std::shared_ptr<Engine::LifeToken> life, std::shared_ptr<const Identity> identity, Callback callback);

    std::shared_ptr<Engine::LifeToken> m_TargetLife;
    std::shared_ptr<const Identity> m_Identity;
    Callback m_Callback;
};

} // namespace VantaFramework

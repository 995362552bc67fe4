/*
 * Builds listeners from a callback, an identity and an optional life token; calls consult the
 * token, while comparison uses only the identity.
 */
#include "framework/event/listener.h"

namespace VantaFramework {

namespace {
/// The identity of a bare callable: equal only to itself, shared by the listener's copies.
struct OwnIdentity {
    // Comparing addresses works because copies of a listener share one identity object.
    bool operator==(const OwnIdentity& other) const { return this == &other; }
};
} // namespace

Listener::Listener(std::shared_ptr<Engine::LifeToken> life, std::shared_ptr<const Identity> identity, Callback callback)
    : m_TargetLife(std::move(life)), m_Identity(std::move(identity)), m_Callback(std::move(callback)) {}

Listener::Listener(const void* target, std::string name, Callback callback)
    : Listener(nullptr, MakeIdentity(std::pair<const void*, std::string>(target, std::move(name))),
               std::move(callback)) {}

Listener::Listener(Callback callback) : Listener(nullptr, MakeIdentity(OwnIdentity{}), std::move(callback)) {}

void Listener::operator()(const MessageData* data) const {
    // Without a token there is no life check and the callback runs.
    if (m_TargetLife && !m_TargetLife->alive) return;
    if (m_Callback) m_Callback(data);
}

bool Listener::operator==(const Listener& other) const {
    // The pointer test settles copies quickly; Equals then matches separately built identities of
    // the same key type.
    return m_Identity == other.m_Identity || m_Identity->Equals(*other.m_Identity);
}

} // namespace VantaFramework

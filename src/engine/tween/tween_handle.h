#pragma once

#include "engine/tween/tween_core.h"
#include "engine/tween/tween_sequence.h"

#include <memory>

namespace Engine {

/// A shared handle to a tween or sequence with chainable options. Copies refer to the same
/// tween; an empty handle (a tween that could not start) ignores every call and reads inactive.
/// Holding a handle never keeps a tween running: it reads inactive once the tween has ended.
template <class Self>
class BasicTweenHandle {
public:
    Self& SetEase(Ease ease) {
        if (m_Core) m_Core->SetEase(ease);
        return self();
    }
    Self& SetDelay(float seconds) {
        if (m_Core) m_Core->SetDelay(seconds);
        return self();
    }
    /// `count` -1 loops for ever.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        if (m_Core) m_Core->SetLoops(count, type);
        return self();
    }
    Self& SetRelative(bool relative = true) {
        if (m_Core) m_Core->SetRelative(relative);
        return self();
    }
    /// Plays on unscaled time, e.g. popups while the game is paused at time scale 0.
    Self& SetUnscaledTime(bool unscaled = true) {
        if (m_Core) m_Core->SetUnscaledTime(unscaled);
        return self();
    }
    Self& SetLink(const Object* object) {
        if (m_Core) m_Core->SetLink(object);
        return self();
    }
    /// Plays from the given end value to the current value.
    Self& From() {
        if (m_Core) m_Core->From();
        return self();
    }

    Self& OnStart(TweenCallback callback) {
        if (m_Core) m_Core->OnStart(std::move(callback));
        return self();
    }
    /// After every update that moved the tween.
    Self& OnUpdate(TweenCallback callback) {
        if (m_Core) m_Core->OnUpdate(std::move(callback));
        return self();
    }
    /// At the end of every loop, the last one included.
    Self& OnStepComplete(TweenCallback callback) {
        if (m_Core) m_Core->OnStepComplete(std::move(callback));
        return self();
    }
    Self& OnComplete(TweenCallback callback) {
        if (m_Core) m_Core->OnComplete(std::move(callback));
        return self();
    }
    /// Whenever the tween ends: completed, killed, or its target died.
    Self& OnKill(TweenCallback callback) {
        if (m_Core) m_Core->OnKill(std::move(callback));
        return self();
    }

    void Pause() const {
        if (m_Core) m_Core->Pause();
    }
    void Play() const {
        if (m_Core) m_Core->Play();
    }
    void Restart() const {
        if (m_Core) m_Core->Restart();
    }
    void Kill(bool complete = false) const {
        if (m_Core) m_Core->Kill(complete);
    }
    void Complete() const {
        if (m_Core) m_Core->Complete();
    }

    bool IsActive() const { return m_Core && m_Core->IsActive(); }
    bool IsPlaying() const { return m_Core && m_Core->IsPlaying(); }
    bool IsComplete() const { return m_Core && m_Core->IsComplete(); }
    /// Seconds played after the delay.
    float Elapsed(bool includeLoops = true) const { return m_Core ? m_Core->Elapsed(includeLoops) : 0.0f; }
    /// Seconds without the delay; infinity for endless loops.
    float Duration(bool includeLoops = true) const { return m_Core ? m_Core->Duration(includeLoops) : 0.0f; }

    const std::shared_ptr<TweenCore>& core() const { return m_Core; }
    bool operator==(const BasicTweenHandle& other) const { return m_Core == other.m_Core; }

protected:
    BasicTweenHandle() = default;
    explicit BasicTweenHandle(std::shared_ptr<TweenCore> core) : m_Core(std::move(core)) {}
    Self& self() { return static_cast<Self&>(*this); }

    std::shared_ptr<TweenCore> m_Core;
};

class TweenHandle : public BasicTweenHandle<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenCore> core) : BasicTweenHandle(std::move(core)) {}
};

class SequenceHandle : public BasicTweenHandle<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<TweenSequence> sequence) : BasicTweenHandle(std::move(sequence)) {}

    SequenceHandle& Append(const TweenHandle& tween) {
        if (m_Core) sequence().Append(tween.core());
        return *this;
    }
    /// Starts with whatever was added last.
    SequenceHandle& Join(const TweenHandle& tween) {
        if (m_Core) sequence().Join(tween.core());
        return *this;
    }
    SequenceHandle& Insert(float seconds, const TweenHandle& tween) {
        if (m_Core) sequence().Insert(seconds, tween.core());
        return *this;
    }
    SequenceHandle& AppendInterval(float seconds) {
        if (m_Core) sequence().AppendInterval(seconds);
        return *this;
    }
    SequenceHandle& PrependInterval(float seconds) {
        if (m_Core) sequence().PrependInterval(seconds);
        return *this;
    }
    SequenceHandle& AppendCallback(TweenCallback callback) {
        if (m_Core) sequence().AppendCallback(std::move(callback));
        return *this;
    }
    SequenceHandle& InsertCallback(float seconds, TweenCallback callback) {
        if (m_Core) sequence().InsertCallback(seconds, std::move(callback));
        return *this;
    }

    /// A sequence can be awaited, appended to another sequence or stored as a plain handle.
    operator TweenHandle() const { return TweenHandle(m_Core); } // NOLINT: a sequence is a tween

private:
    TweenSequence& sequence() const { return static_cast<TweenSequence&>(*m_Core); }
};

} // namespace Engine

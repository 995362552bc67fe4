#pragma once

namespace Engine {

/// ALSA writes every failure of its configuration straight to stderr (a screen of "ALSA lib
/// conf.c: ..." lines on a machine without a sound card), before SDL reports the one error that
/// matters. Call before SDL opens its audio: ALSA's own messages go nowhere from then on, and
/// SDL's error says what went wrong. Nothing happens where ALSA is not installed.
void QuietAlsaMessages();

} // namespace Engine

#include "engine/audio/quiet_alsa.h"

#include <dlfcn.h>

namespace Engine {
namespace {

extern "C" void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

} // namespace

void QuietAlsaMessages() {
    // SDL loads the same library when it tries ALSA, so the handler set here is the one it
    // meets. The library stays loaded for the run: it holds the handler.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    auto setHandler = reinterpret_cast<int (*)(AlsaErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(&IgnoreAlsaMessage);
}

} // namespace Engine

#include "sound/sdl_audio.h"

#include <dlfcn.h>

namespace {

constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";

template <typename Function>
bool take(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

const SdlAudio* loadSdlAudio() {
    void* library = dlopen(kSdlLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return nullptr;
    static SdlAudio audio{};
#define KELVORY_TAKE(name) take(library, "SDL_" #name, audio.name)
    const bool complete =
        KELVORY_TAKE(SetHint) && KELVORY_TAKE(InitSubSystem) && KELVORY_TAKE(QuitSubSystem) &&
        KELVORY_TAKE(OpenAudioDevice) && KELVORY_TAKE(CloseAudioDevice) &&
        KELVORY_TAKE(PauseAudioDevice) && KELVORY_TAKE(QueueAudio) &&
        KELVORY_TAKE(GetQueuedAudioSize) && KELVORY_TAKE(ClearQueuedAudio) &&
        KELVORY_TAKE(RWFromFile) && KELVORY_TAKE(LoadWAV_RW) && KELVORY_TAKE(FreeWAV) &&
        KELVORY_TAKE(NewAudioStream) && KELVORY_TAKE(AudioStreamPut) &&
        KELVORY_TAKE(AudioStreamGet) && KELVORY_TAKE(AudioStreamAvailable) &&
        KELVORY_TAKE(AudioStreamFlush) && KELVORY_TAKE(FreeAudioStream) && KELVORY_TAKE(TLSCleanup);
#undef KELVORY_TAKE
    return complete ? &audio : nullptr;
}

}  // namespace

const SdlAudio* sdlAudio() {
    static const SdlAudio* const audio = loadSdlAudio();
    return audio;
}

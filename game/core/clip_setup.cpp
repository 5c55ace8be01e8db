/*
 * Copies each library clip's name and rate into an engine clip and registers it; a null library
 * registers nothing.
 */
#include "game/core/clip_setup.h"

#include "sound/clip_library.h"

void RegisterClipLibrary(engine::AudioSystem& audio,
                         std::shared_ptr<const sound::ClipLibrary> library) {
    if (!library) return;
    for (const sound::Clip& clip : library->Clips()) {
        engine::AudioClip out;
        out.name = clip.name;
        out.sampleRate = clip.sampleRate;
        // The aliasing constructor points at the samples but counts references on the library, so
        // even one registered clip keeps the whole library alive.
        out.pcm16 = std::shared_ptr<const std::vector<std::int16_t>>(library, &clip.samples.pcm());
        audio.RegisterClip(std::move(out));
    }
}

const std::shared_ptr<const sound::ClipLibrary>& GameClipLibrary() {
    static const std::shared_ptr<const sound::ClipLibrary> library =
        std::make_shared<const sound::ClipLibrary>();
    return library;
}

void RegisterGameClips(engine::AudioSystem& audio) {
    RegisterClipLibrary(audio, GameClipLibrary());
}

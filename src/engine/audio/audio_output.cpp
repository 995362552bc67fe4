/*
 * Stores each world's AudioOutput in a subsystem of that world, created on first use.
 */
#include "engine/audio/audio_output.h"

#include "engine/scene/world.h"

namespace Engine {
namespace {

struct AudioOutputSlot final : WorldSubsystem {
    std::unique_ptr<AudioOutput> output = std::make_unique<HeadlessAudioOutput>();
};

} // namespace

AudioOutput& AudioOutput::Of(World& world) { return *world.GetOrAddSubsystem<AudioOutputSlot>().output; }

void AudioOutput::Install(World& world, std::unique_ptr<AudioOutput> output) {
    // Null installs the silent output, so the slot is never empty and Of can dereference it.
    world.GetOrAddSubsystem<AudioOutputSlot>().output =
        output ? std::move(output) : std::make_unique<HeadlessAudioOutput>();
}

} // namespace Engine

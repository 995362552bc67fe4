/*
 * Holds the one prefix, kit and batch state behind SaveKit's static calls, and merges the Save
 * calls made during nested batches into one flush.
 */
#include "framework/persistence/save_kit.h"

#include "framework/persistence/player_prefs_save_kit.h"

namespace VantaFramework {
namespace {

struct Facade {
    std::string prefix;
    std::unique_ptr<ISaveKit> kit = std::make_unique<PlayerPrefsSaveKit>();
    int openBatches = 0;
    bool flushWaiting = false;
};

Facade& State() {
    static Facade facade;
    return facade;
}

} // namespace

const std::string& SaveKit::Prefix() { return State().prefix; }

void SaveKit::SetPrefix(std::string prefix) { State().prefix = std::move(prefix); }

ISaveKit& SaveKit::Kit() { return *State().kit; }

void SaveKit::SetKit(std::unique_ptr<ISaveKit> kit) {
    State().kit = kit ? std::move(kit) : std::make_unique<PlayerPrefsSaveKit>();
}

bool SaveKit::Save() {
    Facade& state = State();
    if (state.openBatches > 0) {
        // The true returned here means postponed, not written; the later flush's result reaches no
        // caller.
        state.flushWaiting = true;
        return true;
    }
    return state.kit->Save();
}

SaveKit::Batch::Batch() { ++State().openBatches; }

SaveKit::Batch::~Batch() {
    Facade& state = State();
    // With two nested batches, the inner end goes from 2 to 1 and returns; the outer reaches 0 and
    // flushes if a Save was waiting.
    if (--state.openBatches > 0 || !state.flushWaiting) return;
    state.flushWaiting = false;
    state.kit->Save();
}

void SaveKit::Reset() {
    SetPrefix("");
    SetKit(nullptr);
}

} // namespace VantaFramework

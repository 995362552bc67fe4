#pragma once

namespace Scrapfur::MatchRecording {

// The mini-game channel records every match from the end of the start count-down until the
// podium opens, so the results screen can offer the clip; the battle panel's buttons stop and
// restart it in between. Every other channel leaves recording to the player.

/// Starts the match's recording on that channel when the platform can record.
void Start();
/// Stops it on that channel (log "结束录制").
void Stop();

} // namespace Scrapfur::MatchRecording

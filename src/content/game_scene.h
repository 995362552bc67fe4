#pragma once

namespace Scrapfur::Content {

/// The scene "Game": the match controller with the parents of the arena and of the fighters, and
/// the camera rig "Main Camera" (follow, confiner, shake listener) it steers.
void BuildGameScene();

} // namespace Scrapfur::Content

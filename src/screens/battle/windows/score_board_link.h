#pragma once

namespace Scrapfur {

/// What the score bar's button asks of the scoreboard panel "ScoreUI" once it is open; the
/// scoreboard implements it.
class IScoreBoard {
public:
    virtual ~IScoreBoard() = default;
    /// Shows the board; `isShowMvp` marks the match's best fighter (the end of a match).
    virtual void OpenScoreWnd(bool isShowMvp) = 0;
};

} // namespace Scrapfur

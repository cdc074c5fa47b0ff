#pragma once
// What the lobby's matching strip (the queue's waiting strip over the lobby)
// is to the battle socket: a match found while it waits ends its wait, and a
// failed reply can cancel the wait. The lobby plays it; without a strip on
// screen it answers "no" and does nothing.
namespace dw {

class BattleMatchingStrip {
public:
    virtual ~BattleMatchingStrip() = default;

    // The lobby shows the strip.
    virtual bool Exists() const = 0;
    // The strip waits for a match.
    virtual bool Waiting() const = 0;
    // The match was found: the strip leaves for the waiting room.
    virtual void MatchFound() = 0;
    // The wait is cancelled, as the strip's cancel button would.
    virtual void CancelMatch() = 0;
};

} // namespace dw

#pragma once
// What the tutorial is to the battle client and the battle above it: whether
// a tutorial runs, and the name of a tutorial code for the log. The
// tutorial's registration sets the player; without one no tutorial runs.
#include <string>

namespace dw {

class ConnectionTutorial {
public:
    virtual ~ConnectionTutorial() = default;
    virtual bool Running() = 0;
    // The name of a tutorial code; empty for none.
    virtual std::string CodeName(int code) = 0;
};

// A tutorial runs (false without a player).
bool TutorialRunning();

} // namespace dw

#pragma once
// The commands that end a story. For now without the ending fade: the base
// only runs EndScript, and "endStory" stops the script player and then ends
// the story through ZuKestrovaManager ("stopBgm", default true, also stops
// the game's music).
//
// Decided: the end itself runs at the end of the frame, after the command
// has completed, since ending may destroy the engine that plays the command.
#include "story/engine/commands/Command.h"

namespace Kestrova {

class ZuZovuzaEndScript : public Command {
public:
    BooleanParameter isStopBgm;

    const char* ClassName() const override { return "ZuZovuzaEndScript"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
    virtual void EndScript() {}
};

// "@endStory".
class ZovuzaEndStory : public ZuZovuzaEndScript {
public:
    static constexpr const char* Alias = "endStory";
    const char* ClassName() const override { return "ZovuzaEndStory"; }

protected:
    void EndScript() override;
};

} // namespace Kestrova

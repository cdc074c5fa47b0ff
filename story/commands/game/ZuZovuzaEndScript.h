#pragma once
// The commands that end a story. Each first fades the scene out, all at once
// and waiting for the slowest: every character hides over 0.75 s, every
// background over 1 s and every text printer over 1.5 s. Then:
//   "@ZuZovuzaEndScript"  nothing more: the script goes on;
//   "@returnPass"         ends the story through ZuKestrovaManager;
//   "@endStory"           stops the script player, then ends the story.
// "stopBgm" (default true) also stops the game's music at the end.
//
// Decided:
// - The end itself runs at the end of a frame after the command has
//   completed, once the script player has stepped out of it (a few frames at
//   most), since ending may destroy the engine that plays the command.
// - A story that ended during the fade (a confirmed skip, say) is not ended
//   a second time: the command then ends nothing.
#include <memory>

#include "story/engine/commands/Command.h"

namespace Kestrova {

class ZuZovuzaEndScript : public Command {
public:
    static constexpr float CharactersFadeSeconds = 0.75f;
    static constexpr float BackgroundsFadeSeconds = 1.f;
    static constexpr float PrintersFadeSeconds = 1.5f;

    BooleanParameter isStopBgm;

    ZuZovuzaEndScript() = default;
    ~ZuZovuzaEndScript() override { *alive_ = false; }

    const char* ClassName() const override { return "ZuZovuzaEndScript"; }
    pf::Task<void> ExecuteAsync() override;

    // Hides every character, background and text printer together.
    static pf::Task<void> FadeInUI();

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
    // The step after the fade; nothing in the base.
    virtual void EndScript(bool /*stopBgm*/) {}
    // Ends the story through ZuKestrovaManager at the end of this frame.
    static void EndStoryAtEndOfFrame(bool stopBgm);

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// "@returnPass": the story ends; the script player is not stopped first.
class ReturnPass : public ZuZovuzaEndScript {
public:
    static constexpr const char* Alias = "returnPass";
    const char* ClassName() const override { return "ReturnPass"; }

protected:
    void EndScript(bool stopBgm) override;
};

// "@endStory".
class ZovuzaEndStory : public ZuZovuzaEndScript {
public:
    static constexpr const char* Alias = "endStory";
    const char* ClassName() const override { return "ZovuzaEndStory"; }

protected:
    void EndScript(bool stopBgm) override;
};

} // namespace Kestrova

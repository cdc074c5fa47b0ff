#pragma once
// The game's sound commands: story names played through the game's own
// sound system (KestoEngineSoundConverter onto ZuSoundManager), not the
// story engine's audio.
//
// - "@playBgmSound Lobby_Theme delay:1.5": music by name.
// - "@playSound UI_BTN,EFFECT_SIREN delay:1": effects by ZuE_SOUND_FX_TYPE
//   name, all in the same frame.
// - "@playVoiceSound Zividu.ATTACK,Crow.HIT": talk lines; never waits.
// - "@playSkill type:DAMAGE id:1001 delay:1": a skill's effect sound.
// - "@stopBgmSound": the music stops; a "delay" is not waited.
// - "@stopSound UI_BTN delay:1": each known name stops every effect sound
//   (the sound system stops effects all together), then the delay.
//
// The season-pass family says the same with a leading underscore:
// "@_playBgmSound", "@_stopBgmSound", "@_playSound", "@_stopSound" (which
// holds the script for one frame) and "@_playVoiceSound", which, unlike
// "@playVoiceSound", waits its "delay".
//
// "delay" holds the script back for that many seconds of game time (the
// time scale counts, so a skipping story waits a tenth), checked at the end
// of each frame; the sounds play on regardless. Names the converter cannot
// map are logged by it and skipped; every command completes normally, and
// none is undone on rewind.
#include <string>
#include <vector>

#include "story/commands/engine/EngineCommandParameters.h"
#include "story/engine/commands/Command.h"

namespace Kestrova {

class ZuSoundCommand : public Command {
public:
    // Seconds of game time; 0 without one.
    DecimalParameter delay;

    pf::Task<void> ExecuteAsync() override { co_return; }
    pf::Task<void> UndoAsync() override { co_return; }

    // Whether the converter is there to play through: it is made on first
    // use, so it always is.
    static bool CheckSoundConverter();
    // Whether the list has a name (logged when not).
    static bool CheckSoundList(const std::optional<StringList>& soundList);
    // Completes at the end of the first frame by which "delay" seconds of
    // game time have passed since the call (that same frame for 0 or less),
    // at once when the application no longer runs.
    pf::Task<void> GetSoundDelay() const;
    static pf::Task<void> WaitGameSeconds(float seconds);

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

    template <class T>
    std::optional<T> Read(const CommandParameter<T>& parameter) const {
        return EngineCommandValues::Read(*this, parameter);
    }
};

class ZuPlayBgmSound : public ZuSoundCommand {
public:
    static constexpr const char* Alias = "playBgmSound";
    StringParameter bgm;
    const char* ClassName() const override { return "ZuPlayBgmSound"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

class ZuPlaySound : public ZuSoundCommand {
public:
    static constexpr const char* Alias = "playSound";
    StringListParameter fxList;
    const char* ClassName() const override { return "ZuPlaySound"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

class ZuPlayVoiceSound : public ZuSoundCommand {
public:
    static constexpr const char* Alias = "playVoiceSound";
    StringListParameter voiceList;
    const char* ClassName() const override { return "ZuPlayVoiceSound"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

class ZuPlaySkillSound : public ZuSoundCommand {
public:
    static constexpr const char* Alias = "playSkill";
    // A ZuE_SKILL_EFFECT_TYPE name.
    StringParameter skillType;
    IntegerParameter skillId;
    const char* ClassName() const override { return "ZuPlaySkillSound"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

class ZuStopBgmSound : public ZuSoundCommand {
public:
    static constexpr const char* Alias = "stopBgmSound";
    const char* ClassName() const override { return "ZuStopBgmSound"; }
    pf::Task<void> ExecuteAsync() override;
};

class ZuStopSound : public ZuSoundCommand {
public:
    static constexpr const char* Alias = "stopSound";
    StringListParameter fxList;
    const char* ClassName() const override { return "ZuStopSound"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

class ZovuzaSoundCommand : public Command {
public:
    pf::Task<void> ExecuteAsync() override { co_return; }
    pf::Task<void> UndoAsync() override { co_return; }

    static bool CheckSoundConverter() { return ZuSoundCommand::CheckSoundConverter(); }
    static bool CheckSoundList(const std::optional<StringList>& soundList) {
        return ZuSoundCommand::CheckSoundList(soundList);
    }
    // Game seconds, checked at the end of each frame: at least that frame
    // while the application runs, whatever the value; none counts as 0.
    static pf::Task<void> SoundDelay(std::optional<float> seconds);

protected:
    template <class T>
    std::optional<T> Read(const CommandParameter<T>& parameter) const {
        return EngineCommandValues::Read(*this, parameter);
    }
};

class ZovuzaPlayBGM : public ZovuzaSoundCommand {
public:
    static constexpr const char* Alias = "_playBgmSound";
    StringParameter bgm;
    DecimalParameter delay;
    const char* ClassName() const override { return "ZovuzaPlayBGM"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

class ZovuzaStopBGM : public ZovuzaSoundCommand {
public:
    static constexpr const char* Alias = "_stopBgmSound";
    const char* ClassName() const override { return "ZovuzaStopBGM"; }
    pf::Task<void> ExecuteAsync() override;
};

class ZovuzaPlaySound : public ZovuzaSoundCommand {
public:
    static constexpr const char* Alias = "_playSound";
    StringListParameter fxList;
    DecimalParameter delay;
    const char* ClassName() const override { return "ZovuzaPlaySound"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

class ZovuzaStopSound : public ZovuzaSoundCommand {
public:
    static constexpr const char* Alias = "_stopSound";
    StringListParameter fxList;
    const char* ClassName() const override { return "ZovuzaStopSound"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

class ZovuzaPlayVoice : public ZovuzaSoundCommand {
public:
    static constexpr const char* Alias = "_playVoiceSound";
    StringListParameter voiceList;
    DecimalParameter delay;
    const char* ClassName() const override { return "ZovuzaPlayVoice"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

} // namespace Kestrova

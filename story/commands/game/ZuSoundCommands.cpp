/*
 * Turns the sound lines of a story into calls on KestoEngineSoundConverter. A command reads its
 * values, makes its calls without suspending in between and then, if it waits at all, suspends on
 * a game-time delay, so the delay holds back the script and not the sounds. The commands that take
 * a name or a list leave before both the calls and the delay when it is missing or empty. Both
 * families share the checks of ZuSoundCommand, but the underscore one declares its delay per
 * command instead of in the base.
 */
#include "story/commands/game/ZuSoundCommands.h"

#include "core/log/ZuLogger.h"
#include "story/commands/game/ZuGameWaits.h"
#include "story/commands/mode/KestoEngineSoundConverter.h"

namespace Kestrova {

// Runs before a subclass adds its own slots, so every command that derives from ZuSoundCommand
// accepts a delay, even one that does not wait for it.
void ZuSoundCommand::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"delay", "delay", &delay, false});
}

bool ZuSoundCommand::CheckSoundConverter() {
    // Instance() makes the converter when there is none yet, so it cannot
    // be missing here.
    (void)KestoEngineSoundConverter::Instance();
    return true;
}

// A missing list and an empty one fail alike. Only the count is looked at: a list holding one
// unknown name passes and is left to the converter.
bool ZuSoundCommand::CheckSoundList(const std::optional<StringList>& soundList) {
    if (soundList && !soundList->empty()) return true;
    ZuLogger::LogError("[ZovuzaSoundCommand.CheckSoundList] Missing soundList or soundList Length is Zero");
    return false;
}

// No delay is read as 0, which still suspends until the end of the current frame. The wait counts
// scaled time: with delay:1.5 and a time scale of 10 the script is held for about 0.15 real
// seconds.
pf::Task<void> ZuSoundCommand::GetSoundDelay() const { return WaitGameSeconds(Read(delay).value_or(0.0f)); }

pf::Task<void> ZuSoundCommand::WaitGameSeconds(float seconds) { return GameWaits::SecondsAtEndOfFrame(seconds); }

// ---- playBgmSound ----

void ZuPlayBgmSound::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZuSoundCommand::DescribeParameters(out);
    out.push_back({"bgm", "", &bgm, true});
}

pf::Task<void> ZuPlayBgmSound::ExecuteAsync() {
    const std::optional<std::string> name = Read(bgm);
    // A missing or empty name ends the command without a log line, unlike an empty list, and its
    // delay is not waited either.
    if (!CheckSoundConverter() || !name || name->empty()) co_return;
    KestoEngineSoundConverter::Instance().PlayBgm(*name);
    ZuLogger::Debug("[ZuPlayBgmSound.ExecuteAsync] PlayBGM || " + *name);
    co_await GetSoundDelay();
}

// ---- playSound ----

void ZuPlaySound::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZuSoundCommand::DescribeParameters(out);
    out.push_back({"fxList", "", &fxList, true});
}

pf::Task<void> ZuPlaySound::ExecuteAsync() {
    const std::optional<StringList> names = Read(fxList);
    // Must stay ahead of the loop: CheckSoundList turns away a missing list, which the loop would
    // otherwise dereference.
    if (!CheckSoundConverter() || !CheckSoundList(names)) co_return;
    for (const std::string& name : *names) {
        KestoEngineSoundConverter::Instance().PlayFx(name);
        ZuLogger::Debug("[ZuZovuzaPlaySound.ExecuteAsync] PlayFx || " + name);
    }
    // One wait for the whole list, started after the last call: three names with delay:1 hold the
    // script for one second, not three.
    co_await GetSoundDelay();
}

// ---- playVoiceSound ----

void ZuPlayVoiceSound::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZuSoundCommand::DescribeParameters(out);
    out.push_back({"voiceList", "", &voiceList, true});
}

// Finishes without suspending. The inherited delay slot is still described, but its value is not
// read here.
pf::Task<void> ZuPlayVoiceSound::ExecuteAsync() {
    const std::optional<StringList> voices = Read(voiceList);
    if (!CheckSoundConverter() || !CheckSoundList(voices)) co_return;
    for (const std::string& voice : *voices) {
        KestoEngineSoundConverter::Instance().PlayTalk(voice);
        ZuLogger::Debug("[ZuPlayVoiceSound.ExecuteAsync] PlayVoice || " + voice);
    }
}

// ---- playSkill ----

void ZuPlaySkillSound::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZuSoundCommand::DescribeParameters(out);
    // Story lines write these as type: and id:, not by the field names, so renaming the keys would
    // break lines already written.
    out.push_back({"skillType", "type", &skillType, true});
    out.push_back({"skillId", "id", &skillId, true});
}

pf::Task<void> ZuPlaySkillSound::ExecuteAsync() {
    // Nothing is checked first: a missing type goes on as an empty name and a missing id as 0, and
    // the delay is waited whatever the converter makes of them.
    KestoEngineSoundConverter::Instance().PlaySkill(Read(skillType).value_or(""), Read(skillId).value_or(0));
    co_await GetSoundDelay();
}

// ---- stopBgmSound ----

pf::Task<void> ZuStopBgmSound::ExecuteAsync() {
    if (!CheckSoundConverter()) co_return;
    KestoEngineSoundConverter::Instance().StopBgm();
}

// ---- stopSound ----

void ZuStopSound::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZuSoundCommand::DescribeParameters(out);
    out.push_back({"fxList", "", &fxList, true});
}

pf::Task<void> ZuStopSound::ExecuteAsync() {
    const std::optional<StringList> names = Read(fxList);
    if (!CheckSoundConverter() || !CheckSoundList(names)) co_return;
    for (const std::string& name : *names) {
        // The names do not narrow what stops: "@stopSound UI_BTN" silences a running EFFECT_SIREN
        // too.
        KestoEngineSoundConverter::Instance().StopFx(name);
        ZuLogger::Debug("StopFx ::: " + name);
    }
    co_await GetSoundDelay();
}

// ---- the season-pass family ----

pf::Task<void> ZovuzaSoundCommand::SoundDelay(std::optional<float> seconds) {
    return GameWaits::SecondsAtEndOfFrame(seconds.value_or(0.0f));
}

void ZovuzaPlayBGM::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZovuzaSoundCommand::DescribeParameters(out);
    out.push_back({"bgm", "", &bgm, true});
    // The base of this family describes no delay, so each command that reads one has to add the
    // slot itself.
    out.push_back({"delay", "delay", &delay, false});
}

pf::Task<void> ZovuzaPlayBGM::ExecuteAsync() {
    if (!CheckSoundConverter()) co_return;
    const std::optional<std::string> name = Read(bgm);
    if (!name || name->empty()) co_return;
    const std::optional<float> seconds = Read(delay);
    KestoEngineSoundConverter::Instance().PlayBgm(*name);
    ZuLogger::Debug("PlayBGM ::: " + *name);
    co_await SoundDelay(seconds);
}

// Has no delay field and does not suspend, so the script is not held back.
pf::Task<void> ZovuzaStopBGM::ExecuteAsync() {
    if (!CheckSoundConverter()) co_return;
    KestoEngineSoundConverter::Instance().StopBgm();
}

void ZovuzaPlaySound::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZovuzaSoundCommand::DescribeParameters(out);
    out.push_back({"fxList", "", &fxList, true});
    out.push_back({"delay", "delay", &delay, false});
}

pf::Task<void> ZovuzaPlaySound::ExecuteAsync() {
    const std::optional<StringList> names = Read(fxList);
    if (!CheckSoundConverter() || !CheckSoundList(names)) co_return;
    const std::optional<float> seconds = Read(delay);
    for (const std::string& name : *names) {
        KestoEngineSoundConverter::Instance().PlayFx(name);
        ZuLogger::Debug("PlayFx ::: " + name);
    }
    co_await SoundDelay(seconds);
}

void ZovuzaStopSound::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZovuzaSoundCommand::DescribeParameters(out);
    out.push_back({"fxList", "", &fxList, true});
}

pf::Task<void> ZovuzaStopSound::ExecuteAsync() {
    const std::optional<StringList> names = Read(fxList);
    if (!CheckSoundConverter() || !CheckSoundList(names)) co_return;
    for (const std::string& name : *names) {
        KestoEngineSoundConverter::Instance().StopFx(name);
        ZuLogger::Debug("StopFx ::: " + name);
    }
    // The fixed 0 is not a no-op: it suspends until the end of the frame. Without it the command
    // would complete at once, as it does when the list is missing or empty.
    co_await SoundDelay(0.0f);
}

void ZovuzaPlayVoice::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZovuzaSoundCommand::DescribeParameters(out);
    out.push_back({"voiceList", "", &voiceList, true});
    out.push_back({"delay", "delay", &delay, false});
}

pf::Task<void> ZovuzaPlayVoice::ExecuteAsync() {
    const std::optional<StringList> voices = Read(voiceList);
    if (!CheckSoundConverter() || !CheckSoundList(voices)) co_return;
    const std::optional<float> seconds = Read(delay);
    for (const std::string& voice : *voices) {
        KestoEngineSoundConverter::Instance().PlayTalk(voice);
        ZuLogger::Debug("PlayVoice ::: " + voice);
    }
    // Counted from the moment the lines are started, not from their end: a voice lasting two
    // seconds with delay:0.5 is still talking when the script goes on.
    co_await SoundDelay(seconds);
}

} // namespace Kestrova

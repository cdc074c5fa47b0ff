/*
 * Carries out the script commands that start, change and stop music, effects, voices and movies by
 * handing their parameters to the audio manager or the movie player. The music and effect commands
 * copy the state of all playing tracks of their kind before acting, and undo goes through the
 * shared RestoreAsync, which uses that copy up. An audio manager needed after a co_await is looked
 * up again, since the engine can go away during the wait. Holding and releasing resources use the
 * same holder_ and read the paths anew each time, so the two calls pair up only while the
 * parameters give the same values.
 */
#include "story/commands/engine/AudioCommands.h"

#include "core/log/ZuLogger.h"
#include "story/actors/movies/MoviePlayer.h"
#include "story/commands/engine/EngineCommandParameters.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/common/StringUtils.h"

namespace Kestrova {

namespace audio_commands {

// Picks the music or the effect calls of the audio manager, so that restoring and changing all
// tracks is written once for both.
enum class Track { Music, Effect };

// For running and undoing commands, where a missing manager is worth an error in the log. Holding
// and releasing resources call FindService directly and pass over a missing manager silently. The
// result can be null, so callers check it before use.
AudioManager* Audio() {
    AudioManager* audio = EngineCommandValues::FindService<AudioManager>();
    if (!audio) ZuLogger::LogError("Can't resolve the audio manager; the sound command does nothing.");
    return audio;
}

// False guarantees that the optional holds a value, which is why callers dereference the path
// right after this check.
bool Blank(const std::optional<std::string>& text) { return !text || StringUtils::IsNullEmptyOrWhiteSpace(*text); }

// Not a coroutine: it only returns the chosen command's task, and its own strings are gone by
// then. That works because both PlayOrModifyTrackAsync methods take their strings by value and so
// keep copies in their coroutine frames.
pf::Task<void> PlayOrModifyAsync(AudioManager& audio, Track track, std::string path, float volume, bool loop,
                                 float time, std::string introPath) {
    if (track == Track::Music) return PlayBgm::PlayOrModifyTrackAsync(audio, path, volume, loop, time, introPath);
    // Effects have no intro, so introPath is dropped here.
    return PlaySfx::PlayOrModifyTrackAsync(audio, path, volume, loop, time);
}

// Every clip of the list, at once, with the clip's own or the given volume and loop.
pf::Task<void> PlayOrModifyAllAsync(AudioManager& audio, Track track, const std::vector<ClipState>& clips,
                                    std::optional<float> volume, std::optional<bool> loop, float time,
                                    const std::string& introPath) {
    std::vector<pf::Task<void>> plays;
    // The list is read to its end before this function returns and each path is copied, so the
    // caller's vector need not outlive the call.
    for (const ClipState& clip : clips) {
        // A given value wins over the clip's own: a clip at 0.4 gets 0.5 when volume is 0.5, and
        // stays at 0.4 when volume is nullopt, as in RestoreAsync.
        plays.push_back(PlayOrModifyAsync(audio, track, clip.Path, volume.value_or(clip.Volume),
                                          loop.value_or(clip.IsLooped), time, introPath));
    }
    return pf::WhenAll(std::move(plays));
}

// Stops every track of the kind at once, then plays what played before.
pf::Task<void> RestoreAsync(Track track, AudioUndoData& undo) {
    // Executed is kept apart from State because an empty list is a valid record: if nothing played
    // before "@bgm Theme", undo must still stop Theme and then start nothing.
    if (!undo.Executed) co_return;
    // The record is taken out and cleared before the first co_await. A second undo then finds
    // Executed false and does nothing, and a record written by a new run during the wait is not
    // wiped. Nothing below uses the undo reference again.
    const std::vector<ClipState> before = std::move(undo.State);
    undo = {};
    AudioManager* audio = Audio();
    if (!audio) co_return;
    pf::Task<void> stopping = track == Track::Music ? audio->StopAllBgmAsync(0) : audio->StopAllSfxAsync(0);
    // The stop must complete first, because PlayOrModifyTrackAsync asks whether a path is playing
    // and would only modify a track that still counts as such.
    co_await stopping;
    // Looked up again: the engine may have gone meanwhile.
    audio = EngineCommandValues::FindService<AudioManager>();
    if (!audio) co_return;
    co_await PlayOrModifyAllAsync(*audio, track, before, std::nullopt, std::nullopt, 0, "");
}

} // namespace audio_commands
using namespace audio_commands;

// ---- PlayBgm ---------------------------------------------------------------------

void PlayBgm::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    // Slots point at this command's own fields, so they are valid only as long as the command.
    // Scripts write IntroBgmPath as "intro" and Duration as "time"; Volume and Loop have nullopt
    // there and go by their own names.
    out.push_back({"BgmPath", "", &BgmPath, false});
    out.push_back({"IntroBgmPath", "intro", &IntroBgmPath, false});
    out.push_back({"Volume", std::nullopt, &Volume, false});
    out.push_back({"Loop", std::nullopt, &Loop, false});
    out.push_back({"Duration", "time", &Duration, false});
}

pf::Task<void> PlayBgm::PlayOrModifyTrackAsync(AudioManager& audio, std::string path, float volume, bool loop,
                                               float time, std::string introPath) {
    if (audio.IsBgmPlaying(path)) {
        audio.ModifyBgm(path, volume, loop, time);
        co_return;
    }
    // Time and loop stand in the opposite order to ModifyBgm above. Float and bool convert into
    // each other silently, so a swap would still compile: loop true would become a time of 1, and
    // a time of 0.35 would become loop true.
    co_await audio.PlayBgmAsync(path, volume, time, loop, introPath);
}

pf::Task<void> PlayBgm::ExecuteAsync() {
    AudioManager* audio = Audio();
    if (!audio) co_return;
    // Copied before anything changes, and for all tracks even when one path is given, since undo
    // stops all music.
    undo_ = {true, audio->CloneAllPlayingBgmState()};
    const std::optional<std::string> path = EngineCommandValues::Read(*this, BgmPath);
    const float volume = EngineCommandValues::Read(*this, Volume).value_or(1.0f);
    const bool loop = EngineCommandValues::Read(*this, Loop).value_or(true);
    const float time = EngineCommandValues::Read(*this, Duration).value_or(0.35f);
    const std::string intro = EngineCommandValues::Read(*this, IntroBgmPath).value_or("");
    if (Blank(path)) {
        // Volume and loop are always set here, so they override each clip's own. With tracks at
        // 0.4 and 0.7, "@bgm volume:0.5" brings both to 0.5, and both loop unless loop:false is
        // given.
        co_await PlayOrModifyAllAsync(*audio, Track::Music, undo_.State, volume, loop, time, intro);
        co_return;
    }
    co_await PlayOrModifyTrackAsync(*audio, *path, volume, loop, time, intro);
}

pf::Task<void> PlayBgm::UndoAsync() { co_await RestoreAsync(Track::Music, undo_); }

pf::Task<void> PlayBgm::HoldResourcesAsync() {
    AudioManager* audio = EngineCommandValues::FindService<AudioManager>();
    const std::optional<std::string> path = EngineCommandValues::Read(*this, BgmPath);
    // The intro is held only along with a main path; ReleaseResources has the same condition, so
    // the two stay in step.
    if (!audio || Blank(path)) co_return;
    co_await audio->HoldAudioResourcesAsync(holder_, *path);
    const std::optional<std::string> intro = EngineCommandValues::Read(*this, IntroBgmPath);
    // The first hold may have taken a while, so the pointer from before it is not reused.
    audio = EngineCommandValues::FindService<AudioManager>();
    if (audio && !Blank(intro)) co_await audio->HoldAudioResourcesAsync(holder_, *intro);
}

void PlayBgm::ReleaseResources() {
    AudioManager* audio = EngineCommandValues::FindService<AudioManager>();
    const std::optional<std::string> path = EngineCommandValues::Read(*this, BgmPath);
    if (!audio || Blank(path)) return;
    // Hold passes the shared pointer and release its raw address; the same holder_ in both ties
    // the release to this command's hold.
    audio->ReleaseAudioResources(holder_.get(), *path);
    const std::optional<std::string> intro = EngineCommandValues::Read(*this, IntroBgmPath);
    if (!Blank(intro)) audio->ReleaseAudioResources(holder_.get(), *intro);
}

// ---- PlaySfx ---------------------------------------------------------------------

void PlaySfx::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"SfxPath", "", &SfxPath, false});
    out.push_back({"Volume", std::nullopt, &Volume, false});
    out.push_back({"Loop", std::nullopt, &Loop, false});
    out.push_back({"Duration", "time", &Duration, false});
}

pf::Task<void> PlaySfx::PlayOrModifyTrackAsync(AudioManager& audio, std::string path, float volume, bool loop,
                                               float time) {
    // As with music, a path that already plays is changed in place and not started a second time.
    if (audio.IsSfxPlaying(path)) {
        audio.ModifySfx(path, volume, loop, time);
        co_return;
    }
    co_await audio.PlaySfxAsync(path, volume, time, loop);
}

pf::Task<void> PlaySfx::ExecuteAsync() {
    AudioManager* audio = Audio();
    if (!audio) co_return;
    // Must come before the effects are touched; the branch without a path also uses this copy as
    // its list of effects to change.
    undo_ = {true, audio->CloneAllPlayingSfxState()};
    const std::optional<std::string> path = EngineCommandValues::Read(*this, SfxPath);
    const float volume = EngineCommandValues::Read(*this, Volume).value_or(1.0f);
    // Unlike music, an effect does not loop unless told to.
    const bool loop = EngineCommandValues::Read(*this, Loop).value_or(false);
    const float time = EngineCommandValues::Read(*this, Duration).value_or(0.35f);
    if (Blank(path)) {
        co_await PlayOrModifyAllAsync(*audio, Track::Effect, undo_.State, volume, loop, time, "");
        co_return;
    }
    co_await PlayOrModifyTrackAsync(*audio, *path, volume, loop, time);
}

pf::Task<void> PlaySfx::UndoAsync() { co_await RestoreAsync(Track::Effect, undo_); }

pf::Task<void> PlaySfx::HoldResourcesAsync() {
    AudioManager* audio = EngineCommandValues::FindService<AudioManager>();
    const std::optional<std::string> path = EngineCommandValues::Read(*this, SfxPath);
    if (audio && !Blank(path)) co_await audio->HoldAudioResourcesAsync(holder_, *path);
}

void PlaySfx::ReleaseResources() {
    AudioManager* audio = EngineCommandValues::FindService<AudioManager>();
    const std::optional<std::string> path = EngineCommandValues::Read(*this, SfxPath);
    if (audio && !Blank(path)) audio->ReleaseAudioResources(holder_.get(), *path);
}

// ---- PlayVoice -------------------------------------------------------------------

void PlayVoice::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"VoicePath", "", &VoicePath, true});
    out.push_back({"Volume", std::nullopt, &Volume, false});
}

pf::Task<void> PlayVoice::ExecuteAsync() {
    const std::optional<std::string> path = EngineCommandValues::Read(*this, VoicePath);
    // Checked before the manager is looked up, so a blank path ends quietly without an error in
    // the log.
    if (Blank(path)) co_return;
    AudioManager* audio = Audio();
    if (!audio) co_return;
    co_await audio->PlayVoiceAsync(*path, EngineCommandValues::Read(*this, Volume).value_or(1.0f));
}

pf::Task<void> PlayVoice::HoldResourcesAsync() {
    AudioManager* audio = EngineCommandValues::FindService<AudioManager>();
    const std::optional<std::string> path = EngineCommandValues::Read(*this, VoicePath);
    if (audio && !Blank(path)) co_await audio->HoldVoiceResourcesAsync(holder_, *path);
}

void PlayVoice::ReleaseResources() {
    AudioManager* audio = EngineCommandValues::FindService<AudioManager>();
    const std::optional<std::string> path = EngineCommandValues::Read(*this, VoicePath);
    if (audio && !Blank(path)) audio->ReleaseVoiceResources(holder_.get(), *path);
}

// ---- PlayMovie -------------------------------------------------------------------

void PlayMovie::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"MovieName", "", &MovieName, true});
}

pf::Task<void> PlayMovie::ExecuteAsync() {
    const std::optional<std::string> name = EngineCommandValues::Read(*this, MovieName);
    if (Blank(name)) co_return;
    MoviePlayer* movies = EngineCommandValues::FindService<MoviePlayer>();
    if (!movies) {
        ZuLogger::LogError("Can't resolve the movie player; `" + *name + "` movie is not played.");
        co_return;
    }
    // The script player is optional: without one the movie still plays, but no skip can cut it
    // short.
    ScriptPlayer* player = EngineCommandValues::FindService<ScriptPlayer>();
    if (player && player->IsSkipActive) co_return;
    pf::EventToken skipToken{};
    if (player) {
        // Added before PlayAsync so that a skip starting at any point of the wait is caught. It
        // acts only when skipping turns on, and Stop is what lets the wait below end early. The
        // token is kept to remove the handler afterwards; otherwise each movie would leave one
        // more behind.
        skipToken = player->OnSkip.Add([movies](bool skipping) {
            if (skipping && movies->IsPlaying()) movies->Stop();
        });
    }
    co_await movies->PlayAsync(*name);
    // The player is asked for again: one destroyed with its engine took the handler with it.
    if (player && EngineCommandValues::FindService<ScriptPlayer>() == player) player->OnSkip.Remove(skipToken);
}

pf::Task<void> PlayMovie::HoldResourcesAsync() {
    MoviePlayer* movies = EngineCommandValues::FindService<MoviePlayer>();
    const std::optional<std::string> name = EngineCommandValues::Read(*this, MovieName);
    if (movies && !Blank(name)) co_await movies->HoldResourcesAsync(holder_, *name);
}

void PlayMovie::ReleaseResources() {
    MoviePlayer* movies = EngineCommandValues::FindService<MoviePlayer>();
    const std::optional<std::string> name = EngineCommandValues::Read(*this, MovieName);
    if (movies && !Blank(name)) movies->ReleaseResources(holder_.get(), *name);
}

// ---- stopping ----------------------------------------------------------------------

void StopBgm::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"BgmPath", "", &BgmPath, false});
    out.push_back({"Duration", "time", &Duration, false});
}

pf::Task<void> StopBgm::ExecuteAsync() {
    AudioManager* audio = Audio();
    if (!audio) co_return;
    // Records all music even when only one track is stopped. If A and B play and "@stopBgm A"
    // runs, undo stops B as well and then starts both again with their recorded volume and loop.
    undo_ = {true, audio->CloneAllPlayingBgmState()};
    const std::optional<std::string> path = EngineCommandValues::Read(*this, BgmPath);
    const float time = EngineCommandValues::Read(*this, Duration).value_or(0.35f);
    if (Blank(path)) {
        co_await audio->StopAllBgmAsync(time);
    } else {
        co_await audio->StopBgmAsync(*path, time);
    }
}

pf::Task<void> StopBgm::UndoAsync() { co_await RestoreAsync(Track::Music, undo_); }

void StopSfx::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"SfxPath", "", &SfxPath, false});
    out.push_back({"Duration", "time", &Duration, false});
}

pf::Task<void> StopSfx::ExecuteAsync() {
    AudioManager* audio = Audio();
    if (!audio) co_return;
    // Taken before the stop, as afterwards the stopped effects could no longer be listed for undo.
    undo_ = {true, audio->CloneAllPlayingSfxState()};
    const std::optional<std::string> path = EngineCommandValues::Read(*this, SfxPath);
    const float time = EngineCommandValues::Read(*this, Duration).value_or(0.35f);
    if (Blank(path)) {
        co_await audio->StopAllSfxAsync(time);
    } else {
        co_await audio->StopSfxAsync(*path, time);
    }
}

pf::Task<void> StopSfx::UndoAsync() { co_await RestoreAsync(Track::Effect, undo_); }

pf::Task<void> StopVoice::ExecuteAsync() {
    if (AudioManager* audio = Audio()) audio->StopVoice();
    // There is nothing to wait for, but without a co_return this would not be a coroutine and
    // would have to build a finished task itself.
    co_return;
}

} // namespace Kestrova

#pragma once
// The engine's commands for story sound and movies: "bgm" starts or changes
// music, "sfx" sound effects, "voice" plays a voice line, "movie" a movie
// over the whole screen; "stopBgm", "stopSfx" and "stopVoice" stop them.
// Music and effects are undone on rewind (what played before plays again, at
// once); voices and movies are not.
//
// Decided:
// - "movie" is passed over while the script skips, and a skip that starts
//   during a movie stops it, as the cancel input does: skipping runs the
//   clock ten times faster but a movie plays in real time, so it would
//   otherwise hold the skip for its whole length.
// - "stopBgm" and "stopSfx" are undone like "bgm" and "sfx": what played
//   before plays again.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "story/actors/audio/AudioManager.h"
#include "story/engine/commands/Command.h"

namespace Kestrova {

// The undo record of the music and effect commands: what played before.
struct AudioUndoData {
    bool Executed = false;
    std::vector<ClipState> State;
};

// "@bgm Path volume:0.6 loop:true intro:Path time:1"; without a path every
// playing track takes the volume and loop.
class PlayBgm : public Command, public IPreloadable {
public:
    static constexpr const char* Alias = "bgm";

    StringParameter BgmPath;
    StringParameter IntroBgmPath;
    DecimalParameter Volume{1.0f};
    BooleanParameter Loop{true};
    DecimalParameter Duration{0.35f};

    const char* ClassName() const override { return "PlayBgm"; }
    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> UndoAsync() override;
    pf::Task<void> HoldResourcesAsync() override;
    void ReleaseResources() override;

    // Changes the clip when it plays (not waited for), else starts it and
    // completes once it plays (the fade-in runs on).
    static pf::Task<void> PlayOrModifyTrackAsync(AudioManager& audio, std::string path, float volume, bool loop,
                                                 float time, std::string introPath);

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    AudioUndoData undo_;
    std::shared_ptr<const int> holder_ = std::make_shared<const int>(0);
};

// "@sfx Path volume:0.5 loop:false"; without a path every playing effect
// takes the volume and loop.
class PlaySfx : public Command, public IPreloadable {
public:
    static constexpr const char* Alias = "sfx";

    StringParameter SfxPath;
    DecimalParameter Volume{1.0f};
    BooleanParameter Loop{false};
    DecimalParameter Duration{0.35f};

    const char* ClassName() const override { return "PlaySfx"; }
    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> UndoAsync() override;
    pf::Task<void> HoldResourcesAsync() override;
    void ReleaseResources() override;

    static pf::Task<void> PlayOrModifyTrackAsync(AudioManager& audio, std::string path, float volume, bool loop,
                                                 float time);

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    AudioUndoData undo_;
    std::shared_ptr<const int> holder_ = std::make_shared<const int>(0);
};

// "@voice Path volume:1": replaces the voice playing.
class PlayVoice : public Command, public IPreloadable {
public:
    static constexpr const char* Alias = "voice";

    StringParameter VoicePath;
    DecimalParameter Volume{1.0f};

    const char* ClassName() const override { return "PlayVoice"; }
    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> HoldResourcesAsync() override;
    void ReleaseResources() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    std::shared_ptr<const int> holder_ = std::make_shared<const int>(0);
};

// "@movie Name": completes when the movie has ended or was skipped.
class PlayMovie : public Command, public IPreloadable {
public:
    static constexpr const char* Alias = "movie";

    StringParameter MovieName;

    const char* ClassName() const override { return "PlayMovie"; }
    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> HoldResourcesAsync() override;
    void ReleaseResources() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    std::shared_ptr<const int> holder_ = std::make_shared<const int>(0);
};

// "@stopBgm Path time:1": that track, or every one without a path.
class StopBgm : public Command {
public:
    static constexpr const char* Alias = "stopBgm";

    StringParameter BgmPath;
    DecimalParameter Duration{0.35f};

    const char* ClassName() const override { return "StopBgm"; }
    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> UndoAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    AudioUndoData undo_;
};

// "@stopSfx Path time:1": that effect, or every one without a path.
class StopSfx : public Command {
public:
    static constexpr const char* Alias = "stopSfx";

    StringParameter SfxPath;
    DecimalParameter Duration{0.35f};

    const char* ClassName() const override { return "StopSfx"; }
    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> UndoAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

private:
    AudioUndoData undo_;
};

// "@stopVoice".
class StopVoice : public Command {
public:
    static constexpr const char* Alias = "stopVoice";

    const char* ClassName() const override { return "StopVoice"; }
    pf::Task<void> ExecuteAsync() override;
};

} // namespace Kestrova

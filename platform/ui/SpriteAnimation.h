#pragma once
// Frame-by-frame animation of a Sprite on the same object: the frames are
// the atlas's sprite names that start with `namePrefix`, in ordinal order.
//
// - Frames advance on unscaled time (the widget kit read the real-time
//   clock), at most one second of catch-up per update; a frame shows for
//   1 / framesPerSecond seconds. Zero fps, or fewer than two frames, holds.
// - After the last frame a looping run starts over; a run that does not
//   loop stops on the last frame. Two additions on top of the kit: at that
//   end the object is hidden unless `endActive` is set, and with
//   `endActive` and `returnToFirstFrame` both set it shows the first frame
//   again.
// - `snap` makes the sprite pixel-perfect on every frame change.
// - The frame list is rebuilt on Start, on a new prefix, and by
//   RebuildSpriteList() (after the atlas changed).
#include <string>
#include <vector>

#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {

class Sprite;

class SpriteAnimation : public ScriptBehaviour {
public:
    SpriteAnimation() = default;
    SpriteAnimation(const SpriteAnimation& other);

    int FramesPerSecond() const { return framesPerSecond_; }
    void SetFramesPerSecond(int fps) { framesPerSecond_ = fps; }
    const std::string& NamePrefix() const { return namePrefix_; }
    void SetNamePrefix(std::string prefix);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool IsPlaying() const { return active_; }
    int Frames() const { return static_cast<int>(spriteNames_.size()); }
    int FrameIndex() const { return index_; }
    const std::vector<std::string>& FrameNames() const { return spriteNames_; }

    bool snap = true;
    bool endActive = false;
    bool returnToFirstFrame = false;

    void Play() { active_ = true; }
    void Pause() { active_ = false; }
    // Back to the first frame, shown at once, and playing.
    void ResetToBeginning();
    void RebuildSpriteList();

    void Start() override;
    void Update() override;

protected:
    // The run ended without looping (after the last frame was shown).
    virtual void OnFinished();
    void ShowFrame(int index);

    int framesPerSecond_ = 30;
    std::string namePrefix_;
    bool loop_ = true;
    bool active_ = true;
    int index_ = 0;
    float delta_ = 0.f;
    Ref<Sprite> sprite_;
    std::vector<std::string> spriteNames_;
};

} // namespace pf::ui

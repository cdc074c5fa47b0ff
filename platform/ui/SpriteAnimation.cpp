#include "platform/ui/SpriteAnimation.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"

namespace pf::ui {

SpriteAnimation::SpriteAnimation(const SpriteAnimation& other)
    : ScriptBehaviour(other),
      snap(other.snap),
      endActive(other.endActive),
      returnToFirstFrame(other.returnToFirstFrame),
      framesPerSecond_(other.framesPerSecond_),
      namePrefix_(other.namePrefix_),
      loop_(other.loop_),
      active_(other.active_) {}

void SpriteAnimation::SetNamePrefix(std::string prefix) {
    if (namePrefix_ == prefix) return;
    namePrefix_ = std::move(prefix);
    RebuildSpriteList();
}

void SpriteAnimation::RebuildSpriteList() {
    if (!sprite_) sprite_ = GetComponent<Sprite>();
    spriteNames_.clear();
    Sprite* sprite = sprite_.Get();
    Atlas* atlas = sprite ? sprite->GetAtlas() : nullptr;
    if (!atlas) return;
    for (const SpriteData& sd : atlas->SpriteList())
        if (namePrefix_.empty() || sd.name.starts_with(namePrefix_)) spriteNames_.push_back(sd.name);
    std::sort(spriteNames_.begin(), spriteNames_.end());
    if (index_ >= Frames()) index_ = 0;
}

void SpriteAnimation::ShowFrame(int index) {
    Sprite* sprite = sprite_.Get();
    if (!sprite || index < 0 || index >= Frames()) return;
    sprite->SetSpriteName(spriteNames_[static_cast<std::size_t>(index)]);
    if (snap) sprite->MakePixelPerfect();
}

void SpriteAnimation::ResetToBeginning() {
    active_ = true;
    index_ = 0;
    delta_ = 0.f;
    if (!sprite_) RebuildSpriteList();
    ShowFrame(0);
}

void SpriteAnimation::Start() {
    ScriptBehaviour::Start();
    RebuildSpriteList();
}

void SpriteAnimation::Update() {
    if (!active_ || Frames() < 2 || framesPerSecond_ <= 0) return;
    // Real time, with at most a second of catch-up after a stall.
    delta_ += std::min(1.f, Time::UnscaledDeltaTime());
    float rate = 1.f / float(framesPerSecond_);
    while (active_ && rate < delta_) {
        delta_ -= rate;
        if (++index_ >= Frames()) {
            index_ = 0;
            active_ = loop_;
            if (!active_) {
                // The last frame stays on screen (the kit does not show frame 0 again).
                index_ = Frames() - 1;
                delta_ = 0.f;
                OnFinished();
                return;
            }
        }
        ShowFrame(index_);
    }
}

void SpriteAnimation::OnFinished() {
    if (!endActive) {
        gameObject()->SetActive(false);
    } else if (returnToFirstFrame) {
        index_ = 0;
        ShowFrame(0);
    }
}

} // namespace pf::ui

#pragma once
// The typewriter effect: writes the text of the label on the same object a
// character at a time.
//
// Decided:
// - Enabling the effect or ResetToBeginning() starts it again from the first
//   character; the text it writes is the label's text at that moment (the
//   first Update after the start reads it). The first character shows at the
//   start, then one more every 1 / charsPerSecond seconds of unscaled time,
//   plus delayOnPeriod after ".", "!" or "?" and delayOnNewLine after a line
//   break.
// - A markup tag is written whole, together with the character before it
//   (tags opening the text come with its first character), so no half tag
//   is ever shown.
// - Finish() writes the whole text at once. Disabling the effect finishes
//   it. onFinished runs once per run, when the last character is written
//   (by the clock or by Finish); `current` names the effect during it.
// - fadeInTime is kept but ignored (characters appear at once).
// - With a scroll view set, each step asks it for its position update so
//   the newest line stays in view.
#include <string>
#include <vector>

#include "platform/engine/ScriptBehaviour.h"
#include "platform/ui/EventDelegate.h"

namespace pf::ui {

class Label;
class ScrollView;

class Typewriter : public ScriptBehaviour {
public:
    Typewriter() = default;
    Typewriter(const Typewriter& other);

    int charsPerSecond = 40;
    float fadeInTime = 0.f;
    float delayOnPeriod = 0.f;
    float delayOnNewLine = 0.f;
    Ref<ScrollView> scrollView;
    std::vector<EventDelegate> onFinished;

    static Typewriter* current;

    bool IsActive() const { return active_; }
    void ResetToBeginning();
    void Finish();
    // UTF-8 byte offset of what is written so far.
    std::size_t CurrentOffset() const { return offset_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    std::unique_ptr<Component> CloneComponent() const override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

private:
    void Start_();
    void Step();
    void Finished();

    Ref<Label> label_;
    std::string fullText_;
    std::size_t offset_ = 0;
    double nextChar_ = 0.0;
    bool active_ = false;
    bool reset_ = true;
};

} // namespace pf::ui

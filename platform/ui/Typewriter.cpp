/*
 * Reveals a label's text step by step on the unscaled clock. Enabling or resetting marks a run as
 * pending through reset_; the next Update calls Start_, which takes the label's text as the full
 * text, and Step then writes ever longer prefixes of it. A completed run ends in Finished, reached
 * from Step or from Finish, which clears active_ and runs the handlers.
 */
#include "platform/ui/Typewriter.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/lib/Utf16.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/ScrollView.h"

namespace pf::ui {

Typewriter* Typewriter::current = nullptr;

// The run state and the label handle are not copied, so the copy stays idle until it is enabled or
// reset.
Typewriter::Typewriter(const Typewriter& other)
    : ScriptBehaviour(other),
      charsPerSecond(other.charsPerSecond),
      fadeInTime(other.fadeInTime),
      delayOnPeriod(other.delayOnPeriod),
      delayOnNewLine(other.delayOnNewLine),
      scrollView(other.scrollView),
      onFinished(other.onFinished) {}

std::unique_ptr<Component> Typewriter::CloneComponent() const { return std::make_unique<Typewriter>(*this); }

void Typewriter::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    ScriptBehaviour::RemapClonedReferences(remap);
    RemapClonedRef(scrollView, remap);
    for (auto& d : onFinished) d.Remap(remap);
}

void Typewriter::OnEnable() {
    reset_ = true;
    active_ = true;
}

void Typewriter::OnDisable() {
    // A run that never wrote anything is dropped; one under way shows all.
    if (reset_)
        active_ = false;
    else
        Finish();
}

void Typewriter::ResetToBeginning() {
    // A run under way ends properly before the new one; a pending one is
    // simply replaced.
    if (active_ && !reset_) Finish();
    reset_ = true;
    active_ = true;
    offset_ = 0;
    nextChar_ = 0.0;
    if (IsActiveAndEnabled()) Update();
}

void Typewriter::Finish() {
    if (!active_) return;
    // A pending run has not read the label yet; without this an earlier run's text would be
    // written.
    if (reset_) Start_();
    offset_ = fullText_.size();
    if (Label* label = label_.Get()) label->SetText(fullText_);
    if (ScrollView* sv = scrollView.Get()) sv->UpdatePosition();
    Finished();
}

void Typewriter::Update() {
    if (!active_) return;
    if (reset_) Start_();
    Step();
}

void Typewriter::Start_() {
    reset_ = false;
    offset_ = 0;
    nextChar_ = 0.0;
    label_ = GetComponent<Label>();
    fullText_ = label_ ? label_->Text() : std::string();
}

void Typewriter::Step() {
    Label* label = label_.Get();
    if (!label) {
        active_ = false;
        return;
    }
    const bool markup = label->SupportEncoding();
    auto skipTags = [&] {
        while (markup && offset_ < fullText_.size() && fullText_[offset_] == '[') {
            auto sym = Markup::ParseSymbol(fullText_, offset_);
            // An escape shows a bracket, so it is timed as a character instead of being skipped.
            if (!sym || sym->tag == MarkupTag::Escape) break;
            offset_ = sym->byteEnd;
        }
    };

    const double now = Time::UnscaledTimeAsDouble();
    const double step = 1.0 / std::max(charsPerSecond, 1);
    bool advanced = false;
    // Several characters can be due at once: at 40 per second a 0.1 second frame writes about
    // four.
    while (offset_ < fullText_.size() && nextChar_ <= now) {
        skipTags();
        if (offset_ >= fullText_.size()) break;
        char32_t c;
        if (auto sym = markup ? Markup::ParseSymbol(fullText_, offset_) : std::nullopt;
            sym && sym->tag == MarkupTag::Escape) {
            c = U'[';
            offset_ = sym->byteEnd;
        } else {
            c = DecodeUtf8At(fullText_, offset_);
        }
        double delay = step;
        if (c == U'.' || c == U'!' || c == U'?') delay += delayOnPeriod;
        if (c == U'\n') delay += delayOnNewLine;
        // 0.0 means that nothing is written yet. Later times build on the schedule, not on now, so
        // slow frames do not slow the text down.
        nextChar_ = nextChar_ == 0.0 ? now + delay : nextChar_ + delay;
        advanced = true;
    }
    // Tags closing the text come with its last character.
    skipTags();
    if (advanced) {
        label->SetText(fullText_.substr(0, offset_));
        if (ScrollView* sv = scrollView.Get()) sv->UpdatePosition();
    }
    // Empty text gets here on its first step and still runs the handlers.
    if (offset_ >= fullText_.size()) {
        label->SetText(fullText_);
        Finished();
    }
}

void Typewriter::Finished() {
    // Cleared before the handlers, so that one calling ResetToBeginning starts a new run without
    // finishing this one again.
    active_ = false;
    Typewriter* previous = current;
    current = this;
    EventDelegate::Execute(onFinished);
    current = previous;
}

} // namespace pf::ui

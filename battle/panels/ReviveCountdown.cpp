/*
 * Advances a timer by frame times and turns the time left into label text. The owner calls Advance
 * each frame and, when it returns true, takes the end action and runs it itself; this class never
 * calls it.
 */
#include "battle/panels/ReviveCountdown.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

void ReviveCountdown::Start(float duration, std::function<void()> endCallback) {
    duration_ = duration;
    elapsed_ = 0.f;
    // Forgets the last count, so a restart reports its first number even if it equals the one
    // shown before.
    shownCount_ = -1;
    endCallback_ = std::move(endCallback);
    running_ = true;
}

void ReviveCountdown::Stop() {
    running_ = false;
    endCallback_ = nullptr;
}

bool ReviveCountdown::Advance(float deltaTime) {
    if (!running_) return false;
    elapsed_ += deltaTime;
    if (elapsed_ < duration_) return false;
    // Drops the overshoot: a length of 5 reached at 5.03 is stored as 5, so Remaining gives 0 and
    // not a negative time.
    elapsed_ = std::max(duration_, 0.f);
    running_ = false;
    return true;
}

// The member is emptied before the caller runs the action, so the action may call Start without
// its new callback being lost.
std::function<void()> ReviveCountdown::TakeEndCallback() { return std::exchange(endCallback_, nullptr); }

float ReviveCountdown::Fraction() const {
    if (duration_ <= 0.f) return 1.f;
    return std::clamp(elapsed_ / duration_, 0.f, 1.f);
}

std::optional<int> ReviveCountdown::NewCount(float remainTime) {
    // Written as a negation so that NaN also counts as nothing left.
    if (!(remainTime > 0.f)) {
        shownCount_ = -1;
        return std::nullopt;
    }
    // With 4.2 seconds left the count is 5, and it stays 5 until 4.0 is reached.
    const int count = static_cast<int>(std::ceil(remainTime));
    if (count == shownCount_) return std::nullopt;
    shownCount_ = count;
    return count;
}

std::optional<std::string> ReviveCountdown::CountText(float remainTime, const std::string& noneLeft,
                                                      const std::function<std::string(int)>& withCount) {
    if (!(remainTime > 0.f)) {
        // Called only to forget the last count; its result is always none here.
        NewCount(remainTime);
        return noneLeft;
    }
    const std::optional<int> count = NewCount(remainTime);
    if (!count) return std::nullopt;
    return withCount(*count);
}

std::optional<float> ReviveCountdown::ParseSeconds(std::string_view text) {
    // std::from_chars ignores the locale; it takes no sign of '+' and no
    // blanks, which a client never sends.
    float value = 0.f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // The whole text has to be used up, so "3.5s" is refused although it starts with a number.
    if (error != std::errc{} || stop != end || !std::isfinite(value) || value < 0.f) return std::nullopt;
    return value;
}

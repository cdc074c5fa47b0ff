#pragma once
// The clock both revive countdowns run on: the player's own gauge and the
// small countdown in a mate's entry. It counts the game time of each frame
// up to its length, keeps the end action until the length is reached, and
// tells the whole seconds left, rounded up, only when that number changes,
// so a label is rewritten once a second rather than every frame.
//
// Decided: the end comes on the frame the length is reached (a length of 0
// or less ends on the first frame), and the end action runs at most once; a
// new start or a stop drops the action of the run it replaces.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class ReviveCountdown {
public:
    void Start(float duration, std::function<void()> endCallback);
    // Ends the run without its action.
    void Stop();
    // Adds `deltaTime`; true on the frame the run reaches its length, after
    // which the run is over and TakeEndCallback holds its action.
    bool Advance(float deltaTime);
    std::function<void()> TakeEndCallback();

    bool IsRunning() const { return running_; }
    float Duration() const { return duration_; }
    float Remaining() const { return duration_ - elapsed_; }
    // Elapsed share of the length, 0..1.
    float Fraction() const;

    // The whole seconds of `remainTime`, rounded up, when they differ from
    // the count last given since Start; none when unchanged or when nothing
    // is left (then the count is forgotten, so the next positive time gives
    // its count again).
    std::optional<int> NewCount(float remainTime);
    // The text a countdown label should now show: `noneLeft` when nothing is
    // left, `withCount` of the new count when it changed; none when the label
    // already shows the right count.
    std::optional<std::string> CountText(float remainTime, const std::string& noneLeft,
                                         const std::function<std::string(int)>& withCount);

    // A revive time as a mate's client sends it in its alert text: a plain
    // decimal number with a point, whatever the local culture; a text that is
    // no finite number, or a negative one, gives none.
    static std::optional<float> ParseSeconds(std::string_view text);

private:
    std::function<void()> endCallback_;
    float duration_ = 0.f;
    float elapsed_ = 0.f;
    int shownCount_ = -1; // -1: none written yet
    bool running_ = false;
};

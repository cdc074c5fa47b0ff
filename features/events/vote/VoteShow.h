#pragma once
// What the final result screen (ZuUIL_Vote_Result) and the older three-card
// panel (Award_Master) show alike: the picture and text names, the whole
// counts, the final result's records in their order, the clips' sounds, the
// count of a day, the total and a phase bar, and the state of the show
// ("Start", the 3 s wait, "End" once).
//
// Decided:
// - A count is shown whole: nothing above 0 (a NaN too) reads 0 and a count
//   past the 64-bit range reads its largest value, never a wrapped one.
// - Records of one kind keep the reply's order among equal orders, and the
//   ranking keeps it among equal counts, so ties are placed the same way on
//   every showing.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "net/api/VoteApi.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace pf {
class Animator;
class AnimatorController;
class ScriptBehaviour;
class SceneObject;
class Transform;
namespace ui {
class Label;
} // namespace ui
} // namespace pf

namespace vote_show {

// `prefix` and the number in three digits ("AwardCharacterCard_007").
std::string Numbered(const char* prefix, std::int32_t number);
std::int64_t Whole(double value);
void ForceFont(pf::ui::Label* label);
// The character's full name in English, and the season's title text.
std::string FullName(std::int32_t characterClass);
std::string SeasonTitle(std::int32_t characterClass);

// The records of one kind sorted by their order (day or phase).
template <class List>
auto RecordsOf(List& list, VoteResultEffect::VoteResultType type) {
    std::vector<decltype(&*list.begin())> found;
    for (auto& r : list)
        if (r.voteResultType == type) found.push_back(&r);
    std::stable_sort(found.begin(), found.end(), [](const auto* a, const auto* b) { return a->order < b->order; });
    return found;
}
// The records of the last day, highest count first.
std::vector<const VoteResultEffect*> RankedByLastDay(const std::vector<VoteResultEffect>& list, int lastDay);

// The clip of the show: "Idle", "Start" (heartbeat at 0, the count at 0.5,
// the result sound at 0.2 when asked) and "End" (the number rings, the
// backdrop's effect, the winner's voice). `countParts` show until "End",
// "end" from it.
pf::AnimatorController* BuildShowController(const char* name, const std::string& clipPrefix,
                                            std::initializer_list<const char*> countParts, bool resultSound);

void PlayFx(int effect);
void PlayWinVoice(int skinCode);
void StopShowSounds();
// The heartbeat for `seconds`, then silence.
pf::Routine HeartBeat(float seconds);
// The six number sounds half a second apart.
pf::Routine NumberRings();

// One day of a card's count, `from` to `to` in `seconds`, reporting each
// frame's value and last `to`. Past `own` it reports that value, sets
// *passed and ends.
pf::Routine CountDay(double from, double to, float seconds, double own, std::function<void(double)> report,
                     bool* passed);
// A total counted up from 0 in `seconds`, in digit groups.
pf::Routine CountUp(pf::Ref<pf::ui::Label> label, double target, float seconds);

// A phase bar's parts under `bar`: "graph", "value" and "rank".
void FindBarParts(pf::SceneObject* bar, pf::Ref<pf::Transform>& graph, pf::Ref<pf::ui::Label>& count,
                  pf::Ref<pf::ui::Label>& rank);
// The bar grows to `width` (1 is full) and its count to `votes` over `speed`
// seconds (at once for 0 or less); a count of none then reads nothing, and the
// rank shows. *shown follows the count.
pf::Routine GrowBar(pf::Ref<pf::Transform> graph, pf::Ref<pf::ui::Label> count, pf::Ref<pf::ui::Label> rank,
                    double votes, double width, float speed, std::int64_t* shown);

// The show's course: "Start" unless ended, one wait of `wait` seconds after
// the leader stops, "End" once a showing (a skip ends the wait).
class Stage {
public:
    explicit Stage(float wait) : _wait(wait) {}
    void Bind(pf::Animator* animator);
    void Reset();
    void Start();
    void Play(const std::string& name);
    void Skip(pf::ScriptBehaviour& host);
    void BeginResult(pf::ScriptBehaviour& host);
    bool EndPlayed() const { return _endPlayed; }

private:
    pf::Routine WaitAndEnd();

    float _wait;
    pf::Ref<pf::Animator> _animator;
    bool _endPlayed = false;
    bool _resultStarted = false;
};

} // namespace vote_show

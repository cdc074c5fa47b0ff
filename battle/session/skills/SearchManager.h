#pragma once
// The search sequence of one battle scene: whether a search may start, the
// search walk over the area picture and its speed, waiting for a late reply,
// cutting the walk short for a surprise, cancelling, and playing the result
// (SearchResultProcess) before the held death and win notices go through.
//
// - A search asks the server once; the walk plays meanwhile. When the walk
//   ends without a reply it is played again (after the area picture is idle,
//   at most 3 s of waiting) until the reply is there or the search is
//   cancelled; no second request goes out.
// - A trap, or an enemy that strikes first, cuts the walk short; any other
//   reply waits for the walk to end.
// - Searching slows while the status effect 11503 or 11508 is on (walk x1.15,
//   lantern x0.95 of the mode's scale), until the last of them ends.
//
// Decided:
// - A replayed walk starts on a later fixed step, never inside the End() that
//   found no reply: without an area picture the walk ends at once, and the
//   replay would otherwise run again within the same frame.
// - The session may begin after the scene has made this component, so the
//   status-effect events and the mode's scale are taken from the current
//   session at creation and again whenever a search starts in a new one.
// - Ready() also drops a replay still waiting: it belongs to a search that
//   is over, and would otherwise replay the walk inside the next search.
// - A surprise that arrives between two walks (while a replay waits) is
//   played when the wait ends; one whose result is gone gives the search up.
// - A result of a kind the client does not know is logged as an error and
//   played as nothing: the sequence is reset, the reply's state applied and
//   the held notices released, so the HUD stays usable.
#include <cstdint>
#include <map>
#include <memory>

#include "core/app/ComponentInstance.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/lib/EnumTable.h"

class StatusEffectContext;
class IngameEventManager;
namespace pf {
class SceneObject;
}
namespace Duskwarden::Model {
struct FieldItem;
struct SearchResult;
enum class BattleSearchResultType : std::int32_t;
} // namespace Duskwarden::Model

// Plays one search result: the item popup, the trap, the fight, the corpse,
// the choice panel, the experience line; then resets the sequence, applies
// the reply as an action result and releases the held notices.
class SearchResultProcess {
public:
    SearchResultProcess();

    // The result being played: an empty one at construction, none after a
    // cancel. The scenario player writes scripted results here.
    std::shared_ptr<Duskwarden::Model::SearchResult> searchResult;

    void ProcessSearchResult();
};

class SearchManager : public ComponentInstance<SearchManager> {
public:
    PF_ENUM_IN_CLASS(SequenceSearch, std::int32_t, (None, 0), (Searching, 1), (Interrupt, 2), (ReTry, 3));

    // The search-slowing status effects.
    static constexpr int SlowSearchEffectA = 11503;
    static constexpr int SlowSearchEffectB = 11508;
    static constexpr float SlowSearchFactor = 1.15f;
    static constexpr float SlowLanternFactor = 0.95f;
    // Longest wait for the area picture to become idle before a replay.
    static constexpr float ReTryWaitLimit = 3.0f;
    // The clue item that unlocks the system.
    static constexpr int PassCodeItem = 53004;

    SequenceSearch currentSequence = SequenceSearch::None;
    std::unique_ptr<SearchResultProcess> searchResultProcess;
    // The touch area that starts a search, and the one that blocks touches
    // while a search runs; set by the scene.
    pf::Ref<pf::SceneObject> touchCollider;
    pf::Ref<pf::SceneObject> preventiveCollider;
    float searchTimeScale = 1.0f;
    float lanternTimeScale = 1.0f;
    std::map<int, bool> slowSearchDic;

    SearchManager();
    ~SearchManager() override;

    // The search button: a search of the area when one may start.
    void Search();
    // A search for one remembered item.
    void SearchFieldItem(const Duskwarden::Model::FieldItem& fieldItem);
    bool IsSearchable();
    // Starts the walk.
    void PrepareSearch();
    // The walk ended (or was skipped): plays the next queued result, or
    // replays the walk while the reply is late.
    void End();
    void Interrupt(Duskwarden::Model::BattleSearchResultType resultType);
    void CancelSearch();
    // Idle, with the touch area shown.
    void Ready();
    void BlockSearch();
    void GiveUpReTry();
    SequenceSearch GetSequence() const { return currentSequence; }
    // The status-effect handlers.
    void SlowSearchTime(StatusEffectContext& context);
    void ReturnSearchTime(int statusEffectType);
    void OnClickPreventiveCollider();

    // A replay is waiting for its turn.
    bool IsReTryPending() const { return retry_.IsRunning(); }

protected:
    void _OnCreate() override;
    void _OnRemove() override;

private:
    pf::Routine WaitReTryStatus();
    void ShowSupplyDrone();
    // Follows the current session's hub and mode: subscribes to its
    // status-effect events and takes the slowing effects already on.
    void BindSession();
    void Unsubscribe();

    pf::RoutineHandle retry_;
    std::shared_ptr<IngameEventManager> hub_;
    std::int64_t activatedToken_ = 0, updatedToken_ = 0, deactivatedToken_ = 0;
};

/*
 * Turns the replies' action lists into a timed release, frame by frame. Enqueue filters one reply
 * into a map sorted by due time; Progress, run by the IngameProgress ticker, advances the clock,
 * takes out what is due and passes it to Handle. Handle keeps GAME_END for the queue itself and
 * sends other actions to the Spectator root. GAME_END starts a wait that Progress counts down
 * until EndSpectator sets ended_, after which a step does nothing. The clock stands still until an
 * Enqueue brings a true start flag.
 */
#include "features/spectator/core/SpectatorQueueManager.h"

#include <algorithm>
#include <string>

#include "battle/session/IngameProgress.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/panels/Ingame_Panel_Interface.h"
#include "core/log/LogThrottle.h"
#include "core/log/ZuLogger.h"
#include "features/spectator/core/Spectator.h"
#include "platform/lib/Format.h"

using Duskwarden::Model::BattleActionSet;
using Duskwarden::Model::BattleActionType;
using Duskwarden::Model::BattleActionTypeExtension;

SpectatorQueueManager::SpectatorQueueManager() {
    IngameProgress::Instance()->AddObserver(life_, this, &SpectatorQueueManager::Progress);
}

SpectatorQueueManager::~SpectatorQueueManager() {
    if (IngameProgress* ticker = IngameProgress::Current()) ticker->UpdateObservers.Remove(this, &SpectatorQueueManager::Progress);
}

void SpectatorQueueManager::Enqueue(const std::vector<BattleActionSet>& actions, bool startFlag, double playTime) {
    // Set before the actions are looked at, so a reply with an empty list still moves the clock
    // and the start flag.
    startProgress_ = startFlag;
    playTime_ = playTime;
    std::size_t ahead = 0, overflow = 0, ends = 0;
    for (const BattleActionSet& action : actions) {
        const bool end = action.battleActionType == BattleActionType::GAME_END;
        // endQueued_ is set only when an end is accepted and is not cleared again. An end refused
        // below as too far ahead therefore does not block a later one.
        if (end && (endQueued_ || waitEndGame_ || ended_)) {
            ++ends;
            continue;
        }
        // Measured from this reply's play time, not from the running clock: at 10000 ms an action
        // at 70000 is taken and one at 70001 is refused.
        if (static_cast<double>(action.time) > playTime + MAX_AHEAD_MS) {
            ++ahead;
            continue;
        }
        if (!end && waiting_.size() >= MAX_QUEUED) {
            // Full: an action due sooner takes the place of the furthest one
            // waiting (never of the end), so what is due is never what goes.
            ++overflow;
            auto furthest = std::prev(waiting_.end());
            // An end at the back is stepped over, so the victim is the furthest ordinary action.
            // With 9000 the furthest, a newcomer at 8000 replaces it, while one at 9000 is itself
            // dropped: a tie keeps the action already waiting.
            if (furthest->second.battleActionType == BattleActionType::GAME_END && furthest != waiting_.begin())
                furthest = std::prev(furthest);
            if (furthest->second.battleActionType == BattleActionType::GAME_END ||
                furthest->first.first <= action.time)
                continue;
            waiting_.erase(furthest);
        }
        endQueued_ = endQueued_ || end;
        // The arrival number makes each key unique; with the time alone, a second action due at
        // the same millisecond would be lost.
        waiting_.emplace(std::make_pair(action.time, arrivals_++), action);
    }
    if (ahead > 0)
        dw::LogThrottle::Shared().Write(
            "SpectatorQueueManager.ahead", dw::LogLevel::Warning,
            pf::Format("[SpectatorQueueManager] {0} action(s) more than {1} ms past the play time {2} ms refused",
                       ahead, static_cast<std::int64_t>(MAX_AHEAD_MS), static_cast<std::int64_t>(playTime)));
    if (overflow > 0)
        dw::LogThrottle::Shared().Write(
            "SpectatorQueueManager.full", dw::LogLevel::Warning,
            pf::Format("[SpectatorQueueManager] {0} action(s) dropped, the furthest first: {1} wait, the most the "
                       "queue holds",
                       overflow, waiting_.size()));
    if (ends > 0)
        dw::LogThrottle::Shared().Write(
            "SpectatorQueueManager.end", dw::LogLevel::Warning,
            "[SpectatorQueueManager] a repeated GAME_END ignored: the match has ended once");
}

// The map runs by time, so the key halves are swapped and sorted again: arrivals at 500 and then
// 200 come back as 500, 200.
std::vector<std::int64_t> SpectatorQueueManager::queuedTimes() const {
    std::vector<std::pair<std::uint64_t, std::int64_t>> byArrival;
    byArrival.reserve(waiting_.size());
    for (const auto& [key, action] : waiting_) byArrival.emplace_back(key.second, key.first);
    std::sort(byArrival.begin(), byArrival.end());
    std::vector<std::int64_t> times;
    times.reserve(byArrival.size());
    for (const auto& entry : byArrival) times.push_back(entry.second);
    return times;
}

void SpectatorQueueManager::Progress(float tick) {
    // Reset ahead of the early returns, so a step that releases nothing reports 0 and not the
    // count of an older frame.
    lastReleased_ = 0;
    if (ended_) return;
    // Counted before the startProgress_ check, because Handle clears that flag at GAME_END; below
    // the check, the wait could stand still and the end panel stay shut.
    if (waitEndGame_) {
        endTime_ -= tick;
        if (endTime_ <= 0) {
            EndSpectator();
            // The end is final: nothing that came in the wait is released after it.
            return;
        }
    }
    if (!startProgress_) return;
    playTime_ += static_cast<double>(tick) * 1000.0;
    // playTime_ may be overwritten by the next reply between frames; this copy keeps the value the
    // last step worked with.
    totalPlayTime_ = playTime_;
    Spectator* root = Spectator::inst();
    if (root) {
        root->eventManager().UpdateTime(playTime_);
        root->eventManager().UpdateServerTime(totalPlayTime_);
    }
    // The earliest due first, a frame's pace at most; within the frame they
    // go out in arrival order, whatever their times.
    std::vector<std::pair<std::uint64_t, BattleActionSet>> released;
    // With 40 actions due, 32 go out now and 8 in the next step that runs.
    while (!waiting_.empty() && released.size() < RELEASE_PER_FRAME &&
           static_cast<double>(waiting_.begin()->first.first) <= totalPlayTime_) {
        auto node = waiting_.extract(waiting_.begin());
        released.emplace_back(node.key().second, std::move(node.mapped()));
    }
    if (released.empty()) return;
    // The map picked them by time; this puts them back in arrival order. Keys (100, 7) and (120,
    // 5) are handled as arrival 5, then 7.
    std::sort(released.begin(), released.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    lastReleased_ = released.size();
    LogReleased(released);
    // Moved out first: a handler may end the watch and with it this queue's owner.
    const std::weak_ptr<const void> watch = life_;
    for (const auto& entry : released) {
        if (watch.expired()) return;
        Handle(entry.second);
    }
}

void SpectatorQueueManager::LogReleased(const std::vector<std::pair<std::uint64_t, BattleActionSet>>& released) const {
    // One line a frame, of a frame's pace at most: a burst after a long wait stays cheap.
    std::string times;
    for (const auto& entry : released) {
        if (!times.empty()) times += ", ";
        times += std::to_string(entry.second.time);
    }
    ZuLogger::Log(pf::Format("[SpectatorQueueManager] released at {0} ms: {1}", static_cast<std::int64_t>(totalPlayTime_),
                             times));
}

void SpectatorQueueManager::Handle(const BattleActionSet& action) {
    if (action.battleActionType == BattleActionType::GAME_END) {
        // GAME_END is dealt with before the root is asked for, so the match can end without one.
        // Actions released after it in the same frame are still handled.
        if (waitEndGame_ || ended_) return;
        startProgress_ = false;
        waitEndGame_ = true;
        endTime_ = END_WAIT_TIME;
        return;
    }
    Spectator* root = Spectator::inst();
    if (!root) return;
    // The pointer leads into Progress's local list, so it is good only while this call runs.
    if (BattleActionTypeExtension::ThroughContext(action.battleActionType))
        root->context().UpdateStatus(&action);
    else
        root->eventManager().ReceiveLog(action);
}

void SpectatorQueueManager::EndSpectator() {
    if (ended_) return;
    // Set before the panel opens, so a call that comes back in from there returns at once.
    ended_ = true;
    waitEndGame_ = false;
    IngamePanelManager& panels = IngamePanelManager::Instance();
    Ingame_Panel_Interface* endPanel = nullptr;
    panels.findPanel([](Ingame_Panel_Interface* panel) { return panel && panel->Name() == END_PANEL_NAME; },
                     [&endPanel](Ingame_Panel_Interface* panel) { endPanel = panel; });
    if (endPanel)
        panels.openPanel(endPanel);
    else
        ZuLogger::LogWarning("[SpectatorQueueManager] the match has ended but there is no " +
                             std::string(END_PANEL_NAME) + " panel to open");
    if (IngameProgress* ticker = IngameProgress::Current()) ticker->UpdateObservers.Remove(this, &SpectatorQueueManager::Progress);
}

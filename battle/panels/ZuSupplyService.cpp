/*
 * Runs a supply schedule on the battle ticker and opens or closes the drone widget through
 * ZuBattleUIService. SetSupplySchedule copies the schedule and subscribes Progress, which
 * alternates between looking for an open window and waiting for the shown one to end. _isShow
 * tells which of the two it is doing. Clear drops schedule and subscription together; Progress
 * calls it itself once the last window is over.
 */
#include "battle/panels/ZuSupplyService.h"

#include <algorithm>

#include "battle/panels/SupplyRecords.h"
#include "battle/panels/ZuBattleUIService.h"
#include "battle/panels/ZuUIB_SupplyDrone.h"
#include "battle/panels/ZuUIB_SupplyEffect.h"
#include "battle/session/IngameProgress.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundModelTypes.h"
#include "data/model/FieldCharacter.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Format.h"

using Duskwarden::Model::SupplyInfo;
using ModelWindow = Duskwarden::Model::SupplyTime;

namespace {

// In seconds from the schedule's arrival. A window that began earlier has a negative begin: begin
// -20 with duration 30 ends at 10.
float EndOf(const ModelWindow& window) { return window.beginSec + window.durationSec; }

} // namespace

void ZuSupplyService::OnCreateSingleton() {
    if (pf::SceneObject* object = gameObject()) pf::DontDestroyOnLoad(object);
}

void ZuSupplyService::OnRemoveSingleton() { Clear(); }

void ZuSupplyService::SetSupplySchedule(const SupplyInfo* info) {
    if (!info) {
        ZuLogger::LogError("supplyInfo is Null. Failed Supply Scheduling");
        return;
    }
    if (info->timeList.empty()) {
        ZuLogger::LogError("timeList is Null or Count Zero. Failed Supply Scheduling");
        return;
    }
    // One window with an end above 0 is enough to go on: ends of -5 and 10 pass, ends of -5 and 0
    // are refused.
    if (std::all_of(info->timeList.begin(), info->timeList.end(),
                    [](const ModelWindow& window) { return EndOf(window) <= 0; })) {
        ZuLogger::Log("Schedule All End");
        return;
    }
    // The windows of the new schedule are looked at afresh: a drone of the
    // old one goes (its countdown counts from the old arrival) and comes back
    // on the next frame when its window is still open and not taken.
    if (_isShow) CloseDrone();
    _isShow = false;
    _supplyProgress = 0;
    _scheduleProgress = 0;
    _bindSupplyInfo = *info;
    if (IngameProgress* ticker = IngameProgress::Instance())
        ticker->p_updateObservers().Add(this, &ZuSupplyService::Progress);
}

void ZuSupplyService::StopSchedule() { Clear(); }

// Leaves both counters as they are; SetSupplySchedule sets them to 0 for the next schedule.
void ZuSupplyService::Clear() {
    if (IngameProgress* ticker = IngameProgress::Current())
        ticker->p_updateObservers().Remove(this, &ZuSupplyService::Progress);
    _bindSupplyInfo.reset();
    _isShow = false;
}

// step is the window's index in timeList. Without a session, player or character nothing counts as
// taken.
bool ZuSupplyService::TakenAlready(int step) const {
    const Ingame* session = Ingame::inst();
    if (!session || !session->player || !session->player->fieldCharacter) return false;
    const auto& taken = session->player->fieldCharacter->takeSupplyList;
    return std::find(taken.begin(), taken.end(), step) != taken.end();
}

void ZuSupplyService::CloseDrone() {
    if (ZuBattleUIService* service = ZuBattleUIService::inst()) service->CloseUI<ZuUIB_SupplyDrone>();
}

void ZuSupplyService::Progress(float tick) {
    _scheduleProgress += tick;
    if (_isShow) {
        _supplyProgress -= tick;
        if (_supplyProgress > 0) return;
        CloseDrone();
        _supplyProgress = 0;
        _isShow = false;
    } else if (_bindSupplyInfo) {
        const SupplyInfo& schedule = *_bindSupplyInfo;
        for (int i = 0; i < static_cast<int>(schedule.timeList.size()); ++i) {
            if (TakenAlready(i)) continue;
            const ModelWindow& window = schedule.timeList[i];
            if (!(window.beginSec <= _scheduleProgress && _scheduleProgress < EndOf(window))) continue;
            if (ZuBattleUIService* service = ZuBattleUIService::inst())
                service->OpenUI<ZuUIB_SupplyDrone>(MakeSupplyBoxInfo(i, window, schedule.itemList));
            _isShow = true;
            // With begin -20, duration 30 and 0.5 seconds counted, the wait is 10 - 0.5 = 9.5
            // seconds.
            _supplyProgress = EndOf(window) - _scheduleProgress;
        }
        if (_isShow) return;
    }
    if (!_bindSupplyInfo) return;
    // front() relies on SetSupplySchedule refusing an empty list. The largest end is searched for,
    // so the windows need not come in order of their ends.
    float lastEnd = EndOf(_bindSupplyInfo->timeList.front());
    for (const ModelWindow& window : _bindSupplyInfo->timeList) lastEnd = std::max(lastEnd, EndOf(window));
    // The schedule stays while the count equals the last end: with a last end of 40 it is kept at
    // 40 and cleared at 40.5.
    if (lastEnd >= _scheduleProgress) return;
    Clear();
    ZuBattleUIService* service = ZuBattleUIService::inst();
    // The active test comes first because CloseUI would make the drone widget if there were none.
    if (service && service->IsActiveUI<ZuUIB_SupplyDrone>()) service->CloseUI<ZuUIB_SupplyDrone>();
}

void ZuSupplyService::ReceiveSupply(int category) {
    const Ingame* session = Ingame::inst();
    const int field = session && session->player ? session->player->currentFieldType : 0;
    if (field == static_cast<int>(Duskwarden::Model::FieldType::RIZERAD)) {
        ZuLogger::LogError(pf::Format("Current Field || {0}", field));
        return;
    }
    if (ZuBattleUIService* service = ZuBattleUIService::inst()) service->OpenUI<ZuUIB_SupplyEffect>(category);
}

void ZuSupplyService::CancelSupply() {
    if (ZuBattleUIService* service = ZuBattleUIService::inst()) service->CloseUI<ZuUIB_SupplyEffect>();
}

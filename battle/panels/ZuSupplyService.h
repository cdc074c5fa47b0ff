#pragma once
// The supply schedule of a match: the windows the server sent ("inGameSupplies",
// or the rejoin's "getInGameSupplies"), counted on the battle ticker from the
// moment they arrive. While a window is open and the player has not taken
// its supply, the supply drone is shown; the service then waits until the
// window ends before it looks at the windows again. When the last window
// has ended the schedule clears itself and closes a drone still shown.
//
// SetSupplySchedule refuses a missing schedule ("supplyInfo is Null. Failed
// Supply Scheduling"), one without windows ("timeList is Null or Count Zero.
// Failed Supply Scheduling") and one whose windows all ended before it came
// ("Schedule All End"); a refused schedule leaves the one in force. A new
// schedule restarts the count at 0.
//
// Decided:
// - The wait after opening the drone is what is left of the window, not the
//   window's whole length: a window already running when the schedule came
//   (a negative begin) would otherwise keep the service looking away past its
//   end, and a short window right after it would be missed.
// - A new schedule (the rejoin's, a second push) starts with no window
//   shown: a drone left from the old one is closed and the wait for it
//   dropped, so a window still open after a rejoin shows its drone again at
//   once instead of after the old wait.
// - One persistent service per run (it survives scene loads like the
//   ticker): the schedule may arrive while the battle scene still loads.
#include <optional>

#include "core/app/SingletonComponent.h"
#include "data/model/WorldRecords.h"

class ZuSupplyService : public SingletonComponent<ZuSupplyService> {
public:
    void SetSupplySchedule(const Duskwarden::Model::SupplyInfo* info);
    void StopSchedule();
    void Clear();
    // The received-supply animation of the category, except in the camp
    // (RIZERAD), where the error "Current Field || {0}" is logged instead.
    void ReceiveSupply(int category);
    void CancelSupply();
    const Duskwarden::Model::SupplyInfo* GetDebugSupplyInfo() const {
        return _bindSupplyInfo ? &*_bindSupplyInfo : nullptr;
    }

    float p_scheduleProgress() const { return _scheduleProgress; }
    bool p_isShow() const { return _isShow; }
    float p_supplyProgress() const { return _supplyProgress; }

    void Progress(float tick);

protected:
    void OnCreateSingleton() override;
    void OnRemoveSingleton() override;

private:
    bool TakenAlready(int step) const;
    void CloseDrone();

    std::optional<Duskwarden::Model::SupplyInfo> _bindSupplyInfo;
    float _scheduleProgress = 0;
    bool _isShow = false;
    float _supplyProgress = 0;
};

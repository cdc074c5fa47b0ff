#pragma once
// Counts attempts up to a maximum: the lobby starts it at InitLoop(0, 3) and
// asks for a character's missing signature data again only while DoIncrease
// is true, so at most twice.
#include <cstdint>

#include "core/app/ZuSingleton.h"

class ZuLoopService : public ZuSingleton<ZuLoopService> {
public:
    void InitLoop(std::int32_t initCount, std::int32_t maxCount) {
        _maxLoopCount = maxCount;
        _loopCount = initCount;
    }
    void SetLoopCount(std::int32_t count) { _loopCount = count; }
    void SetMaxLoopCount(std::int32_t count) { _maxLoopCount = count; }
    // Adds 1; true while the new count is below the maximum.
    // Decided: the count stops at the largest integer instead of wrapping.
    bool DoIncrease() {
        if (_loopCount < INT32_MAX) ++_loopCount;
        return _loopCount < _maxLoopCount;
    }

private:
    friend class ZuSingleton<ZuLoopService>;
    ZuLoopService() = default;

    std::int32_t _maxLoopCount = 0;
    std::int32_t _loopCount = 0;
};

// The observer feed's reply from arbitrary text through the spectator's
// play-clock queue, as the poller hands it over: the reply decodes or is
// refused, then its actions go into a queue under a running spectator root
// and a few frames release them through the model and the hub. The root
// holds the sample match's start record, so the actions meet its players.
//
// Input: byte 0 chooses the reply's play time (its low bits, in seconds
// around the match start) and whether the clock runs; the rest is one reply.
// Every input is then enqueued a second time, so the queue sees one reply on
// top of another.
//
// Checked beyond the sanitizers: a reply keeps at most its cap of actions,
// none with a negative time or count; what waits never passes the queue's
// cap (one GAME_END besides); no frame releases more than its pace.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "data/model/MatchSideRecords.h"
#include "data/model/SpectatorRecords.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/core/SpectatorQueueManager.h"
#include "fuzz/FuzzEngine.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"

namespace {

using Duskwarden::Model::BattleActionSet;
using Duskwarden::Model::ObserverActionListCodec;
using Duskwarden::Model::ObserverActionResult;

// The sample match's start record: the players and areas the actions name.
const Duskwarden::Model::MyInfoData& ObserverFeedStartRecord() {
    static const Duskwarden::Model::MyInfoData record = [] {
        std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/battle/observer/startRecord.json");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return pf::FromJson<Duskwarden::Model::MyInfoData>(text);
    }();
    return record;
}

void CheckQueue(const SpectatorQueueManager& queue) {
    if (queue.queuedCount() > SpectatorQueueManager::MAX_QUEUED + 1) __builtin_trap();
    if (queue.lastReleased() > SpectatorQueueManager::RELEASE_PER_FRAME) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    pf::Engine& engine = dwfuzz::EngineInEmptyScene();
    const std::uint8_t control = data[0];
    const std::string_view json(reinterpret_cast<const char*>(data + 1), size - 1);
    ObserverActionResult reply;
    try {
        reply = pf::FromJson<ObserverActionResult>(json);
    } catch (const pf::Exception&) {
        return 0; // refused whole: the battle connection logs it and the poller gets nothing
    }
    if (reply.battleActionList.size() > ObserverActionListCodec::MAX_ACTIONS) __builtin_trap();
    for (const BattleActionSet& action : reply.battleActionList)
        if (action.time < 0 || action.count < 0) __builtin_trap();

    Spectator::Update(ObserverFeedStartRecord(), true);
    {
        auto queue = std::make_unique<SpectatorQueueManager>();
        const double playTime = (static_cast<int>(control & 0x3F) - 8) * 1000.0;
        const bool running = (control & 0x40) == 0;
        for (int reply_round = 0; reply_round < 2; ++reply_round) {
            queue->Enqueue(reply.battleActionList, running, playTime);
            CheckQueue(*queue);
            for (int frame = 0; frame < 4; ++frame) {
                engine.Step(0.25f);
                CheckQueue(*queue);
            }
        }
    }
    Spectator::Destroy();
    engine.Step(0.f);
    return 0;
}

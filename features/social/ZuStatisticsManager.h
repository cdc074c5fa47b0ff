#pragma once
// The signed-in player's statistics for the profile screen: the character
// play counts, the battle record of the current and of the previous season,
// and the recent battles. Each is kept after its first successful reply and
// served from memory while its request time (ZuTimeCacheService, one kind
// each) is five minutes old or younger; an older or missing copy is asked of
// the server again under the loading overlay. The lobby empties the store
// when its start-up reply arrives (ClearCaching) and forgets the request
// times when its screen starts (ClearRequestTimeTable), so the first visit
// to a profile page after returning to the lobby asks again while the old
// values stay readable until the reply replaces them.
//
// Every callback runs once per request, on the main thread, with the data or
// the error (the other one none). A failed request changes nothing stored.
//
// Decided:
// - The season is the version's first dot-separated piece read as a decimal
//   number; a piece that is not one (letters, a sign, too large) is logged
//   and counts as season 0, as an empty version does, rather than stopping
//   the profile screen.
// - A season reply without its totals is stored and handed on (its totals
//   all zero) after the trace error the pages' checks rely on; p_hasBattleRecord
//   tells it apart.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "data/player/ZuTimeCacheService.h"
#include "data/records/BattleRecords.h"
#include "net/api/BattleApi.h"
#include "net/api/RequestDelegateError.h"

class ZuStatisticsManager : public ZuSingleton<ZuStatisticsManager> {
public:
    using CharacterPlayCount = Duskwarden::Model::CharacterPlayCount;
    using BattleHistory = Duskwarden::Model::BattleHistory;
    using AllBattleRecordResult = BattleApi::AllBattleRecordResult;

    using PlayCountCallback = std::function<void(const CharacterPlayCount*, const RequestDelegateError*)>;
    using RecordCallback = std::function<void(const AllBattleRecordResult*, const RequestDelegateError*)>;
    using HistoryCallback = std::function<void(const std::vector<BattleHistory>*, const RequestDelegateError*)>;

    static constexpr float CACHE_MINUTES = 5.0f;

    void RequestCharacterPlayCount(PlayCountCallback callback);
    // kind: STATISTICS_PREVIOUS_SEASON_BATTLE_RECORD or _CURRENT_; the
    // entry the pages call.
    void RequestSeasonBattleRecord(ZuE_TimeCacheType kind, RecordCallback callback);
    // The network half of RequestSeasonBattleRecord: always asks the server.
    void RequestAllSeasonBattleRecord(ZuE_TimeCacheType kind, RecordCallback callback);
    void RequestBattleHistory(HistoryCallback callback);
    // The stored record of a season kind, with no error; nothing for any
    // other kind.
    void SwitchCallback(ZuE_TimeCacheType kind, const RecordCallback& callback) const;

    // From the application's version: "12.0.3" gives 12 and 11.
    static std::int32_t GetCurrentSeason();
    // At least 1.
    static std::int32_t GetPreviousSeason();
    static std::int32_t GetSeason(ZuE_TimeCacheType kind);
    // The season of a version text (see the decision above).
    static std::int32_t SeasonOfVersion(const std::string& version);

    // Drops the four stored values, then ClearRequestTimeTable.
    void ClearCaching();
    // Forgets the request times of the four kinds; the values stay.
    void ClearRequestTimeTable();

    const std::optional<CharacterPlayCount>& p_characterPlayCount() const { return _characterPlayCount; }
    const std::optional<AllBattleRecordResult>& p_previousSeasonRecord() const { return _previousSeasonRecord; }
    const std::optional<AllBattleRecordResult>& p_currentSeasonRecord() const { return _currentSeasonRecord; }
    const std::optional<std::vector<BattleHistory>>& p_battleHistoryList() const { return _battleHistoryList; }
    // Whether the stored record of a season kind came with its totals.
    bool p_hasBattleRecord(ZuE_TimeCacheType kind) const;

private:
    friend class ZuSingleton<ZuStatisticsManager>;
    ZuStatisticsManager() = default;

    const std::optional<AllBattleRecordResult>* RecordOfKind(ZuE_TimeCacheType kind) const;

    std::optional<CharacterPlayCount> _characterPlayCount;
    std::optional<AllBattleRecordResult> _previousSeasonRecord;
    std::optional<AllBattleRecordResult> _currentSeasonRecord;
    std::optional<std::vector<BattleHistory>> _battleHistoryList;
    bool _previousHasTotals = false;
    bool _currentHasTotals = false;
};

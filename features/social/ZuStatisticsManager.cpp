/*
 * Serves statistics from stored optionals or fetches them through StatisticsApi, depending on the
 * request age kept by ZuTimeCacheService. On a good reply the value goes into the singleton first,
 * then the callback gets a pointer into that store, and last the request time is set; a failed
 * reply returns before any of these steps. The two season kinds share one path, where RecordOfKind
 * maps a kind to its slot and SwitchCallback hands the slot out. The season number sent to the
 * server is derived from the application version.
 */
#include "features/social/ZuStatisticsManager.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "net/api/StatisticsApi.h"
#include "platform/engine/Application.h"
#include "platform/lib/Format.h"

namespace {

constexpr float STATISTICS_LOADING_CLOSE = 10.f;

void StatisticsLoading(bool shown) {
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>())
        loading->Show(shown, STATISTICS_LOADING_CLOSE);
}

bool StatisticsStale(ZuE_TimeCacheType kind) {
    return ZuTimeCacheService::Instance().IsSpanOverMinutes(kind, ZuStatisticsManager::CACHE_MINUTES);
}

} // namespace

// ---------------------------------------------------------------- seasons

std::int32_t ZuStatisticsManager::SeasonOfVersion(const std::string& version) {
    if (version.empty()) return 0;
    // Without a dot, find gives npos and substr takes the whole text, so "12" and "12.0.3" both
    // leave "12". A text such as ".5" leaves an empty piece, which the digit check rejects.
    const std::string first = version.substr(0, version.find('.'));
    std::int32_t season = 0;
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), season);
    // from_chars accepts a leading minus, so "-3" would parse as -3 without an error; this check
    // is what turns it away.
    const bool digitsOnly = !first.empty() && std::all_of(first.begin(), first.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    // "99999999999" passes the digit check but does not fit 32 bits, so from_chars reports it
    // through error; neither test covers the other.
    if (!digitsOnly || error != std::errc() || end != first.data() + first.size()) {
        ZuLogger::LogError("[ZuStatisticsManager] the version \"" + version + "\" names no season");
        return 0;
    }
    return season;
}

std::int32_t ZuStatisticsManager::GetCurrentSeason() { return SeasonOfVersion(pf::Application::Version()); }

// Version 1 would give 0 and an unreadable version -1; the bound lifts both to 1. For version 1
// the current and the previous season are therefore the same number.
std::int32_t ZuStatisticsManager::GetPreviousSeason() { return std::max(1, GetCurrentSeason() - 1); }

// A kind that is not a season kind yields the current season here, while
// RequestAllSeasonBattleRecord asks for the previous season in that case. The two agree only on
// the two season kinds.
std::int32_t ZuStatisticsManager::GetSeason(ZuE_TimeCacheType kind) {
    return kind == ZuE_TimeCacheType::STATISTICS_PREVIOUS_SEASON_BATTLE_RECORD ? GetPreviousSeason()
                                                                                : GetCurrentSeason();
}

// ---------------------------------------------------------------- the store

const std::optional<BattleApi::AllBattleRecordResult>* ZuStatisticsManager::RecordOfKind(ZuE_TimeCacheType kind) const {
    // The result has two levels: a null pointer means the kind is no season kind, while a pointer
    // to an empty optional means that season has no stored record. Callers test both before they
    // read the record.
    switch (kind) {
    case ZuE_TimeCacheType::STATISTICS_PREVIOUS_SEASON_BATTLE_RECORD: return &_previousSeasonRecord;
    case ZuE_TimeCacheType::STATISTICS_CURRENT_SEASON_BATTLE_RECORD: return &_currentSeasonRecord;
    default: return nullptr;
    }
}

bool ZuStatisticsManager::p_hasBattleRecord(ZuE_TimeCacheType kind) const {
    const auto* stored = RecordOfKind(kind);
    if (!stored || !*stored) return false;
    return kind == ZuE_TimeCacheType::STATISTICS_PREVIOUS_SEASON_BATTLE_RECORD ? _previousHasTotals
                                                                                : _currentHasTotals;
}

void ZuStatisticsManager::SwitchCallback(ZuE_TimeCacheType kind, const RecordCallback& callback) const {
    const auto* stored = RecordOfKind(kind);
    if (!stored || !callback) return;
    // The first star reaches the optional, the second its record, so the callback gets a pointer
    // into the store and no copy. It holds this data only until the slot is reset or a later reply
    // overwrites it. An empty slot passes null for both arguments.
    callback(*stored ? &**stored : nullptr, nullptr);
}

void ZuStatisticsManager::ClearCaching() {
    _characterPlayCount.reset();
    _previousSeasonRecord.reset();
    _currentSeasonRecord.reset();
    if (_battleHistoryList) _battleHistoryList->clear();
    _battleHistoryList.reset();
    _previousHasTotals = _currentHasTotals = false;
    // The times have to go with the values: RequestSeasonBattleRecord relies on a fresh time
    // without looking at the slot, and would answer null from an emptied store until that time ran
    // out.
    ClearRequestTimeTable();
}

void ZuStatisticsManager::ClearRequestTimeTable() {
    ZuTimeCacheService::Instance().Clear(ZuE_TimeCacheType::STATISTICS_PLAY_COUNT,
                                         ZuE_TimeCacheType::STATISTICS_BATTLE_HISTORY);
}

// ---------------------------------------------------------------- requests

void ZuStatisticsManager::RequestCharacterPlayCount(PlayCountCallback callback) {
    if (_characterPlayCount && !StatisticsStale(ZuE_TimeCacheType::STATISTICS_PLAY_COUNT)) {
        if (callback) callback(&*_characterPlayCount, nullptr);
        return;
    }
    StatisticsLoading(true);
    StatisticsApi::RequestCharacterPlayCount(
        [callback = std::move(callback)](const CharacterPlayCount* counts, const RequestDelegateError* error) {
            StatisticsLoading(false);
            if (error || !counts) {
                const std::string message = error ? error->message : std::string("no reply");
                ZuLogger::LogError("[ZuStatisticsManager.RequestCharacterPlayCount] " + message);
                if (callback) callback(nullptr, error);
                return;
            }
            ZuStatisticsManager& self = Instance();
            self._characterPlayCount = *counts;
            if (callback) callback(&*self._characterPlayCount, nullptr);
            ZuTimeCacheService::Instance().SetRequestTimeNow(ZuE_TimeCacheType::STATISTICS_PLAY_COUNT);
        });
}

void ZuStatisticsManager::RequestBattleHistory(HistoryCallback callback) {
    if (_battleHistoryList && !StatisticsStale(ZuE_TimeCacheType::STATISTICS_BATTLE_HISTORY)) {
        if (callback) callback(&*_battleHistoryList, nullptr);
        return;
    }
    StatisticsLoading(true);
    StatisticsApi::RequestBattleHistories([callback = std::move(callback)](
                                              const std::vector<BattleHistory>* list, const RequestDelegateError* error) {
        StatisticsLoading(false);
        if (error || !list) {
            const std::string message = error ? error->message : std::string("no reply");
            ZuLogger::LogError("[ZuStatisticsManager.RequestBattleHistory] " + message);
            if (callback) callback(nullptr, error);
            return;
        }
        ZuStatisticsManager& self = Instance();
        // The whole list is replaced, not extended. An empty list from the server still fills the
        // optional, so it is served from memory like any other.
        self._battleHistoryList = *list;
        if (callback) callback(&*self._battleHistoryList, nullptr);
        ZuTimeCacheService::Instance().SetRequestTimeNow(ZuE_TimeCacheType::STATISTICS_BATTLE_HISTORY);
    });
}

void ZuStatisticsManager::RequestSeasonBattleRecord(ZuE_TimeCacheType kind, RecordCallback callback) {
    // A fresh request time exists only after a successful reply, so the
    // store answers without looking whether it holds the record.
    if (!StatisticsStale(kind)) {
        SwitchCallback(kind, callback);
        return;
    }
    // The wrapper ignores the record it is given and reads the store again, so cached and fetched
    // records both leave through SwitchCallback. It is passed even when the caller gave no
    // callback, so the check for missing totals still runs.
    RequestAllSeasonBattleRecord(kind, [kind, callback = std::move(callback)](const AllBattleRecordResult*,
                                                                              const RequestDelegateError* error) {
        if (error) {
            if (callback) callback(nullptr, error);
            return;
        }
        ZuStatisticsManager& self = Instance();
        if (!self.p_hasBattleRecord(kind))
            ZuLogger::SimpleTraceError(
                pf::Format("{0} is Null. Checking Request Season : {1}", "battleRecord", GetSeason(kind)));
        self.SwitchCallback(kind, callback);
    });
}

void ZuStatisticsManager::RequestAllSeasonBattleRecord(ZuE_TimeCacheType kind, RecordCallback callback) {
    const std::int32_t season = kind == ZuE_TimeCacheType::STATISTICS_CURRENT_SEASON_BATTLE_RECORD
                                    ? GetCurrentSeason()
                                    : GetPreviousSeason();
    StatisticsLoading(true);
    StatisticsApi::RequestSeasonAllBattleRecord(
        season, [kind, callback = std::move(callback)](const StatisticsApi::SeasonRecord* reply,
                                                              const RequestDelegateError* error) {
            StatisticsLoading(false);
            if (error || !reply) {
                const std::string message = error ? error->message : std::string("no reply");
                ZuLogger::LogError("[ZuStatisticsManager.RequestSeasonBattleRecord] " + message);
                if (callback) callback(nullptr, error);
                return;
            }
            // Stored under the season asked for: the current one for its kind,
            // the previous one for any other.
            ZuStatisticsManager& self = Instance();
            // This one test picks the slot, the totals flag and the request time, which keeps the
            // three in step. For the two season kinds, stored equals kind.
            const bool current = kind == ZuE_TimeCacheType::STATISTICS_CURRENT_SEASON_BATTLE_RECORD;
            const ZuE_TimeCacheType stored =
                current ? kind : ZuE_TimeCacheType::STATISTICS_PREVIOUS_SEASON_BATTLE_RECORD;
            (current ? self._currentSeasonRecord : self._previousSeasonRecord) = reply->record;
            (current ? self._currentHasTotals : self._previousHasTotals) = reply->hasBattleRecord;
            // Record and flag must both be written by now, because the wrapper from
            // RequestSeasonBattleRecord calls p_hasBattleRecord inside this callback.
            self.SwitchCallback(stored, callback);
            ZuTimeCacheService::Instance().SetRequestTimeNow(stored);
        });
}

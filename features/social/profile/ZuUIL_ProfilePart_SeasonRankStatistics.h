#pragma once
// The profile screen's last page: the player's play style in the current
// season's ranked games against the average of the league of the player's
// best points, as two radar charts; a table of the same values that unfolds
// (ZuUIL_ProfileLeagueStatisticsDetail); and the previous season's review.
// The compact comparison table of the season review (ZuUIL_ProfileLeagueHistory)
// lives here too.
//
// Decided: the survival time is written as total minutes and seconds
// ("65:00" for 65 minutes), not as the minutes part of the hour: a game of
// an hour and five minutes would otherwise read as five minutes.
#include <cstdint>
#include <optional>
#include <string>

#include "data/records/ModelRecords.h"
#include "features/social/ZuStatisticsManager.h"
#include "features/social/profile/ZuUIL_ProfilePart.h"

class RadarChart;

// "mm:ss" of a number of seconds, minutes not wrapped at the hour.
std::string ZuProfileSurvivalText(std::int32_t seconds);

class ZuUIL_ProfileLeagueStatisticsDetail : public pf::ScriptBehaviour {
public:
    using UserRadarInfo = Duskwarden::Model::UserRadarInfo;

    static void BuildTable(pf::SceneObject& table);

    void Init();
    // Nothing when either is missing; otherwise shows the table.
    void SetData(const UserRadarInfo* leagueInfo, const UserRadarInfo* myInfo);
    void Close();
    void OnClickCloseButton() { Close(); }
    bool IsOpen() const;

    pf::ui::Label* _leagueGrowthLabel = nullptr;
    pf::ui::Label* _myGrowthLabel = nullptr;
    pf::ui::Label* _leagueMonsterLabel = nullptr;
    pf::ui::Label* _myMonsterLabel = nullptr;
    pf::ui::Label* _leagueCombatLabel = nullptr;
    pf::ui::Label* _myCombatLabel = nullptr;
    pf::ui::Label* _leagueSurvivalLabel = nullptr;
    pf::ui::Label* _mySurvivalLabel = nullptr;
    pf::ui::Label* _leagueProficiency = nullptr;
    pf::ui::Label* _myProficiency = nullptr;
};

// The season review's compact comparison table: league average ("Data_01")
// against the player ("Data_02"), five values each.
class ZuUIL_ProfileLeagueHistory : public pf::ScriptBehaviour {
public:
    using UserRadarInfo = Duskwarden::Model::UserRadarInfo;

    static void BuildTable(pf::SceneObject& table);

    // Sets the headings, then Init.
    void Awake() override;
    // Zeros and "F" on both sides.
    void Init();
    void SetData(const UserRadarInfo& leagueAverage_info, const UserRadarInfo& my_info);
    void UpdateGrowthValue(std::int32_t leagueAverageValue, std::int32_t userValue);
    void UpdateAnimalValue(std::int32_t leagueAverageValue, std::int32_t userValue);
    void UpdateBattleValue(std::int32_t leagueAverageValue, std::int32_t userValue);
    // Seconds, written as a clock.
    void UpdateSurvivalValue(std::int32_t leagueAverageValue, std::int32_t userValue);
    void UpdateMasteryValue(const std::string& leagueAverageValue, const std::string& userValue);
    bool IsOpend() const;
    void Open();
    void Close();

    // Per side (0 the league average, 1 the player): growth, animal, battle, survival, mastery.
    pf::ui::Label* p_value(int side, int index) const;

private:
    pf::ui::Label* _values[2][5] = {};
};

class ZuUIL_ProfilePart_SeasonRankStatistics : public ZuUIL_ProfilePart {
public:
    using AllBattleRecordResult = ZuStatisticsManager::AllBattleRecordResult;
    using UserRadarInfo = Duskwarden::Model::UserRadarInfo;

    static constexpr int RANK_MODE = 30;

    static void BuildPage(pf::SceneObject& page);

    void Init(bool isActiveTitle, bool isActiveTip, const std::string& titleText) override;
    void SetData() override;
    void OnClickDetailButton();
    void OnClickSeasonReviewButton();
    void _ChangePart() override;
    void _ClosePart() override;
    bool _OnBack() override;

    RadarChart* p_leagueRadar() const { return _leagueRadar.Get(); }
    RadarChart* p_myRadar() const { return _myRadar.Get(); }
    ZuUIL_ProfileLeagueStatisticsDetail* p_leagueDetail() const { return _leagueDetail.Get(); }
    const std::optional<UserRadarInfo>& p_cachingCurrentLeagueInfo() const { return _cachingCurrentLeagueInfo; }
    const std::optional<UserRadarInfo>& p_cachingMyInfo() const { return _cachingMyInfo; }

private:
    pf::Ref<RadarChart> _leagueRadar, _myRadar;
    pf::Ref<ZuUIL_ProfileLeagueStatisticsDetail> _leagueDetail;
    std::optional<AllBattleRecordResult> _cachingBattleRecordResult;
    std::optional<UserRadarInfo> _cachingCurrentLeagueInfo;
    std::optional<UserRadarInfo> _cachingMyInfo;
};

#pragma once
// The previous ranked season summed up (p_seasonReview, template
// "UIL_SeasonalReview"), opened by the season statistics page with that
// season's record: the best tier, the totals over every ranked character,
// the player's radar chart over the average of the league of the best points
// with the compact comparison table behind the detail button, and the
// character that led each of five categories (the most played one pictured).
//
// "BTN_Back" closes it, "BTN_Home" closes it and goes to the lobby. The tip
// and the comparison table each take the back key before the popup does.
//
// Decided:
// - Totals are summed in 64 bits and the skill uses of a character (combat
//   and field) added in 64 bits: a long season must not wrap to a negative
//   count.
// - The leading character's picture is its class's default skin from the
//   character table; a class the table lacks has no picture.
#include <any>
#include <array>
#include <cstdint>
#include <string>

#include "net/api/BattleApi.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

class RadarChart;
class SkinRenderer;
class ZuUIL_ProfileLeagueHistory;

namespace pf::ui {
class Label;
} // namespace pf::ui

class ZuUIL_SeasonReviewPopup : public ZuUIPopup {
public:
    using AllBattleRecordResult = BattleApi::AllBattleRecordResult;

    static constexpr const char* TEMPLATE_NAME = "UIL_SeasonalReview";
    static constexpr int RANK_MODE = 30;
    static void BuildTemplate(pf::SceneObject& root);

    // The five leading categories, in the order of the third box.
    enum class TopKind : int { PlayCount = 0, PlayerKill, AnimalKill, ActiveSkill, PlayerDamage };
    struct Leader {
        std::int32_t characterClass = 0; // 0: nobody leads
        std::int64_t value = 0;
    };
    // The ranked rows of a season added up, in list order.
    struct Summary {
        std::int64_t playCount = 0, winCount = 0, playerKillCount = 0, attackEnemyCount = 0, findEnemyCount = 0,
                     playerHitDamage = 0, monsterKillCount = 0, searchCount = 0, shiftFieldCount = 0;
        // A row leads only with more than the best before it (which starts
        // at 0): the earlier row keeps a tie.
        std::array<Leader, 5> leaders{};
    };
    static Summary Summarize(const AllBattleRecordResult& result);
    // Wins over plays in percent when both are at least 1, else 0.
    static float WinRate(std::int64_t wins, std::int64_t plays);

    void OnClickTip();
    void OnClickDetail();
    void OnClickHome();

    bool IsTipShown() const;
    ZuUIL_ProfileLeagueHistory* p_leagueHistory() const { return _leagueHistory.Get(); }
    RadarChart* p_leagueRadarChart() const { return _league_radarChart.Get(); }
    RadarChart* p_myRadarChart() const { return _my_radarChart.Get(); }
    SkinRenderer* p_skinRenderer() const { return _top_playerCharacter_skinrenderer.Get(); }
    // Box i (0 to 2), value j (0 to 4); the third box's names as box 3.
    pf::ui::Label* p_value(int box, int index) const;

protected:
    void _OnCreate() override;
    bool _OnBack() override;
    // Only an AllBattleRecordResult is shown; anything else leaves the popup as it was.
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    void HideTip();

    pf::Ref<RadarChart> _league_radarChart, _my_radarChart;
    pf::Ref<SkinRenderer> _top_playerCharacter_skinrenderer;
    pf::Ref<pf::SceneObject> _tip_obj;
    pf::Ref<ZuUIL_ProfileLeagueHistory> _leagueHistory;
    // Boxes 1 and 2, the third box's counts, the third box's names.
    std::array<std::array<pf::Ref<pf::ui::Label>, 5>, 4> _values{};
};

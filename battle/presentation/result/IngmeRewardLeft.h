#pragma once
// The result screen's left reward widget: the mode line, the player's name
// and researcher title, the league badge with its level mark, the point
// lines (experience, rank or tournament points with the booster's share),
// the match's counts and the adaptability gauge. It is also where the
// league change of the match is decided and handed to the result screen.
#include "battle/presentation/result/IngameRewardWidget.h"
#include "core/config/ModelEnums.h"
#include "data/records/LeagueRecords.h"

namespace Duskwarden::Model {
struct BattleResult;
} // namespace Duskwarden::Model

class IngmeRewardLeft : public IngameRewardWidget {
public:
    // The widget's tree under `root`: "GameMode", "League" with "League/Level",
    // "point" with "point/Icon", the name table "Table" ("Label_Nickname",
    // "Sprite_Title") and the lines under "Rewards" (two of group 0, six
    // counts, a text and a gauge of group 1).
    static void BuildTemplate(pf::SceneObject& root);

    void Init(bool isScenario, bool isWin, const Duskwarden::Model::BattleResult* result) override;
    void SetLeague(Duskwarden::Model::League league, bool isAssigning);
    // Decides the league change and writes it into the result screen.
    void SetAssigningLeague(const Duskwarden::Model::BattleResult& result, bool isAssigning);

    pf::Ref<pf::ui::Label> gameMode;
    pf::Ref<pf::ui::Sprite> iconLeague;
    pf::Ref<pf::ui::Sprite> iconLeagueLevel;
    pf::Ref<pf::ui::Sprite> iconPoint;
    pf::Ref<pf::ui::Label> nickName;
    pf::Ref<pf::ui::Table> table;
    pf::Ref<pf::SceneObject> goPoint;
    pf::Ref<pf::ui::Table> _nameTable;
    pf::Ref<pf::ui::Sprite> _titleSprite;

protected:
    void FindParts() override;

private:
    void InitHeader(bool isScenario, const Duskwarden::Model::BattleResult* result);
    void InitLines(bool isScenario, const Duskwarden::Model::BattleResult* result);
    void AddCount(std::int32_t group, const std::string& title, std::int32_t value, std::int32_t order);
};

#pragma once
// What the three stat views of a character (the main page's stats panel, the
// stats page and the stat popup) build alike: the weapon-mastery rows, the
// traits text, the number text of a stat, the guide link and the mastery
// tooltip.
#include <string>
#include <vector>

#include "core/config/InputEnums.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Mastery_Item.h"

#include "data/tables/CharacterDB.h"
#include "platform/engine/Object.h"

class CharacterClassData;
namespace pf {
class SceneObject;
namespace ui {
class Grid;
class Label;
} // namespace ui
} // namespace pf

struct ZuCharacterDetailStats {
    // A bonus this small is table noise, not a random mastery worth a row.
    static constexpr float BONUS_THRESHOLD = 0.1f;
    static constexpr const char* TRAITS_KEY = "{0}의 특성";
    static constexpr const char* NO_GUIDE_KEY = "URL이 존재하지 않거나 \\n 올바르지 않습니다.";
    static constexpr const char* MASTERY_INFO_KEY = "Lobby_RUI/Character/Mastery_INFO_";

    // The seven weapons of the first grade's stats (punch, blade, bow, blunt,
    // gun, stab, throw), the class's random-mastery weapons carrying the
    // grade's bonus, highest total first. Equal totals come in no promised
    // order. None without stat blocks.
    static std::vector<GradeInfo> MasteryRows(const CharacterClassData& data);
    // Whether any row carries a bonus of at least the threshold either way.
    static bool HasBonus(const std::vector<GradeInfo>& rows);
    // The heading with the character's name, an empty line, then the play
    // guide's lines.
    static std::string TraitsText(const CharacterClassData& data);
    // A stat as the default float text (up to seven significant digits).
    static std::string NumberText(float value);
    // Opens the class's guide link, or says there is none; nothing while
    // matchmaking runs.
    static void OpenGuide(const CharacterClassData* data);
    // The global tooltip with the class's mastery explanation at the button.
    static void ShowMasteryTooltip(const CharacterClassData* data, pf::SceneObject* button, E_DIRECTION direction);
};

// The stat sheet the stats page and the stat popup share: the base and
// top-level numbers of the four stats ("Attack", "Defence", "Health",
// "Stamina", each with "Label_Stat", "Label_MinValue", "Label_MaxValue"), the
// traits text ("Label_Desc") and all weapon masteries ("Grid_Mastery", items
// "UIL_CharacterDetail_Mastery_Item", made as needed).
class ZuCharacterStatSheet {
public:
    static constexpr const char* MASTERY_ITEM_TEMPLATE = "UIL_CharacterDetail_Mastery_Item";
    static constexpr const char* STAT_ROWS[4] = {"Attack", "Defence", "Health", "Stamina"};

    // The template's rows and grid under `root`.
    static void BuildTemplate(pf::SceneObject& root, int depth);

    // Finds the widgets under `root` and captions the four rows.
    void Find(pf::SceneObject* root);
    // The grade's base value on the left, the top-level value on the right.
    void SetCharacterStat(const Duskwarden::Model::CharacterStat& stat);
    void UpdateDesc(const CharacterClassData& data);
    // Shows `rows` in the first items (made as needed), hides the rest;
    // gives whether it made items.
    bool ShowMasteryRows(const std::vector<GradeInfo>& rows);
    void RepositionMastery();

    pf::ui::Label* p_minLabel(int row) const { return _minLabels[row].Get(); }
    pf::ui::Label* p_maxLabel(int row) const { return _maxLabels[row].Get(); }
    pf::ui::Label* p_descLabel() const { return _descLabel.Get(); }
    pf::ui::Grid* p_masteryGrid() const { return _masteryGrid.Get(); }
    const std::vector<pf::Ref<ZuUIL_CharacterDetail_Mastery_Item>>& p_masteryItemList() const {
        return _masteryItemList;
    }
    // The rows shown last, in order.
    const std::vector<GradeInfo>& p_rows() const { return _rows; }

private:
    pf::Ref<pf::ui::Label> _minLabels[4];
    pf::Ref<pf::ui::Label> _maxLabels[4];
    pf::Ref<pf::ui::Label> _descLabel;
    pf::Ref<pf::ui::Grid> _masteryGrid;
    std::vector<pf::Ref<ZuUIL_CharacterDetail_Mastery_Item>> _masteryItemList;
    std::vector<GradeInfo> _rows;
};

#pragma once
// The growth league's help (p_questHelp, "UIL_Quest_Help_Popup"): the five
// levels of a growth league with the gold for reaching its top level, and
// the step from that top level into the next league with that league's
// gold; the step out of the last herbivorous league leads to the placement
// games, shown by the placement badge. Opened with a LeagueTypeDetail.
#include <any>
#include <optional>
#include <vector>

#include "data/records/LeagueRecords.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class Table;
} // namespace ui
} // namespace pf

class ZuUIL_Quest_Help_Popup : public ZuUIPopup {
public:
    using League = Duskwarden::Model::League;
    using LeagueTypeDetail = Duskwarden::Model::LeagueTypeDetail;

    static constexpr const char* TEMPLATE_NAME = "UIL_Quest_Help_Popup";
    static constexpr const char* PLACEMENT_SPRITE = "Common_Main_League_Loading_Result_Icon_Placement";
    static constexpr int PROMOTION_ICON_COUNT = 5;

    // One league badge: the league's icon, its level mark and its name.
    class LeagueIcon {
    public:
        explicit LeagueIcon(pf::SceneObject* root);
        void SetLeague(League league);
        void SetLeague_Placement();

        pf::ui::Sprite* p_iconSprite() const { return iconSprite.Get(); }
        pf::ui::Sprite* p_iconNumSprite() const { return iconNumSprite.Get(); }
        pf::ui::Label* p_leagueLabel() const { return leagueLabel.Get(); }

    private:
        pf::Ref<pf::ui::Sprite> iconSprite;
        pf::Ref<pf::ui::Sprite> iconNumSprite;
        pf::Ref<pf::ui::Label> leagueLabel;
    };

    ZuUIL_Quest_Help_Popup() = default;
    ZuUIL_Quest_Help_Popup(const ZuUIL_Quest_Help_Popup& other) : ZuUIPopup(other) {}

    // The template, with `promotionIcons` level badges (five in the game).
    static void BuildTemplate(pf::SceneObject& root) { BuildTemplateWith(root, PROMOTION_ICON_COUNT); }
    static void BuildTemplateWith(pf::SceneObject& root, int promotionIcons);

    void SetData_Promotion(const std::vector<League>& leagues);
    void SetData_Entry(League league);

    const std::vector<LeagueIcon>& p_curPromotionLeagueIcons() const { return _curPromotionLeagueIcons; }
    const LeagueIcon* p_curEntryLeagueIcon() const { return _curEntryLeagueIcon ? &*_curEntryLeagueIcon : nullptr; }
    const LeagueIcon* p_nextEntryLeagueIcon() const { return _nextEntryLeagueIcon ? &*_nextEntryLeagueIcon : nullptr; }
    pf::ui::Label* p_promotionGoldLabel() const { return _promotionGoldLabel.Get(); }
    pf::ui::Label* p_entryGoldLabel() const { return _entryGoldLabel.Get(); }

protected:
    void _OnCreate() override;
    bool _OnBack() override { return false; }
    // Only a LeagueTypeDetail is taken; anything else leaves the popup as it was.
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    pf::Ref<pf::ui::Table> _promotionTable;
    pf::Ref<pf::ui::Label> _promotionGoldLabel;
    std::vector<LeagueIcon> _curPromotionLeagueIcons;
    pf::Ref<pf::ui::Label> _entryTitleLabel;
    pf::Ref<pf::ui::Table> _entryTable;
    pf::Ref<pf::ui::Label> _entryGoldLabel;
    std::optional<LeagueIcon> _curEntryLeagueIcon;
    std::optional<LeagueIcon> _nextEntryLeagueIcon;
};

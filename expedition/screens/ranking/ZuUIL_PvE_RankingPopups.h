#pragma once
// The ranking screen's two popups: the details of an item a ranked unit wore
// (p_pveItemDetail, template "UIL_ItemDetailPopUp") and the weekly reward
// bands with the player's own rank, reward and the time left in the week
// (p_pveRankingReward, template "UIL_PvE_Ranking_PopUp").
#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "data/model/Inventory.h"
#include "expedition/session/api/LabyrinthRecords.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf
class Item_Properties;
class ZuUIL_ExpiredTimeLabel;

class ZuUIL_PvE_RankingItemDetailPopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_ItemDetailPopUp";
    static constexpr int PROPERTY_ROWS = 6;
    static void BuildTemplate(pf::SceneObject& root);

    // The skill button's tooltip: the skill's name and the item's specialty
    // text, with the skill's added text after a space when there is one.
    struct SkillTip {
        std::string title;
        std::string text;
    };
    std::optional<SkillTip> SkillTooltip() const;
    // Shows that tooltip at the skill button, towards its top right.
    void OnClickItemSkill();

    const std::optional<Duskwarden::Model::FieldItem>& p_fieldItem() const { return _fieldItem; }
    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }
    pf::ui::Label* p_statLabel() const { return _statLabel.Get(); }
    pf::ui::Sprite* p_itemSkillSprite() const { return _itemSkillSprite.Get(); }
    pf::ui::TextureWidget* p_itemTexture() const { return _itemTexture.Get(); }
    Item_Properties* p_properties() const { return _properties.Get(); }

protected:
    void _OnCreate() override;
    bool _OnBack() override { return false; }
    // Only an item code (an int) is taken: below 1 clears the popup, a code
    // the item table lacks is logged and leaves it as it was. The stat rows
    // are the item detail popup's, with the unworn item's attack line.
    void _SetData(const std::any& data) override;
    // Closes a showing tooltip, then clears the popup.
    void _Close() override;

private:
    void ClearView();

    pf::Ref<pf::ui::TextureWidget> _itemTexture;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Label> _statLabel;
    pf::Ref<pf::ui::Sprite> _itemSkillSprite;
    pf::Ref<Item_Properties> _properties;
    std::optional<Duskwarden::Model::FieldItem> _fieldItem;
};

class ZuUIL_PvE_RankingRewardPopup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_PvE_Ranking_PopUp";
    static constexpr int REWARD_ROWS = 8;
    static void BuildTemplate(pf::SceneObject& root);

    // The points of the first reward band holding the rank; 0 without one
    // (rank 0 and ranks past the reward limit).
    static std::int32_t RewardPoint(std::int32_t rank);
    // "-" below 1, the out-of-ranking text past the reward limit, else the
    // rank text of the rank.
    static std::string RankText(std::int32_t rank);
    // One band's rank text: "N" or "N ~ M".
    static std::string BandText(std::int32_t firstRank, std::int32_t lastRank);

    pf::ui::Label* p_myRankingLabel() const { return _myRankingLabel.Get(); }
    pf::SceneObject* p_myPointDecoObject() const { return _myPointDecoObject.Get(); }
    pf::ui::Label* p_myRankingRewardPointLabel() const { return _myRankingRewardPointLabel.Get(); }
    ZuUIL_ExpiredTimeLabel* p_timeLabel() const { return _timeLabel.Get(); }

protected:
    void _OnCreate() override;
    // Only a LabyrinthRankInfoSimple is taken.
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    pf::Ref<pf::ui::Label> _myRankingLabel;
    pf::Ref<pf::SceneObject> _myPointDecoObject;
    pf::Ref<pf::ui::Label> _myRankingRewardPointLabel;
    pf::Ref<ZuUIL_ExpiredTimeLabel> _timeLabel;
};

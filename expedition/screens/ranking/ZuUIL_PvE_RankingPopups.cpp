/*
 * Builds the object trees of two popups and fills them from the value handed to _SetData.
 * BuildTemplate and _OnCreate are tied together only by child names: one makes the children, the
 * other looks the same strings up and keeps references for later writes. In the item popup
 * _fieldItem is the shared state, set by _SetData, read by SkillTooltip on a click and dropped by
 * ClearView. The reward popup keeps only widget references; the reward table in ZuConstants feeds
 * both its fixed rows and the player's own line.
 */
#include "expedition/screens/ranking/ZuUIL_PvE_RankingPopups.h"

#include "core/config/ZuConstants.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/GameDB.h"
#include "expedition/screens/item/ItemPopupParts.h"
#include "expedition/session/ZuPvEStatisticsManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIComponent.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

namespace {

pf::SceneObject* PopupChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

// A null root gives an empty reference instead of a lookup on null, so a template that lacks a
// parent object leaves its widgets unset and the code goes on.
template <class T>
pf::Ref<T> PopupFind(pf::SceneObject* root, std::string_view name) {
    return pf::Ref<T>(root ? ZuUIComponent::FindComponent<T>(root->transform(), name, true) : nullptr);
}

// A text of the text table with one number in it; the bare text when its
// placeholders do not fit.
std::string TextWithNumber(std::string_view key, std::int32_t number) {
    return pf::FormatOrRaw(LocalizationDB::Dynamic(key), number);
}

} // namespace

// --- the item detail popup ---

void ZuUIL_PvE_RankingItemDetailPopup::BuildTemplate(pf::SceneObject& root) {
    PopupChild(root, "Texture_Item")->AddComponent<pf::ui::TextureWidget>();
    PopupChild(root, "Label_TopItemTitle")->AddComponent<pf::ui::Label>();
    PopupChild(root, "Label_Name")->AddComponent<pf::ui::Label>();
    PopupChild(root, "Label_Stat")->AddComponent<pf::ui::Label>();
    PopupChild(root, "Button_ItemSkill")->AddComponent<pf::ui::Sprite>();
    Item_Properties::Build(*PopupChild(root, "Properties"), PROPERTY_ROWS);
    root.AddComponent<ZuUIL_PvE_RankingItemDetailPopup>();
}

void ZuUIL_PvE_RankingItemDetailPopup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    _itemTexture = PopupFind<pf::ui::TextureWidget>(self, "Texture_Item");
    _nameLabel = PopupFind<pf::ui::Label>(self, "Label_Name");
    _statLabel = PopupFind<pf::ui::Label>(self, "Label_Stat");
    _itemSkillSprite = PopupFind<pf::ui::Sprite>(self, "Button_ItemSkill");
    _properties = PopupFind<Item_Properties>(self, "Properties");
    // The heading is the same for every item, so it is written once here and no reference to its
    // label is kept; ClearView leaves it alone.
    ZuUIComponent::SetLabel(self->transform(), "Label_TopItemTitle",
                            LocalizationDB::Dynamic("PVE_READY_CRAFT_POPUP_UPPER_ITEM_LABEL_01"));
    ZuUIButton::EventClick(self, "Button_ItemSkill", [this] { OnClickItemSkill(); });
}

void ZuUIL_PvE_RankingItemDetailPopup::OnClickItemSkill() {
    const std::optional<SkillTip> tip = SkillTooltip();
    ZuUIG_ToolTipBox* box = ZuUIManager::Instance().p_tooltipBox();
    // There is no tip while no item is held, which is the state before the first item and after
    // ClearView. The sprite is needed too, since the box is placed by its object.
    if (!tip || !box || !_itemSkillSprite) return;
    box->ShowMessage(tip->title, tip->text, _itemSkillSprite->gameObject(), E_DIRECTION::TopRight, 0.0f, 0.0f);
}

void ZuUIL_PvE_RankingItemDetailPopup::_SetData(const std::any& data) {
    const auto* code = std::any_cast<std::int32_t>(&data);
    // The pointer form of any_cast gives null for another type or an empty value instead of
    // throwing, so such data leaves the popup untouched.
    if (!code) return;
    if (*code < 1) {
        ClearView();
        return;
    }
    const ItemDB* items = GameDB::item();
    const ItemData* row = nullptr;
    // All lookups end before the first write, so an unknown code cannot leave a mix of the old
    // item and the new one on screen.
    if (!items || !items->TryFind(*code, row) || !row) {
        ZuLogger::LogWarning("itemData is Null");
        return;
    }
    // Only a code is known here, not an owned item, so a stand-alone FieldItem is made from the
    // table row, with its loading quantity at the row's full capacity. The name, stat and property
    // texts are then computed from it.
    Duskwarden::Model::FieldItem item;
    item.item = *code;
    item.loadingQuantity = row->loadingCapacity;
    _fieldItem = item;
    gameObject()->SetActive(true);
    ZuUIComponent::SetTexture(_itemTexture.Get(), row->GetIconTexture(), false);
    ZuUIComponent::SetLabel(_nameLabel.Get(), _fieldItem->GetFieldCompleteName());
    ZuUIComponent::SetLabel(_statLabel.Get(), _fieldItem->GetFieldCompletePoint());
    ZuUIComponent::SetSprite(_itemSkillSprite.Get(), row->GetItemSkillIcon(true), false);
    Duskwarden::PvE::ItemPopupParts::ShowProperties(_properties.Get(), *row, *_fieldItem);
}

std::optional<ZuUIL_PvE_RankingItemDetailPopup::SkillTip> ZuUIL_PvE_RankingItemDetailPopup::SkillTooltip() const {
    // The row is looked up again through the held item, so no pointer into the item table is
    // stored between clicks.
    const ItemData* row = _fieldItem ? _fieldItem->GetItemData() : nullptr;
    if (!row) return std::nullopt;
    SkillTip tip{row->GetItemSkillName(true), row->GetItemSpecialtyDesc(true)};
    const std::string added = row->GetItemSkillDescAdd(true);
    // The space is added only together with the extra text: "A" and "B" give "A B", while "A" and
    // an empty text stay "A".
    if (!added.empty()) tip.text += " " + added;
    return tip;
}

void ZuUIL_PvE_RankingItemDetailPopup::_Close() {
    ZuUIG_ToolTipBox* box = ZuUIManager::Instance().p_tooltipBox();
    // The tooltip is not a child built by this popup but the UI manager's box, so clearing the
    // popup would not take it away; it has to be closed separately.
    if (box && box->gameObject()->ActiveSelf()) box->Close();
    ClearView();
}

void ZuUIL_PvE_RankingItemDetailPopup::ClearView() {
    ZuUIComponent::SetTexture(_itemTexture.Get(), nullptr, false);
    ZuUIComponent::SetLabel(_nameLabel.Get(), "");
    ZuUIComponent::SetLabel(_statLabel.Get(), "");
    ZuUIComponent::SetSprite(_itemSkillSprite.Get(), "", false);
    if (Item_Properties* properties = _properties.Get()) properties->ResetProperty();
    // Dropping the item also switches off the skill tooltip, which would otherwise still describe
    // the item just removed from view.
    _fieldItem.reset();
}

// --- the reward popup ---

void ZuUIL_PvE_RankingRewardPopup::BuildTemplate(pf::SceneObject& root) {
    PopupChild(root, "Label_Title")->AddComponent<pf::ui::Label>();
    PopupChild(root, "Button_Close");
    for (int i = 1; i <= REWARD_ROWS; ++i) {
        // The two-digit format gives "Reward_01" to "Reward_08". _OnCreate builds the names with
        // the same format and the same row count, so a change to either must be made in both
        // places.
        pf::SceneObject* row = pf::CreateChild(root, pf::Format("Reward_{0:00}", i), pf::TemplateRoot::UI);
        PopupChild(*row, "Label_Rank")->AddComponent<pf::ui::Label>();
        PopupChild(*row, "Label_PvEPoint")->AddComponent<pf::ui::Label>();
    }
    pf::SceneObject* mine = PopupChild(root, "MyRankingReward");
    PopupChild(*mine, "Label_MyRanking")->AddComponent<pf::ui::Label>();
    PopupChild(*mine, "Sprite_PvEPoint")->AddComponent<pf::ui::Sprite>();
    PopupChild(*mine, "Label_PvEPoint")->AddComponent<pf::ui::Label>();
    PopupChild(root, "Label_ExpiredTime")->AddComponent<ZuUIL_ExpiredTimeLabel>();
    root.AddComponent<ZuUIL_PvE_RankingRewardPopup>();
}

std::int32_t ZuUIL_PvE_RankingRewardPopup::RewardPoint(std::int32_t rank) {
    // The first band that covers the rank wins, so the table's order decides if two bands overlap.
    for (const auto& band : ZuConstants::PvE::PVE_REWARD_TABLE_LIST())
        if (band.Covers(rank)) return band.point;
    return 0;
}

std::string ZuUIL_PvE_RankingRewardPopup::RankText(std::int32_t rank) {
    // The check below 1 comes first, so an unranked player gets the dash. The limit itself still
    // counts as ranked: only a rank one past it gets the out-of-ranking text.
    if (rank < 1) return "-";
    if (rank > ZuConstants::PvE::PVE_REWARD_RANK_LIMIT) return LocalizationDB::Dynamic("순위 외");
    return TextWithNumber("PVE_RANKING_REWARD_POPUP_LABEL_03", rank);
}

std::string ZuUIL_PvE_RankingRewardPopup::BandText(std::int32_t firstRank, std::int32_t lastRank) {
    std::string text = TextWithNumber("PVE_RANKING_REWARD_POPUP_LABEL_03", firstRank);
    // A last rank of 0 marks a band of one rank: (1, 0) gives the text for 1 alone, while (4, 10)
    // gives the texts for 4 and 10 joined by " ~ ".
    if (lastRank != 0) text += " ~ " + TextWithNumber("PVE_RANKING_REWARD_POPUP_LABEL_03", lastRank);
    return text;
}

void ZuUIL_PvE_RankingRewardPopup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    ZuUIComponent::SetLabel(self->transform(), "Label_Title", LocalizationDB::Dynamic("PVE_RANKING_REWARD_POPUP_LABEL_01"));
    SetCloseButton("Button_Close");
    const auto& table = ZuConstants::PvE::PVE_REWARD_TABLE_LIST();
    for (int i = 1; i <= REWARD_ROWS; ++i) {
        pf::SceneObject* row = ZuUIComponent::FindChildObject(self->transform(), pf::Format("Reward_{0:00}", i));
        if (!row) continue;
        // The row number is also the table index, so "Reward_03" shows entry 3. When the table is
        // too short the zero band stays, and the row shows the rank text for 0 and "0" points
        // after the warning.
        ZuConstants::PvE::RewardTableInfo band{0, 0, 0};
        if (static_cast<std::size_t>(i) < table.size()) {
            band = table[static_cast<std::size_t>(i)];
        } else {
            ZuLogger::LogWarning(pf::Format("{0} is Wrong || {1}", i, table.size()));
        }
        ZuUIComponent::SetLabel(row->transform(), "Label_Rank", BandText(band.firstRank, band.lastRank));
        ZuUIComponent::SetLabel(row->transform(), "Label_PvEPoint", std::to_string(band.point));
    }
    pf::SceneObject* mine = ZuUIComponent::FindChildObject(self->transform(), "MyRankingReward");
    // The search starts at MyRankingReward, not at the popup's root, because each reward row also
    // has a child named "Label_PvEPoint".
    _myRankingLabel = PopupFind<pf::ui::Label>(mine, "Label_MyRanking");
    _myPointDecoObject = pf::Ref<pf::SceneObject>(mine ? ZuUIComponent::FindChildObject(mine->transform(), "Sprite_PvEPoint") : nullptr);
    _myRankingRewardPointLabel = PopupFind<pf::ui::Label>(mine, "Label_PvEPoint");
    _timeLabel = PopupFind<ZuUIL_ExpiredTimeLabel>(self, "Label_ExpiredTime");
}

void ZuUIL_PvE_RankingRewardPopup::_SetData(const std::any& data) {
    const auto* line = std::any_cast<LabyrinthRankInfoSimple>(&data);
    if (!line) return;
    // Rank 0 has no score to show. A ranked player with score 1500 gets "(1500)" after the rank
    // text.
    const std::string score = line->rank == 0 ? "" : pf::Format("({0})", line->score);
    ZuUIComponent::SetLabel(_myRankingLabel.Get(), LocalizationDB::Dynamic("PVE_RANKING_REWARD_POPUP_LABEL_02") + " : " +
                                                       RankText(line->rank) + " " + score);
    const std::int32_t points = RewardPoint(line->rank);
    ZuUIComponent::SetActive(_myPointDecoObject.Get(), points != 0);
    if (_myRankingRewardPointLabel) {
        ZuUIComponent::SetActive(_myRankingRewardPointLabel->gameObject(), points != 0);
        // With no reward the label is hidden together with its sprite and its old text is left in
        // place; the next nonzero reward overwrites it while showing the label again.
        if (points != 0) ZuUIComponent::SetLabel(_myRankingRewardPointLabel.Get(), std::to_string(points));
    }
    if (ZuUIL_ExpiredTimeLabel* time = _timeLabel.Get())
        time->SetUtcTimer(ZuPvEStatisticsManager::Instance().GetWeekExpiredTime(), false, true);
}

#pragma once
// The expedition tab's unit popup (p_gameReadyPvE, template
// "UIL_GameReady_PvE_PopUp"): every unit the expedition knows, in two groups
// (those that may enter, then those that may not yet), and a detail panel for
// one unit with its attack and defence at each of the five grades, its weapon
// masteries, its stars and its passive and combat skill cards. The character
// detail screen opens the popup straight on a unit's detail.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "core/config/ModelEnums.h"
#include "expedition/screens/team/ZuUIP_InfoPopup_SkillCardDetailUI.h"
#include "expedition/screens/team/ZuUIP_InfoPopup_SkillCardItem.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Mastery_Item.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/ZuUIPopup.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

struct ExpeditionUnitData;
class ZuUIScrollView;
namespace pf {
class SceneObject;
namespace ui {
class Grid;
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

// One group of the list.
struct ZuPvE_PopupItemInfo {
    std::vector<std::int32_t> characterList;
    bool isBan = false; // the units that may not enter yet
};

class ZuUIL_GameReadyPart_PvE_Popup_Detail;

class ZuUIL_GameReadyPart_PvE_Popup : public ZuUIPopup {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_GameReady_PvE_PopUp";
    static void BuildTemplate(pf::SceneObject& root);

    // The list stays when the class has no GRADE_COMMON row.
    void ShowDetailPopup(std::int32_t classCode);
    // From the character detail screen: starGrade 1..5, the combat card
    // pressed when selectSkillCombat, and no back button, so the view is left
    // only by closing the popup.
    void ShowDetailPopup(std::int32_t classCode, std::int32_t starGrade, bool selectSkillCombat);
    void CloseDetailPopup();

    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }
    pf::SceneObject* p_dragScrollView() const { return _dragScrollView.Get(); }
    ZuUIL_GameReadyPart_PvE_Popup_Detail* p_popupDetail() const { return _popupDetail.Get(); }
    bool p_detailShown() const;
    bool OnBackKey() { return _OnBack(); }

protected:
    void _OnCreate() override;
    bool _OnBack() override;
    // The data is ignored: the list of the two groups, the detail hidden.
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    void EnsureCreated();
    void ShowList(bool show);

    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<pf::SceneObject> _dragScrollView;
    pf::Ref<ZuUIL_GameReadyPart_PvE_Popup_Detail> _popupDetail;
    std::vector<ZuPvE_PopupItemInfo> _groups;
    bool _created = false;
    bool _shownOnce = false;
};

class ZuUIL_GameReadyPart_PvE_Popup_Item : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_GameReady_PvE_Popup_Item";
    static constexpr int BACKGROUND_BOTTOM_PADDING = 10;
    static constexpr float POPUP_ITEM_DECO_BAN_ALPHA = 0.2f;
    static constexpr float POPUP_ITEM_DECO_FULL_ALPHA = 1.0f;
    static void BuildTemplate(pf::SceneObject& root);

    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;

    pf::ui::Sprite* p_backgroundSprite() const { return _backgroundSprite.Get(); }
    pf::ui::Sprite* p_lightDecoSprite() const { return _lightDecoSprite.Get(); }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    pf::ui::Grid* p_uiGrid() const { return _uiGrid.Get(); }

protected:
    void _Init() override;

private:
    pf::Ref<pf::ui::Sprite> _backgroundSprite;
    pf::Ref<pf::ui::Sprite> _lightDecoSprite;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::ui::Grid> _uiGrid;
    int _topHeight = 0;
    bool _initialized = false;
};

class ZuUIL_GameReadyPart_PvE_Popup_ThumbItem : public pf::ScriptBehaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_GameReady_PvE_Popup_ThumbItem";
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void SetData(std::int32_t classCode, bool isBan);
    void OnClick();

    std::int32_t p_bindClassCode() const { return _bindClassCode; }
    pf::ui::TextureWidget* p_thumbTexture() const { return _thumbTexture.Get(); }
    pf::SceneObject* p_tipObject() const { return _tipObject.Get(); }

private:
    void Find();

    pf::Ref<pf::ui::TextureWidget> _thumbTexture;
    pf::Ref<pf::SceneObject> _tipObject;
    std::int32_t _bindClassCode = 0;
    bool _found = false;
};

class ZuUIL_GameReadyPart_PvE_Popup_Detail_Status : public pf::ScriptBehaviour {
public:
    static constexpr int MASTERY_ROWS = 7;
    static constexpr int STARS = 5;
    static void BuildTemplate(pf::SceneObject& root);

    void Init();
    void SetData(std::int32_t classType);
    // Stars 1..5 are GRADE_COMMON..GRADE_LEGEND; any other value does nothing.
    void SetGrade(std::int32_t starGrade);
    void SetGrade(ZuE_UNIT_GRADE grade);
    void OnClickUpButton();
    void OnClickDownButton();

    std::int32_t p_bindClassType() const { return _bindClassType; }
    ZuE_UNIT_GRADE p_currentGrade() const { return _currentGrade; }
    pf::ui::Label* p_attackLabel() const { return _attackLabel.Get(); }
    pf::ui::Label* p_increaseAttackLabel() const { return _increaseAttackLabel.Get(); }
    pf::ui::Label* p_defenceLabel() const { return _defenceLabel.Get(); }
    pf::ui::Label* p_increaseDefenceLabel() const { return _increaseDfenceLabel.Get(); }
    const std::vector<pf::Ref<ZuUIL_CharacterDetail_Mastery_Item>>& p_masteryItemList() const { return _masteryItemList; }
    const std::vector<pf::Ref<pf::SceneObject>>& p_starList() const { return _starList; }

private:
    using Stats = std::tuple<float, float, float, float>; // offence, its increase, defence, its increase

    pf::Ref<pf::ui::Label> _attackLabel;
    pf::Ref<pf::ui::Label> _increaseAttackLabel;
    pf::Ref<pf::ui::Label> _defenceLabel;
    pf::Ref<pf::ui::Label> _increaseDfenceLabel;
    std::vector<pf::Ref<ZuUIL_CharacterDetail_Mastery_Item>> _masteryItemList;
    std::vector<pf::Ref<pf::SceneObject>> _starList;
    std::int32_t _bindClassType = 0;
    ZuE_UNIT_GRADE _currentGrade = ZuE_UNIT_GRADE::GRADE_COMMON;
    std::map<std::int32_t, std::map<ZuE_UNIT_GRADE, Stats>> _statusDic;
    std::map<std::int32_t, std::map<ZuE_UNIT_GRADE, std::vector<PvEGradeInfo>>> _masteryDic;
    bool _initialized = false;
};

class ZuUIL_GameReadyPart_PvE_Popup_Detail_CardItem : public Duskwarden::PvE::ZuUIP_InfoPopup_SkillCardItem {
public:
    static void BuildTemplate(pf::SceneObject& root);

    void OnClick_Btn() override;
    void SetOnClick(std::function<void(const ExpeditionCardData&)> action) { onClick = std::move(action); }

    std::function<void(const ExpeditionCardData&)> onClick;
};

class ZuUIL_GameReadyPart_PvE_Popup_SkillCardDetail : public Duskwarden::PvE::ZuUIP_InfoPopup_SkillCardDetailUI {
public:
    static void BuildTemplate(pf::SceneObject& root);

    // The wiring is done by Init, not on creation.
    void Awake() override {}
    void Init();

private:
    bool _isInitialized = false;
};

class ZuUIL_GameReadyPart_PvE_Popup_Detail : public pf::ScriptBehaviour {
public:
    static void BuildTemplate(pf::SceneObject& root);

    void Init();
    void Show(const ExpeditionUnitData* unitData);
    void SetSkillCardItem(const ExpeditionCardData& cardData, ZuUIL_GameReadyPart_PvE_Popup_Detail_CardItem* item);
    void OnClickSkill(const ExpeditionCardData& cardData);
    void OnClickBack();

    ZuUIL_GameReadyPart_PvE_Popup_Detail_Status* p_detailStatus() const { return _detailStatus.Get(); }
    ZuUIL_GameReadyPart_PvE_Popup_Detail_CardItem* p_passiveSkillCardItem() const { return _passiveSkillCardItem.Get(); }
    ZuUIL_GameReadyPart_PvE_Popup_Detail_CardItem* p_combatSkillCardItem() const { return _combatSkillCardItem.Get(); }
    ZuUIL_GameReadyPart_PvE_Popup_SkillCardDetail* p_skillCardDetail() const { return _skillCardDetail.Get(); }
    pf::SceneObject* p_goBackButton() const { return _goBackButton.Get(); }

private:
    pf::Ref<ZuUIL_GameReadyPart_PvE_Popup_Detail_Status> _detailStatus;
    pf::Ref<ZuUIL_GameReadyPart_PvE_Popup_Detail_CardItem> _passiveSkillCardItem;
    pf::Ref<ZuUIL_GameReadyPart_PvE_Popup_Detail_CardItem> _combatSkillCardItem;
    pf::Ref<ZuUIL_GameReadyPart_PvE_Popup_SkillCardDetail> _skillCardDetail;
    pf::Ref<pf::SceneObject> _goBackButton;
    bool _initialized = false;
};

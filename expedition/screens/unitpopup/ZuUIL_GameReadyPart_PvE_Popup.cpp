/*
 * Shows units in two groups, playable and not, and opens a detail panel for the unit that is
 * clicked. _SetData builds the groups from the unit and character tables and hands them to the
 * list, whose items create and bind one thumb per unit. A thumb's click returns to the popup
 * through the popup manager. The popup then finds the unit's row, passes it to the detail panel
 * and hides the list. The detail panel fills the status, which can step through grades, and the
 * two skill cards. The setup methods run their work once, so several callers can ask for them.
 */
#include "expedition/screens/unitpopup/ZuUIL_GameReadyPart_PvE_Popup.h"

#include <algorithm>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/tables/GameDB.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

constexpr const char* kUnitPopupTitleKey = "PVE_INVOKED_POPUP_TITLE_01";
constexpr const char* kUnitPopupDescKey = "PVE_INVOKED_POPUP_CAPTION_LABEL_01";

pf::SceneObject* UnitPopupChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

// Takes the owning component rather than its object, and gives null for a missing owner, so the
// result can be passed on to UnitPopupFind, which accepts a null root.
pf::SceneObject* UnitPopupFindObject(const pf::Component* owner, std::string_view name) {
    return owner ? ZuUIComponent::FindChildObject(owner->transform(), name) : nullptr;
}

template <class T>
pf::Ref<T> UnitPopupFind(const pf::SceneObject* root, std::string_view name) {
    return pf::Ref<T>(root ? ZuUIComponent::FindComponent<T>(root->transform(), name, true) : nullptr);
}

// Shared by the popup and its group items, which both have labels with these two names.
void UnitPopupSetTitles(pf::SceneObject* root) {
    if (!root) return;
    ZuUIComponent::SetLabel(root->transform(), "Label_Title", LocalizationDB::Dynamic(kUnitPopupTitleKey));
    ZuUIComponent::SetLabel(root->transform(), "Label_Desc", LocalizationDB::Dynamic(kUnitPopupDescKey));
}

// "{0:###}": a zero shows as an empty label.
std::string UnitPopupStatText(float value) { return pf::Format("{0:###}", value); }

} // namespace

// --- the popup ---

void ZuUIL_GameReadyPart_PvE_Popup::BuildTemplate(pf::SceneObject& root) {
    UnitPopupChild(root, "Label_Title")->AddComponent<pf::ui::Label>();
    UnitPopupChild(root, "Label_Desc")->AddComponent<pf::ui::Label>();
    pf::SceneObject* view = UnitPopupChild(root, "ScrollView");
    view->AddComponent<pf::ui::Panel>();
    // The groups differ in height, so they stack in a table; the list finds
    // its container when it wakes, so the container comes first.
    UnitPopupChild(*view, "Table")->AddComponent<pf::ui::Table>()->columns = 1;
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    UnitPopupChild(root, "DragScrollView");
    ZuUIL_GameReadyPart_PvE_Popup_Detail::BuildTemplate(*UnitPopupChild(root, "CharacterDetail"));
    root.AddComponent<ZuUIL_GameReadyPart_PvE_Popup>();
}

void ZuUIL_GameReadyPart_PvE_Popup::_OnCreate() { EnsureCreated(); }

// Reached from _OnCreate, _SetData and ShowDetailPopup, so the parts are found whichever of them
// comes first. The flag makes later calls return at once.
void ZuUIL_GameReadyPart_PvE_Popup::EnsureCreated() {
    if (_created) return;
    _created = true;
    pf::SceneObject* self = gameObject();
    _scrollView = UnitPopupFind<ZuUIScrollView>(self, "ScrollView");
    _dragScrollView = pf::Ref<pf::SceneObject>(UnitPopupFindObject(this, "DragScrollView"));
    _popupDetail = UnitPopupFind<ZuUIL_GameReadyPart_PvE_Popup_Detail>(self, "CharacterDetail");
    if (ZuUIScrollView* view = _scrollView.Get()) {
        view->p_findAlreadyItem(false);
        // The template has to be set before _SetData gives the list its groups, since the items
        // are made from it.
        view->SetTemplate(ZuUIL_GameReadyPart_PvE_Popup_Item::TEMPLATE_NAME);
    }
    if (ZuUIL_GameReadyPart_PvE_Popup_Detail* detail = _popupDetail.Get()) {
        // The detail panel is wired here and then hidden, so the popup starts on its list.
        detail->Init();
        ZuUIComponent::SetActive(detail->gameObject(), false);
    }
}

// The argument is not used; the content comes from the game tables on each call. Two groups are
// always passed to the list, playable units first, even when one of them is empty.
void ZuUIL_GameReadyPart_PvE_Popup::_SetData(const std::any& /*data*/) {
    EnsureCreated();
    if (!_shownOnce) {
        // The popup's own titles are fixed texts, so they are set at the first showing only.
        _shownOnce = true;
        UnitPopupSetTitles(gameObject());
    }
    // A detail panel left open from an earlier showing is closed, which also brings the list back.
    CloseDetailPopup();
    _groups.clear();
    const ExpeditionUnitDB* units = GameDB::expeditionUnit();
    // Without the unit table nobody counts as playable, and the loop below then puts every
    // character with a number into the second group.
    const std::vector<std::int32_t> playable = units ? units->p_playableCharacterList() : std::vector<std::int32_t>{};
    ZuPvE_PopupItemInfo banned{{}, true};
    // The second group is what remains of the character table after the playable units are taken
    // out. With characters 1, 2 and 3 and a playable list of 1 and 3, it holds only 2. Rows with
    // number 0 are skipped.
    if (const CharacterDB* characters = GameDB::character())
        for (const CharacterClassData& row : characters->GetCharacterClassDataList())
            if (row.characterNum != 0 &&
                std::find(playable.begin(), playable.end(), row.characterNum) == playable.end())
                banned.characterList.push_back(row.characterNum);
    _groups.push_back({playable, false});
    _groups.push_back(std::move(banned));
    if (ZuUIScrollView* view = _scrollView.Get()) view->SetData(_groups, true);
}

bool ZuUIL_GameReadyPart_PvE_Popup::p_detailShown() const {
    const ZuUIL_GameReadyPart_PvE_Popup_Detail* detail = _popupDetail.Get();
    return detail && detail->gameObject()->ActiveSelf();
}

// The list and its drag object are switched together, so the drag object does not stay active over
// the detail panel.
void ZuUIL_GameReadyPart_PvE_Popup::ShowList(bool show) {
    ZuUIComponent::SetActive(_scrollView.Get(), show);
    ZuUIComponent::SetActive(_dragScrollView.Get(), show);
}

// Opens a unit at its common grade. When there is no row for that grade, or no detail panel, it
// logs a warning and returns before anything is switched, so the list stays in view.
void ZuUIL_GameReadyPart_PvE_Popup::ShowDetailPopup(std::int32_t classCode) {
    EnsureCreated();
    const ExpeditionUnitDB* units = GameDB::expeditionUnit();
    const ExpeditionUnitData* unit =
        units ? units->Find(classCode, static_cast<std::int32_t>(ZuE_UNIT_GRADE::GRADE_COMMON)) : nullptr;
    ZuUIL_GameReadyPart_PvE_Popup_Detail* detail = _popupDetail.Get();
    if (!unit || !detail) {
        ZuLogger::LogWarning("unitData is Null || Not Implement Unit");
        return;
    }
    ZuUIComponent::SetActive(detail->gameObject(), true);
    detail->Show(unit);
    ShowList(false);
}

// Opens a unit at a chosen star grade with one of its two skill cards selected. The plain overload
// runs first because it resets the grade to common and selects the passive card; the choices made
// here have to come after that to last.
void ZuUIL_GameReadyPart_PvE_Popup::ShowDetailPopup(std::int32_t classCode, std::int32_t starGrade,
                                                    bool selectSkillCombat) {
    ShowDetailPopup(classCode);
    // A unit that could not be opened leaves the list as it was.
    if (!p_detailShown()) return;
    ZuUIL_GameReadyPart_PvE_Popup_Detail* detail = _popupDetail.Get();
    // A star grade outside 1 to STARS is ignored by SetGrade, so the panel then stays at the
    // common grade.
    if (auto* status = detail->p_detailStatus()) status->SetGrade(starGrade);
    if (auto* card = selectSkillCombat ? detail->p_combatSkillCardItem() : detail->p_passiveSkillCardItem())
        card->OnClick_Btn();
    // With its back button hidden the panel offers no way to the list, and _OnBack does not close
    // it either. Detail::Show turns the button on again at the next opening.
    ZuUIComponent::SetActive(detail->p_goBackButton(), false);
}

void ZuUIL_GameReadyPart_PvE_Popup::CloseDetailPopup() {
    if (ZuUIL_GameReadyPart_PvE_Popup_Detail* detail = _popupDetail.Get())
        ZuUIComponent::SetActive(detail->gameObject(), false);
    ShowList(true);
}

// Returns true when the back action was used up by closing the detail panel. It returns false when
// the list is showing or when the panel's back button is hidden, as it is after the overload with
// a star grade.
bool ZuUIL_GameReadyPart_PvE_Popup::_OnBack() {
    const ZuUIL_GameReadyPart_PvE_Popup_Detail* detail = _popupDetail.Get();
    // p_detailShown is tested first because it is false for a missing panel, which keeps the two
    // calls after it from using a null pointer.
    if (!p_detailShown() || !detail->p_goBackButton() || !detail->p_goBackButton()->ActiveSelf()) return false;
    CloseDetailPopup();
    return true;
}

// --- one group of units ---

void ZuUIL_GameReadyPart_PvE_Popup_Item::BuildTemplate(pf::SceneObject& root) {
    UnitPopupChild(root, "Sprite_Bg_01")->AddComponent<pf::ui::Sprite>();
    UnitPopupChild(root, "Sprite_Bg_02")->AddComponent<pf::ui::Sprite>();
    UnitPopupChild(root, "Sprite_Bg_03")->AddComponent<pf::ui::Sprite>();
    UnitPopupChild(root, "Label_SubTitle_01")->AddComponent<pf::ui::Label>();
    UnitPopupChild(root, "Label_Title")->AddComponent<pf::ui::Label>();
    UnitPopupChild(root, "Label_Desc")->AddComponent<pf::ui::Label>();
    auto* grid = UnitPopupChild(root, "Grid")->AddComponent<pf::ui::Grid>();
    // SetData reads these three values back from the grid to work out the background's height, so
    // a change here also changes the size of the group.
    grid->maxPerLine = 5;
    grid->cellWidth = 150.f;
    grid->cellHeight = 150.f;
    root.AddComponent<ZuUIL_GameReadyPart_PvE_Popup_Item>();
}

void ZuUIL_GameReadyPart_PvE_Popup_Item::_Init() {
    if (_initialized) return;
    _initialized = true;
    pf::SceneObject* self = gameObject();
    _backgroundSprite = UnitPopupFind<pf::ui::Sprite>(self, "Sprite_Bg_01");
    _lightDecoSprite = UnitPopupFind<pf::ui::Sprite>(self, "Sprite_Bg_03");
    _titleLabel = UnitPopupFind<pf::ui::Label>(self, "Label_SubTitle_01");
    _uiGrid = UnitPopupFind<pf::ui::Grid>(self, "Grid");
    // The height of this sprite is added to the rows in SetData, so it is measured once, before
    // the first layout.
    if (auto top = UnitPopupFind<pf::ui::Sprite>(self, "Sprite_Bg_02")) _topHeight = top->Height();
    UnitPopupSetTitles(self);
}

// Binds a group by reusing the thumbs already under the grid, creating those that are missing and
// hiding the surplus. The background is then resized to the number of rows. Data of another type,
// or an item without its grid, changes nothing.
void ZuUIL_GameReadyPart_PvE_Popup_Item::SetData(const std::any& data) {
    _Init();
    const auto* group = std::any_cast<ZuPvE_PopupItemInfo>(&data);
    pf::ui::Grid* grid = _uiGrid.Get();
    if (!group || !grid) return;
    const std::size_t count = group->characterList.size();
    std::vector<ZuUIL_GameReadyPart_PvE_Popup_ThumbItem*> thumbs;
    pf::Transform* gridTransform = grid->transform();
    // Thumbs are read from the grid itself and not from a stored list, so those made by an earlier
    // binding are found again. Children without the thumb component are passed over.
    for (int i = 0; i < gridTransform->ChildCount(); ++i)
        if (auto* thumb = gridTransform->GetChild(i)->gameObject()->GetComponent<ZuUIL_GameReadyPart_PvE_Popup_ThumbItem>())
            thumbs.push_back(thumb);
    auto* resources = dw::RoleOf<dw::CoreResources>();
    // After a group of 8, a group of 12 creates only 4 thumbs, and a group of 5 creates none.
    while (thumbs.size() < count) {
        pf::Template* source = resources
                                   ? resources->LoadTemplate(ZuUIL_GameReadyPart_PvE_Popup_ThumbItem::TEMPLATE_NAME)
                                   : nullptr;
        pf::SceneObject* made = source ? pf::Instantiate(source, gridTransform) : nullptr;
        auto* thumb = made ? made->GetComponent<ZuUIL_GameReadyPart_PvE_Popup_ThumbItem>() : nullptr;
        // A template that is missing or lacks the thumb component would keep this loop from ever
        // reaching the count, so it stops here. An object made without the component is destroyed,
        // and the binding ends before any thumb or label is changed.
        if (!thumb) {
            if (made) pf::Destroy(made);
            ZuLogger::LogWarning("List Count Not Matched");
            return;
        }
        thumbs.push_back(thumb);
    }
    // All thumbs are visited, not just the first count of them, because the surplus from a larger
    // group has to be hidden. Only the visible ones get a unit.
    for (std::size_t i = 0; i < thumbs.size(); ++i) {
        ZuUIComponent::SetActive(thumbs[i]->gameObject(), i < count);
        if (i < count) thumbs[i]->SetData(group->characterList[i], group->isBan);
    }
    // A grid without a limit per line is treated as one row that holds all units. The lower bound
    // of 1 keeps the division below valid for an empty group.
    const int perLine = grid->maxPerLine > 0 ? grid->maxPerLine : static_cast<int>(std::max<std::size_t>(count, 1));
    // Rounds up to whole rows: 12 units at 5 per line give (12 + 4) / 5 = 3 rows, and an empty
    // group gives 0. With cells 150 high, 3 rows add 450 to the top height and the bottom padding.
    const int rows = (static_cast<int>(count) + perLine - 1) / perLine;
    if (pf::ui::Sprite* background = _backgroundSprite.Get())
        background->SetHeight(static_cast<int>(grid->cellHeight * rows) + _topHeight + BACKGROUND_BOTTOM_PADDING);
    ZuUIComponent::SetAlpha(_lightDecoSprite.Get(), group->isBan ? POPUP_ITEM_DECO_BAN_ALPHA : POPUP_ITEM_DECO_FULL_ALPHA);
    ZuUIComponent::SetLabel(_titleLabel.Get(), LocalizationDB::Dynamic(group->isBan ? "PVE_INVOKED_POPUP_UNABLE_LABEL_01"
                                                                                    : "PVE_INVOKED_POPUP_ENABLE_LABEL_01"));
    // The grid is laid out last, when the right thumbs are active.
    grid->Reposition();
}

// --- one unit ---

void ZuUIL_GameReadyPart_PvE_Popup_ThumbItem::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::TextureWidget>();
    UnitPopupChild(root, "Sprite_Tip")->AddComponent<pf::ui::Sprite>();
    root.AddComponent<ZuUIButton>();
    root.AddComponent<ZuUIL_GameReadyPart_PvE_Popup_ThumbItem>();
}

// Called from both Awake and SetData, so the parts are known whichever of the two runs first.
void ZuUIL_GameReadyPart_PvE_Popup_ThumbItem::Find() {
    if (_found) return;
    _found = true;
    _thumbTexture = pf::Ref<pf::ui::TextureWidget>(gameObject()->GetComponent<pf::ui::TextureWidget>());
    _tipObject = pf::Ref<pf::SceneObject>(UnitPopupFindObject(this, "Sprite_Tip"));
}

void ZuUIL_GameReadyPart_PvE_Popup_ThumbItem::Awake() {
    Find();
    // The click is wired only on an object that has a button component.
    if (gameObject()->GetComponent<ZuUIButton>())
        ZuUIButton::EventClick(gameObject(), [this] { OnClick(); }, ZuE_SOUND_FX_TYPE::UI_BTN);
}

// Shows the picture of the unit's default skin, or none when the character table is missing. The
// tip sprite marks units of the playable group only.
void ZuUIL_GameReadyPart_PvE_Popup_ThumbItem::SetData(std::int32_t classCode, bool isBan) {
    Find();
    const CharacterDB* characters = GameDB::character();
    pf::Texture* picture = characters ? CharacterDB::GetEventStatTexture(characters->GetDefaultSkinType(classCode)) : nullptr;
    ZuUIComponent::SetTexture(_thumbTexture.Get(), picture, false);
    // The code is kept for units of the second group too, so their thumbs still react to a click.
    // ShowDetailPopup then decides by whether the unit has a row at the common grade.
    _bindClassCode = classCode;
    ZuUIComponent::SetActive(_tipObject.Get(), !isBan);
}

void ZuUIL_GameReadyPart_PvE_Popup_ThumbItem::OnClick() {
    // Unit codes start at 1, so a thumb that was never bound only logs a warning.
    if (_bindClassCode < 1) {
        ZuLogger::LogWarning("_bindClassCode is Zero");
        return;
    }
    // The thumb has no link to its popup and asks the popup manager for it; a click does nothing
    // when the manager has none.
    if (auto* popup = ZuUIPopupManager::Instance().p_gameReadyPvE()) popup->ShowDetailPopup(_bindClassCode);
}

// --- the detail panel ---

void ZuUIL_GameReadyPart_PvE_Popup_Detail::BuildTemplate(pf::SceneObject& root) {
    ZuUIL_GameReadyPart_PvE_Popup_Detail_Status::BuildTemplate(*UnitPopupChild(root, "Status"));
    pf::SceneObject* cards = UnitPopupChild(root, "Grid_Skill");
    ZuUIL_GameReadyPart_PvE_Popup_Detail_CardItem::BuildTemplate(*UnitPopupChild(*cards, "PassiveSkillCard"));
    ZuUIL_GameReadyPart_PvE_Popup_Detail_CardItem::BuildTemplate(*UnitPopupChild(*cards, "CombatSkillCard"));
    ZuUIL_GameReadyPart_PvE_Popup_SkillCardDetail::BuildTemplate(*UnitPopupChild(root, "SkillCardDetail"));
    UnitPopupChild(root, "Button_Back");
    root.AddComponent<ZuUIL_GameReadyPart_PvE_Popup_Detail>();
}

// Finds the parts and wires them from the top down: the status and the card detail run their own
// Init here, so Show can fill them at once.
void ZuUIL_GameReadyPart_PvE_Popup_Detail::Init() {
    if (_initialized) return;
    _initialized = true;
    pf::SceneObject* self = gameObject();
    _detailStatus = UnitPopupFind<ZuUIL_GameReadyPart_PvE_Popup_Detail_Status>(self, "Status");
    if (auto* status = _detailStatus.Get()) status->Init();
    pf::SceneObject* cards = UnitPopupFindObject(this, "Grid_Skill");
    // Both card entries are looked up under Grid_Skill. If that object is missing, both refs stay
    // empty and the methods that use them skip the entries.
    _passiveSkillCardItem = UnitPopupFind<ZuUIL_GameReadyPart_PvE_Popup_Detail_CardItem>(cards, "PassiveSkillCard");
    _combatSkillCardItem = UnitPopupFind<ZuUIL_GameReadyPart_PvE_Popup_Detail_CardItem>(cards, "CombatSkillCard");
    for (auto* item : {_passiveSkillCardItem.Get(), _combatSkillCardItem.Get()})
        if (item) item->SetOnClick([this](const ExpeditionCardData& card) { OnClickSkill(card); });
    _skillCardDetail = UnitPopupFind<ZuUIL_GameReadyPart_PvE_Popup_SkillCardDetail>(self, "SkillCardDetail");
    if (auto* cardDetail = _skillCardDetail.Get()) cardDetail->Init();
    _goBackButton = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(self, "Button_Back", [this] { OnClickBack(); }));
}

// Fills the panel for one unit. The status goes back to the common grade, both card entries are
// emptied, and the unit's card list is then searched for its passive and combat skills. A null
// unit is logged and leaves the panel unchanged.
void ZuUIL_GameReadyPart_PvE_Popup_Detail::Show(const ExpeditionUnitData* unitData) {
    if (!unitData) {
        ZuLogger::LogWarning("unitData is Null");
        return;
    }
    Init();
    // The button may be hidden from an earlier opening at a chosen star grade, so each showing
    // turns it on again.
    ZuUIComponent::SetActive(_goBackButton.Get(), true);
    if (auto* status = _detailStatus.Get()) status->SetData(unitData->unitClass);
    // The cards of a unit shown before do not stay on one without them.
    using Duskwarden::PvE::ZuUIP_InfoPopup_SkillCardItem;
    if (auto* item = _passiveSkillCardItem.Get()) item->SetData({false, ZuE_CARD_TYPE::SKILL_PASSIVE, nullptr, false});
    if (auto* item = _combatSkillCardItem.Get()) item->SetData({false, ZuE_CARD_TYPE::SKILL_COMBAT, nullptr, false});
    const ExpeditionCardDB* cardTable = GameDB::expeditionCard();
    if (!cardTable) return;
    // Card numbers without a row and cards of other types are skipped. If a unit lists two cards
    // of the same type, the later one takes the entry.
    for (std::int32_t cardId : unitData->cardIdList) {
        const ExpeditionCardData* card = cardTable->FindCardData(cardId);
        if (!card) continue;
        if (card->cardType == ZuE_CARD_TYPE::SKILL_PASSIVE) {
            SetSkillCardItem(*card, _passiveSkillCardItem.Get());
            // The passive card is selected as soon as it is found, and it becomes the card shown
            // at opening. The entry must have its data first, because OnClick_Btn ignores an entry
            // without a card.
            if (auto* item = _passiveSkillCardItem.Get()) item->OnClick_Btn();
            // Fills the card detail even when the panel has no passive entry to click.
            OnClickSkill(*card);
        } else if (card->cardType == ZuE_CARD_TYPE::SKILL_COMBAT) {
            SetSkillCardItem(*card, _combatSkillCardItem.Get());
        }
    }
}

// The entry is given the address of the card, which a later click reads, so the argument has to be
// a lasting table row and not a local copy.
void ZuUIL_GameReadyPart_PvE_Popup_Detail::SetSkillCardItem(const ExpeditionCardData& cardData,
                                                           ZuUIL_GameReadyPart_PvE_Popup_Detail_CardItem* item) {
    if (item) item->SetData({false, cardData.cardType, &cardData, false});
}

void ZuUIL_GameReadyPart_PvE_Popup_Detail::OnClickSkill(const ExpeditionCardData& cardData) {
    if (auto* cardDetail = _skillCardDetail.Get()) cardDetail->SetData({cardData.cardId, cardData.cardType, {}});
}

// Closing goes through the popup, because the list has to be shown again when this panel is
// hidden.
void ZuUIL_GameReadyPart_PvE_Popup_Detail::OnClickBack() {
    if (auto* popup = ZuUIPopupManager::Instance().p_gameReadyPvE()) popup->CloseDetailPopup();
}

// --- the card entry and the card detail ---

void ZuUIL_GameReadyPart_PvE_Popup_Detail_CardItem::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Sprite>();
    for (const char* child : {"Passive", "Combat", "Empty", "Selected"}) UnitPopupChild(root, child);
    UnitPopupChild(root, "Sprite_Skill")->AddComponent<pf::ui::Sprite>();
    UnitPopupChild(root, "Label_Category")->AddComponent<pf::ui::Label>();
    UnitPopupChild(root, "Label_SkillName")->AddComponent<pf::ui::Label>();
    root.AddComponent<ZuUIL_GameReadyPart_PvE_Popup_Detail_CardItem>();
}

// An entry emptied by Detail::Show has no card and does not react. Otherwise the selection mark
// goes on before the callback set in Detail::Init receives the card.
void ZuUIL_GameReadyPart_PvE_Popup_Detail_CardItem::OnClick_Btn() {
    if (!_data.cardData) return;
    ZuUIComponent::SetActive(_selectedObj.Get(), true);
    if (onClick) onClick(*_data.cardData);
    UpdateSelect();
}

void ZuUIL_GameReadyPart_PvE_Popup_SkillCardDetail::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* tabs = UnitPopupChild(root, "Tab");
    for (const char* tab : {"Tab_Level_01", "Tab_Level_02", "Tab_Level_03"}) UnitPopupChild(*tabs, tab);
    pf::SceneObject* view = UnitPopupChild(root, "ScrollView");
    view->AddComponent<pf::ui::Panel>();
    UnitPopupChild(*view, "Grid")->AddComponent<pf::ui::Grid>()->arrangement = pf::ui::Grid::Arrangement::Vertical;
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    UnitPopupChild(root, "Button_Back");
    root.AddComponent<ZuUIL_GameReadyPart_PvE_Popup_SkillCardDetail>();
}

void ZuUIL_GameReadyPart_PvE_Popup_SkillCardDetail::Init() {
    if (_isInitialized) return;
    // The wiring of the card detail itself: back, the three level tabs and its list.
    Duskwarden::PvE::ZuUIP_InfoPopup_SkillCardDetailUI::Awake();
    _isInitialized = true;
}

// --- the status panel ---

void ZuUIL_GameReadyPart_PvE_Popup_Detail_Status::BuildTemplate(pf::SceneObject& root) {
    // Both boxes contain a label named Label_UP. Init therefore looks for it inside each box and
    // not from the root, where the name would fit two labels.
    for (const char* stat : {"ATK", "DEF"}) {
        pf::SceneObject* box = UnitPopupChild(root, stat);
        UnitPopupChild(*box, std::string(stat) == "ATK" ? "Label_ATK" : "Label_DEF")->AddComponent<pf::ui::Label>();
        UnitPopupChild(*box, "Label_UP")->AddComponent<pf::ui::Label>();
    }
    pf::SceneObject* masteries = UnitPopupChild(root, "Grid_Mastery");
    masteries->AddComponent<pf::ui::Grid>();
    for (int i = 1; i <= MASTERY_ROWS; ++i)
        ZuUIL_CharacterDetail_Mastery_Item::BuildTemplate(
            *pf::CreateChild(*masteries, pf::Format("Mastery_{0:00}", i), pf::TemplateRoot::UI));
    pf::SceneObject* stars = UnitPopupChild(root, "Grid_Star");
    stars->AddComponent<pf::ui::Grid>();
    // The stars all share one name. Init collects them by that name in child order, and the same
    // order decides which ones light up first.
    for (int i = 0; i < STARS; ++i) UnitPopupChild(*stars, "Sprite_Star")->AddComponent<pf::ui::Sprite>();
    UnitPopupChild(root, "Button_Up");
    UnitPopupChild(root, "Button_Down");
    root.AddComponent<ZuUIL_GameReadyPart_PvE_Popup_Detail_Status>();
}

// Collects labels, mastery rows and stars once. The guard matters for the two lists, which are
// appended to and would hold each row and star twice after a second run.
void ZuUIL_GameReadyPart_PvE_Popup_Detail_Status::Init() {
    if (_initialized) return;
    _initialized = true;
    pf::SceneObject* attack = UnitPopupFindObject(this, "ATK");
    pf::SceneObject* defence = UnitPopupFindObject(this, "DEF");
    _attackLabel = UnitPopupFind<pf::ui::Label>(attack, "Label_ATK");
    _increaseAttackLabel = UnitPopupFind<pf::ui::Label>(attack, "Label_UP");
    _defenceLabel = UnitPopupFind<pf::ui::Label>(defence, "Label_DEF");
    _increaseDfenceLabel = UnitPopupFind<pf::ui::Label>(defence, "Label_UP");
    if (pf::SceneObject* masteries = UnitPopupFindObject(this, "Grid_Mastery"))
        for (int i = 0; i < masteries->ChildCount(); ++i)
            if (auto* row = masteries->GetChild(i)->GetComponent<ZuUIL_CharacterDetail_Mastery_Item>())
                _masteryItemList.emplace_back(row);
    if (pf::SceneObject* stars = UnitPopupFindObject(this, "Grid_Star"))
        for (int i = 0; i < stars->ChildCount(); ++i)
            if (stars->GetChild(i)->Name() == "Sprite_Star") _starList.emplace_back(stars->GetChild(i));
    ZuUIButton::EventClick(gameObject(), "Button_Up", [this] { OnClickUpButton(); });
    ZuUIButton::EventClick(gameObject(), "Button_Down", [this] { OnClickDownButton(); });
}

// Binds a class and starts it at the common grade, whatever grade the previous unit was left at.
// Class 0 is refused, and the class bound before stays.
void ZuUIL_GameReadyPart_PvE_Popup_Detail_Status::SetData(std::int32_t classType) {
    if (classType == 0) {
        ZuLogger::LogWarning("classType is Default");
        return;
    }
    Init();
    _bindClassType = classType;
    SetGrade(ZuE_UNIT_GRADE::GRADE_COMMON);
}

// Translates stars into a grade: 1 star is the common grade and each further star is the next
// value. Numbers outside 1 to STARS are ignored and the current grade stays.
void ZuUIL_GameReadyPart_PvE_Popup_Detail_Status::SetGrade(std::int32_t starGrade) {
    if (starGrade < 1 || starGrade > STARS) return;
    SetGrade(static_cast<ZuE_UNIT_GRADE>(static_cast<std::int32_t>(ZuE_UNIT_GRADE::GRADE_COMMON) + starGrade - 1));
}

// Shows one grade of the bound class: stats, stars and masteries. Stats and masteries are cached
// by class and grade after they are first read. If the table has no row for the grade, zero stats
// and lowest ranks are shown but not cached, so a later call looks again.
void ZuUIL_GameReadyPart_PvE_Popup_Detail_Status::SetGrade(ZuE_UNIT_GRADE grade) {
    Init();
    _currentGrade = grade;
    const ExpeditionUnitDB* units = GameDB::expeditionUnit();
    const ExpeditionUnitData* unit =
        units ? units->Find(_bindClassType, static_cast<std::int32_t>(grade)) : nullptr;

    auto& statsOfClass = _statusDic[_bindClassType];
    auto stats = statsOfClass.find(grade);
    // Starts as four zeros, which UnitPopupStatText turns into empty labels when neither the cache
    // nor the table has values.
    Stats shown{};
    if (stats != statsOfClass.end()) {
        shown = stats->second;
    } else if (unit) {
        // The order here has to match the std::get indexes below: attack, its increase, defence,
        // its increase.
        shown = {unit->offence, unit->incrOffence, unit->defence, unit->incrDefence};
        statsOfClass.emplace(grade, shown);
    }
    ZuUIComponent::SetLabel(_attackLabel.Get(), UnitPopupStatText(std::get<0>(shown)));
    ZuUIComponent::SetLabel(_increaseAttackLabel.Get(), UnitPopupStatText(std::get<1>(shown)));
    ZuUIComponent::SetLabel(_defenceLabel.Get(), UnitPopupStatText(std::get<2>(shown)));
    ZuUIComponent::SetLabel(_increaseDfenceLabel.Get(), UnitPopupStatText(std::get<3>(shown)));

    // The star count is the grade's value less 200, so a grade with value 203 lights the first
    // three stars and hides the rest.
    const int shownStars = static_cast<std::int32_t>(grade) - 200;
    for (std::size_t i = 0; i < _starList.size(); ++i)
        ZuUIComponent::SetActive(_starList[i].Get(), static_cast<int>(i) < shownStars);

    auto& masteriesOfClass = _masteryDic[_bindClassType];
    auto masteries = masteriesOfClass.find(grade);
    std::vector<PvEGradeInfo> entries;
    if (masteries != masteriesOfClass.end()) {
        entries = masteries->second;
    } else {
        using Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE;
        using Duskwarden::PvE::ZuE_MASTERY_TYPE;
        // Every type gets an entry at rank F first, so types the unit has no mastery for still
        // fill a row. The order of this list is the order of the rows on screen.
        for (ZuE_MASTERY_TYPE type : {ZuE_MASTERY_TYPE::PUNCH, ZuE_MASTERY_TYPE::BLUNT, ZuE_MASTERY_TYPE::BLADE,
                                      ZuE_MASTERY_TYPE::STAB, ZuE_MASTERY_TYPE::THROW, ZuE_MASTERY_TYPE::BOW,
                                      ZuE_MASTERY_TYPE::GUN})
            entries.emplace_back(type, ZuE_MASTERY_RANK_TYPE::F);
        if (unit) {
            // One code carries both the type and the rank. The type picks the entry and the rank
            // replaces its F; a code whose type is not in the list above changes nothing.
            for (std::int32_t code : unit->mastery) {
                const ZuE_MASTERY_TYPE type = Duskwarden::PvE::ZuPvE_MasteryTypeExtension::GetMasteryType(code);
                for (PvEGradeInfo& entry : entries)
                    if (entry.masteryType == type)
                        entry.masteryRankType = Duskwarden::PvE::Zu_MasteryRankTypeExtention::GetMasteryRankType(code);
            }
            masteriesOfClass.emplace(grade, entries);
        }
    }
    // Stops at the shorter of the two lists, so a layout with fewer rows than mastery types shows
    // only the first ones.
    for (std::size_t i = 0; i < _masteryItemList.size() && i < entries.size(); ++i)
        if (auto* row = _masteryItemList[i].Get()) row->SetData(entries[i]);
}

void ZuUIL_GameReadyPart_PvE_Popup_Detail_Status::OnClickUpButton() {
    if (_currentGrade > ZuE_UNIT_GRADE::GRADE_EPIC) return;
    SetGrade(static_cast<ZuE_UNIT_GRADE>(static_cast<std::int32_t>(_currentGrade) + 1));
}

void ZuUIL_GameReadyPart_PvE_Popup_Detail_Status::OnClickDownButton() {
    // The common grade is the lowest one, so stepping down from it does nothing.
    if (_currentGrade <= ZuE_UNIT_GRADE::GRADE_COMMON) return;
    SetGrade(static_cast<ZuE_UNIT_GRADE>(static_cast<std::int32_t>(_currentGrade) - 1));
}

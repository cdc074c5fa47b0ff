/*
 * Fills four grade panels with gun rows from two inputs: the gun codes the server reports as
 * active, and the player's equipped weapon and status effects. OnInit collects the guns once;
 * SetData() then sends a request whose answer marks the active guns, fills the lists and only
 * afterwards sets locks and a countdown, because filling a panel lowers its lock. Clicking a row
 * clears the selection in the other grades' lists. Confirming one sends its gun code, and the
 * reply leads back to SetData() while the panel is active, as does a countdown that runs out.
 */
#include "battle/panels/TransmogSubPanel.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <string>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/BattleUITemplates.h"
#include "battle/panels/PanelParts.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/ZuObjectFinder.h"
#include "core/app/markers/ZuFieldSkillPanelAttribute.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/model/Inventory.h"
#include "data/model/ItemBaseStat.h"
#include "data/records/MapType.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::MapType;

namespace {

// Names the template the scroll views build their rows from; the row's children are laid out in
// TransmogSubPanelEquipItem::BuildTemplate.
constexpr const char* kRowTemplate = "TransmogPanelItem";

// Ties a grade to the name of its child object. BuildTemplate creates the children by these names
// and OnInit finds them again by the same ones.
struct GradePanel {
    ItemGrade grade;
    const char* name;
};
// SetData() compares the sizes of both maps with this table, so a grade added here also needs a
// child in the template, a case in Offered and an entry in kGradeSkills.
constexpr GradePanel kGradePanels[] = {{ItemGrade::COMMON, "ItemPanel_Common"},
                                       {ItemGrade::UNCOMMON, "ItemPanel_Uncommon"},
                                       {ItemGrade::RARE, "ItemPanel_Rare"},
                                       {ItemGrade::EPIC, "ItemPanel_Epic"}};

PlayerContext* Player() {
    Ingame* session = Ingame::inst();
    return session ? session->player.get() : nullptr;
}

// The equipped weapon's item row, or none.
const ItemData* EquippedWeapon() {
    // No session, no player, no equipment, no item table, an empty weapon slot and an unknown item
    // code all give null, so callers need a single check.
    PlayerContext* player = Player();
    const ItemDB* items = GameDB::item();
    if (!player || !player->equipments || !items) return nullptr;
    const Duskwarden::Model::FieldItem* weapon = player->equipments->GetEquipItem(ItemType::WEAPON);
    const ItemData* row = nullptr;
    return weapon && items->TryFind(weapon->item, row) ? row : nullptr;
}

// NONE stands for "no weapon". Offered lets no gun of that grade into the lists, so a confirm
// without a weapon cannot match.
ItemGrade EquippedGrade() {
    const ItemData* weapon = EquippedWeapon();
    return weapon ? weapon->itemGrade : ItemGrade::NONE;
}

// Grades outside common to epic are refused, which keeps _gunInfoDic at the four keys OnInit
// creates. Rare and epic guns also pass a code check: a rare gun with code 18015 is left out, one
// with another code stays.
bool Offered(const ItemData& gun) {
    switch (gun.itemGrade) {
    case ItemGrade::COMMON:
    case ItemGrade::UNCOMMON: return true;
    case ItemGrade::RARE: return TransmogSubPanel::IsAvailableRareGrade(gun.code);
    case ItemGrade::EPIC: return TransmogSubPanel::IsValidEpicGrade(gun.code);
    default: return false;
    }
}

} // namespace

// ---------------------------------------------------------- the countdown

void TransmogSubPanelProgressItem::Awake() {
    // The label is optional, and LateUpdate checks for it before writing.
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Label_Time", _durationLabel, false);
    if (pf::SceneObject* spinner = ZuObjectFinder::FindChild(self, "Sprite_Progress")) {
        // A tween already on the spinner is reused; one is added only when there is none.
        _progressRotation = pf::Ref<pf::ui::TweenRotation>(spinner->GetComponent<pf::ui::TweenRotation>());
        if (!_progressRotation) _progressRotation = pf::Ref<pf::ui::TweenRotation>(spinner->AddComponent<pf::ui::TweenRotation>());
        // A full turn about the view axis, again and again.
        _progressRotation->from = {0.f, 0.f, 0.f};
        _progressRotation->to = {0.f, 0.f, -360.f};
        _progressRotation->style = pf::ui::TweenStyle::Loop;
        // The spinner rests until OnEnable switches it on, so it turns only while the countdown is
        // shown.
        _progressRotation->SetEnabled(false);
    }
}

// Both fields are set before the object is activated, because OnEnable reads the time left. A
// negative duration therefore ends at once on activation and runs its action.
void TransmogSubPanelProgressItem::DurationStart(float duration, std::function<void()> action) {
    _durationEndCallback = std::move(action);
    _leftDuration = duration;
    gameObject()->SetActive(true);
}

void TransmogSubPanelProgressItem::DurationStop() {
    _leftDuration = 0.f;
    // The action is taken out of the field before it runs, so a stop reached from inside it finds
    // nothing to run a second time.
    if (auto action = std::exchange(_durationEndCallback, nullptr)) action();
    gameObject()->SetActive(false);
}

void TransmogSubPanelProgressItem::OnEnable() {
    // A time already below zero ends here without waiting for a LateUpdate. Exactly zero does not
    // count as over.
    if (_leftDuration < 0.f) {
        DurationStop();
        return;
    }
    if (_progressRotation) _progressRotation->SetEnabled(true);
}

void TransmogSubPanelProgressItem::OnDisable() {
    if (_progressRotation) _progressRotation->SetEnabled(false);
    // Hiding the object by any route drops a pending action without running it. DurationStop has
    // already taken its action out by the time it hides the object.
    _durationEndCallback = nullptr;
}

// The end is tested before the frame's time is subtracted, so the frame that crosses zero still
// draws and the next one stops. The cast cuts toward zero: 2.9 left reads "2s", and both 0.4 and
// -0.01 read "0s".
void TransmogSubPanelProgressItem::LateUpdate() {
    if (_leftDuration < 0.f)
        DurationStop();
    else
        _leftDuration -= pf::Time::DeltaTime();
    if (_durationLabel) _durationLabel->SetText(pf::Format("{0}s", static_cast<int>(_leftDuration)));
}

// ----------------------------------------------------------------- the row

void TransmogSubPanelEquipItem::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::battleui;
    // The child names below are the ones _Init looks up; a renamed child leaves its reference
    // empty, and the row then skips that part.
    root.AddComponent<pf::ui::Sprite>();
    root.AddComponent<pf::BoxCollider>();
    root.AddComponent<ZuUIButton>();
    TextureChild(root, "Texture_Gun");
    LabelChild(root, "Label_Name");
    LabelChild(root, "Label_Point");
    SpriteChild(root, "Sprite_Dimmed");
    SpriteChild(root, "Sprite_Selected");
    ButtonChild(root, "ConfirmButton");
    root.AddComponent<TransmogSubPanelEquipItem>();
}

void TransmogSubPanelEquipItem::_Init() {
    // Running the rest twice would hook the click handlers up again.
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* self = gameObject();
    // The button reference is kept only when the click could be attached.
    if (ZuUIButton::EventClick(self, [this] { OnClickItem(); }, ZuE_SOUND_FX_TYPE::UI_BTN_WEAK))
        _button = pf::Ref<ZuUIButton>(self->GetComponent<ZuUIButton>());
    if (pf::SceneObject* confirm =
            ZuUIButton::EventClick(self, "ConfirmButton", [this] { OnClickConfirmButton(); }, ZuE_SOUND_FX_TYPE::UI_BTN_WEAK)) {
        _confirmButton = pf::Ref<ZuUIButton>(confirm->GetComponent<ZuUIButton>());
        // The caption search is told to include inactive objects, since the confirm button is
        // hidden while its row is not selected.
        if (auto* caption = confirm->GetComponentInChildren<pf::ui::Label>(true))
            caption->SetText(LocalizationDB::Dynamic("Skill_Button/2034"));
    }
    ZuObjectFinder::FindComponent(self, "Texture_Gun", _gunTexture, false);
    ZuObjectFinder::FindComponent(self, "Label_Name", _nameLabel, false);
    ZuObjectFinder::FindComponent(self, "Label_Point", _pointLabel, false);
    _dimmedObejct = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Sprite_Dimmed"));
    _selectObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Sprite_Selected"));
}

void TransmogSubPanelEquipItem::SetData(const std::any& data) {
    // The pointer form of any_cast gives null on a wrong type where the reference form would
    // throw.
    const auto* info = std::any_cast<ZuTransmogGunInfo>(&data);
    if (!info || !info->itemData) return;
    // A copy is kept, callbacks included, so later clicks do not depend on the caller's data.
    _bindTransmogGunInfo = *info;
    const ItemData& gun = *info->itemData;
    if (_gunTexture) _gunTexture->SetMainTexture(gun.GetIconTexture());
    if (_nameLabel) _nameLabel->SetText(gun.GetItemColorName());
    if (_pointLabel) {
        // A gun without an ITEM_AP option shows 0; a fractional value is cut, so 35.8 shows 35.
        const ItemBaseStat* ap = gun.GetItemOption(ItemBaseAbility::ITEM_AP);
        _pointLabel->SetText(std::to_string(ap ? static_cast<int>(ap->value) : 0));
    }
    // An active gun is dimmed and its row button disabled; OnClickItem tests the same flag again.
    dw::parts::SetActive(_dimmedObejct, info->isActive);
    if (_button) _button->Enable(!info->isActive);
    // A row can be bound again to another gun, so the selection mark and the confirm button of the
    // former one are taken away.
    dw::parts::SetActive(_selectObject, false);
    if (_confirmButton) _confirmButton->gameObject()->SetActive(false);
}

void TransmogSubPanelEquipItem::OnSelected(bool isActive) {
    dw::parts::SetActive(_selectObject, isActive);
    if (_confirmButton) {
        _confirmButton->gameObject()->SetActive(isActive);
        // Enabled again on each call, so a confirm button left disabled does not stay so.
        _confirmButton->Enable(true);
    }
}

// The marker object itself holds the state; there is no separate flag to keep in step.
bool TransmogSubPanelEquipItem::p_isSelected() const { return _selectObject && _selectObject->ActiveSelf(); }

bool TransmogSubPanelEquipItem::p_isDimmed() const { return _dimmedObejct && _dimmedObejct->ActiveSelf(); }

void TransmogSubPanelEquipItem::OnClickItem() {
    // A second click on the selected row does nothing, so the other lists are not cleared again.
    if (!_bindTransmogGunInfo || p_isSelected() || _bindTransmogGunInfo->isActive) return;
    _Select();
    ZuUIScrollView* view = OwnerView();
    // The callback gets this row's own list as the one to spare. It is called through a copy,
    // which stays valid even if the row is bound again meanwhile.
    if (auto select = _bindTransmogGunInfo->selectCallback) select(view);
}

void TransmogSubPanelEquipItem::OnClickConfirmButton() {
    if (!_bindTransmogGunInfo || !_bindTransmogGunInfo->itemData) return;
    // The grade is read at the moment of the click, so a weapon changed after the list was filled
    // is taken into account. A mismatch leaves the panel open.
    if (_bindTransmogGunInfo->itemData->itemGrade != EquippedGrade()) {
        ZuLogger::Log("Weapon Grade Not Matched");
        return;
    }
    // The panel closes before the request goes out and without waiting for the answer.
    if (auto* panel = gameObject()->GetComponentInParent<TransmogSubPanel>(true)) panel->close();
    Ingame_Socket* facade = Ingame_Socket::instance();
    if (!facade) return;
    // The answer handler holds its own copy of the refresh callback, so it does not read the row,
    // which may show another gun by then.
    facade->TransmogItem(dw::SkillId::TRANSMOG, _bindTransmogGunInfo->itemData->code,
                         [refresh = _bindTransmogGunInfo->refreshCallback](const std::vector<std::int32_t>& active) {
                             if (refresh) refresh(active);
                         });
}

// ----------------------------------------------------------- a grade panel

void TransmogSubPanelGradeItem::Awake() {
    pf::SceneObject* self = gameObject();
    // Without this child SetProgress does nothing and p_isCounting stays false.
    if (pf::SceneObject* progress = ZuObjectFinder::FindChild(self, "Panel_Progress"))
        _progressItem = pf::Ref<TransmogSubPanelProgressItem>(progress->GetComponent<TransmogSubPanelProgressItem>());
    _progressLock = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Panel_Lock"));
    ZuObjectFinder::FindComponent(self, "ScrollTitle", _titleLabel, false);
    if (ZuObjectFinder::FindComponent(self, "ScrollView", _scrollView, false)) {
        _scrollView->p_findAlreadyItem(false);
        _scrollView->SetTemplate(kRowTemplate);
    }
}

// The title key ends in the grade's number, so a grade with value 3 reads
// "Skill_PanelSubheading/2034_3".
void TransmogSubPanelGradeItem::SetData(const std::vector<ZuTransmogGunInfo>& infos, ItemGrade grade) {
    _bindItemGrade = grade;
    if (_titleLabel)
        _titleLabel->SetText(LocalizationDB::Dynamic(pf::Format("Skill_PanelSubheading/2034_{0}", static_cast<int>(grade))));
    // Filling lowers the lock, so SetLock has to come after this call, as it does in
    // TransmogSubPanel::SetData.
    dw::parts::SetActive(_progressLock, false);
    if (_scrollView) _scrollView->SetData(infos, false, false);
}

// The list is laid out again after the switch, so on showing this happens with the panel already
// active.
void TransmogSubPanelGradeItem::SetActive(bool active) {
    gameObject()->SetActive(active);
    if (_scrollView) _scrollView->RePosition(false);
}

void TransmogSubPanelGradeItem::SetProgress(float duration, std::function<void()> action) {
    if (_progressItem) _progressItem->DurationStart(duration, std::move(action));
}

// Only raises the lock. SetData and OnDisable are what lower it.
void TransmogSubPanelGradeItem::SetLock() { dw::parts::SetActive(_progressLock, true); }

void TransmogSubPanelGradeItem::DeselectedItem(ZuUIScrollView* view) {
    if (!view) return;
    // A view that returns no list counts as one without rows.
    for (TransmogSubPanelEquipItem* row : view->GetItemList<TransmogSubPanelEquipItem>(false).value_or(
             std::vector<TransmogSubPanelEquipItem*>{}))
        row->OnSelected(false);
}

// The countdown's own active flag stays on when only its parent is hidden. Stopping it here turns
// that flag off, so the next showing does not resume an old countdown.
void TransmogSubPanelGradeItem::OnDisable() {
    if (TransmogSubPanelProgressItem* progress = _progressItem.Get()) {
        if (progress->gameObject()->ActiveSelf()) progress->DurationStop();
    }
    dw::parts::SetActive(_progressLock, false);
}

bool TransmogSubPanelGradeItem::p_isLocked() const { return _progressLock && _progressLock->ActiveSelf(); }

bool TransmogSubPanelGradeItem::p_isCounting() const {
    return _progressItem && _progressItem->gameObject()->ActiveSelf();
}

// ---------------------------------------------------------------- the panel

void TransmogSubPanel::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::battleui;
    // Each component is added after the children it looks up in Awake. The lock and the countdown
    // start hidden, and so does the whole panel.
    for (const GradePanel& grade : kGradePanels) {
        pf::SceneObject* panel = pf::CreateChild(root, grade.name, pf::TemplateRoot::UI);
        LabelChild(*panel, "ScrollTitle");
        pf::SceneObject* view = pf::CreateChild(*panel, "ScrollView", pf::TemplateRoot::UI);
        pf::CreateChild(*view, "Grid", pf::TemplateRoot::UI)->AddComponent<pf::ui::Grid>();
        view->AddComponent<ZuUIScrollView>();
        SpriteChild(*panel, "Panel_Lock")->SetActive(false);
        pf::SceneObject* progress = pf::CreateChild(*panel, "Panel_Progress", pf::TemplateRoot::UI);
        LabelChild(*progress, "Label_Time");
        SpriteChild(*progress, "Sprite_Progress");
        progress->AddComponent<TransmogSubPanelProgressItem>();
        progress->SetActive(false);
        panel->AddComponent<TransmogSubPanelGradeItem>();
    }
    root.AddComponent<TransmogSubPanel>();
    root.SetActive(false);
}

bool TransmogSubPanel::IsAvailableRareGrade(std::int32_t itemCode) { return itemCode != kExcludedRare; }

// Checks the code alone and not the grade: 18033 and 18035 fail, 18034 passes.
bool TransmogSubPanel::IsValidEpicGrade(std::int32_t itemCode) {
    return std::find(kExcludedEpic.begin(), kExcludedEpic.end(), itemCode) == kExcludedEpic.end();
}

// Has to run once per panel, because the guns are appended and a second run would list each of
// them twice.
void TransmogSubPanel::OnInit() {
    pf::SceneObject* self = gameObject();
    for (const GradePanel& grade : kGradePanels) {
        pf::SceneObject* panel = ZuObjectFinder::FindChild(self, grade.name);
        auto* item = panel ? panel->GetComponent<TransmogSubPanelGradeItem>() : nullptr;
        if (item) _gradeItemDic[grade.grade] = pf::Ref<TransmogSubPanelGradeItem>(item);
    }
    const ItemDB* items = GameDB::item();
    if (!items) return;
    Ingame* session = Ingame::inst();
    const bool seoul = session && session->game && session->game->GetMapType() == MapType::SEOUL;
    const ItemDB::Items guns =
        seoul ? items->FindItemsByWeaponType(ItemDB::WeaponType::GUN, MapType::SEOUL) : items->FindItemsByWeaponType(ItemDB::WeaponType::GUN);
    // Indexing creates an empty list for every grade. Without it a grade with no guns would have
    // no key, and the size check in SetData() would stop the whole panel from filling.
    for (const GradePanel& grade : kGradePanels) _gunInfoDic[grade.grade];
    for (const ItemData* gun : guns) {
        if (!gun || !Offered(*gun)) continue;
        _gunInfoDic[gun->itemGrade].push_back(
            {gun, false, [this](const std::vector<std::int32_t>& list) { Refresh(list); },
             [this](ZuUIScrollView* view) { SelectRefresh(view); }});
    }
}

void TransmogSubPanel::SetData() {
    // Goes on only if OnInit found all four grade panels and reached the gun lists; with a child
    // or the item table missing, no request is sent.
    if (_gradeItemDic.size() != std::size(kGradePanels) || _gunInfoDic.size() != std::size(kGradePanels)) return;
    Ingame_Socket* facade = Ingame_Socket::instance();
    if (!facade) return;
    // The answer may come after the panel is gone, so the handler holds a reference it can test
    // rather than a bare pointer.
    const pf::Ref<TransmogSubPanel> self(this);
    facade->CheckTransmogItemList([self](const std::vector<std::int32_t>& active) {
        if (self) self->SetData(active);
    });
}

void TransmogSubPanel::SetData(const std::vector<std::int32_t>& activeGunList) {
    // Showing the grades under a closed panel would start a countdown no one
    // sees; the next showing asks again.
    if (!gameObject()->ActiveInHierarchy()) return;
    const ItemData* weapon = EquippedWeapon();
    for (auto& [grade, infos] : _gunInfoDic) {
        for (ZuTransmogGunInfo& info : infos)
            info.isActive = std::find(activeGunList.begin(), activeGunList.end(), info.itemData->code) !=
                            activeGunList.end();
        TransmogSubPanelGradeItem* panel = p_gradeItem(grade);
        if (!panel) continue;
        // The equipped gun is left out of its own grade's list, since changing into it would do
        // nothing. The stored list keeps it, so it shows up again once another weapon is equipped.
        if (weapon && weapon->itemGrade == grade) {
            std::vector<ZuTransmogGunInfo> others;
            for (const ZuTransmogGunInfo& info : infos)
                if (info.itemData->code != weapon->code) others.push_back(info);
            panel->SetData(others, grade);
        } else {
            panel->SetData(infos, grade);
        }
    }
    // Comes after every list is filled, because each fill lowers that panel's lock.
    ActiveProgress(weapon ? weapon->itemGrade : ItemGrade::NONE);
    FieldSkillSubPanel::SetData();
}

// Shows every grade panel and picks one of three states. With a rare weapon and no status, only
// rare stays open. With status 13536 present, common counts down and the other three are locked,
// rare included. With no weapon, or one outside the table, all four are locked.
void TransmogSubPanel::ActiveProgress(ItemGrade weaponGrade) {
    const bool inTable = std::any_of(kGradeSkills.begin(), kGradeSkills.end(),
                                     [weaponGrade](const GradeSkill& entry) { return entry.grade == weaponGrade; });
    if (!inTable) {
        for (const GradePanel& grade : kGradePanels)
            if (TransmogSubPanelGradeItem* panel = p_gradeItem(grade.grade)) {
                panel->SetActive(true);
                panel->SetLock();
            }
        return;
    }
    PlayerContext* player = Player();
    const GradeSkill* cooling = nullptr;
    const StatusEffectContext* status = nullptr;
    // The first status found in table order wins, so common goes before epic if the player has
    // several. The break also leaves the status pointer on the entry that cooling names.
    for (const GradeSkill& entry : kGradeSkills) {
        status = player ? player->FindStatusEffect(entry.statusSkill) : nullptr;
        if (status) {
            cooling = &entry;
            break;
        }
    }
    for (const GradePanel& grade : kGradePanels) {
        TransmogSubPanelGradeItem* panel = p_gradeItem(grade.grade);
        if (!panel) continue;
        panel->SetActive(true);
        if (cooling) {
            // A countdown stopped by the panel's hiding asks nothing.
            if (grade.grade == cooling->grade)
                panel->SetProgress(status->duration, [self = pf::Ref<TransmogSubPanel>(this)] {
                    if (self && self->gameObject()->ActiveInHierarchy()) self->SetData();
                });
            else
                panel->SetLock();
        } else if (grade.grade != weaponGrade) {
            panel->SetLock();
        }
    }
}

void TransmogSubPanel::Reset() {
    // References whose object is gone are skipped; the map entries stay, so the size check in
    // SetData() still holds.
    for (auto& [grade, panel] : _gradeItemDic)
        if (TransmogSubPanelGradeItem* live = panel.Get()) live->SetActive(false);
}

// The codes passed in are not used; a new request brings the list that gets drawn.
void TransmogSubPanel::Refresh(const std::vector<std::int32_t>& /*list*/) {
    if (gameObject()->ActiveSelf()) SetData();
}

void TransmogSubPanel::SelectRefresh(ZuUIScrollView* view) {
    // A null view matches no existing list, so every grade is then cleared.
    for (auto& [grade, panel] : _gradeItemDic) {
        TransmogSubPanelGradeItem* live = panel.Get();
        if (live && live->p_scrollView() != view) live->DeselectedItem(live->p_scrollView());
    }
}

// Uses find because indexing would add an empty entry and upset the size that SetData() checks.
TransmogSubPanelGradeItem* TransmogSubPanel::p_gradeItem(ItemGrade grade) const {
    const auto found = _gradeItemDic.find(grade);
    return found != _gradeItemDic.end() ? found->second.Get() : nullptr;
}

/*
 * Runs the skill page of the selected character: a row of skill buttons, and a tooltip describing
 * one skill with its status effects. _ChangePart takes the character from the detail screen and
 * loads its skills into _listSkills, which both the icons and ShowSkillTooltip index. Two mapping
 * functions choose the list entry for a button position, since a character may have fewer skills
 * than there are buttons. The tooltip fills its texts and effect rows first, then measures them to
 * size its background and place what lies below the description. Expedition details are handed to
 * a separate popup, and only for characters on the playable list.
 */
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Ability_Skill.h"

#include <algorithm>
#include <string>

#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "features/characters/CharactersRoles.h"
#include "features/characters/detail/ZuCharacterDetailStats.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/UiCamera.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

using dw::templates::Caption;
using dw::templates::Hit;
using dw::templates::Place;
using Duskwarden::Model::SkillColor;
using Duskwarden::Model::SkillType;

// Base of the page's depths: captions at 30, the tooltip at 35 and 36, its effect rows from 40 to
// 42, the buttons from 50 to 52. A new layer has to fit between these.
constexpr int kSkillDepth = 30;
// Above the tooltip and its effects' rows.
constexpr int kSkillButtonDepth = kSkillDepth + 20;
// The description's top edge below the tooltip's: under the name and the
// two lines of kind and cooldown.
constexpr float kSkillDescTop = 110.f;
// Opens a grey colour tag inside label text; each use has to be closed with kSkillColourEnd.
constexpr const char* kSkillGrey = "[BABABA]";
constexpr const char* kSkillColourEnd = "[-]";

// Accepts a null parent, so a part can be looked up on a button that was itself not found, as Init
// does.
template <class T>
T* SkillPart(pf::SceneObject* parent, const char* name) {
    return parent ? ZuObjectFinder::FindComponent<T>(parent, name, false) : nullptr;
}

void SkillShow(pf::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SkillText(pf::ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Heights are laid out in whole pixels; a label's height is its processed size.
int SkillLabelHeight(pf::ui::Label* label) {
    if (!label) return 0;
    // The text may have been set a moment ago, so it is laid out before its height is read.
    label->ProcessText();
    return label->Height();
}

} // namespace

// --- the status-effect row ---

const pf::Color ZuUIL_CharacterDetail_SkillTooltip_StatusEffectItem::_RED_COLOR{0.99f, 0.28f, 0.25f, 1.f};
// Given in bytes, unlike the red above: 161, 255 and 100 come to about 0.63, 1 and 0.39.
const pf::Color ZuUIL_CharacterDetail_SkillTooltip_StatusEffectItem::_GREEN_COLOR =
    pf::Color::FromColor32(pf::Color32{161, 255, 100, 255});

void ZuUIL_CharacterDetail_SkillTooltip_StatusEffectItem::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Sprite>()->SetDepth(kSkillDepth + 10);
    Hit<pf::ui::Sprite>(root, "Sprite_Bg", 0, 0, 700, 80, kSkillDepth + 11);
    Place(root, "Sprite_Icon", -320, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kSkillDepth + 12);
    auto* desc = Place(root, "Label_Desc", 0, 0)->AddComponent<pf::ui::Label>();
    desc->SetDepth(kSkillDepth + 12);
    // The width stays at 600 and the height follows the text, which is what GetSize measures.
    desc->SetOverflow(pf::ui::LabelOverflow::ResizeHeight);
    desc->SetWidth(600);
}

// Has to run before SetData, which quietly skips parts it has no reference to.
// CreateStatusEffectItems calls it once for each row it creates.
void ZuUIL_CharacterDetail_SkillTooltip_StatusEffectItem::Init() {
    pf::SceneObject* root = gameObject();
    _bgSprite = pf::Ref<pf::ui::Sprite>(SkillPart<pf::ui::Sprite>(root, "Sprite_Bg"));
    _iconSprite = pf::Ref<pf::ui::Sprite>(SkillPart<pf::ui::Sprite>(root, "Sprite_Icon"));
    _descLabel = pf::Ref<pf::ui::Label>(SkillPart<pf::ui::Label>(root, "Label_Desc"));
}

// Rows are reused for other skills, so the background goes back to white; otherwise a red or green
// tint would carry over to an effect without one.
void ZuUIL_CharacterDetail_SkillTooltip_StatusEffectItem::Clear() {
    if (_iconSprite) _iconSprite->SetSpriteName(std::string());
    SkillText(_descLabel.Get(), std::string());
    if (_bgSprite) _bgSprite->SetColor(pf::Color{1.f, 1.f, 1.f, 1.f});
}

// Code 0, a missing table or an unknown code leaves the row blank. The row stays active all the
// same and still takes up height in the tooltip.
void ZuUIL_CharacterDetail_SkillTooltip_StatusEffectItem::SetData(std::int32_t skillCode) {
    Clear();
    const SkillDB* skills = GameDB::skill();
    const SkillData* skill = skillCode != 0 && skills ? skills->Find(skillCode) : nullptr;
    if (!skill) return;
    if (_iconSprite) _iconSprite->SetSpriteName(skill->GetIconSprite());
    // Only skills of the effect type are tinted, and only for red and green; other colours keep
    // the white set by Clear.
    if (skill->skillType == SkillType::EFFECT && _bgSprite) {
        if (skill->skillColor == SkillColor::RED) _bgSprite->SetColor(_RED_COLOR);
        else if (skill->skillColor == SkillColor::GREEN) _bgSprite->SetColor(_GREEN_COLOR);
    }
    // The name stands on the first line in the label's own colour, the added description below it
    // in grey.
    SkillText(_descLabel.Get(), skill->GetName(false) + "\n" + kSkillGrey + skill->GetDescAdd(false) + kSkillColourEnd);
}

// The taller of background and text counts. With a background of 80, a text of 50 gives 80 and a
// text of 110 gives 110.
int ZuUIL_CharacterDetail_SkillTooltip_StatusEffectItem::GetSize() const {
    const int bg = _bgSprite ? _bgSprite->Height() : 0;
    return std::max(bg, SkillLabelHeight(_descLabel.Get()));
}

// --- the tooltip ---

// Laid out down from its top edge, which the page keeps below the tab bars:
// however tall a skill's text and effects make it, the tabs stay free.
void ZuUIL_CharacterDetail_SkillTooltip::BuildTemplate(pf::SceneObject& root) {
    auto* bg = Hit<pf::ui::Sprite>(root, "Sprite_Bg", 0, 0, WIDTH, BASE_HEIGHT, kSkillDepth + 5);
    // With the pivot at the top, a change of height moves only the lower edge.
    bg->SetRawPivot(pf::ui::Pivot::Top);
    // The touch that keeps the tooltip open lands on what it shows, no more.
    bg->autoResizeBoxCollider = true;
    // Fits the collider to the starting size; the flag above takes care of later changes.
    bg->ResizeCollider();
    Caption(root, "Label_SkillName", 0, -30, kSkillDepth + 6);
    Caption(root, "Label_SkillType", 0, -70, kSkillDepth + 6);
    auto* desc = Place(root, "Label_Desc", 0, -kSkillDescTop)->AddComponent<pf::ui::Label>();
    desc->SetDepth(kSkillDepth + 6);
    desc->SetRawPivot(pf::ui::Pivot::Top);
    desc->SetOverflow(pf::ui::LabelOverflow::ResizeHeight);
    desc->SetWidth(700);
    pf::SceneObject* grid = Place(root, "Grid_TypeIcons", 250, -30);
    grid->AddComponent<pf::ui::Grid>()->cellWidth = 60.f;
    for (const char* icon : {"Sprite_NotMiss", "Sprite_NotCritical", "Sprite_NotAnimal"})
        Hit<pf::ui::Sprite>(*grid, icon, 0, 0, 50, 50, kSkillDepth + 6);
    // Only a starting place for the line and the table; SetData moves both down by the height of
    // the description.
    Place(root, "Sprite_Line", 0, -BASE_HEIGHT)->AddComponent<pf::ui::Sprite>()->SetDepth(kSkillDepth + 6);
    // The effects' rows one under another, from the line down.
    auto* table = Place(root, "Table_StatusEffects", 0, -BASE_HEIGHT)->AddComponent<pf::ui::Table>();
    table->columns = 1;
    table->pivot = pf::ui::Pivot::Top;
    table->cellAlignment = pf::ui::Pivot::Top;
    root.AddComponent<ZuUIL_CharacterDetail_SkillTooltip>();
}

// Runs once, at the first SetData. Hide and IsShown need only the game object, so the page can
// hide the tooltip before its parts have been looked up.
void ZuUIL_CharacterDetail_SkillTooltip::Find() {
    if (_found) return;
    _found = true;
    pf::SceneObject* root = gameObject();
    _bgSprite = pf::Ref<pf::ui::Sprite>(SkillPart<pf::ui::Sprite>(root, "Sprite_Bg"));
    _skillNameLabel = pf::Ref<pf::ui::Label>(SkillPart<pf::ui::Label>(root, "Label_SkillName"));
    _skillTypeLabel = pf::Ref<pf::ui::Label>(SkillPart<pf::ui::Label>(root, "Label_SkillType"));
    _skillDescLabel = pf::Ref<pf::ui::Label>(SkillPart<pf::ui::Label>(root, "Label_Desc"));
    _iconGrid = pf::Ref<pf::ui::Grid>(SkillPart<pf::ui::Grid>(root, "Grid_TypeIcons"));
    _noMissIconObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Sprite_NotMiss"));
    _noCriticalIconObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Sprite_NotCritical"));
    _noAnimalIconObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Sprite_NotAnimal"));
    _lineObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Sprite_Line"));
    _statusEffectsTable = pf::Ref<pf::ui::Table>(SkillPart<pf::ui::Table>(root, "Table_StatusEffects"));
}

bool ZuUIL_CharacterDetail_SkillTooltip::IsShown() const { return gameObject() && gameObject()->ActiveSelf(); }

void ZuUIL_CharacterDetail_SkillTooltip::Hide() { SkillShow(gameObject(), false); }

void ZuUIL_CharacterDetail_SkillTooltip::SetData(const SkillData& skill) {
    Find();
    SkillShow(gameObject(), true);
    SkillText(_skillNameLabel.Get(), skill.GetName(false));
    SkillText(_skillTypeLabel.Get(), skill.GetSkillTypeDesc() + "\n" + skill.getCoolTimeDesc());
    SkillText(_skillDescLabel.Get(), std::string(kSkillGrey) + skill.GetDesc(false) + kSkillColourEnd);
    SkillShow(_noMissIconObj.Get(), skill.alwaysHit);
    // The icon says that the skill cannot be critical, hence the negation; the flags for the other
    // two are used as they are.
    SkillShow(_noCriticalIconObj.Get(), !skill.criticalHappen);
    SkillShow(_noAnimalIconObj.Get(), skill.PlayerTarget());
    if (_iconGrid) _iconGrid->Reposition();
    // Has to come before the measuring below, because GetStatusEffectViewSize adds up the rows
    // that this call has shown and filled.
    CreateStatusEffectItems(skill.statusEffects);
    const bool hasEffects = !skill.statusEffects.empty();
    // With a description 90 high and effects taking 180, the background becomes BASE_HEIGHT + 270
    // high, and the line and the table sit BASE_HEIGHT + 90 below the top edge.
    const int descHeight = SkillLabelHeight(_skillDescLabel.Get());
    int height = descHeight + BASE_HEIGHT;
    if (hasEffects) height += GetStatusEffectViewSize();
    if (_bgSprite) _bgSprite->SetDimensions(WIDTH, height);
    SkillShow(_lineObj.Get(), hasEffects);
    // The line and the effects follow the description, however many lines it takes.
    const float below = -static_cast<float>(descHeight + BASE_HEIGHT);
    if (_lineObj) _lineObj->transform()->SetLocalPosition(pf::Vector3(0.f, below, 0.f));
    if (_statusEffectsTable) {
        _statusEffectsTable->transform()->SetLocalPosition(pf::Vector3(0.f, below, 0.f));
        _statusEffectsTable->Reposition();
    }
}

// Takes the codes by value because it sorts them; the skill's own list keeps its order. Rows are
// kept and reused, so their number grows to the largest count needed so far. After a skill with
// three effects, one with a single effect fills row 0 and hides rows 1 and 2.
void ZuUIL_CharacterDetail_SkillTooltip::CreateStatusEffectItems(std::vector<std::int32_t> codes) {
    std::sort(codes.begin(), codes.end());
    pf::SceneObject* table = _statusEffectsTable ? _statusEffectsTable->gameObject() : nullptr;
    // Without a table there is no parent for new rows, and none are made.
    while (table && _statusEffectItems.size() < codes.size()) {
        auto* row = ZuUIManager::Instance().CreateUI<ZuUIL_CharacterDetail_SkillTooltip_StatusEffectItem>(
            table, ZuUIL_CharacterDetail_SkillTooltip_StatusEffectItem::TEMPLATE_NAME, true);
        if (!row) {
            ZuLogger::LogError("[ZuUIL_CharacterDetail_SkillTooltip] no status effect row template");
            // The row count would not grow without a template, so going on would loop forever.
            break;
        }
        row->Init();
        _statusEffectItems.emplace_back(row);
    }
    // Goes over the rows, not the codes: surplus rows are hidden, and codes for which no row could
    // be made are left out.
    for (std::size_t i = 0; i < _statusEffectItems.size(); ++i) {
        ZuUIL_CharacterDetail_SkillTooltip_StatusEffectItem* row = _statusEffectItems[i].Get();
        if (!row) continue;
        const bool shown = i < codes.size();
        SkillShow(row->gameObject(), shown);
        if (shown) row->SetData(codes[i]);
    }
    // Comes after the rows are switched and filled, since their visibility and height decide where
    // each one goes.
    if (_statusEffectsTable) _statusEffectsTable->Reposition();
}

// Each visible row adds its height plus the padding above and below it, with one more padding at
// the start and 6 at the end. With a padding of 4 and rows of 80 and 110 this is 4 + 88 + 118 + 6
// = 216.
int ZuUIL_CharacterDetail_SkillTooltip::GetStatusEffectViewSize() const {
    const int padding = _statusEffectsTable ? static_cast<int>(_statusEffectsTable->padding.y) : 0;
    int size = padding;
    for (const auto& ref : _statusEffectItems) {
        const ZuUIL_CharacterDetail_SkillTooltip_StatusEffectItem* row = ref.Get();
        // Asks for the row's own flag, so the sum does not depend on whether the tooltip's parents
        // are active.
        if (!row || !row->gameObject()->ActiveSelf()) continue;
        size += row->GetSize() + padding * 2;
    }
    return size + 6;
}

// Compares the exact objects, not their children. The caller has to rule out a null selection
// first, because a part that was not found is null here and would match it.
bool ZuUIL_CharacterDetail_SkillTooltip::KeepsOpenFor(pf::SceneObject* selected) const {
    const pf::SceneObject* bg = _bgSprite ? _bgSprite->gameObject() : nullptr;
    return selected == bg || selected == _noMissIconObj.Get() || selected == _noCriticalIconObj.Get() ||
           selected == _noAnimalIconObj.Get();
}

// Acts only in the frame where the pointer goes down. A press that leaves nothing selected keeps
// the tooltip open; one on an object outside KeepsOpenFor closes it.
void ZuUIL_CharacterDetail_SkillTooltip::Update() {
    if (!IsShown() || !pf::Input::GetPrimaryPointerDown()) return;
    pf::SceneObject* selected = pf::ui::UiCamera::SelectedObject();
    if (selected && !KeepsOpenFor(selected)) Hide();
}

// --- the page ---

void ZuUIL_CharacterDetail_Part_Ability_Skill::BuildTemplate(pf::SceneObject& root) {
    Caption(root, "Label_Desc", -400, 200, kSkillDepth);
    // Buttons are 120 wide and stand 140 apart, which leaves a gap of 20: the first at -300, the
    // second at -160, the fifth at 260.
    float x = -300;
    for (const char* name : BUTTON_NAMES) {
        // Above the tooltip: one tall with effects reaches down over the row,
        // and the next skill is still tapped straight from it.
        pf::SceneObject* button = Hit<pf::ui::Sprite>(root, name, x, -260, 120, 120, kSkillButtonDepth)->gameObject();
        Place(*button, "Sprite_SkillIcon", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kSkillButtonDepth + 1);
        // Only the expedition buttons get a lock. Init looks for it at positions 4 and 5, so
        // BUTTON_NAMES has to keep them there.
        if (std::string_view(name).starts_with("Button_PvE"))
            Place(*button, "Lock", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kSkillButtonDepth + 2);
        x += 140;
    }
    Caption(root, "Label_PvEUndeveloped", 400, -200, kSkillDepth);
    pf::SceneObject* wiki = Hit<pf::ui::Sprite>(root, "Button_Wiki", 500, 300, 200, 80, kSkillDepth)->gameObject();
    Caption(*wiki, "Label_Use", 0, 0, kSkillDepth + 1);
    // Its top just under the sub-tab bar (y 65), beside the character's
    // picture: the tab bars and the picture stay free while it shows.
    ZuUIL_CharacterDetail_SkillTooltip::BuildTemplate(*Place(root, "SkillTooltip", 260, 55));
    root.AddComponent<ZuUIL_CharacterDetail_Part_Ability_Skill>();
}

// _ChangePart calls this each time; the flag keeps the lookups and click handlers from being set
// up again.
void ZuUIL_CharacterDetail_Part_Ability_Skill::Init() {
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* root = gameObject();
    if (pf::SceneObject* tooltip = ZuObjectFinder::FindChild(root, "SkillTooltip")) {
        auto* component = tooltip->GetComponent<ZuUIL_CharacterDetail_SkillTooltip>();
        // A template may hold the tooltip object without its component, which is then added here.
        if (!component) component = tooltip->AddComponent<ZuUIL_CharacterDetail_SkillTooltip>();
        _skillTooltip = pf::Ref<ZuUIL_CharacterDetail_SkillTooltip>(component);
    }
    _descLabel = pf::Ref<pf::ui::Label>(SkillPart<pf::ui::Label>(root, "Label_Desc"));
    // Paired with BUTTON_NAMES by index, so both have to keep the same order.
    void (ZuUIL_CharacterDetail_Part_Ability_Skill::*const clicks[SKILL_BUTTON_COUNT])() = {
        &ZuUIL_CharacterDetail_Part_Ability_Skill::OnClick_ClassicSkill_First,
        &ZuUIL_CharacterDetail_Part_Ability_Skill::OnClick_ClassicSkill_Second,
        &ZuUIL_CharacterDetail_Part_Ability_Skill::OnClick_TeamSkill_First,
        &ZuUIL_CharacterDetail_Part_Ability_Skill::OnClick_TeamSkill_Second,
        &ZuUIL_CharacterDetail_Part_Ability_Skill::OnClick_PvESkill_First,
        &ZuUIL_CharacterDetail_Part_Ability_Skill::OnClick_PvESkill_Second};
    _listSkillIcon.clear();
    for (int p = 0; p < SKILL_BUTTON_COUNT; ++p) {
        // Copied out of the array because the handler outlives this method, while the array does
        // not.
        auto click = clicks[p];
        pf::SceneObject* button = ZuUIButton::EventClick(root, BUTTON_NAMES[p], [this, click] { (this->*click)(); });
        // An entry is added even when the button or its icon is missing, so an index in the list
        // stays equal to the button position.
        _listSkillIcon.emplace_back(SkillPart<pf::ui::Sprite>(button, "Sprite_SkillIcon"));
        if (p == 4) _goLockPvESkill_First = pf::Ref<pf::SceneObject>(button ? ZuObjectFinder::FindChild(button, "Lock") : nullptr);
        if (p == 5) _goLockPvESkill_Second = pf::Ref<pf::SceneObject>(button ? ZuObjectFinder::FindChild(button, "Lock") : nullptr);
    }
    _wikiBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(root, "Button_Wiki", [this] { OnClick_Btn_Wiki(); }));
    if (auto* undeveloped = SkillPart<pf::ui::Label>(root, "Label_PvEUndeveloped")) {
        undeveloped->SetText(LocalizationDB::Dynamic("CHARACTER_DETAIL_SKILL_PVE_LOCK"));
        _goPvEUndeveloped = pf::Ref<pf::SceneObject>(undeveloped->gameObject());
    }
    // The tooltip starts hidden and is opened only by ShowSkillTooltip.
    if (_skillTooltip) _skillTooltip->Hide();
    // The guide is not offered on this page; its caption is still set so a
    // template that shows the button reads right.
    SkillText(SkillPart<pf::ui::Label>(_wikiBtnObj.Get(), "Label_Use"), LocalizationDB::Dynamic("인벤캐릭터공략"));
    SkillShow(_wikiBtnObj.Get(), false);
}

pf::ui::Sprite* ZuUIL_CharacterDetail_Part_Ability_Skill::p_skillIcon(int position) const {
    if (position < 0 || position >= static_cast<int>(_listSkillIcon.size())) return nullptr;
    return _listSkillIcon[static_cast<std::size_t>(position)].Get();
}

// Positions 0 and 1 take their own entry. A later position takes its own only if that skill has
// the same activation type as the first or second one, picked by even or odd; otherwise it repeats
// that one. With two skills, position 4 shows entry 0 and position 5 entry 1. With six, position 3
// shows entry 3 if its type matches entry 1, else entry 1.
std::optional<std::size_t> ZuUIL_CharacterDetail_Part_Ability_Skill::IconSkillIndex(
    const std::vector<const SkillData*>& skills, int position) {
    if (skills.empty() || position < 0 || position >= SKILL_BUTTON_COUNT) return std::nullopt;
    const std::size_t p = static_cast<std::size_t>(position);
    std::size_t chosen = p;
    if (p >= 2) {
        const std::size_t parity = p % 2;
        const bool sameKind = p < skills.size() && parity < skills.size() && skills[p] && skills[parity] &&
                              skills[p]->skillActivateType() == skills[parity]->skillActivateType();
        chosen = sameKind ? p : parity;
    }
    // A null entry counts as no choice, so the caller may use the chosen one without checking it.
    if (chosen >= skills.size() || !skills[chosen]) return std::nullopt;
    return chosen;
}

// Differs from IconSkillIndex in going by the length of the list. With four skills idx is used as
// it stands. With three, idx 2 gives entry 2 if its type matches entry 0, else 0, and idx 3 gives
// entry 2 if its type matches entry 1, else 1. Other lengths fall back to even or odd from idx 2
// on. The chosen entry may be null, which the caller has to check.
std::optional<std::size_t> ZuUIL_CharacterDetail_Part_Ability_Skill::TooltipSkillIndex(
    const std::vector<const SkillData*>& skills, int idx) {
    if (skills.empty() || idx < 0) return std::nullopt;
    const std::size_t i = static_cast<std::size_t>(idx);
    std::size_t chosen = i % 2;
    if (i < 2 || skills.size() == 4) {
        chosen = i;
    } else if (skills.size() == 3 && (i == 2 || i == 3)) {
        // Here i is 2 or 3, so the compared entry is 0 or 1 and lies within the list of three.
        const SkillData* compared = skills[i - 2];
        if (compared && skills[2] && compared->skillActivateType() == skills[2]->skillActivateType()) chosen = 2;
    }
    if (chosen >= skills.size()) return std::nullopt;
    return chosen;
}

void ZuUIL_CharacterDetail_Part_Ability_Skill::_ChangePart() {
    Init();
    ZuUIL_CharacterDetail* screen = ZuUIManager::Instance().p_characterDetailUI();
    _selectedCharacterClassData = screen ? screen->p_selectedCharacterClassData() : nullptr;
    // Emptied before the check below, so that with no character selected the tooltip cannot show
    // skills of the previous one.
    _listSkills.clear();
    if (!_selectedCharacterClassData) {
        ZuLogger::LogWarning("[ZuUIL_CharacterDetail_Part_Ability_Skill] no character selected");
        return;
    }
    UpdateDesc();
    // The list holds pointers to skill records; the page reads them and does not delete them.
    _listSkills = _selectedCharacterClassData->FindSkillData();
    for (int p = 0; p < SKILL_BUTTON_COUNT; ++p) {
        const std::optional<std::size_t> chosen = IconSkillIndex(_listSkills, p);
        if (!chosen) continue;
        if (pf::ui::Sprite* icon = p_skillIcon(p)) icon->SetSpriteName(_listSkills[*chosen]->GetIconSprite());
    }
    const ExpeditionUnitDB* units = GameDB::expeditionUnit();
    const std::int32_t characterNum = _selectedCharacterClassData->characterNum;
    // Without the expedition table the character counts as not playable, which shows the locks and
    // stops OpenPvEUnit.
    _isPlayable = false;
    if (units) {
        const auto& playable = units->p_playableCharacterList();
        _isPlayable = std::find(playable.begin(), playable.end(), characterNum) != playable.end();
    }
    // The notice and both locks follow the same flag, so they appear and vanish together.
    SkillShow(_goPvEUndeveloped.Get(), !_isPlayable);
    SkillShow(_goLockPvESkill_First.Get(), !_isPlayable);
    SkillShow(_goLockPvESkill_Second.Get(), !_isPlayable);
}

// Otherwise the page would open next time with the tooltip of the last skill still showing.
void ZuUIL_CharacterDetail_Part_Ability_Skill::_ClosePart() {
    if (_skillTooltip) _skillTooltip->Hide();
}

void ZuUIL_CharacterDetail_Part_Ability_Skill::UpdateDesc() {
    if (!_descLabel || !_selectedCharacterClassData) return;
    _descLabel->SetText(ZuCharacterDetailStats::TraitsText(*_selectedCharacterClassData));
}

// No choice means an empty list, a negative idx or one that maps past the end; an open tooltip
// then stays as it was.
void ZuUIL_CharacterDetail_Part_Ability_Skill::ShowSkillTooltip(int idx) {
    const std::optional<std::size_t> chosen = TooltipSkillIndex(_listSkills, idx);
    if (!chosen) {
        ZuLogger::LogWarning("Character SkillList is Empty!!");
        return;
    }
    if (_skillTooltip && _listSkills[*chosen]) _skillTooltip->SetData(*_listSkills[*chosen]);
}

void ZuUIL_CharacterDetail_Part_Ability_Skill::OpenPvEUnit(bool selectSkillCombat) {
    // A locked character is turned away without a message, as the page already shows the locks and
    // the notice.
    if (!_isPlayable || !_selectedCharacterClassData) return;
    // The popup is reached through its role, so this page needs only the interface; with no player
    // of that role the tap is logged and dropped.
    auto* popup = dw::RoleOf<dw::CharacterPvEUnitPopup>();
    if (!popup) {
        ZuLogger::LogWarning("[ZuUIL_CharacterDetail_Part_Ability_Skill] no expedition unit popup");
        return;
    }
    ZuUIL_CharacterDetail* screen = ZuUIManager::Instance().p_characterDetailUI();
    // Without the detail screen there is no grade to read, and the popup is opened with the
    // one-star grade.
    const auto grade = screen ? screen->p_selectedCharacterGrade() : Duskwarden::Model::CharacterGrade::ONE_STAR;
    popup->ShowUnitDetail(_selectedCharacterClassData->characterNum, static_cast<std::int32_t>(grade),
                          selectSkillCombat);
}

void ZuUIL_CharacterDetail_Part_Ability_Skill::OnClick_Btn_Wiki() {
    // Does nothing until _ChangePart has found a selected character.
    if (_selectedCharacterClassData) ZuCharacterDetailStats::OpenGuide(_selectedCharacterClassData);
}

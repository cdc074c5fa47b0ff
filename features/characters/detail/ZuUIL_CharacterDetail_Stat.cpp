/*
 * Fills the stats panel of the character detail page and runs the promotion request behind its
 * button. Awake looks up the children that BuildTemplate lays out, and Start makes the stat and
 * mastery items under their grids. SetData stores the class data, clears the panel and fills bars
 * and masteries; skin texts, stars and promotion bar have their own calls, which need that stored
 * class to find the player's record. While enabled, the panel listens to the goods manager and
 * refreshes the button. A promotion reply updates the player's data first and then opens the
 * animation popup.
 */
#include "features/characters/detail/ZuUIL_CharacterDetail_Stat.h"

#include <algorithm>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "features/characters/detail/ZuCharacterDetailStats.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Normal.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Skin.h"
#include "features/characters/detail/promotion/ZuUIL_CharacterDetail_Promotion_Ani_Popup.h"
#include "features/characters/detail/promotion/ZuUIL_CharacterDetail_Promotion_Popup.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "net/api/CharacterApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUISlider.h"

using Stat = ZuUIL_CharacterDetail_Stat;
using StatItem = ZuUIL_CharacterDetail_Stat_Item;
using Duskwarden::Model::Character;
using Duskwarden::Model::CharacterGrade;
using Duskwarden::Model::CharacterPurchaseType;
using Duskwarden::Model::CharacterStatus;

namespace {

// Base depth of the panel's widgets; the percentage text and the two button marks use one more so
// that they lie above the bar and the button.
constexpr int kStatDepth = 40;

// Takes null, so callers can pass a child that was not found without checking it first.
void StatShow(pf::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void StatText(pf::ui::Label* label, const std::string& text) { ZuUIComponent::SetLabel(label, text); }

// A bar of the kit: a foreground sprite that the value fills.
template <class S>
S* StatBar(pf::SceneObject& parent, const char* name, float x, float y, int width) {
    // The fill is made before the slider component because the slider needs it as its
    // foregroundWidget. S can be a slider type that has that field, here pf::ui::Slider and
    // ZuUISlider.
    pf::SceneObject* bar = dw::templates::Place(parent, name, x, y);
    auto* fill = dw::templates::Place(*bar, "Foreground", 0, 0)->AddComponent<pf::ui::Sprite>();
    fill->SetDepth(kStatDepth);
    fill->SetDimensions(width, 20);
    S* slider = bar->AddComponent<S>();
    slider->foregroundWidget = pf::Ref<pf::ui::Widget>(fill);
    return slider;
}

// Items made from a registered template under a grid; none (logged) when
// the template is missing.
pf::SceneObject* StatInstantiate(const char* templateName, pf::ui::Grid* grid) {
    const auto* source = pf::Resources::Load<pf::Template>(templateName);
    // A grid that was not found ends here as well, with the same log line, so the item lists
    // simply stay empty.
    if (!source || !grid) {
        ZuLogger::LogError(std::string("[ZuUIL_CharacterDetail_Stat] cannot make ") + templateName);
        return nullptr;
    }
    return pf::BuildTemplate(source, grid->gameObject());
}

// Having a record is not enough to own the character: a record with another purchase type counts
// as not owned, and SetData then shows its five-star stats.
bool StatOwned(const Character& record) {
    return record.characterPurchaseType == CharacterPurchaseType::FREE ||
           record.characterPurchaseType == CharacterPurchaseType::PURCHASED;
}

} // namespace

// --- the stat bar ---

void StatItem::BuildTemplate(pf::SceneObject& root) {
    // Find looks these children up by name, so a rename has to be made in both places. The two
    // bars share position and width, which lets the base and top values be read against one scale.
    dw::templates::Caption(root, "Label_Name", -150, 0, kStatDepth);
    StatBar<pf::ui::Slider>(root, "Slider_MaxAbility", 60, 0, 240);
    StatBar<pf::ui::Slider>(root, "Slider_MinAbility", 60, 0, 240);
    root.AddComponent<StatItem>();
}

const char* StatItem::NameKey(ZuE_STAT_TYPE type) {
    switch (type) {
    case ZuE_STAT_TYPE::Offence: return "공격력";
    case ZuE_STAT_TYPE::Defence: return "방어력";
    case ZuE_STAT_TYPE::Health: return "체력";
    case ZuE_STAT_TYPE::Stamina: return "스테미너";
    }
    return "";
}

float StatItem::Scale(ZuE_STAT_TYPE type) {
    return type == ZuE_STAT_TYPE::Offence || type == ZuE_STAT_TYPE::Defence ? 70.f : 270.f;
}

// Runs on the first SetData rather than in Awake, so an item can be filled as soon as it is built.
// The flag is set before the search, so a child missing then is not searched for again.
void StatItem::Find() {
    if (_found) return;
    _found = true;
    ZuUIComponent::FindComponent<pf::ui::Label>(transform(), "Label_Name", _nameLabel, true);
    ZuUIComponent::FindComponent<pf::ui::Slider>(transform(), "Slider_MinAbility", _minSlider, true);
    ZuUIComponent::FindComponent<pf::ui::Slider>(transform(), "Slider_MaxAbility", _maxSlider, true);
}

void StatItem::SetData(ZuE_STAT_TYPE type, float min, float max) {
    Find();
    StatText(_nameLabel.Get(), LocalizationDB::LoadText(NameKey(type)));
    // The kit's slider takes 0..1: a value beyond the scale shows a full bar.
    const float scale = Scale(type);
    // With the attack scale of 70, a base of 35 gives 0.5, while a top value of 84 gives 1.2 and
    // is cut to 1.
    if (pf::ui::Slider* slider = _minSlider.Get()) slider->SetValue(std::clamp(min / scale, 0.f, 1.f));
    if (pf::ui::Slider* slider = _maxSlider.Get()) slider->SetValue(std::clamp(max / scale, 0.f, 1.f));
}

// --- the panel ---

void Stat::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    // Awake and the update methods reach these children by name, so the names here and there must
    // stay equal.
    Caption(root, "Label_Name", 0, 260, kStatDepth);
    Caption(root, "Label_Code", 0, 230, kStatDepth);
    Caption(root, "Label_SkinDesc", 0, 200, kStatDepth);
    auto* stats = Place(root, "Grid_Stat", 0, 140)->AddComponent<pf::ui::Grid>();
    stats->arrangement = pf::ui::Grid::Arrangement::Vertical;
    stats->cellHeight = 40.f;
    auto* masteries = Place(root, "Grid_Mastery", -150, -40)->AddComponent<pf::ui::Grid>();
    masteries->cellWidth = 100.f;
    auto* stars = Place(root, "Grid_Star", -80, -110)->AddComponent<pf::ui::Grid>();
    stars->cellWidth = 40.f;
    // The order of the stars matters: UpdateCharacterGrade lights them by child index, from Star_0
    // upwards.
    for (int i = 0; i < 5; ++i)
        Place(*stars->gameObject(), pf::Format("Star_{0}", i).c_str(), 0, 0)
            ->AddComponent<pf::ui::Sprite>()
            ->SetDepth(kStatDepth);
    pf::SceneObject* promotion = Place(root, "Promotion", 0, -170);
    StatBar<ZuUISlider>(*promotion, "Slider_Promotion", -60, 0, 260);
    Caption(*promotion, "Label_PromotionPercent", -60, 25, kStatDepth + 1);
    pf::SceneObject* button =
        dw::templates::Hit<pf::ui::Sprite>(*promotion, "Button_Promotion", 130, 0, 100, 60, kStatDepth)->gameObject();
    Place(*button, "PromotionableOff", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kStatDepth + 1);
    Place(*button, "PromotionableOn", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kStatDepth + 1);
    // Added last, when the children that Awake looks up are already in place.
    root.AddComponent<Stat>();
}

void Stat::Awake() {
    pf::SceneObject* root = gameObject();
    ZuObjectFinder::FindComponent(root, "Label_Name", _nameLabel, false);
    ZuObjectFinder::FindComponent(root, "Label_Code", _lblCode, false);
    ZuObjectFinder::FindComponent(root, "Label_SkinDesc", _lblSkinDesc, false);
    ZuObjectFinder::FindComponent(root, "Grid_Stat", _statGrid, false);
    ZuObjectFinder::FindComponent(root, "Grid_Mastery", _masteryGrid, false);
    ZuObjectFinder::FindComponent(root, "Grid_Star", _starGrid, false);
    // The whole promotion block is optional: without this child, the slider, button and mark
    // references stay empty and the later updates skip them.
    _promotionObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Promotion"));
    if (pf::SceneObject* promotion = _promotionObj.Get()) {
        ZuObjectFinder::FindComponent(promotion, "Slider_Promotion", _promotionSlider, false);
        // The percentage label is a sibling of the slider, not its child, so the search starts
        // from the promotion object.
        if (ZuUISlider* slider = _promotionSlider.Get()) slider->SetLabel(promotion->transform(), "Label_PromotionPercent");
        // The callback holds a reference that it tests before use, so a click arriving after the
        // panel is destroyed does nothing.
        pf::Ref<Stat> self(this);
        if (pf::SceneObject* button = ZuUIButton::EventClick(promotion, "Button_Promotion", [self] {
                if (self) self->OnClick_Btn_Promotion();
            })) {
            _promotionBtn = pf::Ref<ZuUIButton>(button->GetComponent<ZuUIButton>());
            _goPromotionOff = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(button, "PromotionableOff"));
            _goPromotionOn = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(button, "PromotionableOn"));
        }
    }
}

void Stat::Start() {
    CreateStatItems();
    CreateMasteryItems();
    // A page that set its data before the items existed shows it now.
    if (_data && !_masteryRows.empty()) UpdateMasteryData();
}

void Stat::OnEnable() { Subscribe(); }
void Stat::OnDisable() { Unsubscribe(); }
void Stat::OnDestroy() { Unsubscribe(); }

// Safe to repeat: when the current manager is already the one followed, nothing changes, so the
// handler is not added twice. After a login has made a new manager, the old handler is removed
// before the new one is added. With no manager at all, the panel ends up following none.
void Stat::Subscribe() {
    const std::shared_ptr<ZuInvenManager>& inven = ZuPlayerInfo::Get().p_invenManager;
    if (inven && inven == _inven.lock()) return;
    Unsubscribe();
    if (!inven) return;
    pf::Ref<Stat> self(this);
    _invenHandler = inven->AddOnUpdateInven([self] {
        if (self) self->UpdateData_PromotionBtn();
    });
    _inven = inven;
}

// OnDisable and OnDestroy may both call this; the second call finds the weak pointer empty and
// removes nothing. A manager that has already gone is skipped in the same way.
void Stat::Unsubscribe() {
    if (std::shared_ptr<ZuInvenManager> inven = _inven.lock()) inven->RemoveOnUpdateInven(_invenHandler);
    _inven.reset();
    _invenHandler = 0;
}

void Stat::CreateStatItems() {
    // A filled list means the items exist, so a second call cannot add another set to the grid.
    if (!_statItemList.empty()) return;
    // The position in the list is later used as the stat type, so items are made in the order of
    // ZuE_STAT_TYPE.
    for (int i = 0; i < StatItem::STAT_TYPE_COUNT; ++i)
        if (pf::SceneObject* item = StatInstantiate(StatItem::TEMPLATE_NAME, _statGrid.Get()))
            _statItemList.emplace_back(item->GetComponent<StatItem>());
    if (pf::ui::Grid* grid = _statGrid.Get()) grid->Reposition();
}

void Stat::CreateMasteryItems() {
    if (!_masteryItemList.empty()) return;
    for (int i = 0; i < MASTERY_ITEM_COUNT; ++i)
        if (pf::SceneObject* item = StatInstantiate(MASTERY_ITEM_TEMPLATE, _masteryGrid.Get()))
            _masteryItemList.emplace_back(item->GetComponent<ZuUIL_CharacterDetail_Mastery_Item>());
    if (pf::ui::Grid* grid = _masteryGrid.Get()) grid->Reposition();
}

ZuUIL_CharacterDetail_Part_Normal* Stat::Page() const {
    return gameObject() ? gameObject()->GetComponentInParent<ZuUIL_CharacterDetail_Part_Normal>(true) : nullptr;
}

// Searches the player's list anew on each call and returns a pointer into it. Don't keep the
// pointer across a change of that list, such as the one a promotion reply makes. Without class
// data, a character list or a matching class the result is null.
const Character* Stat::SelectedRecord() const {
    const auto& characters = ZuPlayerInfo::Get().p_characters;
    if (!characters || !_data) return nullptr;
    for (const Character& c : *characters)
        if (c.characterClass == _data->characterNum) return &c;
    return nullptr;
}

// Hides what depends on ownership until UpdateData_Promotion or UpdateData_FreeTrial shows it
// again. The code, the skin description, the bars and the masteries are left as they were.
void Stat::Clear() {
    StatText(_nameLabel.Get(), std::string());
    StatShow(_starGrid ? _starGrid->gameObject() : nullptr, false);
    StatShow(_promotionObj.Get(), false);
    StatShow(_goPromotionOff.Get(), false);
    StatShow(_goPromotionOn.Get(), false);
}

void Stat::SetData(const CharacterClassData* data) {
    // Stored before anything else because SelectedRecord matches against it. The panel keeps the
    // bare pointer without owning it, so the class data must outlive its use here.
    _data = data;
    // The owned goods of a login that began after the panel was shown.
    if (IsActiveAndEnabled()) Subscribe();
    Clear();
    if (!data) return;
    // Five stars is the default for a character without an owned record; an owned one replaces it
    // with its own grade.
    CharacterGrade grade = CharacterGrade::FIVE_STAR;
    const Character* record = SelectedRecord();
    if (record && StatOwned(*record)) {
        grade = record->characterGrade;
        // An owned record without a grade has no stats to look up, so the method stops here with
        // the panel cleared and the bars and masteries unchanged.
        if (grade == CharacterGrade::NONE) {
            ZuLogger::LogError("[LobbyCharacterDetailStat.SetStat] characterGrade is none");
            return;
        }
    }
    // A grade outside the rows is logged by the table; the bars keep what they showed.
    if (const Duskwarden::Model::CharacterStat* stat = data->GetSelectLevelAbilityData(grade)) {
        _shownGrade = grade;
        using Type = StatItem::ZuE_STAT_TYPE;
        // The pairs are base value and top value, and their order must follow ZuE_STAT_TYPE
        // because the index is cast to it: index 2 is Health and takes the health pair.
        const std::pair<float, float> values[] = {{stat->offence, stat->MaxOffence()},
                                                  {stat->defence, stat->MaxDefence()},
                                                  {stat->health, stat->MaxHeath()},
                                                  {stat->stamina, stat->MaxStamina()}};
        for (int i = 0; i < StatItem::STAT_TYPE_COUNT && i < static_cast<int>(_statItemList.size()); ++i)
            if (StatItem* item = _statItemList[i].Get()) item->SetData(static_cast<Type>(i), values[i].first, values[i].second);
    }
    UpdateMasteryData();
}

void Stat::UpdateMasteryData() {
    // The rows are kept even when no mastery items exist yet, which is what lets Start show them
    // later. Null data gives an empty list.
    _masteryRows = _data ? ZuCharacterDetailStats::MasteryRows(*_data) : std::vector<GradeInfo>();
    // Four strongest only: the panel has room for no more.
    if (_masteryRows.size() > static_cast<std::size_t>(MASTERY_ITEM_COUNT)) _masteryRows.resize(MASTERY_ITEM_COUNT);
    for (std::size_t i = 0; i < _masteryRows.size() && i < _masteryItemList.size(); ++i)
        if (ZuUIL_CharacterDetail_Mastery_Item* item = _masteryItemList[i].Get()) item->SetData(_masteryRows[i]);
}

// Takes the shown skin from the page's skin list, so that list's p_selectedSkinType has to be set
// before this is called. Without a page or list the skin counts as 0 and the name is blank.
void Stat::UpdateSkinName() {
    ++_skinNameUpdates;
    ZuUIL_CharacterDetail_Part_Normal* page = Page();
    ZuUIL_CharacterDetail_Skin* list = page ? page->p_characterDetailSkin() : nullptr;
    const std::int32_t skin = list ? list->p_selectedSkinType : 0;
    StatText(_nameLabel.Get(), list ? LocalizationDB::CharacterSkinName(skin) : std::string());
    const Character* record = SelectedRecord();
    // The code appears only when the player has a record of this class, whatever its purchase
    // type.
    StatText(_lblCode.Get(), record && _data ? _data->Code() : std::string());
    const CharacterDB* table = GameDB::character();
    // A default skin is described by the character's title, any other by its own text. Class
    // number 7 gives the key "Character/Title/007", and skin 42 gives "skinDesc_00042".
    if (table && table->IsDefaultSkin(skin)) {
        const std::int32_t number = _data ? _data->characterNum : 0;
        StatText(_lblSkinDesc.Get(), LocalizationDB::LoadText(pf::Format("Character/Title/{0:000}", number)));
    } else {
        StatText(_lblSkinDesc.Get(), LocalizationDB::LoadText(pf::Format("skinDesc_{0:00000}", skin)));
    }
}

// Only makes the grid visible; which stars are lit inside it is left unchanged.
void Stat::UpdateData_FreeTrial() { StatShow(_starGrid ? _starGrid->gameObject() : nullptr, true); }

std::string Stat::PromotionPercentText(float ratio) {
    const float percent = ratio * 100.f;
    std::string text = " : ";
    // A ratio of 0.004 is 0.4 percent and gives " : 0.4%", so a small gain does not read as zero.
    // From 1 percent on, the cast drops the fraction: 0.375 gives " : 37%". Nothing is capped
    // here, so 1.5 gives " : 150%".
    if (percent > 0.f && percent < 1.f) text += pf::Format("{0:N1}", percent);
    else text += std::to_string(static_cast<long long>(percent));
    return text + "%";
}

void Stat::UpdateData_Promotion() {
    const Character* record = SelectedRecord();
    if (!record) return;
    // Five stars is the top grade: there is nothing left to promote to, so the bar is hidden and
    // just the stars are refreshed.
    if (record->characterGrade != CharacterGrade::FIVE_STAR) {
        const CharacterDB* table = GameDB::character();
        const CharacterGradeData* gradeData = table ? table->GetCharacterGradeData(record->characterGrade) : nullptr;
        if (!gradeData) return;
        // The test also keeps a maximum of 0 out of the division. With 30 experience of 80 the
        // ratio is 0.375.
        const float ratio = gradeData->p_maxExp() < 1
                                ? 1.f
                                : static_cast<float>(record->enhanceExp) / static_cast<float>(gradeData->p_maxExp());
        StatShow(_promotionObj.Get(), true);
        if (ZuUISlider* slider = _promotionSlider.Get()) {
            slider->SetLabelText(LocalizationDB::LoadText(ADAPTATION_KEY) + PromotionPercentText(ratio));
            // Only the bar is limited to 0..1; the text above uses the unlimited ratio, so
            // experience beyond the maximum shows a full bar with more than 100%.
            slider->SetValue(std::clamp(ratio, 0.f, 1.f));
        }
        UpdateData_PromotionBtn();
    } else {
        StatShow(_promotionObj.Get(), false);
    }
    UpdateCharacterGrade();
}

// Lights as many stars as the grade's number: grade 3 shows children 0 to 2 and hides 3 and 4.
// Without a record the number is 0 and no star is lit. The grid is laid out after the stars have
// been switched.
void Stat::UpdateCharacterGrade() {
    pf::ui::Grid* grid = _starGrid.Get();
    if (!grid) return;
    StatShow(grid->gameObject(), true);
    const Character* record = SelectedRecord();
    const int grade = record ? static_cast<int>(record->characterGrade) : 0;
    pf::Transform* stars = grid->transform();
    for (int i = 0; i < stars->ChildCount(); ++i)
        if (pf::Transform* star = stars->GetChild(i)) StatShow(star->gameObject(), i < grade);
    grid->Reposition();
}

// Reached both from UpdateData_Promotion and from the goods manager's event, so it looks the
// record up itself and can run while a character without one is selected.
void Stat::UpdateData_PromotionBtn() {
    const Character* record = SelectedRecord();
    if (!record) {
        ZuLogger::LogError("[LobbyCharaterDetailButtons.SetPromotionButton] selectedCharacter is null");
        return;
    }
    if (record->characterGrade == CharacterGrade::FIVE_STAR) return;
    ZuUIL_CharacterDetail_Part_Normal* page = Page();
    // The page's status for the class takes precedence; the record's own status is used only when
    // no page is found above the panel.
    const CharacterStatus status =
        page ? page->GetEnterCharacterStatus(record->characterClass) : record->characterStatus;
    ZuUIButton* button = _promotionBtn.Get();
    // A dead character cannot be promoted: the button is disabled and both marks stay as they
    // were, which after Clear means hidden.
    if (status == CharacterStatus::DEAD) {
        if (button) button->Enable(false);
        return;
    }
    const CharacterDB* table = GameDB::character();
    const CharacterGradeData* gradeData = table ? table->GetCharacterGradeData(record->characterGrade) : nullptr;
    if (!gradeData) {
        ZuLogger::LogError("[LobbyCharacterDetail.Buttons.SetPormotionButton] characterGradeData is Null");
        return;
    }
    if (button) button->Enable(true);
    // Reaching the maximum is enough: with a maximum of 100, 99 shows the off mark and 100 the on
    // mark. OnClick_Btn_Promotion uses the same limit, so mark and action must change together.
    const bool full = record->enhanceExp >= gradeData->p_maxExp();
    StatShow(_goPromotionOff.Get(), !full);
    StatShow(_goPromotionOn.Get(), full);
}

void Stat::OnClick_Btn_Promotion() {
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    const Character* record = SelectedRecord();
    const CharacterDB* table = GameDB::character();
    const CharacterGradeData* gradeData =
        record && table ? table->GetCharacterGradeData(record->characterGrade) : nullptr;
    if (!record || !gradeData) return;
    if (record->enhanceExp < gradeData->p_maxExp()) {
        // The record goes into the std::any as a copy, so the popup does not depend on the
        // player's list staying unchanged.
        if (auto* popup = ZuUIPopupManager::Instance().p_characterPromotion()) popup->SetData(std::any(*record));
        return;
    }
    if (_requesting) return;
    _requesting = true;
    // Read now because the reply replaces the player's record, and the animation needs the grade
    // from before the promotion. The reply handler captures this value rather than the record
    // pointer.
    const CharacterGrade before = record->characterGrade;
    pf::Ref<Stat> self(this);
    RequestDelegate::request<EnhanceResult>(
        CharacterApi::Enhance(record->characterClass), true,
        [self, before](std::optional<RequestDelegateError> error, std::optional<EnhanceResult> result) {
            // Cleared before the error check, so a failed request leaves the button usable again.
            // This is the only step that needs the panel; the rest of the handler also runs when
            // the panel is gone.
            if (self) self->_requesting = false;
            if (error) {
                ZuLogger::LogError(error->message);
                return;
            }
            if (!result) return;
            // The player's data is updated before the popup opens, so whatever reads the record
            // from then on finds the new grade.
            ZuPlayerInfo::Get().ChangeCharacterData(result->character);
            ZuUIL_CharacterDetail_Promotion_Ani_Popup::PopupData data;
            data.isPromotionSuccess = true;
            data.character = result->character;
            data.curCharacterGrade = before;
            data.nextCharacterGrade = result->character.characterGrade;
            if (auto* popup = ZuUIPopupManager::Instance().p_characterPromotionAni()) popup->SetData(std::any(data));
        });
}

/*
 * Turns the battle history answer into a column of rows, each with a summary line and a detail
 * panel that is filled when it is first opened. SetBattleHistory grows a pool of rows to the
 * length of the list, binds them by index and hides the surplus. A row copies its battle, so
 * SetDetailHistory can fill the panel later from that copy. A press then plays a clip that scales
 * the panel, while a routine keeps asking the shared table to lay its rows out again. Init has to
 * run before SetData, since it finds the widgets by name.
 */
#include "features/social/profile/ZuUIL_ProfilePart_RecentGames.h"

#include <cmath>
#include <limits>

#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuConstants.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/ItemTypeExtension.h"
#include "data/records/VeteranGrade.h"
#include "data/tables/BattleDB.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/PerkDB.h"
#include "data/tables/SkillDB.h"
#include "features/social/ZuStatisticsManager.h"
#include "features/social/profile/ZuUIL_Profile.h"
#include "lobby/LobbyEvents.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/DragScrollView.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/UiSound.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

using Duskwarden::Model::BattleHistory;
using Duskwarden::Model::PlayMode;
using Duskwarden::Model::UnitType;
using Duskwarden::Model::WeaponTypeExtension;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

namespace {

// The state SelectController marks as default and Clear returns to; it has no clip, so a new row
// starts without moving.
constexpr const char* RECENT_IDLE_STATE = "Idle";
// In seconds. It is both the length of the two clips and the time of their last key, so the scale
// reaches its end value just as the clip ends.
constexpr float RECENT_UNFOLD_TIME = 0.25f;

// Accepts null, so a template without one of the labels still shows the others.
void RecentSetText(pf::ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// A null parent, a missing child and a child without the component all end in null, so lookups can
// be chained without checks in between.
template <class T>
T* RecentFind(pf::SceneObject* parent, std::string_view name) {
    pf::SceneObject* child = parent ? ZuObjectFinder::FindChild(parent, name) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

// A server's damage as a whole number: the fraction dropped, a value that is
// no number or beyond the range shown as 0 or the range's end.
std::int64_t RecentTruncate(float value) {
    // Catches NaN and both infinities, so an infinite damage shows as 0 and not as the end of the
    // range.
    if (!std::isfinite(value)) return 0;
    // Lies just under the largest 64-bit value, about 9.22e18, because converting a floating value
    // outside the integer's range is undefined. 1234.9 gives 1234, -3.7 gives -3, and 1e19 gives
    // 9000000000000000000.
    constexpr double high = 9.0e18;
    const double v = std::trunc(static_cast<double>(value));
    if (v >= high) return static_cast<std::int64_t>(high);
    if (v <= -high) return -static_cast<std::int64_t>(high);
    return static_cast<std::int64_t>(v);
}

// Whether a past tournament battle was fought in the running tournament's
// last stage; without a summary it counts as a preliminary.
bool RecentIsFinalStage(std::int32_t stage) {
    dw::LobbyEvents* events = dw::RoleOf<dw::LobbyEvents>();
    const auto summary = events ? events->TournamentSummary() : std::nullopt;
    // With a maxStage of 3, stage 3 is the final and stage 2 a preliminary. The test for more than
    // 0 keeps a battle of stage 0 from matching a tournament whose maxStage is 0.
    return summary && summary->modeSetting.maxStage > 0 && stage == summary->modeSetting.maxStage;
}

void RecentRepositionGrid(pf::SceneObject* grid) {
    if (!grid) return;
    if (auto* layout = grid->GetComponent<pf::ui::Grid>()) layout->Reposition();
}

// Serves both kinds of slot: 64 for those created in the detail panel and 36 for those built into
// a row's summary. The size goes to the button alone, which lies one depth above the picture.
void RecentBuildSlot(pf::SceneObject& slot, int size) {
    using dw::templates::Hit;
    using dw::templates::Place;
    Place(slot, "Texture_Equipment", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(14);
    Hit<pf::ui::Sprite>(slot, "Btn", 0, 0, size, size, 15);
    slot.AddComponent<ZuUIL_ProfileEquipmentItem>();
}

} // namespace

// ---------------------------------------------------------------- the slot

void ZuUIL_ProfileEquipmentItem::BuildTemplate(pf::SceneObject& root) { RecentBuildSlot(root, 64); }

// Finds the picture and connects the button. The click holds a Ref and tests it, so a press after
// the slot is gone does nothing.
void ZuUIL_ProfileEquipmentItem::Init(pf::SceneObject* scrollView) {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Texture_Equipment", _equipmentTexture, false);
    pf::Ref<ZuUIL_ProfileEquipmentItem> self(this);
    _button = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Btn", [self] {
        if (self) self->OnClickItem();
    }));
    // Lets a drag that starts on the slot scroll the list, which the button would otherwise keep
    // to itself. A component already there is reused, and without a scroll view the slot can only
    // be pressed.
    if (pf::SceneObject* button = _button.Get(); button && scrollView) {
        auto* drag = button->GetComponent<pf::ui::DragScrollView>();
        if (!drag) drag = button->AddComponent<pf::ui::DragScrollView>();
        drag->scrollView = pf::Ref<pf::ui::ScrollView>(scrollView->GetComponent<pf::ui::ScrollView>());
    }
}

void ZuUIL_ProfileEquipmentItem::SetData(const ItemData& itemData) {
    if (auto* texture = _equipmentTexture.Get()) {
        texture->SetMainTexture(itemData.GetIconTexture());
        // Clear switches the picture off, so a slot that is filled again has to switch it on.
        texture->gameObject()->SetActive(true);
    }
    // Only the code is kept, not the table row; OnClickItem looks the row up again.
    _bindItemCode = itemData.code;
}

void ZuUIL_ProfileEquipmentItem::Clear() {
    // An empty slot shows its frame only, not an empty picture.
    if (auto* texture = _equipmentTexture.Get()) {
        texture->SetMainTexture(nullptr);
        texture->gameObject()->SetActive(false);
    }
    // Code 0 marks the slot as empty, and OnClickItem ignores presses on it.
    _bindItemCode = 0;
}

// Shows the item's name in the shared tooltip box. Nothing happens for an empty slot, while the
// box is already open, or when the item table does not know the code.
void ZuUIL_ProfileEquipmentItem::OnClickItem() {
    if (_bindItemCode == 0) return;
    auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>();
    if (!tooltip || tooltip->gameObject()->ActiveInHierarchy()) return;
    const ItemDB* items = GameDB::item();
    const ItemData* row = nullptr;
    if (!items || !items->TryFind(_bindItemCode, row) || !row) return;
    tooltip->ShowMessage("", row->GetItemColorName(), gameObject(), E_DIRECTION::Center, 0, 0);
}

// ---------------------------------------------------------------- the detail panel

void ZuUIL_ProfileRecentItemExtension::BuildPanel(pf::SceneObject& panel) {
    using dw::templates::Caption;
    using dw::templates::Place;
    const char* labels[] = {"Label_UserNumber",       "Label_DeathLog",  "Label_PlayerKill",
                            "Label_WildlifeKill",     "Label_PlayerAttackVolume",
                            "Label_WildlifeAttackVolume", "Label_Level", "Label_Attack",
                            "Label_Defense",          "Label_Proficiency"};
    // The ten labels go down in steps of 24, from -20 to -236. Their names are the ones Init
    // searches for.
    float y = -20;
    for (const char* name : labels) {
        Caption(panel, name, -300, y, 13);
        y -= 24;
    }
    Caption(*Place(panel, "Equipment", 100, -20), "Label", 0, 0, 13);
    Caption(*Place(panel, "Bag", 100, -130), "Label", 0, 0, 13);
    // Each grid starts 40 below its caption, and cells 70 wide leave a gap of 6 between slots of
    // 64.
    Place(panel, "Grid_Equipment_Big", 100, -60)->AddComponent<pf::ui::Grid>()->cellWidth = 70;
    Place(panel, "Grid_Bag_Big", 100, -170)->AddComponent<pf::ui::Grid>()->cellWidth = 70;
    panel.AddComponent<ZuUIL_ProfileRecentItemExtension>();
}

// Makes the unfold value reachable for animation curves. The type name and property name must
// equal those SelectController gives its curves, and the unchecked cast relies on the component
// really being of that type.
void ZuUIL_ProfileRecentItemExtension::RegisterAnimatedProperty() {
    pf::AnimatedProperty::Register("ZuUIL_ProfileRecentItemExtension", UNFOLD_PROPERTY, [](pf::Component& c, float v) {
        static_cast<ZuUIL_ProfileRecentItemExtension&>(c).SetUnfold(v);
    });
}

// The curves call this with values from 0 to 1, and anything outside is clamped. Height is left at
// 1 while the other two axes follow the value: 0.5 gives a scale of (0.5, 1, 0.5).
void ZuUIL_ProfileRecentItemExtension::SetUnfold(float value) {
    const float v = value < 0.f ? 0.f : (value > 1.f ? 1.f : value);
    transform()->SetLocalScale(pf::Vector3(v, 1.f, v));
}

// Finds the labels and grids, sets the two captions that do not depend on a battle, and leaves the
// panel folded and inactive. The item slots are not made here but at the first SetData.
void ZuUIL_ProfileRecentItemExtension::Init(pf::SceneObject* scrollView) {
    pf::SceneObject* go = gameObject();
    _playerCountLabel = RecentFind<pf::ui::Label>(go, "Label_UserNumber");
    _deadReasonLabel = RecentFind<pf::ui::Label>(go, "Label_DeathLog");
    _playerKillLabel = RecentFind<pf::ui::Label>(go, "Label_PlayerKill");
    _monsterKillLabel = RecentFind<pf::ui::Label>(go, "Label_WildlifeKill");
    _playerAttackLabel = RecentFind<pf::ui::Label>(go, "Label_PlayerAttackVolume");
    _monsterAttackLabel = RecentFind<pf::ui::Label>(go, "Label_WildlifeAttackVolume");
    _levelLabel = RecentFind<pf::ui::Label>(go, "Label_Level");
    _attackDamageLabel = RecentFind<pf::ui::Label>(go, "Label_Attack");
    _defenseLabel = RecentFind<pf::ui::Label>(go, "Label_Defense");
    _masteryRankLabel = RecentFind<pf::ui::Label>(go, "Label_Proficiency");
    _equipmentGird = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Grid_Equipment_Big"));
    _inventoryGrid = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Grid_Bag_Big"));
    ZuUIManager& ui = ZuUIManager::Instance();
    if (pf::SceneObject* equipment = ZuObjectFinder::FindChild(go, "Equipment"))
        ui.SetUILabel(equipment, "Label", "장비", true);
    if (pf::SceneObject* bag = ZuObjectFinder::FindChild(go, "Bag")) ui.SetUILabel(bag, "Label", "가방", true);
    // Kept for SetEquipmentList, which passes it to the slots it creates later.
    _bindDragTarget = pf::Ref<pf::SceneObject>(scrollView);
    transform()->SetLocalScale(DESELECT_SCALE);
    go->SetActive(false);
}

// An inactive panel was already folded by Init or by an earlier call. Texts and slots stay as they
// are, since SetData writes them anew before the panel is shown again.
void ZuUIL_ProfileRecentItemExtension::Clear() {
    if (!gameObject()->ActiveSelf()) return;
    transform()->SetLocalScale(DESELECT_SCALE);
    gameObject()->SetActive(false);
}

// Activates the panel but does not touch its scale; opening it is left to the select clip. The
// labels are written on each call, even with an empty text, so nothing remains from the battle
// shown before.
void ZuUIL_ProfileRecentItemExtension::SetData(const BattleHistory* battleHistory) {
    if (!battleHistory) return;
    const BattleHistory& battle = *battleHistory;
    gameObject()->SetActive(true);
    RecentSetText(_playerCountLabel, LocalizationDB::StringFormat("{0}인 참여", battle.players));
    RecentSetText(_playerKillLabel, LocalizationDB::StringFormat("플레이어 킬: {0}", battle.playerKill));
    RecentSetText(_monsterKillLabel, LocalizationDB::StringFormat("야생동물 킬: {0}", battle.monsterKill));

    // A team battle shows assists and deaths on two lines in place of a killer. In other modes an
    // empty killer name leaves the text empty, which clears the label.
    std::string deathText;
    if (battle.IsTeamMode()) {
        deathText = pf::Format("{0} : {1}\n{2} : {3}", LocalizationDB::Dynamic("도움"), battle.assistCount,
                               LocalizationDB::Dynamic("데스"), battle.deadCount);
    } else if (!battle.killerNickname.empty()) {
        // A monster's name is a text key and is looked up. A player's name was typed by that
        // player, so it is not looked up and its markup symbols are escaped.
        deathText = battle.killerUnitType == UnitType::MONSTER
                        ? LocalizationDB::StringFormat("몬스터 {0}에게 사망",
                                                       LocalizationDB::Dynamic(battle.killerNickname))
                        : LocalizationDB::StringFormat("유저 {0}에게 사망",
                                                       pf::ui::Markup::EscapeSymbols(battle.killerNickname));
    }
    RecentSetText(_deadReasonLabel, deathText);

    RecentSetText(_playerAttackLabel,
                  LocalizationDB::StringFormat("플레이어에게 가한 데미지: {0}", RecentTruncate(battle.playerHitDamage)));
    RecentSetText(_monsterAttackLabel, LocalizationDB::StringFormat("야생동물에게 가한 데미지: {0}",
                                                                    RecentTruncate(battle.monsterHitDamage)));
    RecentSetText(_levelLabel, pf::Format("{0} {1}", battle.characterLevel, LocalizationDB::Dynamic("레벨")));
    RecentSetText(_attackDamageLabel, pf::Format("{0} {1:N0}", LocalizationDB::Dynamic("공격"), battle.offence));
    RecentSetText(_defenseLabel, pf::Format("{0} {1:N0}", LocalizationDB::Dynamic("방어"), battle.defence));

    // A battle without a reached grade shows the bare caption, never the
    // grade of the battle this panel showed before.
    std::string mastery = LocalizationDB::Dynamic("숙련도");
    // Both are filled in by GetTopFamiliarity; if it leaves them alone, the grade lookup below
    // runs with NONE and 0.
    ZuE_WEAPON_TYPE weapon = ZuE_WEAPON_TYPE::NONE;
    float familiarity = 0;
    battle.GetTopFamiliarity(weapon, familiarity);
    const CharacterMasteryRankData* rank = nullptr;
    // The weapon and grade are added only when the table is there, the lookup succeeds and it
    // delivers a row. The lookup also takes the team flag, so the same familiarity may stand for
    // another grade in team battles.
    if (const BattleDB* table = GameDB::battle();
        table && table->TryGetMasteryRankDataByWeaponType(weapon, familiarity, battle.IsTeamMode(), rank) && rank)
        mastery += "  " + WeaponTypeExtension::GetName(weapon) + " " + VeteranGradeExtension::GetName(rank->grade);
    RecentSetText(_masteryRankLabel, mastery);

    // Equipment and bag go through the same routine, but each has its own slot list and grid, so
    // their slots never mix.
    SetEquipmentList(battle.GetEquipmentList(), _equipmentItemList, _equipmentGird.Get());
    SetEquipmentList(battle.inventoryItems, _inventoryItemList, _inventoryGrid.Get());
}

// Creates the slots on the first call and reuses them afterwards. The codes {101, 0} fill slot 0,
// if the item table has 101, and clear slot 1 and those after it; codes beyond the last slot are
// not shown.
void ZuUIL_ProfileRecentItemExtension::SetEquipmentList(const std::vector<std::int32_t>& itemCodeList,
                                                        std::vector<pf::Ref<ZuUIL_ProfileEquipmentItem>>& targetList,
                                                        pf::SceneObject* targetGrid) {
    while (targetGrid && targetList.size() < MAX_EQUIPMENT_COUNT) {
        auto* slot = ZuUIManager::Instance().CreateUI<ZuUIL_ProfileEquipmentItem>(targetGrid, EQUIPMENT_ITEM_TEMPLATE);
        // Ends the loop when a slot cannot be created, as the list would otherwise never reach its
        // full length. A later call tries again.
        if (!slot) break;
        slot->Init(_bindDragTarget.Get());
        targetList.emplace_back(slot);
    }
    const ItemDB* items = GameDB::item();
    for (std::size_t i = 0; i < targetList.size(); ++i) {
        ZuUIL_ProfileEquipmentItem* slot = targetList[i].Get();
        if (!slot) continue;
        // Past the end of the list the code is taken as 0, the same as an empty place within it.
        const std::int32_t code = i < itemCodeList.size() ? itemCodeList[i] : 0;
        const ItemData* row = nullptr;
        if (code != 0 && items && items->TryFind(code, row) && row)
            slot->SetData(*row);
        else
            slot->Clear();
    }
    RecentRepositionGrid(targetGrid);
}

// ---------------------------------------------------------------- the item

pf::AnimatorController* ZuUIL_ProfileRecentItem::SelectController() {
    // The controller is built on the first call and shared by the rows; it is built again only if
    // the Ref has become empty.
    static pf::Ref<pf::AnimatorController> cached;
    if (cached) return cached.Get();
    auto* controller = pf::AnimatorController::Create(TEMPLATE_NAME);
    auto& layer = controller->Layer(0);
    layer.AddState(RECENT_IDLE_STATE).defaultState = true;
    // A curve finds its target by three strings: the panel's object name below the animator, the
    // component type and the property. The compiler cannot check them, so a rename has to be
    // carried through here and in RegisterAnimatedProperty.
    const std::string panel = ZuUIL_ProfileRecentItemExtension::OBJECT_NAME;
    const char* type = "ZuUIL_ProfileRecentItemExtension";
    auto* open = pf::AnimationClip::Create(SELECT_STATE, RECENT_UNFOLD_TIME);
    // Opening runs evenly from 0 to 1, so after 0.125 seconds the panel is half unfolded. The
    // closing clip below runs the same way back.
    open->SetCurve(panel, type, ZuUIL_ProfileRecentItemExtension::UNFOLD_PROPERTY,
                   pf::AnimationCurve::Linear(0, 0, RECENT_UNFOLD_TIME, 1));
    layer.AddState(SELECT_STATE, open);
    auto* close = pf::AnimationClip::Create(DESELECT_STATE, RECENT_UNFOLD_TIME);
    close->SetCurve(panel, type, ZuUIL_ProfileRecentItemExtension::UNFOLD_PROPERTY,
                    pf::AnimationCurve::Linear(0, 1, RECENT_UNFOLD_TIME, 0));
    layer.AddState(DESELECT_STATE, close);
    cached = pf::Ref<pf::AnimatorController>(controller);
    return controller;
}

void ZuUIL_ProfileRecentItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    // The button covers the full 1000 by 110 row at depth 10. The item slots have theirs at depth
    // 15, so a press on an item reaches the slot and does not open the row.
    Hit<pf::ui::Sprite>(root, "Btn_Default", 0, 0, 1000, 110, 10);
    Place(root, "Texture_Character", -430, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(11);
    Place(root, "Sprite_Perk", -350, 20)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    Place(root, "Sprite_Potential", -350, -20)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    pf::SceneObject* tag = Place(root, "Tag", -250, 30);
    // Two sprites share one name here; Init collects them with FindChilds, and both take the tag
    // colour.
    Place(*tag, "Sprite_Bg", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    Place(*tag, "Sprite_Bg", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
    Caption(*tag, "Label", 0, 0, 12);
    Caption(root, "Label_Date", -250, -10, 12);
    pf::SceneObject* score = Place(root, "Grid_RankLabel", -50, 0);
    score->AddComponent<pf::ui::Grid>()->cellWidth = 120;
    Caption(*score, "Label_Team", 0, 0, 12);
    Caption(*score, "Label_Rank", 0, 0, 12);
    Caption(root, "Label_Time", 150, 0, 12);
    pf::SceneObject* equipment = Place(root, "Grid_Equipment", 250, 0);
    equipment->AddComponent<pf::ui::Grid>()->cellWidth = 40;
    // These slots are built into the template with one common name, unlike the panel's slots,
    // which are created at run time. Cells of 40 leave a gap of 4 between slots of 36.
    for (std::size_t i = 0; i < ZuUIL_ProfileRecentItemExtension::MAX_EQUIPMENT_COUNT; ++i)
        RecentBuildSlot(*Place(*equipment, ZuUIL_ProfileEquipmentItem::OBJECT_NAME, 0, 0), 36);
    ZuUIL_ProfileRecentItemExtension::BuildPanel(*Place(root, ZuUIL_ProfileRecentItemExtension::OBJECT_NAME, 0, -60));
    // The animator belongs on the root because its curves name the panel as a child below it.
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(SelectController());
    root.AddComponent<ZuUIL_ProfileRecentItem>();
}

// Connects the row to its own widgets and to the table and scroll view it shares with the other
// rows. It is called once by SetBattleHistory, right after the row is created.
void ZuUIL_ProfileRecentItem::Init(pf::SceneObject* scrollView, pf::ui::Table* table) {
    pf::SceneObject* go = gameObject();
    _parentsTable = pf::Ref<pf::ui::Table>(table);
    _animator = pf::Ref<pf::Animator>(go->GetComponent<pf::Animator>());
    _characterTexture = RecentFind<pf::ui::TextureWidget>(go, "Texture_Character");
    _perkSprite = RecentFind<pf::ui::Sprite>(go, "Sprite_Perk");
    _potentialSprite = RecentFind<pf::ui::Sprite>(go, "Sprite_Potential");
    // Emptied first, as is _equipmentItemList below, so that running Init again does not list the
    // same objects twice.
    _tagSpriteList.clear();
    if (pf::SceneObject* tag = ZuObjectFinder::FindChild(go, "Tag")) {
        _tagLabel = RecentFind<pf::ui::Label>(tag, "Label");
        std::vector<pf::SceneObject*> backgrounds;
        ZuObjectFinder::FindChilds(tag, "Sprite_Bg", backgrounds);
        for (pf::SceneObject* background : backgrounds)
            if (auto* sprite = background->GetComponent<pf::ui::Sprite>()) _tagSpriteList.push_back(sprite);
    }
    _battleDateLabel = RecentFind<pf::ui::Label>(go, "Label_Date");
    _scoreGrid = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Grid_RankLabel"));
    _teamScoreLabel = RecentFind<pf::ui::Label>(_scoreGrid.Get(), "Label_Team");
    _rankScoreLabel = RecentFind<pf::ui::Label>(_scoreGrid.Get(), "Label_Rank");
    _battleTimeLabel = RecentFind<pf::ui::Label>(go, "Label_Time");

    pf::Ref<ZuUIL_ProfileRecentItem> self(this);
    // The button is given no sound of its own because OnClickItem plays one; otherwise a press
    // would be heard twice.
    pf::SceneObject* button = ZuUIButton::EventClick(
        go, "Btn_Default",
        [self] {
            if (self) self->OnClickItem();
        },
        ZuE_SOUND_FX_TYPE::NONE);
    if (button && scrollView) {
        auto* drag = button->GetComponent<pf::ui::DragScrollView>();
        if (!drag) drag = button->AddComponent<pf::ui::DragScrollView>();
        drag->scrollView = pf::Ref<pf::ui::ScrollView>(scrollView->GetComponent<pf::ui::ScrollView>());
    }

    _equipmentItemList.clear();
    if (pf::SceneObject* grid = ZuObjectFinder::FindChild(go, "Grid_Equipment")) {
        std::vector<pf::SceneObject*> slots;
        ZuObjectFinder::FindChilds(grid, ZuUIL_ProfileEquipmentItem::OBJECT_NAME, slots);
        for (pf::SceneObject* slotObject : slots) {
            auto* slot = slotObject->GetComponent<ZuUIL_ProfileEquipmentItem>();
            if (!slot) continue;
            slot->Init(scrollView);
            _equipmentItemList.emplace_back(slot);
        }
    }
    if (pf::SceneObject* panel = ZuObjectFinder::FindChild(go, ZuUIL_ProfileRecentItemExtension::OBJECT_NAME)) {
        _detailExtension = pf::Ref<ZuUIL_ProfileRecentItemExtension>(panel->GetComponent<ZuUIL_ProfileRecentItemExtension>());
        // Folds and hides the panel, so a new row starts closed.
        if (auto* extension = _detailExtension.Get()) extension->Init(scrollView);
    }
}

// Writes the summary line at once but leaves the detail panel for the first opening, unless
// isSelected asks for it now. A null battle leaves the row unchanged.
void ZuUIL_ProfileRecentItem::SetData(const BattleHistory* battleHistory, bool isSelected) {
    if (!battleHistory) return;
    const BattleHistory& battle = *battleHistory;
    // A copy, because the panel may be filled long after the caller's list is gone.
    _bindBattleHistory = battle;
    _hasBattle = true;
    // The panel was filled for the battle bound before.
    _isDetailInit = false;

    if (_characterTexture) _characterTexture->SetMainTexture(CharacterDB::GetProfileSprite(battle.characterSkinType));

    const PerkData* perk = battle.GetPerkData();
    // Without a perk the sprite name is set to empty rather than left alone, so a reused row does
    // not keep the icon of its former battle. The potential skill below is handled the same way.
    if (_perkSprite) _perkSprite->SetSpriteName(perk ? perk->GetPerkIconName_Main() : std::string());
    std::string potential;
    // Values below 1 stand for no skill. A missing table or an unknown skill also ends in an empty
    // sprite name.
    if (battle.potentialSkill >= 1)
        if (const SkillDB* skills = GameDB::skill())
            if (const SkillData* skill = skills->Find(battle.potentialSkill)) potential = skill->GetIconSprite();
    if (_potentialSprite) _potentialSprite->SetSpriteName(potential);

    const auto [tagText, tagColor] = battle.GetBattleTagInfo();
    RecentSetText(_tagLabel, tagText);
    for (pf::ui::Sprite* sprite : _tagSpriteList) sprite->SetColor32(tagColor);

    // The battle's time is changed to the player's time zone before it is split into parts, as the
    // day itself can differ. Month, day, hour and minute are padded, so 7 shows as 07.
    const pf::DateTime local = battle.battleDtm.ToLocalTime();
    RecentSetText(_battleDateLabel, pf::Format("{0}-{1:00}-{2:00} {3:00}:{4:00}", local.Year(), local.Month(),
                                               local.Day(), local.Hour(), local.Minute()));

    SetPlacing(battle);

    const ZuProfileDuration survived = ZuProfileDuration::Of(battle.playTimeSeconds);
    RecentSetText(_battleTimeLabel, LocalizationDB::StringFormat("{0}분 {1}초 생존", survived.minutes, survived.seconds));

    const std::vector<std::int32_t> equipment = battle.GetEquipmentList();
    const ItemDB* items = GameDB::item();
    for (std::size_t i = 0; i < equipment.size(); ++i) {
        // The row has a fixed number of slots. The first item without a slot is logged once with
        // its index, and the rest of the list is skipped.
        if (_equipmentItemList.size() <= i) {
            ZuLogger::LogError(pf::Format("[ZuUIL_RecentGameItem.SetData] Wrong equipmentList Count || {0}", i));
            break;
        }
        ZuUIL_ProfileEquipmentItem* slot = _equipmentItemList[i].Get();
        if (!slot) continue;
        const ItemData* row = nullptr;
        if (equipment[i] != 0 && items && items->TryFind(equipment[i], row) && row)
            slot->SetData(*row);
        else
            slot->Clear();
    }

    if (isSelected) SetDetailHistory();
}

// Chooses between three forms: team score with outcome, tournament stage with placing, or the
// placing alone. Each branch sets the team label's visibility, because a reused row may have shown
// another mode before.
void ZuUIL_ProfileRecentItem::SetPlacing(const BattleHistory& battle) {
    const std::string finalRank = LocalizationDB::StringFormat("최종 {0}위", battle.rank);
    pf::SceneObject* teamObject = _teamScoreLabel ? _teamScoreLabel->gameObject() : nullptr;
    pf::Color32 rankColor = ZuConstants::Colors::DEFAULT_RANK_LABEL;
    if (battle.IsTeamMode()) {
        if (teamObject) teamObject->SetActive(true);
        // Red stands first and blue second, each in its own markup colour and padded to two
        // digits: 3 against 12 reads 03 : 12.
        RecentSetText(_teamScoreLabel, pf::Format("[B24142]{0:00}[-] : [0D7B90]{1:00}[-]", battle.redTeamScore,
                                                  battle.blueTeamScore));
        RecentSetText(_rankScoreLabel, GetTeamRank(battle.rank));
        // The winner's colour is for team battles only; a first place in other modes keeps the
        // default colour.
        if (battle.isWin()) rankColor = ZuConstants::Colors::WIN_RANK_LABEL;
    } else if (battle.gameMode == static_cast<int>(PlayMode::TOURNURMENT)) {
        if (teamObject) teamObject->SetActive(true);
        const char* stage = RecentIsFinalStage(battle.tournamentStage) ? "TOURNAMENT_FINAL" : "TOURNAMENT_PRELIMINARY";
        // The stage name is looked up first and then placed into the surrounding tournament text.
        RecentSetText(_teamScoreLabel, LocalizationDB::StringFormat("TOURNAMENT_11", LocalizationDB::Dynamic(stage)));
        RecentSetText(_rankScoreLabel, finalRank);
    } else {
        if (teamObject) teamObject->SetActive(false);
        RecentSetText(_rankScoreLabel, finalRank);
    }
    if (_rankScoreLabel) _rankScoreLabel->SetColor32(rankColor);
    // Comes last, once it is settled whether the team label is visible.
    RecentRepositionGrid(_scoreGrid.Get());
}

// In team battles the rank is an outcome and not a placing: 1 is a win, 5 a draw and 10 a defeat.
// Another value, such as 2, shows as question marks.
std::string ZuUIL_ProfileRecentItem::GetTeamRank(std::int32_t rank) {
    switch (rank) {
    case 1: return LocalizationDB::Dynamic("승리");
    case 5: return LocalizationDB::Dynamic("무승부");
    case 10: return LocalizationDB::Dynamic("패배");
    default: return "???";
    }
}

// Fills the panel at most once for a bound battle, so closing and opening the row again does no
// new lookups. SetData and Clear reset the flag. Without a bound battle it logs an error instead
// of showing the figures of an empty record.
void ZuUIL_ProfileRecentItem::SetDetailHistory() {
    if (!_hasBattle) {
        ZuLogger::LogError("[ZuUIL_RecentGameItem.OpenDetailHistory] _bindBattleHistory is Null");
        return;
    }
    if (_isDetailInit) return;
    if (auto* extension = _detailExtension.Get()) extension->SetData(&_bindBattleHistory);
    _isDetailInit = true;
}

// Fills the panel before the clip starts, so it unfolds with its content in place. The selected
// flag turns over at once and not at the end of the clip, so a second press during the movement
// starts the opposite one.
void ZuUIL_ProfileRecentItem::OnClickItem() {
    dw::PlayUiSound(ZuE_SOUND_FX_TYPE::UI_BTN);
    if (!_isSelected) {
        SetDetailHistory();
        StartRoutine(PlaySelectAnimation(SELECT_STATE));
    } else {
        StartRoutine(PlaySelectAnimation(DESELECT_STATE));
    }
    _isSelected = !_isSelected;
}

// The state name is taken by value because the routine outlives the call: a reference to the
// caller's temporary string would dangle after the first wait.
pf::Routine ZuUIL_ProfileRecentItem::PlaySelectAnimation(std::string animState) {
    if (animState.empty() || !_animator || !_parentsTable) co_return;
    _animator->Play(animState);
    // The loop below ends as soon as the reported state has another name, so the animator first
    // gets time to enter the requested one.
    co_await pf::WaitForSeconds(SELECT_WAIT);
    // Animator and table are tested again after each wait, since either can disappear while the
    // routine sleeps.
    while (_animator && _parentsTable) {
        const pf::AnimatorStateInfo info = _animator->GetCurrentAnimatorStateInfo(0);
        // Stops when the clip has run through, or when another state has taken over, as after a
        // second press; the routine started by that press then carries on.
        if (!info.IsName(animState) || info.normalizedTime >= 1.f) break;
        // Rows below have to move along while the panel changes its size, so the table is marked
        // for a new layout frame by frame.
        _parentsTable->repositionNow = true;
        co_await pf::NextFrame{};
    }
}

// Brings the row back to its closed state without an animation. Routines are stopped first, so
// none goes on asking the table for a new layout.
void ZuUIL_ProfileRecentItem::Clear() {
    StopAllRoutines();
    // The idle state has no curve, so the folded scale stays as set below.
    if (pf::Animator* animator = _animator.Get(); animator && gameObject()->ActiveInHierarchy())
        animator->Play(RECENT_IDLE_STATE);
    if (auto* extension = _detailExtension.Get()) extension->Clear();
    _isSelected = false;
    // Has to fall together with the panel: the panel's Clear deactivates it and only its SetData
    // activates it again. With the flag still set, the next opening would animate an inactive
    // panel.
    _isDetailInit = false;
}

// ---------------------------------------------------------------- the page

void ZuUIL_ProfilePart_RecentGames::BuildPage(pf::SceneObject& page) {
    using dw::templates::Caption;
    using dw::templates::Place;
    Caption(page, "Label_Desc", 0, 260, 12);
    pf::SceneObject* view = Place(page, "ScrollView", 0, -20);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetDepth(5);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, 1040.f, 480.f});
    // One column of rows whose heights may differ, as an opened row is taller than a closed one.
    // With the clip centred on the origin, -520 is its left edge and 230 lies 10 below its top.
    Place(*view, "Table", -520, 230)->AddComponent<pf::ui::Table>()->columns = 1;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
}

// Finds the description, the list and the table inside the list, and sets the description's text.
// Rows are not made here, because their number is known only from the answer.
void ZuUIL_ProfilePart_RecentGames::Init(bool isActiveTitle, bool isActiveTip, const std::string& titleText) {
    ZuUIL_ProfilePart::Init(isActiveTitle, isActiveTip, titleText);
    pf::SceneObject* go = gameObject();
    _descObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Label_Desc"));
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false);
    if (ZuUIScrollView* view = _scrollView.Get())
        ZuObjectFinder::FindComponent(view->gameObject(), "Table", _scrollViewTable, false);
    if (pf::SceneObject* desc = _descObject.Get())
        if (auto* label = desc->GetComponent<pf::ui::Label>()) label->SetText(LocalizationDB::Dynamic(DESC_KEY));
}

// Asks for the history and sorts the answer in the callback. An error leaves the page as it was, a
// missing list only shows the description, and an empty list hides both description and rows in
// favour of the screen's text.
void ZuUIL_ProfilePart_RecentGames::SetData() {
    pf::Ref<ZuUIL_ProfilePart_RecentGames> self(this);
    ZuStatisticsManager::Instance().RequestBattleHistory(
        [self](const std::vector<BattleHistory>* list, const RequestDelegateError* error) {
            if (!self || error) return;
            // Switched on before the list is looked at, because an earlier empty answer may have
            // hidden it.
            if (pf::SceneObject* desc = self->_descObject.Get()) desc->SetActive(true);
            if (!list) return;
            if (!list->empty()) {
                self->SetBattleHistory(*list);
                return;
            }
            if (pf::SceneObject* desc = self->_descObject.Get()) desc->SetActive(false);
            if (ZuUIScrollView* view = self->_scrollView.Get()) view->gameObject()->SetActive(false);
            if (ZuUIL_Profile* screen = self->Screen()) screen->SetNoData(true, LocalizationDB::Dynamic(EMPTY_KEY));
        });
}

// Rows are kept between answers. With 3 rows and 5 battles two more are made; if the next answer
// has 2 battles, the last three rows are hidden and wait for later use.
void ZuUIL_ProfilePart_RecentGames::SetBattleHistory(const std::vector<BattleHistory>& list) {
    ZuUIScrollView* view = _scrollView.Get();
    // Undoes the hiding done for an earlier empty answer.
    if (view) view->gameObject()->SetActive(true);
    pf::ui::Table* table = _scrollViewTable.Get();
    while (table && _recentItemList.size() < list.size()) {
        auto* item = ZuUIManager::Instance().CreateUI<ZuUIL_ProfileRecentItem>(table->gameObject(),
                                                                              RECENT_GAME_ITEM_TEMPLATE, true);
        // Without this a failed creation would repeat endlessly. The battles left without a row
        // are then not shown.
        if (!item) break;
        item->Init(view ? view->gameObject() : nullptr, table);
        _recentItemList.emplace_back(item);
    }
    for (std::size_t i = 0; i < _recentItemList.size(); ++i) {
        ZuUIL_ProfileRecentItem* item = _recentItemList[i].Get();
        if (!item) continue;
        item->gameObject()->SetActive(i < list.size());
        // There can be more rows than battles, so the index is checked before the list is read.
        // Rows are bound unselected and fill their panels when pressed.
        if (i < list.size()) item->SetData(&list[i], false);
    }
    // The rows take their places first, and then the view that scrolls over them is set.
    if (table) table->Reposition();
    if (view) view->RePosition(false);
}

// Folds the rows and stops their routines when the page is left. The rows themselves stay in the
// pool for the next answer.
void ZuUIL_ProfilePart_RecentGames::_ClosePart() {
    for (const pf::Ref<ZuUIL_ProfileRecentItem>& item : _recentItemList)
        if (item) item->Clear();
}

/*
 * Turns the choices made on a developer panel into one battle unit in a team of its own.
 * Initialize finds the widgets by object name and binds the buttons; the OnSelect methods record
 * class, grade, level and masteries and repaint their marks; CreateAlly and CreateEnemy pass the
 * choices to BuildTeam. A successful build is handed to the scene, after which the panel hides and
 * Clear restores the defaults, while a failed one leaves panel and choices as they were. Object
 * names, label texts and enum names must agree, because buttons and classes are matched through
 * them.
 */
#include "expedition/explore/admin/ZuUIP_AdminUnit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "data/records/MapType.h"
#include "data/tables/EnemyGroupDB.h"
#include "data/tables/ExpeditionMasteryDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/LevelExpTableDB.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "core/app/ObjectSearch.h"
#include "platform/engine/Application.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Font.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Box.h"
#include "platform/lib/Color.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Format.h"
#include "platform/ui/DragScrollView.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

// The enum's own name serves as button object name, grid label and log text, so renaming an
// enumerator also changes which scene object is looked up.
template <class E>
std::string AdminUnitName(E value) {
    return PfEnumTable(value).ToString(value);
}

constexpr pf::Color kAdminChosen{0.f, 1.f, 0.f, 1.f};
constexpr pf::Color kAdminUnchosen{1.f, 1.f, 1.f, 1.f};

// The grades that have a button; Initialize binds and MarkGrades colours exactly these, so a new
// grade needs an entry here and an object named after it.
constexpr ZuE_UNIT_GRADE kAdminGrades[] = {ZuE_UNIT_GRADE::GRADE_COMMON, ZuE_UNIT_GRADE::GRADE_UNCOMMON,
                                           ZuE_UNIT_GRADE::GRADE_RARE, ZuE_UNIT_GRADE::GRADE_EPIC,
                                           ZuE_UNIT_GRADE::GRADE_LEGEND};

} // namespace

// ---- the class grid's items ----

void ZuUIP_AdminUnit::UnitClasssItem::Initialize() {
    pf::SceneObject* go = gameObject();
    // The label doubles as the sign that the item is already built, so a second call adds no
    // second set of components.
    if (!go || label) return;
    label = pf::Ref<pf::ui::Label>(go->AddComponent<pf::ui::Label>());
    label->SetTrueTypeFont(pf::Resources::Load<pf::Font>(CLASS_FONT));
    go->AddComponent<pf::BoxCollider2D>();
    go->AddComponent<pf::ui::DragScrollView>();
    label->autoResizeBoxCollider = true;
    label->SetWidth(WIDTH);
    label->SetHeight(HEIGHT);
    label->SetDepth(DEPTH);
}

void ZuUIP_AdminUnit::UnitClasssItem::Set(ZuE_UNIT_CLASS unitClass) {
    if (label) label->SetText(AdminUnitName(unitClass));
}

ZuE_UNIT_CLASS ZuUIP_AdminUnit::UnitClasssItem::Get() const {
    if (!label) return ZuE_UNIT_CLASS::NONE;
    // The label text is the only place the class is kept. Text that parses as no class gives NONE,
    // which OnSelect_UnitClass ignores, so the label must hold the bare enum name without
    // decoration or translation.
    return PfEnumTable(ZuE_UNIT_CLASS::NONE).TryParse(label->Text()).value_or(ZuE_UNIT_CLASS::NONE);
}

void ZuUIP_AdminUnit::UnitClasssItem::Select(bool on) { SetColor(label.Get(), on ? kAdminChosen : kAdminUnchosen); }

void ZuUIP_AdminUnit::UnitClasssItem::EventClick(std::function<void()> callback) {
    ZuUIButton::EventClick(gameObject(), std::move(callback));
}

// ---- the panel ----

void ZuUIP_AdminUnit::Initialize() {
    if (initialized) return;
    // Set before the build check, so that a repeated call neither destroys the object again nor
    // binds the buttons twice.
    initialized = true;
    if (!pf::Application::IsDevelopmentBuild()) {
        // A player build carries no unit maker: the panel goes with its object.
        if (gameObject()) pf::Destroy(gameObject());
        return;
    }
    pf::SceneObject* go = gameObject();
    if (pf::SceneObject* sceneObject = pf::SceneObject::Find(SCENE_OBJECT))
        Scene = pf::Ref<ZuPvEScene>(sceneObject->GetComponent<ZuPvEScene>());
    // Only direct children are examined, and the first one with a Panel component is taken. It is
    // this child that is shown and hidden, not the object itself, so Btn_AdminUnit can sit outside
    // it and remain usable while the panel is closed.
    if (pf::Transform* at = transform())
        for (int i = 0; i < at->ChildCount() && !panel; ++i)
            if (pf::Transform* child = at->GetChild(i); child && child->gameObject()->GetComponent<pf::ui::Panel>())
                panel = child->gameObject();
    scrollView_UnitClass =
        pf::Ref<pf::ui::ScrollView>(FindComponent<pf::ui::ScrollView>(transform(), "ScrollView_UnitClass", true));
    if (scrollView_UnitClass)
        grid_UnitClass = pf::Ref<pf::ui::Grid>(FindComponent<pf::ui::Grid>(scrollView_UnitClass->transform(), true));
    label_level = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Level", true));
    BuildClassGrid();
    // Every handler captures this reference and tests it at the click, instead of relying on a
    // bare pointer to the panel.
    pf::Ref<ZuUIP_AdminUnit> self(this);
    const auto bind = [go](std::string_view name, std::function<void()> onClick) {
        ZuUIButton::EventClick(go, name, std::move(onClick));
    };
    for (const ZuE_UNIT_GRADE grade : kAdminGrades)
        bind(AdminUnitName(grade), [self, grade] {
            if (self) self->OnSelect_UnitGrade(static_cast<std::int32_t>(grade));
        });
    // Binds Btn_LvUP1, Btn_LvUP5 and Btn_LvUP10. The steps only go up; Clear is what brings the
    // level back to the minimum.
    for (const std::int32_t delta : {1, 5, 10})
        bind("Btn_LvUP" + std::to_string(delta), [self, delta] {
            if (self) self->OnSelect_Level(delta);
        });
    // The buttons follow the enum table: each mastery kind except NONE is bound to an object
    // called Btn_ plus its name, and the ranks below work the same way. Kinds and ranks share that
    // one prefix, so their names must not collide.
    for (const ZuE_MASTERY_TYPE kind : PfEnumTable(ZuE_MASTERY_TYPE::NONE).Values())
        if (kind != ZuE_MASTERY_TYPE::NONE)
            bind("Btn_" + AdminUnitName(kind), [self, kind] {
                if (self) self->OnSelect_Mastery(kind);
            });
    for (const ZuE_MASTERY_RANK_TYPE rank : PfEnumTable(ZuE_MASTERY_RANK_TYPE::NONE).Values())
        if (rank != ZuE_MASTERY_RANK_TYPE::NONE)
            bind("Btn_" + AdminUnitName(rank), [self, rank] {
                if (self) self->OnSelect_MasteryRank(rank);
            });
    bind("Btn_AdminUnit", [self] {
        if (self) self->OpenAdmin();
    });
    bind("Btn_CreateAlly", [self] {
        if (self) self->CreateAlly();
    });
    bind("Btn_CreateEnemy", [self] {
        if (self) self->CreateEnemy();
    });
    bind("Btn_Close", [self] {
        if (self) self->CloseAdmin();
    });
    // Needs the widgets and grid rows made above, since it also paints the default choices onto
    // them.
    Clear();
}

void ZuUIP_AdminUnit::BuildClassGrid() {
    pf::ui::Grid* grid = grid_UnitClass.Get();
    // A grid that already has children is left alone, so rows are neither doubled nor replaced.
    if (!grid || grid->transform()->ChildCount() > 0) return;
    pf::Ref<ZuUIP_AdminUnit> self(this);
    for (const ZuE_UNIT_CLASS unitClass : PfEnumTable(ZuE_UNIT_CLASS::NONE).Values()) {
        if (unitClass == ZuE_UNIT_CLASS::NONE) continue;
        pf::SceneObject* row = pf::CreateChild(*grid->gameObject(), AdminUnitName(unitClass), pf::TemplateRoot::UI);
        auto* item = row->AddComponent<UnitClasssItem>();
        item->Initialize();
        // Must follow Initialize, which creates the label that Set writes to.
        item->Set(unitClass);
        pf::Ref<UnitClasssItem> itemRef(item);
        item->EventClick([self, itemRef] {
            if (self) self->OnSelect_UnitClass(itemRef.Get());
        });
    }
    // The rows are placed only once all of them exist, and the scroll position is reset after
    // that, when the content has its final extent.
    grid->Reposition();
    if (scrollView_UnitClass) scrollView_UnitClass->ResetPosition();
}

// Reads the rows from the grid on each call instead of keeping a list, and passes over children
// that are not class items. Without a grid the result is empty, so the loops in Clear and
// OnSelect_UnitClass do nothing.
std::vector<ZuUIP_AdminUnit::UnitClasssItem*> ZuUIP_AdminUnit::p_classItems() const {
    std::vector<UnitClasssItem*> items;
    if (pf::ui::Grid* grid = grid_UnitClass.Get())
        for (int i = 0; i < grid->transform()->ChildCount(); ++i)
            if (pf::Transform* child = grid->transform()->GetChild(i))
                if (auto* item = child->gameObject()->GetComponent<UnitClasssItem>()) items.push_back(item);
    return items;
}

// Repaints every grade button from unitGrade, which clears the earlier mark as well; with NONE
// chosen all of them turn white.
void ZuUIP_AdminUnit::MarkGrades() {
    for (const ZuE_UNIT_GRADE grade : kAdminGrades)
        if (pf::SceneObject* button = ObjectSearch::FindChildObject(transform(), AdminUnitName(grade)))
            SetColor(FindComponent<pf::ui::Label>(button->transform(), true),
                     grade == unitGrade ? kAdminChosen : kAdminUnchosen);
}

void ZuUIP_AdminUnit::RefreshMasterySprites() {
    SetSprite(FindComponent<pf::ui::Sprite>(transform(), "Sprite_Mastery", true),
              ZuPvE_MasteryTypeExtension::GetIconName(masteryType), false);
    // A kind without an entry is shown as rank F, the same rank that Clear gives the kinds it
    // lists.
    const auto rank = dicMastery.find(masteryType);
    SetSprite(FindComponent<pf::ui::Sprite>(transform(), "Sprite_MasteryRank", true),
              Zu_MasteryRankTypeExtention::GetMainRankSprName(rank == dicMastery.end() ? ZuE_MASTERY_RANK_TYPE::F
                                                                                      : rank->second),
              false);
}

bool ZuUIP_AdminUnit::IsPanelShown() const { return panel && panel->ActiveSelf(); }

void ZuUIP_AdminUnit::OpenAdmin() {
    // Clearing on opening matters because OnBack hides the panel without resetting the choices.
    Clear();
    if (panel) panel->SetActive(true);
}

void ZuUIP_AdminUnit::CloseAdmin() {
    if (panel) panel->SetActive(false);
    Clear();
}

bool ZuUIP_AdminUnit::OnBack() {
    // False tells the caller that this panel did not use the back action. A true result from
    // IsPanelShown also guarantees that panel is not null for the next line.
    if (!IsPanelShown()) return false;
    panel->SetActive(false);
    return true;
}

void ZuUIP_AdminUnit::Clear() {
    unitClass = ZuE_UNIT_CLASS::NONE;
    unitGrade = ZuE_UNIT_GRADE::NONE;
    level = kMinLevel;
    dicMastery.clear();
    // Each of these kinds starts with an explicit F, so BuildTeam sets a value for all seven on
    // the unit, not only for those the developer touched.
    for (const ZuE_MASTERY_TYPE kind : {ZuE_MASTERY_TYPE::BLADE, ZuE_MASTERY_TYPE::BOW, ZuE_MASTERY_TYPE::BLUNT,
                                        ZuE_MASTERY_TYPE::GUN, ZuE_MASTERY_TYPE::PUNCH, ZuE_MASTERY_TYPE::STAB,
                                        ZuE_MASTERY_TYPE::THROW})
        dicMastery[kind] = ZuE_MASTERY_RANK_TYPE::F;
    masteryType = ZuE_MASTERY_TYPE::PUNCH;
    // The choices are reset first and the widgets repainted afterwards, because MarkGrades and
    // RefreshMasterySprites read the fields.
    for (UnitClasssItem* item : p_classItems()) item->Select(false);
    MarkGrades();
    SetLabel(label_level.Get(), std::to_string(level));
    RefreshMasterySprites();
}

void ZuUIP_AdminUnit::OnSelect_UnitClass(UnitClasssItem* item) {
    if (item) OnSelect_UnitClass(item->Get());
}

void ZuUIP_AdminUnit::OnSelect_UnitClass(ZuE_UNIT_CLASS chosen) {
    if (chosen == ZuE_UNIT_CLASS::NONE) return;
    unitClass = chosen;
    ZuLogger::Log(pf::Format("OnSelect_UnitClass - {0}", AdminUnitName(chosen)));
    // Goes over all rows, so the previously chosen one loses its colour in the same pass.
    for (UnitClasssItem* item : p_classItems()) item->Select(item->Get() == chosen);
}

void ZuUIP_AdminUnit::OnSelect_UnitGrade(std::int32_t grade) {
    // Values below the lowest grade leave the present choice untouched. There is no upper bound
    // here; BuildTeam checks both ends.
    if (grade < static_cast<std::int32_t>(ZuE_UNIT_GRADE::GRADE_COMMON)) return;
    unitGrade = static_cast<ZuE_UNIT_GRADE>(grade);
    ZuLogger::Log(pf::Format("OnSelect_UnitGrade - {0}", AdminUnitName(unitGrade)));
    MarkGrades();
}

void ZuUIP_AdminUnit::OnSelect_Level(std::int32_t delta) {
    // The sum is held between kMinLevel and kMaxLevel: from 1 a step of 10 gives 11, and from 98 a
    // step of 5 gives 100 rather than 103.
    level = std::clamp(level + delta, kMinLevel, kMaxLevel);
    SetLabel(label_level.Get(), std::to_string(level));
    ZuLogger::Log(pf::Format("OnSelect_Level - {0}", level));
}

void ZuUIP_AdminUnit::OnSelect_Mastery(ZuE_MASTERY_TYPE kind) {
    masteryType = kind;
    ZuLogger::Log(pf::Format("OnSelect_Mastery - {0}", AdminUnitName(kind)));
    RefreshMasterySprites();
}

void ZuUIP_AdminUnit::OnSelect_MasteryRank(ZuE_MASTERY_RANK_TYPE rank) {
    // The rank belongs to the kind selected at that moment, so the kind has to be picked first.
    // Ranks given to other kinds stay in the map, and all of them go onto the unit.
    dicMastery[masteryType] = rank;
    ZuLogger::Log(pf::Format("OnSelect_MasteryRank - {0}:{1}", AdminUnitName(masteryType), AdminUnitName(rank)));
    RefreshMasterySprites();
}

std::shared_ptr<ZuPvETeam> ZuUIP_AdminUnit::BuildTeam(bool isAlly) {
    // The checks run from the cheapest choice to the table lookups, and each one logs and returns
    // null. The run receives the team only at the very end, so a failed attempt leaves it
    // unchanged.
    const auto grade = static_cast<std::int32_t>(unitGrade);
    if (unitClass == ZuE_UNIT_CLASS::NONE) {
        ZuLogger::LogError(pf::Format("Invalid ZuE_UNIT_CLASS. ZuE_UNIT_CLASS[{0}]", AdminUnitName(unitClass)));
        return nullptr;
    }
    // Works on the raw number, because OnSelect_UnitGrade casts any integer that is large enough:
    // 205 goes on, 206 is refused.
    if (grade < 201 || grade > 205) {
        ZuLogger::LogError(pf::Format("Invalid ZuE_UNIT_GRADE. ZuE_UNIT_GRADE[{0}]", AdminUnitName(unitGrade)));
        return nullptr;
    }
    const ExpeditionUnitDB* units = GameDB::expeditionUnit();
    // A valid class and a valid grade are not enough: the table must also hold a row for that
    // pair.
    const ExpeditionUnitData* row = units ? units->Find(unitClass, unitGrade) : nullptr;
    if (!row) {
        ZuLogger::LogError(pf::Format("ExpeditionUnitData is null. ZuE_UNIT_CLASS[{0}], ZuE_UNIT_GRADE[{1}]",
                                      AdminUnitName(unitClass), AdminUnitName(unitGrade)));
        return nullptr;
    }
    const LevelExpTableDB* levels = GameDB::levelExpTable();
    // Levels are looked up in the expedition's own part of the table; the row's untilSameLv is
    // what BuildCharacter receives in place of the level number.
    const LevelExpTableData* levelRow =
        levels ? levels->Find(Duskwarden::Model::MapType::EXPEDITION, level) : nullptr;
    if (!levelRow) {
        ZuLogger::LogError(pf::Format("LevelExpTableData is null. Level[{0}]", level));
        return nullptr;
    }
    const std::shared_ptr<ZuPvECharacter> unit = ZuPvECharacter::BuildCharacter(*row, levelRow->untilSameLv);
    if (!unit) {
        ZuLogger::LogError("ZuPvECharacter is null");
        return nullptr;
    }
    // Ranks are turned into mastery experience through the table before they reach the unit.
    // Without that table the unit keeps the masteries it was built with and the build goes on.
    if (const ExpeditionMasteryDB* masteries = GameDB::expeditionMastery())
        for (const auto& [kind, rank] : dicMastery)
            if (kind != ZuE_MASTERY_TYPE::NONE) unit->SetMastery(kind, masteries->GetMasteryRankExp(kind, rank));
    const auto kindValue = static_cast<std::int32_t>(masteryType);
    // The selected kind decides the weapon, so it must be one of the numbers 1 to 7 before
    // GetWeaponType is asked.
    if (kindValue < 1 || kindValue > 7) {
        ZuLogger::LogError(pf::Format("Invalid ZuE_MASTERY_TYPE[{0}]", AdminUnitName(masteryType)));
        return nullptr;
    }
    const auto weapon = ZuPvE_MasteryTypeExtension::GetWeaponType(masteryType);
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    const EnemyGroupDB* groups = GameDB::enemyGroup();
    const EquipTemplate* equip = nullptr;
    if (groups) {
        // An ally's equipment depends on the run's difficulty, or None without a run. For an enemy
        // the class name decides: one containing BOSS takes the boss template, any other the
        // ordinary one.
        if (isAlly)
            equip = groups->GetAllyEquipTemplate(weapon, 1, run ? run->difficulty : ZuE_EXPEDITION_DIFFICULTY::None);
        else if (AdminUnitName(unitClass).find("BOSS") != std::string::npos)
            equip = groups->GetBossEquipTemplate(weapon);
        else
            equip = groups->GetEquipTemplate(weapon, 1);
    }
    if (!equip) {
        ZuLogger::LogError("EquipTemplate is null.");
        return nullptr;
    }
    // Equipment goes on before the unit joins a team, so whoever receives the team gets a fully
    // fitted unit.
    ZuPvECharacter::SetEquip(&equip->itemIds, unit.get());
    auto team = std::make_shared<ZuPvETeam>();
    team->SetTeam(false);
    team->AddCharacter(ZuPvETeam::CharacterID::FIRST, unit);
    // Both kinds of unit are entered here, an offered ally too. Without a run the team is still
    // returned to the caller.
    if (run) run->AddEnemyTeam(team);
    return team;
}

void ZuUIP_AdminUnit::CreateAlly() {
    const std::shared_ptr<ZuPvETeam> team = BuildTeam(true);
    if (!team) return;
    // The skin camera is told about the unit only when the user's Live2D setting is on; the popup
    // event below is sent either way.
    if (const auto first = team->GetCharacter(ZuPvETeam::CharacterID::FIRST);
        first && ZuUserConfig::Instance().p_isPVELive2D()) {
        // The values after the event id are sender and receiver. The event goes out under the ally
        // popup's id, and the next one under the search controller's, as if the search itself had
        // found the unit.
        ZuPvEScene::RegistEvent(static_cast<std::int32_t>(ZuE_EVENT_MESSAGE_ID::SKIN_CAMERA_UI_SET_DEFAULT_SKIN),
                                static_cast<std::int32_t>(ZuE_OBJECT_ID::SEARCH_ALLY_POPUP),
                                static_cast<std::int32_t>(ZuE_OBJECT_ID::SKIN_CAMERA_UI),
                                {pf::Box(static_cast<std::int32_t>(first->p_Class)), pf::Box(first->p_SkinCode),
                                 pf::Box(first->p_IsMonster()), pf::Box(first->IsBoss())});
    }
    // The box shares ownership of the team, so it outlives this method until the event has been
    // handled.
    ZuPvEScene::RegistEvent(static_cast<std::int32_t>(ZuE_EVENT_MESSAGE_ID::SEARCH_ALLY_POPUP_OPEN),
                            static_cast<std::int32_t>(ZuE_OBJECT_ID::SEARCH_CONTROLLER),
                            static_cast<std::int32_t>(ZuE_OBJECT_ID::SCENE), {pf::Box(team)});
    if (panel) panel->SetActive(false);
    Clear();
}

void ZuUIP_AdminUnit::CreateEnemy() {
    const std::shared_ptr<ZuPvETeam> team = BuildTeam(false);
    if (!team) return;
    // The battle starts directly with the new team, with no event in between. The enemy is saved
    // after that call, and only then is the panel hidden and reset.
    if (ZuPvEScene* scene = Scene.Get()) scene->BeginBattle(team, false);
    ZuPvEGameManager::Save_BattleEnemy(*team);
    if (panel) panel->SetActive(false);
    Clear();
}

} // namespace Duskwarden::PvE

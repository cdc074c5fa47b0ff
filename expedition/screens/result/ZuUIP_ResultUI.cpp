/*
 * Runs the screen shown when a run ends, with one shared base and a won and a lost form. An event
 * reaches OnEvent, which calls _Show for the background and step 1; the confirm button then hides
 * step 1 and hands over to step 2, and a second event fills step 3. Initialize must come before
 * all this, since it finds the widgets, prepares the step components and, in the two forms,
 * registers for the events. The enemy pictures come from the battle controller's enemy team.
 * Lookups tolerate missing objects, so an incomplete layout shows less instead of stopping.
 */
#include "expedition/screens/result/ZuUIP_ResultUI.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/config/ZuUserConfig.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/ExpeditionMasteryDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/explore/scene/ZuUIP_SkinCameraUI.h"
#include "expedition/screens/result/ResultLayoutParts.h"
#include "expedition/screens/result/ZuUIP_ResultUI_Steps.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIComponentManager.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

// The adapter the application registers over its skin renderer; absent in
// builds without it, when the pictures stay empty.
constexpr const char* kResultSkinRendererType = "SkinCameraRenderer";
// A cap on the pictures ShowEnemies makes. Its position lists hold at most three entries as well,
// so both have to grow to show more enemies.
constexpr std::int32_t kResultEnemyItemMax = 3;

// A unit's picture with the widgets around it.
void ResultUnitParts(pf::SceneObject& parent) {
    pf::SceneObject* skin = ResultParts::Child(parent, "UIL_SkinRenderer");
    skin->AddComponent(kResultSkinRendererType);
    ResultParts::Sprite(parent, "Sprite_Mastery");
    ResultParts::Sprite(parent, "Sprite_Rank");
    ResultParts::Label(parent, "Label_Level");
    ResultParts::Label(parent, "Label_Name");
}

// The icon of the unit's current mastery and the rank sprite the mastery
// table gives for its experience.
void ResultMastery(const ZuPvECharacter& unit, pf::ui::Sprite* icon, pf::ui::Sprite* rank) {
    const ZuE_MASTERY_TYPE kind = unit.GetCurMasteryType();
    ZuUIComponent::SetSprite(icon, ZuPvE_MasteryTypeExtension::GetIconName(kind), false);
    const ExpeditionMasteryDB* table = GameDB::expeditionMastery();
    // A missing table or row falls through to an empty sprite name below, so the rank sprite does
    // not keep the previous unit's rank.
    const ExpeditionMasteryData* row = table ? table->Find(kind, unit.GetMasteryExp(kind)) : nullptr;
    ZuUIComponent::SetSprite(
        rank, row ? Zu_MasteryRankTypeExtention::GetMainRankSprName(row->masteryGrade) : std::string(), false);
}

void ResultLevelAndName(const ZuPvECharacter& unit, pf::ui::Label* level, pf::ui::Label* name) {
    ZuUIComponent::SetLabel(level, pf::Format("Lv. {0}", unit.p_Level));
    ZuUIComponent::SetLabel(name, unit.p_className());
    ZuUIComponent::SetColor(name, ZuPvE_UnitGradeExtension::GetColor(unit.p_Grade));
}

// A position's number: the whole name read as an integer, or none.
std::optional<std::int32_t> ResultPositionNumber(std::string_view name) {
    // std::from_chars accepts a minus sign but no plus sign, so one leading plus is removed first
    // and "+3" reads as 3.
    if (!name.empty() && name.front() == '+') name.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The end check refuses names with a tail: "3" gives 3, but "3a" stops after the digit and
    // gives none. An empty name, a lone plus and a number too large for 32 bits also give none.
    if (error != std::errc{} || end != name.data() + name.size() || name.empty()) return std::nullopt;
    return value;
}

} // namespace

// ---- a unit's picture ----

void ZuUIP_ResultUI_SkinSlot::Find(pf::Transform* under) {
    // Both members are reset before the search, so a failed second call leaves an empty slot and
    // not the previous renderer.
    renderer_ = nullptr;
    component_ = {};
    pf::SceneObject* skin = under ? ZuUIComponent::FindChildObject(under, "UIL_SkinRenderer") : nullptr;
    if (!skin) return;
    renderer_ = skin->GetComponent<ISkinCameraRenderer>();
    // renderer_ is a plain interface pointer that cannot tell whether its object still exists.
    // component_ refers to the same object as an engine component, and Draw tests it before using
    // the pointer.
    component_ = pf::Ref<pf::Component>(dynamic_cast<pf::Component*>(renderer_));
    // A renderer that is not an engine component could not be tracked this way, so it is not used
    // at all.
    if (!component_) renderer_ = nullptr;
}

void ZuUIP_ResultUI_SkinSlot::Draw(const ZuPvECharacter& unit) const {
    if (!component_ || !renderer_) return;
    // Only a plain monster takes the monster skin call. A monster that is also a boss is drawn
    // with SetSkin, like a character.
    if (unit.p_IsMonster() && !unit.IsBoss()) renderer_->SetPvEMonsterSkin(unit.p_SkinCode);
    else renderer_->SetSkin(unit.p_SkinCode, false, 0, true);
}

// ---- enemy item ----

void ZuUIP_ResultUI_Lose_EnemyUI_Item::BuildTemplate(pf::SceneObject& root) {
    ResultUnitParts(root);
    pf::SceneObject* mastery = ResultParts::Child(root, "Mastery");
    // The mastery widgets sit in their own group so a plain monster hides
    // both at once.
    for (const char* name : {"Sprite_Mastery", "Sprite_Rank"})
        if (pf::Transform* part = root.transform()->Find(name)) part->SetParent(mastery->transform(), false);
    // The component goes on after its children exist and are regrouped, but it finds none of them
    // by itself: whoever attaches the item has to call Initialize and then SetData.
    root.AddComponent<ZuUIP_ResultUI_Lose_EnemyUI_Item>();
}

void ZuUIP_ResultUI_Lose_EnemyUI_Item::Initialize() {
    _skinRenderer.Find(transform());
    _statusMasteryObj = ResultParts::Object(transform(), "Mastery");
    _rankSprite = ResultParts::Find<pf::ui::Sprite>(transform(), "Sprite_Rank");
    _masterySprite = ResultParts::Find<pf::ui::Sprite>(transform(), "Sprite_Mastery");
    _levelLabel = ResultParts::Find<pf::ui::Label>(transform(), "Label_Level");
    _nameLabel = ResultParts::Find<pf::ui::Label>(transform(), "Label_Name");
}

void ZuUIP_ResultUI_Lose_EnemyUI_Item::SetData(std::shared_ptr<ZuPvECharacter> character) {
    _character = std::move(character);
    // A null character is stored but nothing is redrawn, so the widgets keep what they showed
    // before.
    if (!_character) return;
    const ZuPvECharacter& unit = *_character;
    _skinRenderer.Draw(unit);
    // The same split as in the skin slot's Draw: a character or a boss shows its mastery, a plain
    // monster hides the whole group, and its mastery is then not looked up.
    const bool showsMastery = !unit.p_IsMonster() || unit.IsBoss();
    SetActive(_statusMasteryObj.Get(), showsMastery);
    if (showsMastery) ResultMastery(unit, _masterySprite.Get(), _rankSprite.Get());
    ResultLevelAndName(unit, _levelLabel.Get(), _nameLabel.Get());
}

// ---- the screen ----

void ZuUIP_ResultUI::BuildLayout(pf::SceneObject& root, bool isWin) {
    ResultParts::Child(root, "Texture_Bg")->AddComponent<pf::ui::TextureWidget>();

    pf::SceneObject* step1 = ResultParts::Child(root, "Step_01");
    pf::SceneObject* info = ResultParts::Child(*step1, "Panel_Info");
    ResultParts::Label(*info, "Label_Guide");
    ResultParts::Button(*info, "Button_Confirm", "Label");
    if (isWin) {
        ResultParts::Label(*step1, "Label_Win");
    } else {
        ResultParts::Label(*step1, "Label_Lose");
        pf::SceneObject* enemies = ResultParts::Child(*step1, "Enemy");
        // The names are numbers on purpose: the lost screen's _InitStep1 reads them as integers to
        // order the positions, and ShowEnemies picks from that order. A child with another kind of
        // name would get no enemy.
        for (const char* position : {"0", "1", "2", "3", "4"}) ResultParts::Child(*enemies, position);
        ResultParts::Label(*ResultParts::Child(*step1, "DDayLose"), "Label_DDayLose");
    }
    // The boss block has the same child names as an enemy item, so the boss widgets must be
    // searched for under "Enemy_Boss" and not from the step.
    ResultUnitParts(*ResultParts::Child(*step1, "Enemy_Boss"));
    ResultParts::Child(*step1, "SkinTexture")->AddComponent<pf::ui::TextureWidget>();

    ZuUIP_ResultUI_Step02::BuildLayout(*ResultParts::Child(root, "Step_02"));
    pf::SceneObject* step3 = ResultParts::Child(root, "Step_03");
    ZuUIP_ResultUI_Step03::BuildLayout(*step3);
    if (!isWin) {
        ResultParts::Sprite(*step3, "Sprite_Icon");
        ResultParts::Child(*step3, "Texture_DDayLose")->AddComponent<pf::ui::TextureWidget>();
    }
    if (isWin) root.AddComponent<ZuUIP_ResultUI_Win>();
    else root.AddComponent<ZuUIP_ResultUI_Lose>();
}

void ZuUIP_ResultUI::Initialize() {
    _bgTexture = ResultParts::Find<pf::ui::TextureWidget>(transform(), "Texture_Bg");
    // The won and lost forms extend step 1 with widgets of their own, calling the base version
    // first because they search under the _step1Obj it sets.
    _InitStep1();
    _InitStep2();
    _InitStep3();
    pf::Transform* step2 = ResultParts::TransformOf(ResultParts::Object(transform(), "Step_02"));
    _step2 = pf::Ref<ZuUIP_ResultUI_Step02>(step2 ? step2->gameObject()->GetComponent<ZuUIP_ResultUI_Step02>() : nullptr);
    // A layout whose step object has no component yet gets one here. If the object itself is
    // missing, the reference stays empty and _SetStep2 does nothing.
    if (!_step2 && step2) _step2 = step2->gameObject()->AddComponent<ZuUIP_ResultUI_Step02>();
    pf::Transform* step3 = ResultParts::TransformOf(ResultParts::Object(transform(), "Step_03"));
    _step3 = pf::Ref<ZuUIP_ResultUI_Step03>(step3 ? step3->gameObject()->GetComponent<ZuUIP_ResultUI_Step03>() : nullptr);
    if (!_step3 && step3) _step3 = step3->gameObject()->AddComponent<ZuUIP_ResultUI_Step03>();
    // The base class is not assumed to be an event receiver, so the cast looks for one in the
    // actual object. Step 2 needs the receiver's id and is not created without it; step 3 takes no
    // id and is created either way.
    if (auto* receiver = dynamic_cast<Duskwarden::Event::IEventReceiver*>(this)) {
        if (ZuUIP_ResultUI_Step02* s2 = _step2.Get()) s2->Create(receiver->objId());
    }
    if (ZuUIP_ResultUI_Step03* s3 = _step3.Get()) s3->Create();
}

void ZuUIP_ResultUI::Register(Duskwarden::Event::IEventReceiver* receiver) {
    // The flag keeps one screen from being added twice. Without an event manager it stays false,
    // so a later call can still register.
    if (_registered || !ZuPvEScene::p_sEventMgr()) return;
    ZuPvEScene::AddReceiver(receiver);
    _registered = true;
}

void ZuUIP_ResultUI::Unregister(Duskwarden::Event::IEventReceiver* receiver) {
    // The receiver is removed only while the event manager exists, but the flag is cleared in both
    // cases, so the screen can register again with a new manager.
    if (_registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(receiver);
    _registered = false;
}

void ZuUIP_ResultUI::_Show() {
    SetActive(true);
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    const FieldTypeDB* fields = GameDB::fieldType();
    // The background depends on the run, the table and the row all being there. If one is missing,
    // the texture stays as it is and step 1 is shown all the same.
    const FieldTypeData* area = run && fields ? fields->Find(run->p_AreaCode()) : nullptr;
    if (area) SetTexture(_bgTexture.Get(), area->Background(), false);
    _SetStep1();
}

void ZuUIP_ResultUI::_InitStep1() {
    _step1Obj = ResultParts::Object(transform(), "Step_01");
    pf::Transform* step1 = ResultParts::TransformOf(_step1Obj);
    _bossEnemyObj = ResultParts::Object(step1, "Enemy_Boss");
    pf::Transform* boss = ResultParts::TransformOf(_bossEnemyObj);
    _bossSkinRenderer.Find(boss);
    _bossMasterySprite = ResultParts::Find<pf::ui::Sprite>(boss, "Sprite_Mastery");
    _bossMasteryRankSprite = ResultParts::Find<pf::ui::Sprite>(boss, "Sprite_Rank");
    _bossLevelLabel = ResultParts::Find<pf::ui::Label>(boss, "Label_Level");
    _bossNameLabel = ResultParts::Find<pf::ui::Label>(boss, "Label_Name");
    _texSkin = ResultParts::Find<pf::ui::TextureWidget>(step1, "SkinTexture");
    // With Live2D off the texture widget is emptied and let go, because the boss picture is then
    // drawn by the slot's own renderer in ShowBossEnemyObj.
    if (!ZuUserConfig::Instance().p_isPVELive2D()) {
        SetTexture(_texSkin.Get(), nullptr, false);
        _texSkin = {};
    }
    pf::Transform* info = ResultParts::TransformOf(ResultParts::Object(step1, "Panel_Info"));
    SetLabel(info, "Label_Guide", LocalizationDB::LoadText("PVE_RESULT_LABEL_01"));
    if (pf::SceneObject* infoObj = info ? info->gameObject() : nullptr) {
        // The handler holds a reference to the screen and tests it at click time, so a click that
        // arrives after the screen is gone does nothing.
        pf::Ref<ZuUIP_ResultUI> self(this);
        if (pf::SceneObject* next = ZuUIButton::EventClick(infoObj, "Button_Confirm", [self] {
                if (self) self->OnClick_Btn_NextStep();
            }))
            SetLabel(next->transform(), "Label", LocalizationDB::LoadText("PVE_RESULT_NEXT_BTN_01"));
    }
}

void ZuUIP_ResultUI::_SetStep1() { SetActive(_step1Obj.Get(), true); }

void ZuUIP_ResultUI::_SetStep2() {
    if (ZuUIP_ResultUI_Step02* step2 = _step2.Get()) step2->SetData(IsWin());
}

void ZuUIP_ResultUI::_SetStep3() {
    if (ZuUIP_ResultUI_Step03* step3 = _step3.Get()) step3->SetData(IsWin());
}

std::shared_ptr<ZuPvETeam> ZuUIP_ResultUI::LastEnemyTeam() {
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    // The cast gives null when the run has no controller or one of another kind. The result is
    // then a null team, which FirstBoss and ShowEnemies both accept.
    const auto* battle = run ? dynamic_cast<const ZuPvEBattleController*>(run->p_battleController.get()) : nullptr;
    return battle ? battle->GetEnemyTeam() : nullptr;
}

std::shared_ptr<ZuPvECharacter> ZuUIP_ResultUI::FirstBoss(const std::shared_ptr<ZuPvETeam>& team) {
    if (!team) return nullptr;
    // The team's own order decides when it holds more than one boss, and empty places are skipped.
    for (const auto& unit : team->GetCharacters())
        if (unit && unit->IsBoss()) return unit;
    return nullptr;
}

void ZuUIP_ResultUI::ShowBossEnemyObj(const std::shared_ptr<ZuPvECharacter>& unit) {
    // No boss is a normal case: the won screen passes whatever FirstBoss returns, and null hides
    // the block so that no empty frame is left.
    if (!unit) {
        SetActive(_bossEnemyObj.Get(), false);
        return;
    }
    SetActive(_bossEnemyObj.Get(), true);
    // With Live2D on the picture is not drawn here but requested from the skin camera UI by an
    // event carrying class, skin code and the monster and boss flags. OnClick_Btn_NextStep sends
    // the matching delete event under the same condition and with the same ids, so the two must
    // stay in step.
    if (ZuUserConfig::Instance().p_isPVELive2D()) {
        ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::SKIN_CAMERA_UI_SET_DEFAULT_SKIN, ZuE_OBJECT_ID::SEARCH_ALLY_POPUP,
                                ZuE_OBJECT_ID::SKIN_CAMERA_UI,
                                {pf::Box(static_cast<std::int32_t>(unit->p_Class)), pf::Box(unit->p_SkinCode),
                                 pf::Box(unit->p_IsMonster()), pf::Box(unit->IsBoss())});
    } else {
        _bossSkinRenderer.Draw(*unit);
    }
    UpdateMastery_BossEnemy(*unit);
    SetLabel(_bossLevelLabel.Get(), pf::Format("Lv. {0}", unit->p_Level));
    UpdateName_BossEnemy(*unit);
}

void ZuUIP_ResultUI::UpdateMastery_BossEnemy(const ZuPvECharacter& unit) {
    ResultMastery(unit, _bossMasterySprite.Get(), _bossMasteryRankSprite.Get());
}

void ZuUIP_ResultUI::UpdateName_BossEnemy(const ZuPvECharacter& unit) {
    ResultLevelAndName(unit, _bossLevelLabel.Get(), _bossNameLabel.Get());
}

void ZuUIP_ResultUI::OnClick_Btn_NextStep() {
    // Step 1 is hidden and its Live2D skin is given up before step 2 is filled, so the boss
    // picture does not stay behind the next step.
    SetActive(_step1Obj.Get(), false);
    if (ZuUserConfig::Instance().p_isPVELive2D())
        ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::SKIN_CAMERA_UI_DELETE_DEFAULT_SKIN,
                                ZuE_OBJECT_ID::SEARCH_ALLY_POPUP, ZuE_OBJECT_ID::SKIN_CAMERA_UI);
    _SetStep2();
}

// ---- the won run ----

void ZuUIP_ResultUI_Win::Initialize() {
    ZuUIP_ResultUI::Initialize();
    // Registering comes last, so that no event can reach OnEvent before the widgets and steps it
    // uses are set up.
    Register(this);
}

void ZuUIP_ResultUI_Win::_InitStep1() {
    ZuUIP_ResultUI::_InitStep1();
    SetLabel(ResultParts::TransformOf(_step1Obj), "Label_Win", LocalizationDB::LoadText("PVE_WIN_REASON_LABEL_01"));
}

void ZuUIP_ResultUI_Win::_SetStep1() {
    ZuUIP_ResultUI::_SetStep1();
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::PVE_BATTLE_WIN);
    ShowBossEnemyObj(FirstBoss(LastEnemyTeam()));
}

void ZuUIP_ResultUI_Win::OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) {
    switch (static_cast<ZuE_EVENT_MESSAGE_ID>(eventMessage.eventId)) {
    case ZuE_EVENT_MESSAGE_ID::SHOW_GAME_RESULT_UI: _Show(); break;
    // Only steps 1 and 3 start from events. Step 2 has no case here because the confirm button
    // opens it.
    case ZuE_EVENT_MESSAGE_ID::SHOW_GAME_RESULT_UI_STEP03: _SetStep3(); break;
    default: Duskwarden::Event::LogNotDefinedEvent(eventMessage); break;
    }
}

// ---- the lost run ----

void ZuUIP_ResultUI_Lose::Initialize() {
    ZuUIP_ResultUI::Initialize();
    Register(this);
}

void ZuUIP_ResultUI_Lose::_InitStep1() {
    ZuUIP_ResultUI::_InitStep1();
    pf::Transform* step1 = ResultParts::TransformOf(_step1Obj);
    _enemyObj = ResultParts::Object(step1, "Enemy");
    // The list is rebuilt from nothing, so running this again does not add the positions a second
    // time.
    _posTransformList.clear();
    std::vector<std::pair<std::int32_t, pf::Transform*>> numbered;
    if (pf::Transform* enemies = ResultParts::TransformOf(_enemyObj)) {
        for (int i = 0; i < enemies->ChildCount(); ++i) {
            pf::Transform* child = enemies->GetChild(i);
            // A child that is no numbered position (a decoration, a
            // misnamed copy) takes no enemy.
            if (auto number = child && child->gameObject() ? ResultPositionNumber(child->gameObject()->Name())
                                                           : std::nullopt)
                numbered.emplace_back(*number, child);
        }
    }
    // Child order in the layout does not matter: "3", "0", "1" become 0, 1, 3. The stable sort
    // keeps two children with the same number in their layout order.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // From here on a position is known by its place in the sorted list, not by its number. With
    // children "0", "2" and "3", index 1 means the child named "2", so the numbers need to run
    // from 0 without gaps for the two to agree.
    for (const auto& entry : numbered) _posTransformList.emplace_back(entry.second);
    _labDayLose = ResultParts::Object(step1, "DDayLose");
    _labDayLoseLabel = ResultParts::Find<pf::ui::Label>(ResultParts::TransformOf(_labDayLose), "Label_DDayLose");
    SetLabel(_labDayLoseLabel.Get(), LocalizationDB::LoadText("PVE_RESULT_LOSE_REASON_TITLE"));
}

void ZuUIP_ResultUI_Lose::_InitStep3() {
    pf::Transform* step3 = ResultParts::TransformOf(ResultParts::Object(transform(), "Step_03"));
    // These are kept as plain objects and not as widgets, because _SetStep3 only switches them on
    // and off.
    _allDeadLoseSpr = ResultParts::Object(step3, "Sprite_Icon");
    _labDayLoseTex = ResultParts::Object(step3, "Texture_DDayLose");
}

void ZuUIP_ResultUI_Lose::ClearEnemyItems() {
    for (const auto& item : _enemyItemList)
        if (ZuUIP_ResultUI_Lose_EnemyUI_Item* entry = item.Get()) pf::Destroy(entry->gameObject());
    _enemyItemList.clear();
}

void ZuUIP_ResultUI_Lose::ShowEnemies(const std::shared_ptr<ZuPvETeam>& team) {
    // Old pictures go first, so showing the screen again does not stack new items on the same
    // positions. With a null or empty team nothing replaces them.
    ClearEnemyItems();
    std::vector<std::shared_ptr<ZuPvECharacter>> units;
    if (team)
        for (const auto& unit : team->GetCharacters())
            if (unit) units.push_back(unit);
    std::vector<std::size_t> positions;
    // Three or more units use positions 0, 3 and 4, two use 1 and 2, and one uses 0. In a team of
    // five, units 0, 1 and 2 take positions 0, 3 and 4, and the last two get no picture.
    if (units.size() >= 3) positions = {0, 3, 4};
    else if (units.size() == 2) positions = {1, 2};
    else if (units.size() == 1) positions = {0};
    for (std::size_t i = 0; i < positions.size() && i < static_cast<std::size_t>(kResultEnemyItemMax); ++i) {
        pf::Transform* position = positions[i] < _posTransformList.size() ? _posTransformList[positions[i]].Get() : nullptr;
        // A missing position costs only its own unit the picture; the others keep their places,
        // since the unit index still moves on with the loop.
        if (!position) continue;
        auto* item = ZuUIComponentManager::AttatchUI<ZuUIP_ResultUI_Lose_EnemyUI_Item>(position->gameObject(),
                                                                  ZuUIP_ResultUI_Lose_EnemyUI_Item::TEMPLATE_NAME, true);
        if (!item) continue;
        // Initialize has to run before SetData, which draws into the widgets that Initialize
        // finds.
        item->Initialize();
        item->SetData(units[i]);
        _enemyItemList.emplace_back(item);
    }
}

void ZuUIP_ResultUI_Lose::_SetStep1() {
    ZuUIP_ResultUI::_SetStep1();
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::DEAD);
    pf::Transform* step1 = ResultParts::TransformOf(_step1Obj);
    // This kind of defeat shows its own text and panel with no enemies, so the method ends before
    // the enemy team is looked up.
    if (p_IsDefeatLabDay()) {
        SetLabel(step1, "Label_Lose", LocalizationDB::LoadText("PVE_RESULT_LOSE_REASON_DESC"));
        SetActive(_enemyObj.Get(), false);
        SetActive(_bossEnemyObj.Get(), false);
        SetActive(_labDayLose.Get(), true);
        return;
    }
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    SetLabel(step1, "Label_Lose",
             pf::Format(LocalizationDB::LoadText("PVE_DEAD_REASON_LABEL_01"), run ? run->GetAreaFieldName() : ""));
    SetActive(_labDayLose.Get(), false);
    const std::shared_ptr<ZuPvETeam> team = LastEnemyTeam();
    // A boss takes the whole view: the enemy group is hidden and the boss's companions get no
    // pictures, even if the team holds several units.
    if (std::shared_ptr<ZuPvECharacter> boss = FirstBoss(team)) {
        SetActive(_enemyObj.Get(), false);
        ShowBossEnemyObj(boss);
        return;
    }
    // Each of the three outcomes sets all the panels it affects, both on and off, so nothing from
    // an earlier showing is left visible.
    SetActive(_enemyObj.Get(), true);
    ShowEnemies(team);
    SetActive(_bossEnemyObj.Get(), false);
}

void ZuUIP_ResultUI_Lose::_SetStep3() {
    ZuUIP_ResultUI::_SetStep3();
    // The two pictures take opposite conditions, so one of them is shown for any defeat.
    SetActive(_allDeadLoseSpr.Get(), !p_IsDefeatLabDay());
    SetActive(_labDayLoseTex.Get(), p_IsDefeatLabDay());
}

void ZuUIP_ResultUI_Lose::OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) {
    switch (static_cast<ZuE_EVENT_MESSAGE_ID>(eventMessage.eventId)) {
    case ZuE_EVENT_MESSAGE_ID::SHOW_GAME_RESULT_UI: {
        // A message without parameters, or whose first parameter is not a 32-bit integer, counts
        // as the all-dead case.
        std::int32_t loseCase = LOSE_CASE_ALL_DEAD;
        if (!eventMessage.param.empty())
            if (const std::int32_t* given = eventMessage.param[0].TryValue<std::int32_t>()) loseCase = *given;
        // The case is stored before _Show, because _Show runs step 1 at once and step 1 chooses
        // its text and panels then.
        p_loseCase = loseCase;
        _Show();
        break;
    }
    case ZuE_EVENT_MESSAGE_ID::SHOW_GAME_RESULT_UI_STEP03: _SetStep3(); break;
    default: Duskwarden::Event::LogNotDefinedEvent(eventMessage); break;
    }
}

} // namespace Duskwarden::PvE

/*
 * Runs the victory popup of a battle: it works out the experience won, gives it to the surviving
 * units and animates one row for each. An event carrying both sides' units leads to Open, which
 * fills the rows through SetData and then starts their slide-in. Each row runs two routines, one
 * for the slide and one for the experience count, and WatchConfirm shows the confirm button once
 * no row is busy. The click posts the events that end the battle, hides the popup and clears the
 * rows. Initialize has to run first, since it builds the layout, collects the rows and joins the
 * event bus.
 */
#include "expedition/screens/battle/ZuUIP_BattleUI_ResultUI.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "data/records/MapType.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/LevelExpTableDB.h"
#include "expedition/battle/ZuFormula.h"
#include "expedition/explore/scene/ZuPvEEffectManager.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/tables/ZuPvEGlobalConstantDB.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUISlider.h"

namespace Duskwarden::PvE {

namespace {

using ResultUIId = ZuE_EVENT_MESSAGE_ID;
using ResultUIObj = ZuE_OBJECT_ID;

// These names tie the template to the lookup: BuildTemplate creates children under them and
// FindParts searches for the same ones, so a prepared template must use them too.
constexpr const char* kResultItemLevel = "Label_Level";
constexpr const char* kResultItemName = "Label_Name";
constexpr const char* kResultItemHP = "Slider_HP";
constexpr const char* kResultItemHPLabel = "Label_HP";
constexpr const char* kResultItemSP = "Slider_SP";
constexpr const char* kResultItemSPLabel = "Label_SP";
constexpr const char* kResultItemExp = "Slider_EXP";
constexpr const char* kResultItemExpLabel = "Label_EXP";
constexpr const char* kResultItemExpTitle = "Label_EXPResult_Title";
constexpr const char* kResultItemSkin = "Texture_Skin";

constexpr const char* kResultTitle = "Label_Result";
constexpr const char* kResultGrid = "Grid";
constexpr const char* kResultConfirmLabel = "Label_Confirm";
// The grid's cell: three rows side by side.
constexpr float kResultCellWidth = 360.f;

std::int32_t ResultUIInt(ResultUIId id) { return static_cast<std::int32_t>(id); }
std::int32_t ResultUIInt(ResultUIObj id) { return static_cast<std::int32_t>(id); }

// Decides how a row shows its character: when on, by an event to the skin camera; when off, by a
// still picture in the row's own texture.
bool ResultRigsOn() { return ZuUserConfig::Instance().p_isPVELive2D(); }

// Null when the table is not there or has no row for the level; callers then treat the bar as
// empty and not full.
const LevelExpTableData* ResultLevelRow(std::int32_t level) {
    const LevelExpTableDB* table = GameDB::levelExpTable();
    return table ? table->Find(Duskwarden::Model::MapType::EXPEDITION, level) : nullptr;
}

// Adds only what is missing, so a child and label that the popup already has are kept.
pf::SceneObject* ResultLayoutLabel(pf::SceneObject& parent, const char* name) {
    pf::SceneObject* child = pf::FindOrCreateChild(parent, name, pf::TemplateRoot::UI);
    if (!child->GetComponent<pf::ui::Label>()) child->AddComponent<pf::ui::Label>();
    return child;
}

// A bar with its value label below it (none for the experience bar).
void ResultTemplateBar(pf::SceneObject& root, const char* name, const char* label) {
    pf::SceneObject* bar = pf::CreateChild(root, name, pf::TemplateRoot::UI);
    if (label) pf::CreateChild(*bar, label, pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    bar->AddComponent<ZuUISlider>();
}

} // namespace

// ---- a row ----

void ZuUIP_BattleUI_ResultUI_Item::BuildTemplate(pf::SceneObject& root) {
    for (const char* label : {kResultItemLevel, kResultItemName, kResultItemExpLabel, kResultItemExpTitle})
        pf::CreateChild(root, label, pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    ResultTemplateBar(root, kResultItemHP, kResultItemHPLabel);
    ResultTemplateBar(root, kResultItemSP, kResultItemSPLabel);
    ResultTemplateBar(root, kResultItemExp, nullptr);
    pf::CreateChild(root, kResultItemSkin, pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    root.AddComponent<ZuUIP_BattleUI_ResultUI_Item>();
}

// Template of the flash that LevelUp takes from the effect pool; the recycle component provides
// the timed Return used there.
void ZuUIP_BattleUI_ResultUI_Item::BuildLevelUpEffect(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Sprite>();
    root.AddComponent<ZuUIP_EffectRecycle>();
}

void ZuUIP_BattleUI_ResultUI_Item::Awake() {
    FindParts();
}

// Awake, Init, SetData and Clear all call this, so the parts are there whichever of them runs
// first. The flag is set before the search, so a part that is missing stays null and is not
// searched for again; users of these refs must allow for null.
void ZuUIP_BattleUI_ResultUI_Item::FindParts() {
    if (_partsFound) return;
    _partsFound = true;
    pf::Transform* self = transform();
    _levelLabel = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(self, kResultItemLevel, true));
    _nameLabel = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(self, kResultItemName, true));
    _hpSlider = pf::Ref<ZuUISlider>(FindComponent<ZuUISlider>(self, kResultItemHP, true));
    _spSlider = pf::Ref<ZuUISlider>(FindComponent<ZuUISlider>(self, kResultItemSP, true));
    _expSlider = pf::Ref<ZuUISlider>(FindComponent<ZuUISlider>(self, kResultItemExp, true));
    _expLabel = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(self, kResultItemExpLabel, true));
    _texSkin = pf::Ref<pf::ui::TextureWidget>(FindComponent<pf::ui::TextureWidget>(self, kResultItemSkin, true));
    if (ZuUISlider* hp = _hpSlider.Get()) hp->SetLabel(kResultItemHPLabel);
    if (ZuUISlider* sp = _spSlider.Get()) sp->SetLabel(kResultItemSPLabel);
    SetLabel(self, kResultItemExpTitle, LocalizationDB::LoadText("PVE_BATTLE_WIN_EXP_UP_LABEL"));
    if (!ResultRigsOn())
        if (pf::ui::TextureWidget* skin = _texSkin.Get()) {
            skin->SetWidth(SKIN_WIDTH);
            skin->SetMainTexture(nullptr);
        }
}

// The index is more than a position: Open gives the row to the survivor whose character ID equals
// it.
void ZuUIP_BattleUI_ResultUI_Item::Init(std::int32_t index) {
    FindParts();
    _index = index;
}

void ZuUIP_BattleUI_ResultUI_Item::SetData(const std::shared_ptr<ZuPvECharacter>& unit, float addExp) {
    FindParts();
    // A count still running from an earlier use would go on changing _shownLevel and the labels of
    // the new unit, so it is stopped before any field is set.
    if (_levelUpRoutine) StopRoutine(_levelUpRoutine);
    _levelUpRoutine = {};
    _character = unit;
    _addExp = addExp;
    _levelUpCount = 0;
    if (!unit) return;
    SetLabel(_nameLabel.Get(), unit->p_className());
    // Drawn before the experience is given, so the bars start from the unit's state before the
    // award; LevelUp draws them again from the unit later.
    UpdateHP();
    UpdateSP();

    // Level and experience must be read before AddCharacterExp, which may change both on the unit.
    // The animation needs the old values as its start and the new level as its end: a unit that
    // goes from 3 to 5 starts at "Lv. 3" and passes through LevelUp twice.
    const std::int32_t startLevel = unit->p_Level;
    _startExp = unit->p_Exp;
    if (ZuPvEGameManager* run = ZuPvEScene::p_sGameManager()) run->AddCharacterExp(unit, addExp);
    _shownLevel = startLevel;
    ShowLevel();
    UpdateEXP(_shownLevel, 0);
    // WatchConfirm waits on the rows' progress, so the row counts as busy from here until the
    // count ends or the branch below clears the flag.
    _progressLevelUpEffect = true;
    const std::int32_t endLevel = std::max(startLevel, unit->p_Level);
    _levelUpRoutine = StartRoutine(LevelUpEffect(endLevel));
    if (!_levelUpRoutine) {
        // No count on a hidden row: it shows where the count would end.
        while (_shownLevel < endLevel) LevelUp();
        ShowLevel();
        // The cast drops the fraction just as the running count does, so 45.8 shows as 45 either
        // way.
        UpdateEXP(_shownLevel, static_cast<std::int32_t>(addExp));
        _progressLevelUpEffect = false;
    }

    // The skin camera is asked to play "victory" for this character, and the still picture below
    // is not needed.
    if (ResultRigsOn()) {
        ZuPvEScene::RegistEvent(ResultUIInt(ResultUIId::SKIN_CAMERA_UI_MOTION_SKIN),
                                ResultUIInt(ResultUIObj::BATTLE_TEAM_INFO_UI), ResultUIInt(ResultUIObj::SKIN_CAMERA_UI),
                                {pf::Box(static_cast<std::int32_t>(unit->p_characterID)),
                                 pf::Box(std::string("victory")), pf::Box(false)});
        return;
    }
    pf::Texture* picture = nullptr;
    // Bosses and units that are not monsters have a picture by skin code; an ordinary monster's is
    // looked up by its class. Without the unit table the picture stays null.
    if (!unit->p_IsMonster() || unit->IsBoss()) {
        picture = CharacterDB::GetSkinTexture(unit->p_SkinCode, false);
    } else if (const ExpeditionUnitDB* units = GameDB::expeditionUnit()) {
        picture = units->GetMonsterTexture(static_cast<std::int32_t>(unit->p_Class));
    }
    SetTexture(_texSkin.Get(), picture, false);
}

void ZuUIP_BattleUI_ResultUI_Item::UpdateHP() {
    if (ZuUISlider* bar = _hpSlider.Get(); bar && _character) bar->SetUI(_character->p_CurHP(), _character->p_MaxHP);
}

void ZuUIP_BattleUI_ResultUI_Item::UpdateSP() {
    if (ZuUISlider* bar = _spSlider.Get(); bar && _character)
        bar->SetUI(_character->p_CurStamina(), _character->p_MaxStamina);
}

void ZuUIP_BattleUI_ResultUI_Item::ShowCount(std::int32_t shown) {
    SetLabel(_expLabel.Get(), pf::Format("{0} EXP", StringUtil::GetNumberToDigit(shown)));
}

void ZuUIP_BattleUI_ResultUI_Item::ShowLevel() { SetLabel(_levelLabel.Get(), pf::Format("Lv. {0}", _shownLevel)); }

// The experience is a running total: _startExp is not lowered at a level up, the same sum is just
// measured against the next level's row. With 120 at the start and 45 counted, 165 goes to the row
// of the given level.
void ZuUIP_BattleUI_ResultUI_Item::UpdateEXP(std::int32_t level, std::int32_t shown) {
    ShowCount(shown);
    const LevelExpTableData* row = ResultLevelRow(level);
    SetValue(_expSlider.Get(), row ? row->GetExpPercent(_startExp + static_cast<float>(shown)) : 0.f);
}

// Moves the display up by one level; the unit itself already has its final level from SetData. The
// caller writes the level label afterwards through ShowLevel. Several levels gained mean several
// calls, each with its own flash and sound.
void ZuUIP_BattleUI_ResultUI_Item::LevelUp() {
    ++_shownLevel;
    ++_levelUpCount;
    SetValue(_expSlider.Get(), 0.f);
    // The flash is tied to the experience bar's transform and returns to the pool by its own
    // timer, so the row need not keep track of it.
    if (ZuPvEEffectManager* pool = ZuPvEEffectManager::Instance(); pool && _expSlider)
        if (ZuUIP_EffectRecycle* flash =
                pool->GetEffect(ZuE_EFFECT_TYPE::BattleUI_ResultUI_LevelUp, _expSlider->transform()))
            flash->Return(LEVEL_UP_EFFECT_TIME);
    UpdateHP();
    UpdateSP();
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::EFFECT_LEVELUP);
}

// Counts the gained experience up over EXP_COUNT_TIME. Before the last frame at most one level is
// added per frame; the last frame adds whatever is still missing, so the row ends at endLevel
// however long the frames were. Halfway through, a gain of 50 shows 25.
pf::Routine ZuUIP_BattleUI_ResultUI_Item::LevelUpEffect(std::int32_t endLevel) {
    float elapsed = 0.f;
    bool last = false;
    while (!last) {
        co_await pf::WaitForEndOfFrame{};
        elapsed += pf::Time::DeltaTime();
        last = elapsed >= EXP_COUNT_TIME;
        // The whole part of the count, as the label shows it.
        const auto shown = static_cast<std::int32_t>(pf::Mathf::Lerp(0.f, _addExp, elapsed / EXP_COUNT_TIME));
        const LevelExpTableData* row = ResultLevelRow(_shownLevel);
        // A top level has no next one, so its bar may stay full without counting as a level up.
        const bool full = row && row->hasNext && row->GetExpPercent(_startExp + static_cast<float>(shown)) >= 1.f;
        if (last) {
            while (_shownLevel < endLevel) LevelUp();
            UpdateEXP(_shownLevel, shown);
        } else if (full && _shownLevel < endLevel) {
            // Only the count is written here, because LevelUp has just its own value for the bar,
            // which is 0. The next frame measures the total against the new level.
            ShowCount(shown);
            LevelUp();
        } else {
            UpdateEXP(_shownLevel, shown);
        }
        ShowLevel();
    }
    _progressLevelUpEffect = false;
    // The routine drops its own handle when done, so SetData and Clear do not try to stop one that
    // has ended.
    _levelUpRoutine = {};
}

// Changes y alone, because x comes from the horizontal grid and has to survive the slide.
void ZuUIP_BattleUI_ResultUI_Item::SetLocalY(float y) {
    pf::Vector3 at = transform()->LocalPosition();
    at.y = y;
    transform()->SetLocalPosition(at);
}

void ZuUIP_BattleUI_ResultUI_Item::ShowEffect(float delay) {
    if (_showRoutine) StopRoutine(_showRoutine);
    _showRoutine = {};
    // Lowered at once and not in the routine, so the row is not seen in its final place before the
    // routine's first step.
    SetLocalY(SHOW_FROM_Y);
    _progressShowEffect = true;
    _showRoutine = StartRoutine(ShowRoutine(delay));
    if (!_showRoutine) {
        SetLocalY(0.f);
        _progressShowEffect = false;
    }
}

pf::Routine ZuUIP_BattleUI_ResultUI_Item::ShowRoutine(float delay) {
    // The wait holds the row down each frame: the grid's first layout, when
    // the popup is first shown, would otherwise put it in place early.
    float waited = 0.f;
    while (waited < delay) {
        co_await pf::NextFrame{};
        waited += pf::Time::DeltaTime();
        SetLocalY(SHOW_FROM_Y);
    }
    // The delay is also the length of the slide, so later rows both start later and move more
    // slowly. With delay d the row arrives about 2d after the start. A delay of 0 skips both
    // loops, which also keeps the division below from meeting a zero.
    float moved = 0.f;
    while (moved < delay) {
        co_await pf::NextFrame{};
        moved += pf::Time::DeltaTime();
        SetLocalY(pf::Mathf::Lerp(SHOW_FROM_Y, 0.f, moved / delay));
    }
    SetLocalY(0.f);
    _progressShowEffect = false;
    _showRoutine = {};
}

// Empties the row for reuse. Stopping the count loses only the animation, since SetData gave the
// experience before the count began.
void ZuUIP_BattleUI_ResultUI_Item::Clear() {
    FindParts();
    if (_showRoutine) StopRoutine(_showRoutine);
    if (_levelUpRoutine) StopRoutine(_levelUpRoutine);
    _showRoutine = {};
    _levelUpRoutine = {};
    SetLabel(_levelLabel.Get(), "");
    SetLabel(_nameLabel.Get(), "");
    for (ZuUISlider* bar : {_hpSlider.Get(), _spSlider.Get()}) {
        SetValue(bar, 0.f);
        if (bar) bar->SetLabelText(std::string());
    }
    SetValue(_expSlider.Get(), 0.f);
    SetLabel(_expLabel.Get(), "0 EXP");
    _addExp = 0.f;
    // A stopped routine never reaches the lines that reset these flags; left set, they would keep
    // the row marked as busy.
    _progressShowEffect = false;
    _progressLevelUpEffect = false;
    _levelUpCount = 0;
    _shownLevel = 0;
    // Lets go of the shared unit, so a row that is not in use does not keep it alive.
    _character.reset();
    if (!ResultRigsOn()) SetTexture(_texSkin.Get(), nullptr, false);
}

// ---- the popup ----

void ZuUIP_BattleUI_ResultUI::BuildLayout(pf::SceneObject& popup) {
    // Completes the popup with whatever it lacks, whether it comes with a prepared layout or as an
    // empty object.
    ResultLayoutLabel(popup, kResultTitle);
    pf::SceneObject* grid = pf::FindOrCreateChild(popup, kResultGrid, pf::TemplateRoot::UI);
    // The settings apply only to a grid added here; one that already exists keeps its own
    // arrangement and cell width.
    if (!grid->GetComponent<pf::ui::Grid>()) {
        auto* layout = grid->AddComponent<pf::ui::Grid>();
        layout->arrangement = pf::ui::Grid::Arrangement::Horizontal;
        layout->cellWidth = kResultCellWidth;
        layout->hideInactive = true;
    }
    const pf::Template* rowTemplate = pf::Resources::Load<pf::Template>(ZuUIP_BattleUI_ResultUI_Item::TEMPLATE_NAME);
    for (std::int32_t i = 0; i < ITEM_COUNT; ++i) {
        const std::string name = ITEM_NAME + std::to_string(i);
        // A row may sit directly under the popup or inside the grid; either counts as present.
        if (popup.transform()->Find(name) || grid->transform()->Find(name)) continue;
        pf::SceneObject* row = rowTemplate ? pf::BuildTemplate(rowTemplate, grid) : nullptr;
        // Without a usable template the row is built in code, with the same child names, so
        // FindParts works on both.
        if (!row) {
            row = pf::CreateChild(*grid, name, pf::TemplateRoot::UI);
            ZuUIP_BattleUI_ResultUI_Item::BuildTemplate(*row);
        }
        // Initialize finds rows by ITEM_NAME and number, so a row built from the template must be
        // renamed.
        row->SetName(name);
    }
    pf::SceneObject* button = pf::FindOrCreateChild(popup, BUTTON_CONFIRM, pf::TemplateRoot::UI);
    if (!button->GetComponent<pf::ui::Sprite>()) button->AddComponent<pf::ui::Sprite>();
    if (!button->GetComponent<pf::BoxCollider>()) button->AddComponent<pf::BoxCollider>();
    ResultLayoutLabel(*button, kResultConfirmLabel);
}

void ZuUIP_BattleUI_ResultUI::Initialize() {
    if (_initialized) return;
    _initialized = true;
    BuildLayout(*gameObject());
    pf::Transform* self = transform();
    SetLabel(self, kResultTitle, LocalizationDB::LoadText("PVE_BATTLE_WIN_LABEL_01"));
    _itemGrid = pf::Ref<pf::ui::Grid>(FindComponent<pf::ui::Grid>(self, kResultGrid, true));
    for (std::int32_t i = 0; i < ITEM_COUNT; ++i) {
        auto* row = FindComponent<ZuUIP_BattleUI_ResultUI_Item>(self, ITEM_NAME + std::to_string(i), true);
        // A missing row is left out of the list, so a row's place in _itemList can differ from its
        // index; Open goes by p_index for that reason.
        if (!row) continue;
        row->Init(i);
        _itemList.emplace_back(row);
    }
    if (pf::SceneObject* button = FindChildObject(self, BUTTON_CONFIRM)) {
        _confirmBtnObj = pf::Ref<pf::SceneObject>(button);
        ZuUIButton::EventClick(
            button, [this] { OnClick_Btn_Confirm(); }, ZuE_SOUND_FX_TYPE::UI_BTN);
        SetLabel(button->transform(), kResultConfirmLabel, LocalizationDB::LoadText("PVE_RESULT_NEXT_BTN_01"));
    }
    // The flag records that the popup really joined the bus, and OnDestroy leaves the bus only if
    // it is set.
    if (!_registered && ZuPvEScene::p_sEventMgr()) {
        ZuPvEScene::AddReceiver(this);
        _registered = true;
    }
}

void ZuUIP_BattleUI_ResultUI::OnDestroy() {
    // The bus holds receivers by address: a popup destroyed must leave it.
    if (_registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    _registered = false;
}

void ZuUIP_BattleUI_ResultUI::OnEvent(ZuEventMessage eventMessage) {
    if (eventMessage.eventId != ResultUIInt(ResultUIId::BATTLE_BATTLE_UI_OPEN_RESULT_UI)) {
        Duskwarden::Event::LogNotDefinedEvent(eventMessage);
        return;
    }
    const auto& param = eventMessage.param;
    // The first parameter holds the player's units and the second the enemies. If either is absent
    // or of another type, the popup does not open.
    const Units* units = param.size() > 0 ? param[0].TryValue<Units>() : nullptr;
    const Units* enemies = param.size() > 1 ? param[1].TryValue<Units>() : nullptr;
    if (units && enemies) Open(*units, *enemies);
}

void ZuUIP_BattleUI_ResultUI::Open(const Units& units, const Units& enemies) {
    // Shown before the rows are filled, because routines do not start on hidden objects and the
    // rows would then skip their animation.
    SetActive(true);
    _isOpen = true;
    ZuSoundManager::Instance().StopBgm();
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::PVE_BATTLE_WIN);

    // This amount goes to each survivor that has a row, while kill experience goes only to the
    // unit that made the kill.
    const float winExp = ZuFormula::GetWinExp(enemies);
    std::map<ZuPvETeam::CharacterID, float> killExp;
    ZuFormula::KillExpTrace trace;
    for (const std::shared_ptr<ZuPvECharacter>& enemy : enemies) {
        std::shared_ptr<ZuPvECharacter> killer;
        const float exp = ZuFormula::GetKillExp(enemy, killer, trace);
        if (!killer) {
            ZuLogger::LogError("enemy kill data is null.");
            continue;
        }
        // A killer outside the player's units earns nothing here.
        if (std::find(units.begin(), units.end(), killer) == units.end()) continue;
        // A new entry starts at 0 and the kills add up: 20 and 15 give 35. What a fallen unit
        // earned is not handed out, since only survivors reach SetData.
        killExp[killer->p_characterID] += exp;
    }

    Units survivors;
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    for (const std::shared_ptr<ZuPvECharacter>& unit : units) {
        if (!unit) continue;
        if (unit->p_isAlive()) {
            survivors.push_back(unit);
        } else if (run) {
            // Each fallen unit adds a fixed amount to the run's global experience instead of
            // getting any itself.
            run->AddGlobalExp(ZuPvEGlobalConstantDB::ZuE_PVE_CONSTANT::DEAD_CHARACTER_EXP);
        }
    }
    std::stable_sort(survivors.begin(), survivors.end(),
                     [](const auto& a, const auto& b) { return a->p_characterID < b->p_characterID; });

    std::vector<ZuUIP_BattleUI_ResultUI_Item*> shown;
    for (const pf::Ref<ZuUIP_BattleUI_ResultUI_Item>& ref : _itemList) {
        ZuUIP_BattleUI_ResultUI_Item* row = ref.Get();
        if (!row) continue;
        // The character ID has to equal a row's index. SetData is also where the experience is
        // given, so a survivor's award depends on this match.
        const auto found = std::find_if(survivors.begin(), survivors.end(), [row](const auto& unit) {
            return static_cast<std::int32_t>(unit->p_characterID) == row->p_index();
        });
        if (found == survivors.end()) {
            row->Clear();
            row->gameObject()->SetActive(false);
            continue;
        }
        // Activated before SetData, which can start its count only on a visible row.
        row->gameObject()->SetActive(true);
        const auto kills = killExp.find((*found)->p_characterID);
        // With 100 for the win and 35 from kills the unit gets 135; with no kills it gets 100.
        row->SetData(*found, winExp + (kills == killExp.end() ? 0.f : kills->second));
        shown.push_back(row);
    }
    // The grid must lay out its rows before ShowEffect lowers them, or the layout would undo their
    // starting height.
    if (pf::ui::Grid* grid = _itemGrid.Get()) grid->Reposition();
    // Counting from k + 1 gives the first row a delay as well: with step s the rows get s, 2s and
    // so on.
    for (std::size_t k = 0; k < shown.size(); ++k)
        shown[k]->ShowEffect(SHOW_DELAY_STEP * static_cast<float>(k + 1));

    if (_confirmWatcher) StopRoutine(_confirmWatcher);
    // The button is hidden and the watcher started only after the rows have set their busy flags,
    // so it cannot take them for finished too early.
    SetActive(_confirmBtnObj.Get(), false);
    _confirmWatcher = StartRoutine(WatchConfirm());
    // Behind a hidden screen nothing animates: the way on stays open.
    if (!_confirmWatcher) SetActive(_confirmBtnObj.Get(), true);
}

// Checks the rows at the end of each frame and shows the button once none is busy. Rows that Open
// cleared have their flags off and do not hold it up.
pf::Routine ZuUIP_BattleUI_ResultUI::WatchConfirm() {
    while (true) {
        co_await pf::WaitForEndOfFrame{};
        const bool busy = std::any_of(_itemList.begin(), _itemList.end(), [](const auto& row) {
            return row && row->IsProgressEffect();
        });
        if (busy) continue;
        SetActive(_confirmBtnObj.Get(), true);
        break;
    }
    _confirmWatcher = {};
}

void ZuUIP_BattleUI_ResultUI::OnClick_Btn_Confirm() {
    // Clearing the flag on the first click makes a second one do nothing, so the closing events
    // are not posted twice.
    if (!_isOpen) return;
    _isOpen = false;
    // Ends the "victory" motion that SetData asked for by setting all skins back to "Idle".
    if (ResultRigsOn())
        ZuPvEScene::RegistEvent(ResultUIInt(ResultUIId::SKIN_CAMERA_UI_MOTION_ALL_SKIN),
                                ResultUIInt(ResultUIObj::BATTLE_TEAM_INFO_UI), ResultUIInt(ResultUIObj::SKIN_CAMERA_UI),
                                {pf::Box(std::string("Idle"))});
    // The order of the list matters: finishing the battle is registered before the controller's
    // initialization.
    for (ResultUIId id : {ResultUIId::BATTLE_CONTROLLER_FINISH_BATTLE, ResultUIId::BATTLE_CONTROLLER_INITIALIZE})
        ZuPvEScene::RegistEvent(ResultUIInt(id), ResultUIInt(ResultUIObj::BATTLE_STATE_END),
                                ResultUIInt(ResultUIObj::BATTLE_CONTROLLER));
    if (_confirmWatcher) StopRoutine(_confirmWatcher);
    _confirmWatcher = {};
    SetActive(false);
    // Cleared after the popup is hidden, so the emptied labels and bars are not seen; this also
    // releases the units.
    for (const pf::Ref<ZuUIP_BattleUI_ResultUI_Item>& row : _itemList)
        if (row) row->Clear();
    // Open stopped the music, so the field's track is started again here, provided there is a run
    // to name it.
    if (ZuPvEGameManager* run = ZuPvEScene::p_sGameManager())
        ZuSoundManager::Instance().PlayBgm(run->GetFieldSoundCode());
}

} // namespace Duskwarden::PvE

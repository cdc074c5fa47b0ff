/*
 * Lets the player pick what to play alone: the basic tutorial, an advanced step or a match against
 * the computer. Awake finds the child objects and binds the clicks; _ChangePart then resets the
 * look and picks the basic tutorial itself. A tutorial entry goes through CheckTutorial, whose
 * callback moves the marks and ends in SetScenarioData, where the choice is stored and the panel
 * filled; a step click reaches SetScenarioData directly. Clear states are read from the tutorial
 * table when needed rather than kept here. kStepRules ties each step's code, prerequisite, texts
 * and object name together for clicks, marks and template.
 */
#include "lobby/gameready/ZuUIL_GameReadyPart_SinglePlay.h"

#include <utility>

#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "lobby/LobbyTutorial.h"
#include "lobby/gameready/GroupArrow.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::PlayMode;
using Part = ZuUIL_GameReadyPart_SinglePlay;

constexpr float kGameReadyPartSinglePlayLockedAlpha = 0.1f;
// Handed to the overlay when hiding as well as when showing.
constexpr float kCheckLoadingCloseTime = 10.0f;
constexpr const char* kNoTable = "TutorialDB is null.";

const TutorialDB* Tutorials() { return GameDB::tutorial(); }

// A tutorial without a record counts as not cleared, so callers need no check of their own for a
// missing row.
bool IsCleared(const TutorialDB& table, std::int32_t tutorialNum) {
    const UserTutorial* record = table.Find_UserTutorial(tutorialNum);
    return record && record->cleared;
}

// An empty reference is skipped, so a child the layout lacks costs its own mark and nothing else.
void ShowObject(const pf::Ref<pf::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A null parent gives null, which lets lookups be chained (part, then title, then label) with one
// check at the end.
pf::SceneObject* GameReadyPartSinglePlayChild(pf::SceneObject* parent, const char* name) {
    return parent ? ZuObjectFinder::FindChild(parent, name) : nullptr;
}

void ShowLoading(bool show) {
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>())
        loading->Show(show, kCheckLoadingCloseTime);
}

void ShowDenied(const char* key) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK, {});
}

// A step and what opens it: the tutorial before it and the box refusing it.
struct StepRule {
    std::int32_t step;
    std::int32_t prerequisite;
    const char* prerequisiteName;
    const char* deniedKey;
    const char* titleKey;
    const char* objectName;
};
// Row i describes _steps[i]: the loops run to _steps.size() and index this table, so the two must
// keep the same length and order. Row 1, for example, is step 202, which needs 201 cleared and
// refuses with "at2_mission_popup_denied".
constexpr StepRule kStepRules[] = {
    {Part::kAtFirst, Part::kBasic, "Basic", "at1_mission_popup_denied", "LOBBY_START_SINGLE_NAME_02_1", "Btn_FirstClass"},
    {Part::kAtSecond, Part::kAtFirst, "AT_First", "at2_mission_popup_denied", "LOBBY_START_SINGLE_NAME_02_2",
     "Btn_SecondClass"},
    {Part::kCombat, Part::kAtSecond, "AT_Second", "wt_mission_popup_denied", "LOBBY_START_SINGLE_NAME_02_3",
     "Btn_CombatClass"},
};

// The lobby reaches the tutorial runner only through the role it plays, so
// a role without a player is a runner that is not there: a step chosen then
// could never start.
bool TutorialManagerPresent() {
    if (dw::RoleOf<dw::LobbyTutorial>()) return true;
    ZuLogger::LogError("ZuTutorialManager is null.");
    return false;
}

// The tutorial runner is there and the prerequisite of a step is cleared;
// otherwise the refusal (a log for a missing runner or record, the denial
// box for an uncleared prerequisite) has been given.
bool PrerequisiteCleared(const StepRule& rule) {
    if (!TutorialManagerPresent()) return false;
    const TutorialDB* table = Tutorials();
    if (!table) {
        ZuLogger::LogError(kNoTable);
        return false;
    }
    // A missing record and an uncleared one are kept apart: the first is a data problem and only
    // logged, the second is the player's to solve and gets the box.
    const UserTutorial* record = table->Find_UserTutorial(rule.prerequisite);
    if (!record) {
        ZuLogger::LogError(pf::Format("UserTutorial[{0}] is null.", rule.prerequisiteName));
        return false;
    }
    if (!record->cleared) {
        ShowDenied(rule.deniedKey);
        return false;
    }
    return true;
}

struct MissionKeys {
    const char* desc;
    const char* requirement;
};
// The result points into static storage, so it may be kept. Null means a code outside the four,
// which SetScenarioData logs.
const MissionKeys* MissionKeysOf(std::int32_t code) {
    static const MissionKeys basic{"bt_mission_desc", "bt_mission_requirement"};
    static const MissionKeys first{"at1_mission_desc", "at1_mission_requirement"};
    static const MissionKeys second{"at2_mission_desc", "at2_mission_requirement"};
    static const MissionKeys combat{"wt_mission_desc", "wt_mission_requirement"};
    switch (code) {
    case Part::kBasic: return &basic;
    case Part::kAtFirst: return &first;
    case Part::kAtSecond: return &second;
    case Part::kCombat: return &combat;
    default: return nullptr;
    }
}

// A missing object and a missing component end in the same exception: without a "Sprite_Icon"
// child the message still says "missing sprite", not scene object.
template <class T>
T* RequireComponent(pf::SceneObject* object, const char* kind) {
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) throw pf::NullReferenceException(std::string("[TutorialStepButton] missing ") + kind);
    return component;
}
pf::SceneObject* RequireObject(pf::SceneObject* object) {
    if (!object) throw pf::NullReferenceException("[TutorialStepButton] missing scene object");
    return object;
}

void Fade(pf::ui::Widget* widget, float alpha) {
    if (widget) widget->SetAlpha(alpha);
}

} // namespace

// ---- the step button ----

Part::TutorialStepButton::TutorialStepButton(pf::SceneObject* root) : ZuScriptObject(root) {
    // This lookup has to stay first: for a null root it finds nothing and throws, before root is
    // dereferenced for the label below.
    go_Selected_Bg = RequireObject(GameReadyPartSinglePlayChild(root, "Sprite_Selected_Bg"));
    pf::ui::Label* label = root->GetComponentInChildren<pf::ui::Label>(true);
    if (!label) throw pf::NullReferenceException("[TutorialStepButton] missing label");
    label_Title = label;
    sprite_Icon = RequireComponent<pf::ui::Sprite>(GameReadyPartSinglePlayChild(root, "Sprite_Icon"), "sprite");
    go_Sprite_Lock = RequireObject(GameReadyPartSinglePlayChild(root, "Sprite_LockIcon"));
    go_Sprite_Clear = RequireObject(GameReadyPartSinglePlayChild(root, "Sprite_Clear"));
}

void Part::TutorialStepButton::SetTitle(const std::string& text) {
    if (label_Title) label_Title->SetText(text);
}

// Without a scene object the action is dropped and nothing is bound.
void Part::TutorialStepButton::SetEvent(std::function<void()> action) {
    if (pf::SceneObject* object = sceneObject()) ZuUIButton::EventClick(object, std::move(action));
}

void Part::TutorialStepButton::SetSelected(bool selected) { ShowObject(go_Selected_Bg, selected); }
void Part::TutorialStepButton::SetClear(bool cleared) { ShowObject(go_Sprite_Clear, cleared); }

// Both states are written in full, so unlocking brings the alpha back to 1 and repeated calls do
// not add up.
void Part::TutorialStepButton::SetLock(bool locked) {
    const float alpha = locked ? kGameReadyPartSinglePlayLockedAlpha : 1.0f;
    Fade(sprite_Icon.Get(), alpha);
    Fade(label_Title.Get(), alpha);
    ShowObject(go_Sprite_Lock, locked);
}

// ---- creation ----

ZuUIL_GameReady* Part::Screen() const { return dynamic_cast<ZuUIL_GameReady*>(p_scene()); }

void Part::Awake() {
    pf::SceneObject* root = gameObject();
    _modeTitleObj = GameReadyPartSinglePlayChild(root, "SingleTitle");
    if (pf::SceneObject* title = GameReadyPartSinglePlayChild(_modeTitleObj.Get(), "Label_Title"))
        _modeTitleLabel = title->GetComponent<pf::ui::Label>();
    const TutorialDB* table = Tutorials();
    // Without the table only the title is bound: no button gets its click, _steps stays empty, and
    // the later methods pass over the unbound references.
    if (!table) {
        ZuLogger::LogError(kNoTable);
        return;
    }
    ZuUIManager& ui = ZuUIManager::Instance();

    pf::SceneObject* basic = ZuUIButton::EventClick(root, "Btn_Tutorial", [this] { OnClick_Tutorial(); });
    if (basic) {
        ui.SetUILabel(basic, "Label", "LOBBY_START_SINGLE_NAME_01", true);
        _tutorialBtnSelectedObj = GameReadyPartSinglePlayChild(basic, "Sprite_Selected");
        _tutoriaBtnClearObj = GameReadyPartSinglePlayChild(basic, "Sprite_Clear");
    }

    pf::SceneObject* advanced =
        ZuUIButton::EventClick(root, "Btn_AdvancedTutorial", [this] { OnClick_AdvancedTutorial(); });
    if (advanced) {
        ui.SetUILabel(advanced, "Label", "LOBBY_START_SINGLE_NAME_02", true);
        _advancedTutorialBtnSelectedObj = GameReadyPartSinglePlayChild(advanced, "Sprite_Selected");
        _advancedTutorialBtnClearObj = GameReadyPartSinglePlayChild(advanced, "Sprite_AllClear");
        _advancedTutorialBtnGridObj = GameReadyPartSinglePlayChild(advanced, "Grid_Btns");
        _advancedTutorialBtnArrowTweenRotation = dw::gameready::FindGroupArrow(advanced);
    }
    _advancedTutorialModeTable = GameReadyPartSinglePlayChild(root, "Table_SinglePlay");
    // Has to come after the two clear marks are bound above, as it would skip empty references.
    UpdateClearMarks();
    // The steps are looked up under the grid found with the advanced button. If either is missing,
    // the lookup gives null and the step's constructor throws, so the single button and the info
    // panel below are not bound either.
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        const StepRule& rule = kStepRules[i];
        // A broken step button stops the part's creation here.
        _steps[i].emplace(GameReadyPartSinglePlayChild(_advancedTutorialBtnGridObj.Get(), rule.objectName));
        _steps[i]->SetTitle(LocalizationDB::Dynamic(rule.titleKey));
        // The click carries only the step's code; OnClick_Step finds the row again from it and
        // checks the prerequisite at that moment.
        _steps[i]->SetEvent([this, step = rule.step] { OnClick_Step(step); });
    }

    if (pf::SceneObject* single = ZuUIButton::EventClick(root, "Btn_Single", [this] { OnClick_Single(); })) {
        ui.SetUILabel(single, "Label", "LOBBY_START_SINGLE_NAME_03", true);
        _singleBtnSelectedObj = GameReadyPartSinglePlayChild(single, "Sprite_Selected");
    }

    _tutorialInfoObj = GameReadyPartSinglePlayChild(root, "TutorialInfo");
    if (pf::SceneObject* main = GameReadyPartSinglePlayChild(_tutorialInfoObj.Get(), "Label_Main"))
        _tutorialInfoTitleLabel = main->GetComponent<pf::ui::Label>();
    for (std::size_t i = 0; i < _tutorialInfoMissionLabels.size(); ++i) {
        // The names count from 01 while the arrays count from 0: i = 0 looks for
        // "Label_Mission_01". The temporary name lives until the end of this statement, long
        // enough for the lookup.
        pf::SceneObject* line = GameReadyPartSinglePlayChild(_tutorialInfoObj.Get(), pf::Format("Label_Mission_{0:00}", static_cast<int>(i) + 1).c_str());
        if (!line) continue;
        // The label sits on the line object itself, while the clear mark is a child of it.
        _tutorialInfoMissionLabels[i] = line->GetComponent<pf::ui::Label>();
        _tutorialInfoMissionClearSpriteObjs[i] = GameReadyPartSinglePlayChild(line, "Sprite_Clear");
    }
}

// ---- showing ----

void Part::Reposition() {
    if (!_advancedTutorialModeTable) return;
    if (auto* table = _advancedTutorialModeTable->GetComponent<pf::ui::Table>()) table->Reposition();
}

// The grid's own active flag is the fold state; no second flag has to be kept in step with it. A
// missing grid counts as closed.
bool Part::IsGridOpen() const { return _advancedTutorialBtnGridObj && _advancedTutorialBtnGridObj->ActiveSelf(); }

void Part::ClearSelection() {
    ShowObject(_tutorialBtnSelectedObj, false);
    ShowObject(_advancedTutorialBtnSelectedObj, false);
    ShowObject(_singleBtnSelectedObj, false);
}

// The info panel, the step marks and _curTutorialData are left as they are, so the chosen tutorial
// outlasts closing the part. The grid is hidden before Reposition, which then lays out the folded
// group.
void Part::Clear() {
    ShowObject(_modeTitleObj, true);
    ShowObject(_tutoriaBtnClearObj, false);
    ShowObject(_advancedTutorialBtnClearObj, false);
    ClearSelection();
    dw::gameready::RestGroupArrow(_advancedTutorialBtnArrowTweenRotation.Get());
    ShowObject(_advancedTutorialBtnGridObj, false);
    Reposition();
}

// The group's mark needs all three steps: with 201 and 202 cleared but not 301 it stays hidden.
// Without the table both marks keep their present state.
void Part::UpdateClearMarks() {
    const TutorialDB* table = Tutorials();
    if (!table) {
        ZuLogger::LogError(kNoTable);
        return;
    }
    ShowObject(_tutoriaBtnClearObj, IsCleared(*table, kBasic));
    ShowObject(_advancedTutorialBtnClearObj,
              IsCleared(*table, kAtFirst) && IsCleared(*table, kAtSecond) && IsCleared(*table, kCombat));
}

// Clear hides the clear marks, so UpdateClearMarks has to follow it. The play mode is written
// before the check that OnClick_Tutorial starts, not in that check's callback.
void Part::_ChangePart() {
    Clear();
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->p_PlayMode = PlayMode::TUTORIAL;
    Reposition();
    OnClick_Tutorial();
    UpdateClearMarks();
}

void Part::ShowTitle(const char* key) {
    ShowObject(_modeTitleObj, true);
    if (_modeTitleLabel) _modeTitleLabel->SetText(LocalizationDB::Dynamic(key));
}

// Reverse true turns the arrow back and hides the grid, false does the opposite. Running
// onComplete before the grid changes means the steps already carry their new marks when they
// appear, and the layout comes last because it depends on the grid's state. The callback runs in
// both directions.
void Part::TweenRotation_Arrow(bool reverse, std::function<void()> onComplete) {
    dw::gameready::TurnGroupArrow(_advancedTutorialBtnArrowTweenRotation.Get(), !reverse);
    if (onComplete) onComplete();
    ShowObject(_advancedTutorialBtnGridObj, !reverse);
    Reposition();
}

// ---- the three entries ----

// The tutorial mode checked under the loading overlay; when it is let in,
// the entry's title, mark and panel are shown, the screen is rebuilt for the
// mode, then `then` runs.
void Part::CheckTutorial(const char* titleKey, pf::Ref<pf::SceneObject> Part::*mark, std::function<void()> then) {
    // The screen is checked before the overlay goes up, because the overlay is taken down only in
    // CheckMode's callback.
    ZuUIL_GameReady* screen = Screen();
    if (!screen) return;
    ShowLoading(true);
    // The callback may run after this method has returned, so it holds a reference it can test
    // instead of a bare this.
    pf::Ref<Part> self(this);
    screen->CheckMode(PlayMode::TUTORIAL, [self, titleKey, mark, then = std::move(then)] {
        // The overlay is hidden before the part is tested, so it also goes away when the part no
        // longer exists. That test covers `then` as well, whose callers capture a plain this.
        ShowLoading(false);
        if (!self) return;
        self->ClearSelection();
        self->ShowTitle(titleKey);
        // The mark is a pointer to member, so the reference is read from the part when the
        // callback runs. ClearSelection comes earlier, or it would hide this mark again.
        ShowObject(self.Get()->*mark, true);
        ShowObject(self->_tutorialInfoObj, true);
        if (ZuUIL_GameReady* screen = self->Screen()) screen->UpdateData();
        then();
    });
}

// The grid folds before the check is asked for, so it is closed even if the callback never runs.
void Part::OnClick_Tutorial() {
    if (IsGridOpen()) TweenRotation_Arrow(true, {});
    CheckTutorial("LOBBY_START_SINGLE_NAME_01", &Part::_tutorialBtnSelectedObj, [this] { SetScenarioData(kBasic); });
}

void Part::OnClick_AdvancedTutorial() {
    // Row 0 is step 201, so the group opens on the same condition as its first step: 101 cleared.
    if (!PrerequisiteCleared(kStepRules[0])) return;
    CheckTutorial("LOBBY_START_SINGLE_NAME_02", &Part::_advancedTutorialBtnSelectedObj, [this] {
        // The first step not cleared yet; the combat step once all are.
        std::int32_t current = kCombat;
        // A search for the lowest number, so the order of the records does not matter. With 101
        // and 201 cleared and 202 and 301 open, 202 replaces the starting 301 and stays.
        if (const TutorialDB* table = Tutorials(); table && table->lstUserTutorial())
            for (const UserTutorial& tutorial : *table->lstUserTutorial())
                if (tutorial.tutorialNum != kBasic && !tutorial.cleared && tutorial.tutorialNum < current)
                    current = tutorial.tutorialNum;

        // A plain pointer is enough here: TweenRotation_Arrow calls the function before it returns
        // and does not store it.
        Part* part = this;
        // Passing the present state as `reverse` makes the entry a toggle: an open grid closes, a
        // closed one opens. Either way the steps are refreshed and `current` becomes the chosen
        // tutorial.
        TweenRotation_Arrow(IsGridOpen(), [part, current] {
            const TutorialDB* table = Tutorials();
            for (std::size_t i = 0; i < part->_steps.size(); ++i) {
                if (!part->_steps[i]) continue;
                const std::int32_t step = kStepRules[i].step;
                part->_steps[i]->SetSelected(step == current);
                part->_steps[i]->SetClear(table && IsCleared(*table, step));
                // Relies on the codes rising in the order of play. With current 202, steps 201 and
                // 202 are free and 301 is locked; once all are cleared current is 301 and nothing
                // is locked.
                part->_steps[i]->SetLock(current < step);
            }
            part->SetScenarioData(current);
        });
    });
}

// The lock shown on the button is not consulted: the records decide at the click. A refused step
// leaves both the selection and the chosen tutorial unchanged, and a code without a row does
// nothing. No mode check is made here, unlike for the three entries.
void Part::OnClick_Step(std::int32_t step) {
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        if (kStepRules[i].step != step) continue;
        if (!PrerequisiteCleared(kStepRules[i])) return;
        for (std::size_t j = 0; j < _steps.size(); ++j)
            if (_steps[j]) _steps[j]->SetSelected(j == i);
        SetScenarioData(step);
        return;
    }
}

// Unlike the tutorial entries it shows no loading overlay and writes no play mode itself. The
// title and tutorial panel are hidden, while _curTutorialData keeps the last tutorial.
void Part::OnClick_Single() {
    if (IsGridOpen()) TweenRotation_Arrow(true, {});
    ZuUIL_GameReady* screen = Screen();
    if (!screen) return;
    pf::Ref<Part> self(this);
    screen->CheckMode(PlayMode::AI, [self] {
        if (!self) return;
        self->ClearSelection();
        ShowObject(self->_modeTitleObj, false);
        ShowObject(self->_singleBtnSelectedObj, true);
        ShowObject(self->_tutorialInfoObj, false);
        if (ZuUIL_GameReady* screen = self->Screen()) screen->UpdateData();
    });
}

// ---- the tutorial panel ----

void Part::SetScenarioData(std::int32_t code) {
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->p_PlayMode = PlayMode::TUTORIAL;
    const TutorialDB* table = Tutorials();
    const UserTutorial* record = table ? table->Find_UserTutorial(code) : nullptr;
    // A copy is kept, so a later change to the table's record is seen only when the tutorial is
    // chosen again. Mode and record are set before the returns below, which therefore skip only
    // the panel.
    _curTutorialData = record ? std::optional<UserTutorial>(*record) : std::nullopt;

    const TutorialTransmit* reward = table ? table->Find_TutorialReward(code) : nullptr;
    if (!reward) return;
    std::string rewardText;
    // Each reward adds its name, its amount and a space: names A and B with amounts 1 and 2 give
    // "A1 B2 ". An empty list leaves the text empty.
    for (const Duskwarden::Model::Goods& goods : reward->goods)
        rewardText += pf::Format("{0}{1} ", GoodsTexts::GetName(goods), GoodsTexts::GetAmount(goods));

    // Looked up before any label is written, so an unknown code does not leave the panel half
    // changed.
    const MissionKeys* keys = MissionKeysOf(code);
    if (!keys) {
        ZuLogger::LogError(pf::Format("Invalid Tutorial code. [{0}]", code));
        return;
    }
    const bool cleared = record && record->cleared;
    // The tags wrap the whole line, heading included, so both parts are struck through together.
    const char* format = cleared ? "[s]{0} {1}[/s]" : "{0} {1}";
    if (_tutorialInfoTitleLabel) _tutorialInfoTitleLabel->SetText(LocalizationDB::Dynamic(keys->desc));
    // Entry 0 is the clear condition, entry 1 the reward. The loop below indexes this array by the
    // label count, so more labels would need more lines here.
    const std::string lines[] = {
        pf::Format(format, LocalizationDB::Dynamic("달성조건타이틀"), LocalizationDB::Dynamic(keys->requirement)),
        pf::Format(format, LocalizationDB::Dynamic("보상타이틀"), rewardText),
    };
    for (std::size_t i = 0; i < _tutorialInfoMissionLabels.size(); ++i) {
        if (_tutorialInfoMissionLabels[i]) _tutorialInfoMissionLabels[i]->SetText(lines[i]);
        ShowObject(_tutorialInfoMissionClearSpriteObjs[i], cleared);
    }
}

// ---- the template ----

void Part::BuildTemplate(pf::SceneObject& part) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    // The base of three layers: button sprites at 20, marks and arrow at 21, button captions at
    // 22. Being a constant, it can be read by the lambdas below without a capture.
    constexpr int depth = 20;
    const auto mark = [](pf::SceneObject& parent, const char* name) {
        Place(parent, name, 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 1);
    };
    const auto button = [](pf::SceneObject& parent, const char* name, float y) {
        pf::SceneObject* object = Hit<pf::ui::Sprite>(parent, name, 0, y, 200, 80, depth)->gameObject();
        return object;
    };

    // The object names here are the ones Awake looks up, so a rename has to be made in both
    // places.
    Caption(*Place(part, "SingleTitle", 400, 300), "Label_Title", 0, 0, depth);
    pf::SceneObject* table = Place(part, "Table_SinglePlay", -500, 300);
    table->AddComponent<pf::ui::Table>();

    pf::SceneObject* basic = button(*table, "Btn_Tutorial", 0);
    Caption(*basic, "Label", 0, 0, depth + 2);
    mark(*basic, "Sprite_Selected");
    mark(*basic, "Sprite_Clear");

    pf::SceneObject* advanced = button(*table, "Btn_AdvancedTutorial", -100);
    Caption(*advanced, "Label", 0, 0, depth + 2);
    mark(*advanced, "Sprite_Selected");
    mark(*advanced, "Sprite_AllClear");
    dw::gameready::BuildGroupArrow(*advanced, 80, 0, depth + 1);
    pf::SceneObject* grid = Place(*advanced, "Grid_Btns", 0, -100);
    float y = 0;
    // Taking the names from kStepRules keeps the template and Awake's lookup in agreement. The
    // steps stand at 0, -100 and -200 in the grid; with -100 each for grid and button that is -200
    // to -400 in the table, just above "Btn_Single" at -500.
    for (const StepRule& rule : kStepRules) {
        pf::SceneObject* step = button(*grid, rule.objectName, y);
        mark(*step, "Sprite_Selected_Bg");
        // The step button takes the first label it finds below itself as its title, so another
        // label placed ahead of this one would receive the title instead.
        Caption(*step, "Label_Title", 20, 0, depth + 2);
        mark(*step, "Sprite_Icon");
        mark(*step, "Sprite_LockIcon");
        mark(*step, "Sprite_Clear");
        y -= 100;
    }

    pf::SceneObject* single = button(*table, "Btn_Single", -500);
    Caption(*single, "Label", 0, 0, depth + 2);
    mark(*single, "Sprite_Selected");

    pf::SceneObject* info = Place(part, "TutorialInfo", 400, 100);
    Caption(*info, "Label_Main", 0, 0, depth);
    // Two lines, as many as _tutorialInfoMissionLabels holds: "Label_Mission_01" at -40 and
    // "Label_Mission_02" at -80.
    for (int i = 1; i <= 2; ++i) {
        pf::SceneObject* line = Place(*info, pf::Format("Label_Mission_{0:00}", i).c_str(), 0, -40.f * i);
        line->AddComponent<pf::ui::Label>()->SetDepth(depth);
        mark(*line, "Sprite_Deco");
        mark(*line, "Sprite_Clear");
    }
}

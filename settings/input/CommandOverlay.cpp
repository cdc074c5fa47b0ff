/*
 * Shows key and pad-button hints over the battle screen's controls. BuildTemplate makes the tree
 * of hint labels, and FillMaps later finds its parts by object name, so object names, LabelTable
 * keys and IngameState names have to agree. Setup caches the frame colours and the text of every
 * action for each input type, has Apply write them into the labels, and moves some groups into the
 * battle popups they belong to. After that SelectInputType shows the groups of the state it is
 * given, while the inventory frame and the casting hint have their own calls.
 */
#include "settings/input/CommandOverlay.h"

#include <algorithm>

#include "battle/panels/BattleManager.h"
#include "battle/panels/Ingame_CharInfo.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/session/hud/InventoryRotate.h"
#include "battle/session/panels/Ingame_Rest.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/input/OvikInput.h"
#include "core/log/ZuLogger.h"
#include "data/tables/SkillDB.h"

#include "platform/engine/KeyCode.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "settings/input/KeyPanels.h"

using Code = OvikActionCode;

namespace {

// Hints that depend on the skills the player has; Apply fills them from the skill list instead of
// row by row.
const char* const kSkillLabels[] = {"potential", "battle_combat_attack", "skill"};

bool IsSkillLabel(std::string_view key) {
    return std::find(std::begin(kSkillLabels), std::end(kSkillLabels), key) != std::end(kSkillLabels);
}

pf::ui::Sprite* HintFrameOf(pf::ui::Label* label) {
    pf::Transform* frame = label ? label->transform()->Find("Frame") : nullptr;
    return frame ? frame->gameObject()->GetComponent<pf::ui::Sprite>() : nullptr;
}

void ShowHintObject(const pf::Ref<pf::SceneObject>& object, bool shown) {
    if (pf::SceneObject* target = object.Get()) target->SetActive(shown);
}

// The key becomes the object's name, by which FillMaps finds the label. The Frame child is looked
// up by name too, and ResetLabel takes it as the label's first child.
pf::SceneObject* MakeHintLabel(pf::SceneObject& parent, const char* key) {
    pf::SceneObject* object = pf::CreateChild(parent, key, pf::TemplateRoot::UI);
    object->AddComponent<pf::ui::Label>();
    pf::CreateChild(*object, "Frame", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    return object;
}

pf::SceneObject* MakeHintGroup(pf::SceneObject& parent, const std::string& name,
                               std::initializer_list<const char*> keys) {
    pf::SceneObject* group = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    for (const char* key : keys) MakeHintLabel(*group, key);
    return group;
}

} // namespace

// Built once, on the first call. Several labels may share an action: character_close and
// charInfo_close both show CHARACTER_CLOSE. A key with no label in the tree makes Apply log an
// error, though a skill key is looked up only when the player has a skill of that kind.
const std::vector<CommandOverlay::LabelAction>& CommandOverlay::LabelTable() {
    static const std::vector<LabelAction> table = {
        {"map", Code::BASIC_OPEN_MINIMAP},
        {"rest", Code::BASIC_OPEN_REST},
        {"stance", Code::BASIC_OPEN_STANCE},
        {"memoryList", Code::BASIC_OPEN_MEMORY_BOX},
        {"aliveList", Code::BASIC_OPEN_ALIVELIST},
        {"navigation", Code::BASIC_OPEN_NAVIGATION},
        {"potential", Code::BASIC_USE_POTENTIAL},
        {"battle_combat_attack", Code::BATTLE_COMBAT_ATTACK},
        {"skill", Code::BASIC_USE_FIELD_SKILL},
        {"remember_1", Code::REMEMBER_BOX_SELECT_1},
        {"remember_2", Code::REMEMBER_BOX_SELECT_2},
        {"remember_3", Code::REMEMBER_BOX_SELECT_3},
        {"remember_4", Code::REMEMBER_BOX_SELECT_4},
        {"item_1", Code::ITEM_POPUP_SELECT_1},
        {"item_2", Code::ITEM_POPUP_SELECT_2},
        {"item_3", Code::ITEM_POPUP_SELECT_3},
        {"item_use", Code::ITEM_POPUP_USE},
        {"item_make", Code::ITEM_POPUP_MAKE},
        {"item_abandon", Code::ITEM_POPUP_ABANDON},
        {"item_share", Code::ITEM_POPUP_SHARE},
        {"item_close", Code::ITEM_POPUP_CLOSE},
        {"makeitem_confirm", Code::ITEM_MAKE_CONFIRM},
        {"makeitem_close", Code::ITEM_MAKE_CLOSE},
        {"makeitem_back", Code::ITEM_MAKE_BACK_SELECT_GOAL},
        {"rest_sleep", Code::REST_SELECT_SLEEP},
        {"rest_recovery", Code::REST_SELECT_RECOVERY},
        {"rest_firstAid", Code::REST_SELECT_FIRST_AID},
        {"rest_close", Code::REST_CLOSE},
        {"battle_attack", Code::BATTLE_ATTACK},
        {"battle_runaway", Code::BATTLE_RUNAWAY},
        {"character_unequip", Code::CHARACTER_UNEQUIP},
        {"character_make", Code::CHARACTER_MAKE},
        {"character_close", Code::CHARACTER_CLOSE},
        {"charInfo_close", Code::CHARACTER_CLOSE},
        {"charInfo_select_giveup", Code::CHARACTER_SELECT_GIVE_UP},
        {"skillCasting", Code::CASTRING_CANCLE},
        {"casting", Code::CASTRING_CANCLE},
        {"inven_frame", Code::CURSOR_SELECT},
        {"inven_up", Code::BASIC_UP_ITEM_SLOT},
        {"inven_down", Code::BASIC_DOWN_ITEM_SLOT},
        {"popup_close", Code::RESULT_CLOSE},
        {"popup_confirm", Code::RESULT_CONFIRM},
        {"result_view", Code::RESULT_VIEW},
        {"result_confirm", Code::RESULT_CONFIRM},
        {"result_win", Code::GAMEOVER_CONFIRM},
        {"result_lose", Code::GAMEOVER_CONFIRM},
    };
    return table;
}

void CommandOverlay::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* basic = pf::CreateChild(root, "OverlayBasicUIPanel", pf::TemplateRoot::UI);
    basic->AddComponent<pf::ui::Panel>();
    MakeHintGroup(*basic, "FieldCommand",
                  {"map", "rest", "stance", "aliveList", "navigation", "potential", "skill", "inven_up", "inven_down"});
    MakeHintLabel(*basic, "memoryList");
    // Empty and hidden at first; SelectInputType shows it when a pad is in use.
    MakeHintGroup(*basic, "SmartCommand", {})->SetActive(false);
    pf::SceneObject* frame = pf::CreateChild(*basic, "InvenFrame", pf::TemplateRoot::UI);
    frame->AddComponent<pf::ui::Sprite>();
    MakeHintLabel(*frame, "inven_frame");

    pf::SceneObject* inner = pf::CreateChild(root, "OverlayBasicInnerUIPanel", pf::TemplateRoot::UI);
    inner->AddComponent<pf::ui::Panel>();
    // The groups right under Popups are found by IngameState name, spelling included. A group
    // whose name the enum does not know stays out of popupList, so SetActivePopup does not reach
    // it.
    pf::SceneObject* popups = pf::CreateChild(*inner, "Popups", pf::TemplateRoot::UI);
    pf::SceneObject* items = pf::CreateChild(*popups, "ITEMPOPUP", pf::TemplateRoot::UI);
    MakeHintGroup(*items, "PopupMultiItem", {"item_1", "item_2", "item_3"});
    MakeHintGroup(*items, "PopupSingleItem", {"item_use", "item_make", "item_abandon", "item_share", "item_close"});
    MakeHintGroup(*popups, "REMAMBER_BOX", {"remember_1", "remember_2", "remember_3", "remember_4"});
    MakeHintGroup(*popups, "MAKE_ITEM", {"makeitem_confirm", "makeitem_close", "makeitem_back"});
    MakeHintGroup(*popups, "BATTLE", {"battle_attack", "battle_runaway", "battle_combat_attack"});
    MakeHintGroup(*popups, "CHARACTER", {"character_unequip", "character_make", "character_close"});
    MakeHintGroup(*popups, "CASTRING", {"skillCasting"});
    MakeHintGroup(*popups, "RESULT", {"popup_close", "popup_confirm", "result_view", "result_confirm"});
    MakeHintGroup(*inner, "PopupCasting", {"casting"});

    pf::SceneObject* top = pf::CreateChild(root, "OverlayTopPanel", pf::TemplateRoot::UI);
    top->AddComponent<pf::ui::Panel>();
    MakeHintGroup(*top, "popupRest", {"rest_sleep", "rest_recovery", "rest_firstAid", "rest_close"});
    MakeHintGroup(*top, "popupCharInfo", {"charInfo_close", "charInfo_select_giveup"});

    pf::SceneObject* winLose = pf::CreateChild(root, "OverlayWinLosePanel", pf::TemplateRoot::UI);
    winLose->AddComponent<pf::ui::Panel>();
    MakeHintGroup(*winLose, "Labels", {"result_win", "result_lose"});
    pf::CreateChild(root, "OverlayResultPanel", pf::TemplateRoot::UI)->AddComponent<pf::ui::Panel>();

    root.AddComponent<CommandOverlay>();
}

void CommandOverlay::_OnCreate() {
    // Empty maps for every input type, so a CachedHint call before Setup gets an empty text.
    keyCode.assign(inputTypeCount, {});
    FillMaps();
}

void CommandOverlay::FillMaps() {
    pf::SceneObject* root = gameObject();
    for (pf::ui::Label* label : root->GetComponentsInChildren<pf::ui::Label>(true)) {
        const std::string& key = label->gameObject()->Name();
        const auto& table = LabelTable();
        // Labels outside the table are left out, and of two with one name the first found is kept.
        if (std::any_of(table.begin(), table.end(), [&](const LabelAction& row) { return key == row.key; }))
            labelList.TryAdd(key, pf::Ref<pf::ui::Label>(label));
    }
    for (pf::ui::Panel* panel : root->GetComponentsInChildren<pf::ui::Panel>(true))
        panelList.TryAdd(panel->gameObject()->Name(), pf::Ref<pf::ui::Panel>(panel));
    if (pf::SceneObject* popups = keypanels::FindPart(root, "OverlayBasicInnerUIPanel/Popups")) {
        for (int i = 0; i < popups->transform()->ChildCount(); ++i) {
            pf::SceneObject* group = popups->transform()->GetChild(i)->gameObject();
            if (auto state = PfEnumTable(IngameState{}).FindName(group->Name()))
                popupList[*state] = pf::Ref<pf::SceneObject>(group);
        }
    }
    // These references are taken while the tree is whole: SetParent later moves the two item
    // groups away, and their paths from the root then no longer lead to them.
    auto find = [root](const char* path) { return pf::Ref<pf::SceneObject>(keypanels::FindPart(root, path)); };
    popupMutiItem = find("OverlayBasicInnerUIPanel/Popups/ITEMPOPUP/PopupMultiItem");
    popupSingleItem = find("OverlayBasicInnerUIPanel/Popups/ITEMPOPUP/PopupSingleItem");
    fieldCommand = find("OverlayBasicUIPanel/FieldCommand");
    smartCommand = find("OverlayBasicUIPanel/SmartCommand");
    invenFrame = find("OverlayBasicUIPanel/InvenFrame");
    popupCasting = find("OverlayBasicInnerUIPanel/PopupCasting");
}

void CommandOverlay::Setup() {
    // Whether this frame is active tells SelectInputType that the popup shows a single item.
    if (Ingame_ItemPopup* popup = Ingame_ItemPopup::inst())
        itemFrameBasic = pf::Ref<pf::SceneObject>(popup->p_basicFrame());
    // Apply reads both caches, so they are filled first. The texts do not follow a later change of
    // key bindings by themselves: CachedKeyCode and Apply have to run again.
    CachedColor();
    CachedKeyCode();
    Apply(isUsingPad);
    SetParent();
    SelectInputType(IngameState::BASIC);
}

namespace {

void MoveHintUnder(pf::SceneObject* hint, pf::SceneObject* parent) {
    if (!hint || !parent) return;
    hint->transform()->SetParent(parent->transform(), true);
    // Set after the move, since a change of parent can alter the local scale.
    hint->transform()->SetLocalScale({1, 1, 1});
}

} // namespace

// Hangs hints under the panels they describe, so that they move and hide with them. A panel that
// is not there leaves its hints where they are.
void CommandOverlay::SetParent() {
    if (Ingame_ItemPopup* popup = Ingame_ItemPopup::inst()) {
        MoveHintUnder(popupMutiItem.Get(), popup->gameObject());
        MoveHintUnder(popupSingleItem.Get(), popup->gameObject());
        // The order is that of the popup's button indexes: 0 is use, 1 make, 2 abandon, 3 share.
        // item_close is not in the list and stays in the single-item group.
        const char* const buttons[] = {"item_use", "item_make", "item_abandon", "item_share"};
        for (int i = 0; i < 4; ++i) {
            pf::ui::Label* label = GetLabel(buttons[i]);
            pf::SceneObject* button = popup->GetItemButton(i);
            if (label && button) label->transform()->SetParent(button->transform(), true);
        }
    }
    pf::SceneObject* root = gameObject();
    if (Ingame_Rest* rest = Ingame_Rest::inst())
        MoveHintUnder(keypanels::FindPart(root, "OverlayTopPanel/popupRest"), rest->gameObject());
    if (Ingame_CharInfo* character = Ingame_CharInfo::inst())
        MoveHintUnder(keypanels::FindPart(root, "OverlayTopPanel/popupCharInfo"),
                      keypanels::FindPart(character->gameObject(), "Info"));
}

// Null for an unknown key and also for a label that is gone, so callers test the result.
pf::ui::Label* CommandOverlay::GetLabel(std::string_view key) const {
    auto it = labelList.find(std::string(key));
    return it == labelList.end() ? nullptr : it->second.Get();
}

pf::ui::Panel* CommandOverlay::GetPanel(std::string_view key) const {
    auto it = panelList.find(std::string(key));
    return it == panelList.end() ? nullptr : it->second.Get();
}

pf::SceneObject* CommandOverlay::p_popup(IngameState state) const {
    auto it = popupList.find(state);
    return it == popupList.end() ? nullptr : it->second.Get();
}

// The keys besides Default are the texts RenameKeyCode gives the first four pad buttons, as
// ApplyFrameColor looks a pad colour up by the label's text.
void CommandOverlay::CachedColor() {
    cachedColor = {{"Default", {0.41f, 0.42f, 0.42f, 1.0f}},
                   {"X", {0.0f, 0.66f, 1.0f, 1.0f}},
                   {"B", {1.0f, 0.0f, 0.0f, 1.0f}},
                   {"A", {0.0f, 1.0f, 0.33f, 1.0f}},
                   {"Y", {1.0f, 0.6f, 0.0f, 1.0f}}};
}

void CommandOverlay::CachedKeyCode() {
    keyCode.assign(inputTypeCount, {});
    const auto& codes = PfEnumTable(Code{}).Values();
    for (Code code : codes) {
        if (code == Code::NONE) continue;
        for (int type = 0; type < inputTypeCount; ++type)
            keyCode[static_cast<std::size_t>(type)][code] = GetKeycode(code, type);
    }
}

// Type 0 takes key codes numbered below joystickStartIndex, other types those from it on, and the
// last fitting name wins. With Alpha1 and JoystickButton0 bound, type 0 gives "1" and type 1 gives
// "A". An action with no fitting name gives an empty text.
std::string CommandOverlay::GetKeycode(Code code, int inputType) const {
    const std::vector<std::string> names = Duskwarden::Input::OvikInputManager::GetInput(code).GetKeyCodes();
    std::string text;
    for (const std::string& name : names) {
        if (std::optional<pf::KeyCode> key = pf::ParseKeyCode(name)) {
            const int number = static_cast<int>(*key);
            const bool counts = inputType == 0 ? number < joystickStartIndex : number >= joystickStartIndex;
            if (counts) text = RenameKeyCode(name);
        } else if (inputType > 0) {
            // A name that is not a key code has no text of its own, so the pad hint is chosen by
            // action.
            text = RenameCustomKeyCode(code);
        }
    }
    return text;
}

std::string CommandOverlay::RenameKeyCode(const std::string& name) {
    // Alpha3 becomes 3. A bare Alpha has nothing after it, fails the length test and comes back
    // unchanged.
    if (const std::size_t at = name.find("Alpha"); at != std::string::npos && at + 5 < name.size())
        return name.substr(at + 5, 1);
    static const std::map<std::string, std::string> pad = {{"JoystickButton0", "A"},    {"JoystickButton1", "B"},
                                                           {"JoystickButton2", "X"},    {"JoystickButton3", "Y"},
                                                           {"JoystickButton4", "LB"},   {"JoystickButton5", "RB"},
                                                           {"JoystickButton6", "Back"}, {"JoystickButton7", "Start"}};
    auto it = pad.find(name);
    return it == pad.end() ? name : it->second;
}

std::string CommandOverlay::RenameCustomKeyCode(Code code) {
    switch (code) {
    case Code::BASIC_UP_ITEM_SLOT: return "RT";
    case Code::BASIC_DOWN_ITEM_SLOT: return "LT";
    case Code::BASIC_OPEN_STANCE: return "\xE2\x86\x93";
    case Code::BASIC_OPEN_REST: return "\xE2\x86\x90";
    case Code::BASIC_OPEN_MINIMAP: return "\xE2\x86\x91";
    case Code::BASIC_OPEN_NAVIGATION: return "\xE2\x86\x92";
    // The empty text makes ApplyLabel hide the hint's frame.
    default: return {};
    }
}

const std::string& CommandOverlay::CachedHint(Code code, int inputType) const {
    // Static, as the function returns a reference that has to outlive the call.
    static const std::string none;
    if (inputType < 0 || inputType >= static_cast<int>(keyCode.size())) return none;
    const auto& map = keyCode[static_cast<std::size_t>(inputType)];
    auto it = map.find(code);
    return it == map.end() ? none : it->second;
}

// Rewrites the hints for the keyboard (type 0) or the pad (type 1). All texts are blanked first,
// so the label of a skill the player lacks stays empty.
void CommandOverlay::Apply(bool useJoystick) {
    const int type = useJoystick ? 1 : 0;
    ResetLabel();
    bool skillsApplied = false;
    for (const LabelAction& row : LabelTable()) {
        if (IsSkillLabel(row.key)) {
            // The first skill row, potential, handles all the player's skills in one go; the rows
            // battle_combat_attack and skill are then skipped. The flag is set before the player
            // test, so a missing player skips all three.
            if (skillsApplied) continue;
            skillsApplied = true;
            PlayerContext* player = Ingame::LivePlayer();
            if (!player) continue;
            for (const auto& context : player->characterSkillContextList) {
                if (!context) continue;
                const char* key = nullptr;
                switch (context->skillData.skillActivateType()) {
                case Duskwarden::Model::SkillActivateType::Potential: key = "potential"; break;
                case Duskwarden::Model::SkillActivateType::Combat: key = "battle_combat_attack"; break;
                case Duskwarden::Model::SkillActivateType::Field: key = "skill"; break;
                default: break;
                }
                if (!key) continue;
                // Always finds a row: the three keys above are in the table.
                const auto it = std::find_if(LabelTable().begin(), LabelTable().end(),
                                             [key](const LabelAction& r) { return std::string_view(r.key) == key; });
                pf::ui::Label* label = GetLabel(key);
                ApplyLabel(label, type, it->code, key);
                if (label) label->gameObject()->SetActive(true);
            }
            continue;
        }
        pf::ui::Label* label = GetLabel(row.key);
        ApplyLabel(label, type, row.code, row.key);
        // Written but kept hidden until SetInvenFrameAlpha gets StandardAlphaValue or more.
        if (std::string_view(row.key) == "inven_frame" && label) label->gameObject()->SetActive(false);
    }
}

void CommandOverlay::ApplyLabel(pf::ui::Label* label, int type, Code actionCode, std::string_view key) {
    if (!label) {
        ZuLogger::LogError(pf::Format("[CommandOverlay.ApplyLabel] label is null! label : {0}", std::string(key)));
        return;
    }
    const std::string& text = CachedHint(actionCode, type);
    label->SetText(text);
    // An action without a key for this input type shows no empty frame.
    if (pf::Transform* frame = label->transform()->Find("Frame")) frame->gameObject()->SetActive(!text.empty());
    // Has to follow SetText, since pad colours are found by the label's text.
    ApplyFrameColor(label, type);
}

void CommandOverlay::ApplyFrameColor(pf::ui::Label* label, int type) {
    pf::ui::Sprite* frame = HintFrameOf(label);
    if (!frame) return;
    const auto it = cachedColor.find(type == 0 ? std::string("Default") : label->Text());
    // A text without an entry, such as LB, leaves the frame's colour as it was.
    if (it != cachedColor.end()) frame->SetColor(it->second);
}

void CommandOverlay::ResetLabel() {
    for (auto& [key, label] : labelList)
        if (label) label->SetText("");
}

void CommandOverlay::ResetLabel(pf::ui::Label* label) {
    if (!label) return;
    label->SetText("");
    if (label->transform()->ChildCount() > 0) label->transform()->GetChild(0)->gameObject()->SetActive(false);
}

// One pass sets every group, so at most one is on afterwards; a state without a group turns them
// all off.
void CommandOverlay::SetActivePopup(IngameState state) {
    for (auto& [key, group] : popupList)
        if (group) group->SetActive(key == state);
}

// BASIC and BATTLE are a pair: BATTLE hides the field hints and BASIC brings them back. Other
// states do not switch those on or off.
void CommandOverlay::SelectInputType(IngameState state) {
    pf::ui::Label* memory = GetLabel("memoryList");
    switch (state) {
    case IngameState::BASIC:
        for (auto& [key, group] : popupList)
            if (group) group->SetActive(false);
        ShowHintObject(fieldCommand, true);
        if (memory) memory->gameObject()->SetActive(true);
        if (isUsingPad) ShowHintObject(smartCommand, true);
        return;
    case IngameState::ITEMPOPUP: {
        // Without an item frame the multi-item hints are chosen. The two groups are set by their
        // own references because SetParent may have moved them out of Popups.
        const bool single = itemFrameBasic && itemFrameBasic->ActiveSelf();
        ShowHintObject(popupMutiItem, !single);
        ShowHintObject(popupSingleItem, single);
        SetActivePopup(state);
        return;
    }
    case IngameState::BATTLE: {
        BattleManager* battle = BattleManager::Instance();
        // Fights in another mode do not get the attack and run-away hints from here; without a
        // manager the mode counts as normal.
        if (!battle || battle->battleMode == BattleMode::NormalAttack)
            if (pf::SceneObject* group = p_popup(IngameState::BATTLE)) group->SetActive(true);
        ShowHintObject(fieldCommand, false);
        if (memory) memory->gameObject()->SetActive(false);
        if (isUsingPad) ShowHintObject(smartCommand, false);
        return;
    }
    case IngameState::GAME_OVER:
    case IngameState::RESULT:
        for (auto& [key, panel] : panelList)
            if (panel) panel->SetAlpha(0.0f);
        SetActivePopup(state);
        return;
    default: SetActivePopup(state); return;
    }
}

// PopupCasting lies outside Popups, so SetActivePopup does not touch it and it is opened and
// closed here.
void CommandOverlay::CastingLabel(bool isOpen) { ShowHintObject(popupCasting, isOpen); }

void CommandOverlay::SetInvenFramePosition(pf::Vector3 position) {
    if (pf::SceneObject* frame = invenFrame.Get()) frame->transform()->SetPosition(position);
}

void CommandOverlay::SetInvenFrameAlpha(float alpha) {
    pf::SceneObject* frame = invenFrame.Get();
    if (!frame) return;
    if (pf::ui::Sprite* sprite = frame->GetComponent<pf::ui::Sprite>()) sprite->SetAlpha(alpha);
    pf::ui::Label* label = GetLabel("inven_frame");
    if (label) label->gameObject()->SetActive(true);
    // At StandardAlphaValue or above the frame stays where it has been put, with its hint shown.
    // Below that, the frame goes back to the Inven_02 slot and the hint is hidden, even when the
    // ring is not there to give a position.
    if (alpha >= StandardAlphaValue) return;
    if (InventoryRotate* ring = InventoryRotate::Instance())
        if (pf::SceneObject* second = keypanels::FindPart(ring->gameObject(), "InvenScroll/Inven_02"))
            frame->transform()->SetPosition(second->transform()->Position());
    if (label) label->gameObject()->SetActive(false);
}

// The win/lose and result panels are not in the list and keep their state. Groups that SetParent
// has moved elsewhere no longer lie under these panels, so this does not reach them either.
void CommandOverlay::SetOverlay(bool value) {
    for (const char* key : {"OverlayBasicUIPanel", "OverlayBasicInnerUIPanel", "OverlayTopPanel"})
        if (pf::ui::Panel* panel = GetPanel(key)) panel->gameObject()->SetActive(value);
}

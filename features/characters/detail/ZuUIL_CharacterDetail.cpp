/*
 * Turns clicks on the detail screen's tabs into part switches and keeps the selected character
 * that the parts read. Creation looks up the parts, binds the tabs and finds the three pictures. A
 * scene change maps the requested part to its tab and runs that tab's click, and the click asks
 * the UI manager for the part. Main tabs also choose the background and picture, and those with
 * sub-tabs pass the click on to their first sub-tab. Selecting a row replaces the character, the
 * grade and the voice position together.
 */
#include "features/characters/detail/ZuUIL_CharacterDetail.h"

#include <utility>

#include "battle/presentation/SkinRenderer.h"
#include "core/app/ZuObjectFinder.h"
#include "core/sound/ZuSoundManager.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Ability_Skill.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Ability_State.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Data_ExperimentLog.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Data_Normal.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Data_Story.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Data_Voice.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Normal.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Signature.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Random.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUITabButton.h"

namespace {

using Part = ZuE_UI_PART;
using Group = ZuE_TOOGLE_GROUP;

// The tab handlers switch parts through this request to the UI manager instead of showing a part
// themselves. During an entry the request comes back to _ChangeScene and ends at its `_entering`
// test.
void Open(Part part) { ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character_Detail, part); }

// The tab of each part: its main tab and, for a part with one, its sub-tab.
struct PartTabs {
    Part part;
    const char* mainTab;
    const char* subTab; // none for Normal and Signature
    Group subGroup;
};
// The object names and groups must match those in BindTabs, since _ChangeScene looks the tabs up
// by them. A part without a row here cannot be entered through its tab: _ChangeScene returns
// before touching anything.
constexpr PartTabs kPartTabs[] = {
    {Part::L_Character_Detail_Normal, "BTN_Normal", nullptr, Group::None},
    {Part::L_Character_Detail_Ability_State, "BTN_Ability", "BTN_State", Group::L_CharacterDetail_Ability},
    {Part::L_Character_Detail_Ability_Skill, "BTN_Ability", "BTN_Skill", Group::L_CharacterDetail_Ability},
    {Part::L_Character_Detail_Signature, "BTN_Signature", nullptr, Group::None},
    {Part::L_Character_Detail_Data_Normal, "BTN_Data", "BTN_Data_Normal", Group::L_CharacterDetail_Data},
    {Part::L_Character_Detail_Data_ExperimentLog, "BTN_Data", "BTN_ExperimentLog", Group::L_CharacterDetail_Data},
    {Part::L_Character_Detail_Data_Voice, "BTN_Data", "BTN_Voice", Group::L_CharacterDetail_Data},
    {Part::L_Character_Detail_Data_Story, "BTN_Data", "BTN_Story", Group::L_CharacterDetail_Data},
};

// Null both for a missing object and for one without a SkinRenderer; the users of the result test
// for it.
SkinRenderer* FindRenderer(pf::SceneObject* root, const char* name) {
    pf::SceneObject* object = ZuObjectFinder::FindChild(root, name);
    return object ? object->GetComponent<SkinRenderer>() : nullptr;
}

} // namespace

// Does nothing while the UI manager holds no detail screen or the screen has no Normal part.
void ZuUIL_CharacterDetail::SelectOnNormalPage(std::int32_t characterClass) {
    ZuUIL_CharacterDetail* screen = ZuUIManager::Instance().p_characterDetailUI();
    if (ZuUIL_CharacterDetail_Part_Normal* page = screen ? screen->p_partNormal() : nullptr)
        page->SelectCharacter(characterClass, false, true);
}

// The handlers bound here read the stored refs when they run, not when they are bound, so the
// lookups have to be done only before the first click or scene change.
void ZuUIL_CharacterDetail::_OnCreate() {
    _partNormal = FindPart<ZuUIL_CharacterDetail_Part_Normal>(Part::L_Character_Detail_Normal, "Part_Normal");
    _partAbilityState =
        FindPart<ZuUIL_CharacterDetail_Part_Ability_State>(Part::L_Character_Detail_Ability_State, "Part_Ability_State");
    _partAbilitySkill =
        FindPart<ZuUIL_CharacterDetail_Part_Ability_Skill>(Part::L_Character_Detail_Ability_Skill, "Part_Ability_Skill");
    _partSignature = FindPart<ZuUIL_CharacterDetail_Part_Signature>(Part::L_Character_Detail_Signature, "Part_Signature");
    _partDataNormal =
        FindPart<ZuUIL_CharacterDetail_Part_Data_Normal>(Part::L_Character_Detail_Data_Normal, "Part_Data_Normal");
    _partDataExperimentLog = FindPart<ZuUIL_CharacterDetail_Part_Data_ExperimentLog>(
        Part::L_Character_Detail_Data_ExperimentLog, "Part_Data_ExperimentLog");
    _partDataVoice = FindPart<ZuUIL_CharacterDetail_Part_Data_Voice>(Part::L_Character_Detail_Data_Voice, "Part_Data_Voice");
    _partDataStory = FindPart<ZuUIL_CharacterDetail_Part_Data_Story>(Part::L_Character_Detail_Data_Story, "Part_Data_Story");
    BindTabs();
    FindRenderers();
    _goNormalPartBG = ZuObjectFinder::FindChild(gameObject(), "NormalPartBG");
    _goDataPartBG = ZuObjectFinder::FindChild(gameObject(), "DataPartBG");
    _goSignaturePartBG = ZuObjectFinder::FindChild(gameObject(), "SignaturePartBG");
    _goMainCharacter = ZuObjectFinder::FindChild(gameObject(), "MainCharacter");
}

void ZuUIL_CharacterDetail::BindTabs() {
    struct Tab {
        Group group;
        const char* object;
        void (ZuUIL_CharacterDetail::*action)();
        const char* selectedLabel;
        const char* unselectedLabel;
        const char* key;
    };
    // One row ties a tab to its group, handler and captions. Main tabs name their captions
    // Label_Selected and Label_UnSelected, sub-tabs use the Label_Sub_ names, so a tab moved
    // between the levels needs other label names too.
    const Tab tabs[] = {
        {Group::L_CharacterDetail, "BTN_Normal", &ZuUIL_CharacterDetail::OnClick_Btn_Noraml, "Label_Selected",
         "Label_UnSelected", "CHARACTER_DETAIL_TAB_01"},
        {Group::L_CharacterDetail, "BTN_Ability", &ZuUIL_CharacterDetail::OnClick_Btn_Ability, "Label_Selected",
         "Label_UnSelected", "CHARACTER_DETAIL_TAB_02"},
        {Group::L_CharacterDetail, "BTN_Signature", &ZuUIL_CharacterDetail::OnClick_Btn_Signature, "Label_Selected",
         "Label_UnSelected", "CHARACTER_DETAIL_TAB_03"},
        {Group::L_CharacterDetail, "BTN_Data", &ZuUIL_CharacterDetail::OnClick_Btn_Data, "Label_Selected",
         "Label_UnSelected", "CHARACTER_DETAIL_TAB_04"},
        {Group::L_CharacterDetail_Ability, "BTN_State", &ZuUIL_CharacterDetail::OnClick_Btn_State,
         "Label_Sub_Selected", "Label_Sub_UnSelected", "CHARACTER_DETAIL_TAB_02_01"},
        {Group::L_CharacterDetail_Ability, "BTN_Skill", &ZuUIL_CharacterDetail::OnClick_Btn_Skill,
         "Label_Sub_Selected", "Label_Sub_UnSelected", "CHARACTER_DETAIL_TAB_02_02"},
        {Group::L_CharacterDetail_Data, "BTN_Data_Normal", &ZuUIL_CharacterDetail::OnClick_Btn_Data_Normal,
         "Label_Sub_Selected", "Label_Sub_UnSelected", "CHARACTER_DETAIL_DATA_TAB_01"},
        {Group::L_CharacterDetail_Data, "BTN_ExperimentLog", &ZuUIL_CharacterDetail::OnClick_Btn_ExperimentLog,
         "Label_Sub_Selected", "Label_Sub_UnSelected", "CHARACTER_DETAIL_DATA_TAB_02"},
        {Group::L_CharacterDetail_Data, "BTN_Voice", &ZuUIL_CharacterDetail::OnClick_Btn_Voice, "Label_Sub_Selected",
         "Label_Sub_UnSelected", "CHARACTER_DETAIL_DATA_TAB_03"},
        {Group::L_CharacterDetail_Data, "BTN_Story", &ZuUIL_CharacterDetail::OnClick_Btn_Story, "Label_Sub_Selected",
         "Label_Sub_UnSelected", "CHARACTER_DETAIL_DATA_TAB_04"},
    };
    for (const Tab& tab : tabs) {
        // `action` is copied into the closure because `tabs` is a local array that is gone when a
        // click arrives. `this` is kept as a plain pointer, so the handler counts on the screen
        // outliving its tabs.
        pf::SceneObject* object = ZuUITabButton::EventClick(tab.group, gameObject(), tab.object,
                                                            [this, action = tab.action] { (this->*action)(); });
        // A tab that is not found loses just its own captions; the loop goes on to bind the rest.
        if (!object) continue;
        ZuUIManager::Instance().SetUILabel(object, tab.selectedLabel, tab.key, true);
        ZuUIManager::Instance().SetUILabel(object, tab.unselectedLabel, tab.key, true);
    }
}

void ZuUIL_CharacterDetail::FindRenderers() {
    _selectedSignatureCharacterSkinRenderer = FindRenderer(gameObject(), "UIL_SignatureSkinRenderer");
    _selectedDataCharacterSkinRenderer = FindRenderer(gameObject(), "UIL_DataSkinRenderer");
    _selectedCharacterSkinRenderer = FindRenderer(gameObject(), "UIL_NormalSkinRenderer");
    // The normal picture alone answers touches; the data and signature pictures get no handler.
    if (SkinRenderer* normal = _selectedCharacterSkinRenderer.Get())
        ZuUIButton::EventClick(normal->gameObject(), [this] { OnClick_Btn_Character(); });
}

void ZuUIL_CharacterDetail::_OnBegin() {
    const ZuUIManager& ui = ZuUIManager::Instance();
    const std::pair<SkinRenderer*, float> pads[] = {
        {_selectedCharacterSkinRenderer.Get(), PAD_NORMAL_SIZE},
        {_selectedDataCharacterSkinRenderer.Get(), PAD_DATA_SIZE},
        {_selectedSignatureCharacterSkinRenderer.Get(), PAD_SIGNATURE_SIZE},
    };
    // Each picture has its own scale but all share one raise: the data picture, for example, gets
    // 2.0 and 100. A picture that was not found is skipped.
    for (const auto& [renderer, size] : pads)
        if (renderer) ui.PadSkinSize(renderer->gameObject(), size, PAD_OFFSET_Y);
}

void ZuUIL_CharacterDetail::_ChangeScene(ZuE_UI_PART partType) {
    if (_entering) return;
    const PartTabs* tabs = nullptr;
    for (const PartTabs& entry : kPartTabs)
        if (entry.part == partType) tabs = &entry;
    // An unlisted part leaves the tabs, the view and the guard flag as they were.
    if (!tabs) return;
    _entering = true;
    // Activates the main tab, then the sub-tab if there is one, and clicks the last of them alone.
    // For the Skill part `last` ends as BTN_Skill; clicking BTN_Ability instead would lead on to
    // BTN_State and open the wrong part. If the sub-tab is not found, `last` is null and no click
    // runs.
    ZuUITabButton* last = ZuUITabButton::ActiveTabButtonUI(Group::L_CharacterDetail, tabs->mainTab);
    if (tabs->subTab) last = ZuUITabButton::ActiveTabButtonUI(tabs->subGroup, tabs->subTab);
    if (last) last->OnClick();
    // Cleared once the click has returned, so the guard covers just the calls nested inside that
    // click and the next real entry gets through.
    _entering = false;
}

// Shows one background and its matching picture and hides the other two pairs. The ability tabs
// have no view of their own and use Normal. Missing objects are skipped, yet `_view` still takes
// the new value.
void ZuUIL_CharacterDetail::ShowView(View view) {
    _view = view;
    const auto show = [](pf::SceneObject* object, bool active) {
        if (object) object->SetActive(active);
    };
    show(_goNormalPartBG.Get(), view == View::Normal);
    show(_goDataPartBG.Get(), view == View::Data);
    show(_goSignaturePartBG.Get(), view == View::Signature);
    const auto showRenderer = [&](SkinRenderer* renderer, bool active) {
        if (renderer) show(renderer->gameObject(), active);
    };
    showRenderer(_selectedCharacterSkinRenderer.Get(), view == View::Normal);
    showRenderer(_selectedDataCharacterSkinRenderer.Get(), view == View::Data);
    showRenderer(_selectedSignatureCharacterSkinRenderer.Get(), view == View::Signature);
}

void ZuUIL_CharacterDetail::SetSelectedCharacterClassData(const CharacterClassData* data) {
    if (!data) return;
    // Keeps the pointer, not a copy, so the table's row must outlive the selection.
    _selectedCharacterClassData = data;
    // Set before the search so that a character without a record does not inherit the grade of the
    // one selected before. The grade is read here once; a later change in the player's record
    // shows after the next selection.
    _selectedCharacterGrade = Duskwarden::Model::CharacterGrade::ONE_STAR;
    if (const auto& characters = ZuPlayerInfo::Get().p_characters) {
        for (const auto& character : *characters) {
            if (character.characterClass != data->characterNum) continue;
            _selectedCharacterGrade = character.characterGrade;
            break;
        }
    }
    // Position 0 makes the next touch shuffle a new order.
    _playSoundCount = 0;
}

// An unknown class number or a missing table ends as a null row, which keeps the current
// selection.
void ZuUIL_CharacterDetail::SetSelectedCharacterClassData(std::int32_t selectedCharacterClass) {
    const CharacterDB* table = GameDB::character();
    SetSelectedCharacterClassData(table ? table->Find(selectedCharacterClass) : nullptr);
}

// --- the tabs ---

void ZuUIL_CharacterDetail::OnClick_Btn_Noraml() {
    ShowView(View::Normal);
    Open(Part::L_Character_Detail_Normal);
}

void ZuUIL_CharacterDetail::OnClick_Btn_Ability() {
    // Switches the view itself because the State handler reached below opens its part without
    // touching the view.
    ShowView(View::Normal);
    if (ZuUITabButton* state = ZuUITabButton::ActiveTabButtonUI(Group::L_CharacterDetail_Ability, "BTN_State"))
        state->OnClick();
}

void ZuUIL_CharacterDetail::OnClick_Btn_Signature() {
    ShowView(View::Signature);
    Open(Part::L_Character_Detail_Signature);
}

void ZuUIL_CharacterDetail::OnClick_Btn_Data() {
    ShowView(View::Data);
    // A click on the main tab leads to the basic data page, whichever data sub-tab was open
    // before.
    if (ZuUITabButton* first = ZuUITabButton::ActiveTabButtonUI(Group::L_CharacterDetail_Data, "BTN_Data_Normal"))
        first->OnClick();
}

void ZuUIL_CharacterDetail::OnClick_Btn_State() {
    Open(Part::L_Character_Detail_Ability_State);
    // This part is handed the row and the grade after the switch; the row is still null if nothing
    // has been selected yet.
    if (ZuUIL_CharacterDetail_Part_Ability_State* state = _partAbilityState.Get())
        state->SetSelectedCharacterClassData(_selectedCharacterClassData, _selectedCharacterGrade);
}

void ZuUIL_CharacterDetail::OnClick_Btn_Skill() { Open(Part::L_Character_Detail_Ability_Skill); }
void ZuUIL_CharacterDetail::OnClick_Btn_Data_Normal() { Open(Part::L_Character_Detail_Data_Normal); }
void ZuUIL_CharacterDetail::OnClick_Btn_ExperimentLog() { Open(Part::L_Character_Detail_Data_ExperimentLog); }
void ZuUIL_CharacterDetail::OnClick_Btn_Voice() { Open(Part::L_Character_Detail_Data_Voice); }
void ZuUIL_CharacterDetail::OnClick_Btn_Story() { Open(Part::L_Character_Detail_Data_Story); }

void ZuUIL_CharacterDetail::OnClick_Btn_Character() {
    if (SkinRenderer* renderer = _selectedCharacterSkinRenderer.Get()) renderer->PlayMotion_Touch();
    if (_playSoundCount == 0) {
        // Swaps only move entries, so the array still holds each of the six situations once after
        // the shuffle.
        for (int i = 0; i < VOICE_COUNT; ++i) std::swap(_voiceGroup[i], _voiceGroup[pf::EngineRandom::Range(0, VOICE_COUNT)]);
    }
    // Noted even without a selection: such a touch plays no voice but still moves the cycle on.
    _lastTouchVoice = _voiceGroup[_playSoundCount];
    if (_selectedCharacterClassData) {
        const int characterClass = _selectedCharacterClassData->characterNum;
        const auto& inven = ZuPlayerInfo::Get().p_invenManager;
        // Without an inventory the voice pack's name is passed as an empty string.
        ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, characterClass, _voiceGroup[_playSoundCount],
                                             inven ? inven->GetVoicePack(characterClass) : std::string());
    }
    // The sixth touch plays index 5, the count reaches 6 and goes back to 0, and the seventh touch
    // shuffles again. The count therefore stays within 0 to 5 whenever it is used as an index.
    if (++_playSoundCount >= VOICE_COUNT) _playSoundCount = 0;
}

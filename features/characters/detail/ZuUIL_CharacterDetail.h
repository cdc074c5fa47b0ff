#pragma once
// The character detail screen (L_Character_Detail, "UIL_CharacterDetail"):
// eight tab parts, the tab bar that switches them, three character pictures
// with their backgrounds, and the selected character that every part reads.
// Only the Normal part changes the selection; parts are only ever switched
// through ZuUIManager::ChangeScene(L_Character_Detail, part).
//
// Decided:
// - Entering the screen from another one marks the entry part's tab and runs
//   its click, which asks the UI manager for the same screen and part while
//   the first switch is still under way: the part is shown a second time.
//   The nested entry stops at this screen's own guard rather than at the tab
//   button's 0.5 s debounce, so a clock that moves (or a test that moves it)
//   cannot make it recurse.
// - The touch voices follow one shared order of six situations, reshuffled
//   whenever a cycle starts; the shuffle draws each swap partner from the
//   whole array (the same biased order the game has always played).
#include <array>
#include <cstdint>

#include "core/sound/SoundEnums.h"
#include "data/records/Character.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIScene.h"

class CharacterClassData;
class SkinRenderer;
class ZuUIL_CharacterDetail_Part_Normal;
class ZuUIL_CharacterDetail_Part_Ability_State;
class ZuUIL_CharacterDetail_Part_Ability_Skill;
class ZuUIL_CharacterDetail_Part_Signature;
class ZuUIL_CharacterDetail_Part_Data_Normal;
class ZuUIL_CharacterDetail_Part_Data_ExperimentLog;
class ZuUIL_CharacterDetail_Part_Data_Voice;
class ZuUIL_CharacterDetail_Part_Data_Story;
namespace pf {
class SceneObject;
}

class ZuUIL_CharacterDetail : public ZuUIScene {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_CharacterDetail";
    static constexpr int VOICE_COUNT = 6;
    // Renderer scales and raises on a tablet-shaped screen.
    static constexpr float PAD_NORMAL_SIZE = 1.4f;
    static constexpr float PAD_DATA_SIZE = 2.0f;
    static constexpr float PAD_SIGNATURE_SIZE = 3.0f;
    static constexpr float PAD_OFFSET_Y = 100.0f;

    enum class View { Normal, Data, Signature };

    static void BuildTemplate(pf::SceneObject& root);
    // Selects the character on the main page of the screen the UI manager
    // holds, as every opener does right after switching to that page.
    static void SelectOnNormalPage(std::int32_t characterClass);

    ZuUIL_CharacterDetail_Part_Normal* p_partNormal() const { return _partNormal.Get(); }
    ZuUIL_CharacterDetail_Part_Ability_State* p_partAbility_State() const { return _partAbilityState.Get(); }
    ZuUIL_CharacterDetail_Part_Ability_Skill* p_partAbility_Skill() const { return _partAbilitySkill.Get(); }
    ZuUIL_CharacterDetail_Part_Signature* p_partSignature() const { return _partSignature.Get(); }
    ZuUIL_CharacterDetail_Part_Data_Normal* p_partData_Normal() const { return _partDataNormal.Get(); }
    ZuUIL_CharacterDetail_Part_Data_ExperimentLog* p_partData_ExperimentLog() const {
        return _partDataExperimentLog.Get();
    }
    ZuUIL_CharacterDetail_Part_Data_Voice* p_partData_Voice() const { return _partDataVoice.Get(); }
    ZuUIL_CharacterDetail_Part_Data_Story* p_partData_Story() const { return _partDataStory.Get(); }

    // The character table's row of the selection; none until a part selects.
    const CharacterClassData* p_selectedCharacterClassData() const { return _selectedCharacterClassData; }
    // The player's grade of the selection; ONE_STAR without a record.
    Duskwarden::Model::CharacterGrade p_selectedCharacterGrade() const { return _selectedCharacterGrade; }
    SkinRenderer* p_selectedCharacterSkinRenderer() const { return _selectedCharacterSkinRenderer.Get(); }
    SkinRenderer* p_selectedDataCharacterSkinRenderer() const { return _selectedDataCharacterSkinRenderer.Get(); }
    SkinRenderer* p_selectedSignatureCharacterSkinRenderer() const {
        return _selectedSignatureCharacterSkinRenderer.Get();
    }

    // A null row is ignored. Otherwise the row becomes the selection, the
    // grade is read from the player's record and the voice cycle restarts.
    void SetSelectedCharacterClassData(const CharacterClassData* data);
    void SetSelectedCharacterClassData(std::int32_t selectedCharacterClass);

    // --- the tabs ---
    void OnClick_Btn_Noraml();
    void OnClick_Btn_Ability();
    void OnClick_Btn_Signature();
    void OnClick_Btn_Data();
    void OnClick_Btn_State();
    void OnClick_Btn_Skill();
    void OnClick_Btn_Data_Normal();
    void OnClick_Btn_ExperimentLog();
    void OnClick_Btn_Voice();
    void OnClick_Btn_Story();
    // A touch on the main picture: its touch motion and the next voice.
    void OnClick_Btn_Character();

    void ShowView(View view);
    View p_view() const { return _view; }
    // The touch voices' order, and the position of the next one.
    static const std::array<ZuE_CHARACTER_SITUATION, VOICE_COUNT>& p_voiceOrder() { return _voiceGroup; }
    int p_playSoundCount() const { return _playSoundCount; }
    // The situation of the last touch voice; NONE before the first.
    ZuE_CHARACTER_SITUATION p_lastTouchVoice() const { return _lastTouchVoice; }

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART partType) override;
    void _CloseScene() override {}
    bool _OnBack() override { return false; }

private:
    void BindTabs();
    void FindRenderers();

    pf::Ref<ZuUIL_CharacterDetail_Part_Normal> _partNormal;
    pf::Ref<ZuUIL_CharacterDetail_Part_Ability_State> _partAbilityState;
    pf::Ref<ZuUIL_CharacterDetail_Part_Ability_Skill> _partAbilitySkill;
    pf::Ref<ZuUIL_CharacterDetail_Part_Signature> _partSignature;
    pf::Ref<ZuUIL_CharacterDetail_Part_Data_Normal> _partDataNormal;
    pf::Ref<ZuUIL_CharacterDetail_Part_Data_ExperimentLog> _partDataExperimentLog;
    pf::Ref<ZuUIL_CharacterDetail_Part_Data_Voice> _partDataVoice;
    pf::Ref<ZuUIL_CharacterDetail_Part_Data_Story> _partDataStory;

    const CharacterClassData* _selectedCharacterClassData = nullptr;
    Duskwarden::Model::CharacterGrade _selectedCharacterGrade = Duskwarden::Model::CharacterGrade::ONE_STAR;

    pf::Ref<SkinRenderer> _selectedCharacterSkinRenderer;
    pf::Ref<SkinRenderer> _selectedDataCharacterSkinRenderer;
    pf::Ref<SkinRenderer> _selectedSignatureCharacterSkinRenderer;
    pf::Ref<pf::SceneObject> _goNormalPartBG;
    pf::Ref<pf::SceneObject> _goDataPartBG;
    pf::Ref<pf::SceneObject> _goSignaturePartBG;
    pf::Ref<pf::SceneObject> _goMainCharacter;
    View _view = View::Normal;

    // One order for every instance, shuffled in place at each new cycle.
    static inline std::array<ZuE_CHARACTER_SITUATION, VOICE_COUNT> _voiceGroup = {
        ZuE_CHARACTER_SITUATION::ABILITY, ZuE_CHARACTER_SITUATION::LOSE,  ZuE_CHARACTER_SITUATION::MEET,
        ZuE_CHARACTER_SITUATION::SELECT,  ZuE_CHARACTER_SITUATION::START, ZuE_CHARACTER_SITUATION::WIN};
    int _playSoundCount = 0;
    ZuE_CHARACTER_SITUATION _lastTouchVoice = ZuE_CHARACTER_SITUATION::NONE;
    bool _entering = false;
};

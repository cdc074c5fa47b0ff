#pragma once
// Tabs of named groups shared by the lobby screens. Every tab with a group
// sits in one program-wide table of groups while its object is shown; a
// click on a tab (debounced) plays its sound, shows the "Selected" marker of
// the tabs of its group that carry its object name and hides the others,
// then runs its callback. Screens also select a tab by name without a click.
//
// - Debounce: a click less than _delayTime (0.5 s) of wall-clock time after
//   the last accepted one is dropped silently; _time starts at
//   DateTime::MinValue, so the first click is always accepted. Decided: a
//   wall clock set back before the last accepted click counts as time
//   passed (as ZuUIButton does), so setting the device clock back does not
//   lock every tab for that long.
// - Membership: a tab joins its group when it is set up and each time its
//   object is shown, and leaves it each time its object is hidden. The group
//   lists hold weak handles: a tab destroyed without ever being hidden (set
//   up on an inactive object) reads as none and is skipped, never used.
// - Tabs are matched by object name: two tabs of one name in one group show
//   their markers together.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Callbacks.h"
#include "core/sound/SoundEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/ui/UiEvents.h"

// The tab groups; the first letter tells the scene family (L lobby, S start
// scene, P expedition, B battle). None: the tab belongs to no group.
PF_ENUM(ZuE_TOOGLE_GROUP, int, (None, 0), L_Character, L_Shop, L_Technology, L_Experiment, L_Collection,
        L_CharacterDetail, L_CharacterDetail_Ability, L_CharacterDetail_Data, L_Community, L_Community_FriendTab,
        L_Dictionary, L_Dictionary_Area, L_Dictionary_MobArea, L_Dictionary_Item, L_Dictionary_ItemSub, L_Profile,
        L_Profile_Record, L_Profile_League, L_GameReady, L_GameReady_Perk, L_GameWaiting_TeamRoom,
        L_Character_Detail_Stat_Popup, L_Character_Detail_Story_Popup, L_Experiment_Preset_Group,
        L_Experiment_Preset_Popup_Item, L_Experiment_Preset_Popup_ItemSub, L_Quest, L_Notice, L_Setting,
        L_SettingCommand, L_Event, L_TournamentRank, L_TournamentRank_League, L_YVLive, L_YVLive_Help, L_SkinCollection,
        L_SkinCollectionWallPaper_Skin, L_SkinCollectionWallPaper_Charcter, L_SkinCollectionSkinCollection,
        L_SkinCollectionCharacterCollection, L_Codex, L_Codex_Wiki, L_ZovuzaPassPreview, L_Vote_Rank, L_Ranking,
        L_SignatureDetailView, S_TransferAccount, P_Dictionary_Item, P_Dictionary_ItemSub, P_InfoPopup_SkillCardDatail,
        B_SupplyCategory, B_StartingSetCategory);

class ZuUITabButton : public pf::ScriptBehaviour, public pf::ui::UiEvents {
public:
    using TabList = std::vector<pf::Ref<ZuUITabButton>>;

    // --- setting a tab up from code ---
    // The tab of the descendant of `go` named `objectName` (depth first, `go`
    // itself included), added when missing, then set up as the next form. A
    // missing child logs "Not found child in <go> : <objectName>" and gives
    // none; no tab is set up.
    static pf::SceneObject* EventClick(ZuE_TOOGLE_GROUP type, pf::SceneObject* go, std::string_view objectName,
                                       Callback onClick, ZuE_SOUND_FX_TYPE soundType = ZuE_SOUND_FX_TYPE::UI_BTN);
    // No button: none. Otherwise sets it up and gives its object.
    static pf::SceneObject* EventClick(ZuE_TOOGLE_GROUP type, ZuUITabButton* uiButton, Callback onClick,
                                       ZuE_SOUND_FX_TYPE soundType = ZuE_SOUND_FX_TYPE::UI_BTN);
    pf::SceneObject* EventClick(ZuE_TOOGLE_GROUP type, Callback onClick,
                                ZuE_SOUND_FX_TYPE soundType = ZuE_SOUND_FX_TYPE::UI_BTN);

    // --- selecting without a click ---
    // Hides the marker of every tab of the group and shows it on the tabs
    // whose object name is `targetTab`; the last of them, or none. No sound,
    // no callback, no debounce.
    static ZuUITabButton* ActiveTabButtonUI(ZuE_TOOGLE_GROUP type, std::string_view targetTab);
    // The same one frame later, run on the persistent host (so a hidden
    // caller can ask for it).
    static void ActiveTabButtonUINow(ZuE_TOOGLE_GROUP type, std::string targetTab);
    static pf::Routine DelayActiveTabButtonUI(ZuE_TOOGLE_GROUP type, std::string targetTab);
    // Empties the group's list (tabs shown again join again).
    static void ClearTab(ZuE_TOOGLE_GROUP type);

    // The tabs now registered in the group (none read as none), for tests
    // and screens that walk their tabs.
    static const TabList& GroupTabs(ZuE_TOOGLE_GROUP type);
    // Tests: forgets every group (also done at each engine static reset).
    static void ResetForTests();

    // --- the kit's click, bound to the tab ---
    void OnClick() override;

    pf::SceneObject* p_selectUI() const { return _selectUI.Get(); }
    ZuE_TOOGLE_GROUP p_groupType() const { return _groupType; }
    ZuE_SOUND_FX_TYPE p_sound() const { return _sound; }

    // Wall-clock time of the last accepted click.
    pf::DateTime _time = pf::DateTime::MinValue;
    float _delayTime = 0.5f;

    void OnEnable() override;
    void OnDisable() override;

private:
    static std::map<ZuE_TOOGLE_GROUP, TabList>& _dicGroup();
    void SetTabButtonUI(ZuE_TOOGLE_GROUP groupType, Callback onClick, ZuE_SOUND_FX_TYPE sound);
    void Register();
    void Unregister();

    ZuE_TOOGLE_GROUP _groupType = ZuE_TOOGLE_GROUP::None;
    ZuE_SOUND_FX_TYPE _sound = ZuE_SOUND_FX_TYPE::UI_BTN;
    Callback _onClick;
    pf::Ref<pf::SceneObject> _selectUI;
};

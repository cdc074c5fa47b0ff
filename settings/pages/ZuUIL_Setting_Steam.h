#pragma once
// The settings popup's PC page (its tab stays hidden): the screen
// resolution, the key-hint overlay switch, clearing of the stored settings,
// and the key tables of matches (PVP, 27 rows with their headers) and of the
// expedition (PVE, 28 rows), edited, reset to the base file and saved to the
// preference "keySetting" (107 lines, one per action code).
//
// - A save is refused, with its message and nothing stored, while a key of
//   the shown table is unassigned or "C" is on an item action; whichever
//   entry comes first decides.
// - While a row's frame shows, the next key pressed (a keyboard key other
//   than Escape, the back key) goes through CheckOverlap into the row's
//   entry: a row of the same category holding that key loses it.
//
// Decided:
// - A saved binding keeps every unit's sign ("+D", "-A" of an axis made of
//   keys), so a save writes back what it read and changes only edited keys.
// - A listed action bound only to pad buttons or axes still gets its row,
//   shown unassigned: the rows stay filled (and the row's key, once edited,
//   joins the binding), where a missing entry would leave the whole table
//   unfilled.
// - Clearing the stored settings keeps the stored user number, so a guest's
//   account is not lost with the settings; everything else goes.
#include <map>
#include <string>
#include <vector>

#include "core/config/InputEnums.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Object.h"
#include "settings/pages/ZuUIL_SettingBase.h"

namespace pf {
class SceneObject;
}

class ZuUIComboBox;
class ZuUIToggleOnOff;
class ZuUIL_Setting_SteamKeyItem;
class ZuUIL_GameRatingPopup;

PF_ENUM(ZuE_RESOLUTION_TYPE, std::int32_t, (None, 0), (_1920X1080_FULL, 1), (_1280X720_FULL, 2),
        (_1920X1080_WINDOW, 3), (_1280X720_WINDOW, 4), (Count, 5));

class ZuUIL_Setting_Steam : public ZuUIL_SettingBase {
public:
    static constexpr const char* _keySetting = "keySetting";
    static constexpr int _joystickStartIndex = 330;
    static constexpr int LAST_ACTION_CODE = 107;
    static constexpr const char* UNASSIGNED_KEY = "단축키 미지정";
    static constexpr const char* UNASSIGNED_REFUSED_KEY = "미지정 상태인 단축키가 있습니다.";
    static constexpr const char* C_REFUSED_KEY = "단축키 사용불가";
    static constexpr const char* WARNING_KEY = "경고";
    static constexpr const char* ASK_SAVE_KEY = "변경 내용을 저장하시겠습니까?";
    static constexpr const char* CHANGED_KEY = "단축키가 변경되었습니다.";
    static constexpr const char* ASK_CLEAR_KEY = "캐시를 삭제하시겠습니까?게임 재시작이 필요합니다.";
    static constexpr const char* OVERLAY_CHANGED_KEY = "오버레이 설정이 변경되었습니다.";
    static constexpr const char* RESOLUTION_CHANGED_KEY = "{0}로 변경되었습니다.\\n게임을 재시작 합니다.";

    struct KeyInfo {
        OvikActionCode p_actionCode = OvikActionCode::NONE;
        std::string p_category;
        std::string Key;
    };
    struct CategoryInfo {
        int p_index = 0;
        std::string p_name;
    };

    static void BuildPage(pf::SceneObject& root);

    ZuE_SettingType GetSettingType() const override { return ZuE_SettingType::Steam; }
    void Awake() override;
    void Start() override;
    void Update() override;
    void Show() override;

    void OnClickCommandTab(ZuE_COMMAND_TYPE type);
    void SetKeySetting(ZuE_COMMAND_TYPE type);
    void OnClick_Btn_Apply();
    void OnClick_Btn_Reset();
    void OnClick_Btn_Cache();
    void OnClick_Btn_Overlay();
    void OnClick_Btn_GameRating();
    void OnClick_Btn_OverlayInfo();
    ZuUIL_GameRatingPopup* p_ratingPopup() const { return ratingPopup.Get(); }
    // Takes the key into the selected row's entry, after a row of the same
    // category that held it lost it.
    void CheckOverlap(ZuE_COMMAND_TYPE type, pf::KeyCode key, int selectedIndex, const std::function<void()>& callback);

    static std::string GetResolutionDesc(ZuE_RESOLUTION_TYPE type);
    static ZuE_RESOLUTION_TYPE GetNowResolutionType();
    static bool GetResolutionValue(ZuE_RESOLUTION_TYPE type, int& width, int& height);
    void ChangeResolution(ZuE_RESOLUTION_TYPE type);

    // The binding text of every action code 1 to 107 from these tokens.
    static std::string WriteBindingText(const std::map<OvikActionCode, std::vector<std::string>>& keys);

    const std::vector<KeyInfo>& p_newKeys(ZuE_COMMAND_TYPE type) { return newKeyInfoDic[type]; }
    std::vector<ZuUIL_Setting_SteamKeyItem*> p_rows(ZuE_COMMAND_TYPE type);
    ZuE_COMMAND_TYPE p_currentType() const { return currentType; }

protected:
    // The back key is taken while the rating notice shows.
    bool _OnBack() override;

private:
    void CreateItem();
    void SetKeys();
    void SetItemInfo(ZuE_COMMAND_TYPE type);
    void SetKeyInfo(ZuE_COMMAND_TYPE type);
    void AddKey(ZuE_COMMAND_TYPE type, const std::string& category, OvikActionCode code);
    void OnSelect(ZuUIL_Setting_SteamKeyItem& row);
    void Save();
    int SelectedRow(ZuE_COMMAND_TYPE type) const;

    std::map<ZuE_COMMAND_TYPE, std::vector<KeyInfo>> newKeyInfoDic;
    std::map<ZuE_COMMAND_TYPE, std::vector<KeyInfo>> oriKeyInfoDic;
    std::map<ZuE_COMMAND_TYPE, std::vector<CategoryInfo>> categoryDic;
    std::map<ZuE_COMMAND_TYPE, std::vector<pf::Ref<ZuUIL_Setting_SteamKeyItem>>> keySettingItemDic;
    std::map<OvikActionCode, std::vector<std::string>> dicNewKeys;
    std::map<ZuE_COMMAND_TYPE, pf::Ref<pf::SceneObject>> gridDic;
    pf::Ref<ZuUIComboBox> combo;
    pf::Ref<ZuUIToggleOnOff> toggleOverlay;
    pf::Ref<pf::SceneObject> goBtnGameRating;
    pf::Ref<pf::SceneObject> goOrgCatagoryItem;
    pf::Ref<pf::SceneObject> goOrgSettingItem;
    pf::Ref<ZuUIL_GameRatingPopup> ratingPopup;
    ZuE_COMMAND_TYPE currentType = ZuE_COMMAND_TYPE::PVP;
};

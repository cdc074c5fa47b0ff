#pragma once
// The experiment log of the character detail screen (part
// L_Character_Detail_Data_ExperimentLog, child "Part_Data_ExperimentLog"):
// five record entries (profile, pattern, weakness, likes, interview), built
// from the character's diary rows of the character table and the player's
// document of the signature cache. An entry opens its record in the record
// popup (p_characterStory) once completed; the profile is complete from the
// start. Without a document every entry shows its plain record text and
// cannot be opened.
//
// Decided:
// - The diary's stated size is the server's figure; an entry is shown only
//   when the diary also carries its row, so a size above the rows sent
//   hides the entry instead of reading past them.
// - An entry's click does nothing while its collider is off, also when it
//   is called directly (a key, a script), as a touch cannot reach it then.
#include <cstdint>
#include <string>
#include <vector>

#include "features/characters/detail/ZuUIL_CharacterDetail_Story_Popup.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/ZuUIPart.h"

namespace pf {
class BoxCollider2D;
class SceneObject;
namespace ui {
class Grid;
class Label;
} // namespace ui
} // namespace pf

// One record entry; the entry object itself is its button, clickable only
// while its collider is enabled.
class ZuUIL_CharacterDetail_ExperimentLog_Item : public pf::ScriptBehaviour {
public:
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override { Init(); }
    void Init();
    void SetData(bool isComplete, const std::string& label, ZuE_RECORD_TYPE type);
    void SetTitleUI();
    void EnableButton();
    void Undisclosed(ZuE_RECORD_TYPE type);
    void OnClick_Btn();

    bool p_isClickable() const;
    bool p_undisclosed() const { return _undisclosed; }
    ZuE_RECORD_TYPE p_recordType() const { return _recordType; }
    pf::ui::Label* p_lblTitle() const { return _lblTitle.Get(); }
    pf::ui::Label* p_lblContents() const { return _lblContents.Get(); }

private:
    bool _isInit = false;
    pf::Ref<pf::BoxCollider2D> _collider;
    pf::Ref<pf::ui::Label> _lblTitle;
    pf::Ref<pf::ui::Label> _lblContents;
    ZuE_RECORD_TYPE _recordType = ZuE_RECORD_TYPE::PROFILE;
    bool _undisclosed = false;
};

class ZuUIL_CharacterDetail_Part_Data_ExperimentLog : public ZuUIPart {
public:
    static constexpr int ENTRY_COUNT = 5;
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override { Init(); }
    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

    // The entry's text: the record text, with "\n(count/factor)" after it
    // for every entry but the profile when the counts are known.
    std::string GetString(int findNum, int factor, const std::string& recordString) const;

    // Set by the screen template only (every entry then opens).
    void set_isDebugMode(bool isDebugMode) { _isDebugMode = isDebugMode; }
    const std::vector<pf::Ref<ZuUIL_CharacterDetail_ExperimentLog_Item>>& p_listLogItem() const { return _listLogItem; }

private:
    void Init();

    bool _isInit = false;
    pf::Ref<pf::ui::Grid> _grid;
    std::vector<pf::Ref<ZuUIL_CharacterDetail_ExperimentLog_Item>> _listLogItem;
    bool _isDebugMode = false;
    std::vector<bool> _listRecordCompletions;
    std::vector<int> _listCollectCounts;
};

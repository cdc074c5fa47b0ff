#pragma once
// The older lobby's big-popup form in which a streamer registers a live
// broadcast (title, platform, address, language, up to four concept tags) or
// removes the listed one. It loads the streamer's own room before it shows
// (a failed load leaves it shown and unfilled), fills itself from the
// player's defaults and then from that room, and hands the room to
// ZuBroadcastManager, which sends the requests and shows the confirmations.
// The limits, checks and the room built are the shared ones
// (BroadcastSettingRules.h).
//
// Its controls, found by name at creation: "Input_Title" with "Label_Count",
// "Input_Platform" with "Label_Count", "Input_Address", the combo box
// "ComboBox_Language" with its decorations "Deco_Close" and "Deco_Open", the
// toggles under "Concept" (each carrying a ButtonProperty whose optionNumber
// is its concept), "Btn_Register" and "Btn_Release".
//
// Decided:
// - The title and platform inputs are cut to their byte limits as they
//   change and their count labels read "{0}/{1} byte", as the settings popup
//   does: the form declares the limits, and a longer title would otherwise
//   reach the directory.
// - A saved room naming more than four concepts turns on the first four in
//   the form's order, as the concept limit would leave them.
//
// RegisterBroadcastSettingViews() registers this view and the ready-room
// setting view (ReadyRoomSettingView.h) with their templates.
#include <functional>
#include <string>
#include <vector>

#include "data/records/BroadcastRecords.h"
#include "data/records/ModelSmallEnums.h"
#include "platform/engine/Object.h"
#include "ui/lobbykit/BigPopUpView.h"

namespace pf {
class SceneObject;
namespace ui {
class InputField;
class Label;
class Toggle;
} // namespace ui
} // namespace pf
class OvikComboBox;
class OvikTweenButton;

void RegisterBroadcastSettingViews();

class BroadcastSettingView : public BigPopUpView {
public:
    using BroadcastRoom = Duskwarden::Model::BroadcastRoom;
    using InputType = Duskwarden::Model::InputType;

    static constexpr const char* TEMPLATE_NAME = "BroadcastSettingView";
    static constexpr int TITLE_MAX_COUNT = 50;
    static constexpr int PLATFORM_MAX_COUNT = 14;
    static constexpr int CONCEPT_MAX_COUNT = 4;
    static constexpr const char* titleCountingFormat = "{0}/{1} byte";
    // The language rows in order: Korean, Japanese, ChineseSimplified,
    // ChineseTraditional, English, Thai, Vietnamese, then 99 for any other.
    static const std::vector<int>& broadcastLangaugeList();

    // The view's children, the kind BroadcastSettingView set on it.
    static void BuildTemplate(pf::SceneObject& root);

    void RequestData(std::function<void(bool)> callback) override;
    void OnOpen() override;

    // Only while open: the saved own room, then the remove button's state.
    void UpdateUI();
    void SetPreviousRoomSetting(const BroadcastRoom& room);
    // The names of the toggles that are on, in list order, joined with ",".
    std::string MakeConceptList() const;
    static void SetEnable(OvikTweenButton* button, bool active);

    void OnClickRegistRoomButton();
    void OnClickReleseRoomButton();
    void OnChangeConceptToggle(pf::ui::Toggle* toggle);
    void InputSubmit(pf::ui::InputField* input, InputType kind);

    pf::Ref<pf::ui::InputField> titleInput, platformInput, addressInput;
    pf::Ref<pf::ui::Label> titleCountLable, platformCountLabel;
    pf::Ref<OvikComboBox> languageComboBox;
    pf::Ref<pf::SceneObject> closeDeco, openDeco;
    std::vector<pf::Ref<pf::ui::Toggle>> conceptToggleList;
    pf::Ref<OvikTweenButton> registButton, releaseButton;

    std::string title, platform, address, concept_;
    int languageCode = 0;

protected:
    void Awake() override;

private:
    void FindControls();
    void SelectLanguageRow(const std::string& text);
    static void CountBytes(pf::ui::InputField* input, pf::ui::Label* label, int maxByte);
};

#pragma once
// The big popup's ready-room view (kind BroadcastReadyView): in join mode it
// shows a listed room read-only and joins it (asking for the password of a
// private room); in create mode a streamer sets up a room (title, classic or
// team, gem prizes per rank, observing host, private with a password). The
// view sends nothing itself: it leaves its result in ZuBroadcastManager,
// the network manager's room key and the player's play mode; the manager
// sends the creation at once when the host observes, otherwise the
// game-ready screen's enter button does.
//
// Decided:
// - Prize rows take whole numbers only. An entry with a minus sign becomes
//   "0", one above 1000 (however long) becomes "1000"; any other entry that
//   is not a whole number stays as typed and counts 0.
// - A room's prize map fills the rows by rank index from 0; a rank the map
//   lacks shows "0", entries beyond the rows are not shown.
// - The typed password is handed to the manager only; the listed room's
//   password is read for its emptiness and never shown or logged.
// - Programmatic choices in the combo boxes update the options and re-run
//   their checks even when the row chosen is the one already shown.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/records/BroadcastRecords.h"
#include "platform/engine/Object.h"
#include "platform/lib/Color.h"
#include "ui/lobbykit/BigPopUpView.h"

namespace pf {
class BoxCollider;
class SceneObject;
} // namespace pf
namespace pf::ui {
class InputField;
class Label;
class Sprite;
class Widget;
} // namespace pf::ui
class OvikComboBox;
class OvikTweenButton;

class BroadcastReadyView : public BigPopUpView {
public:
    using BroadcastReadyRoom = Duskwarden::Model::BroadcastReadyRoom;
    using PrizeMap = std::map<std::int32_t, std::int32_t>;
    enum Option : int { Mode = 0, Reward = 1, Observer = 2, Private = 3 };

    static constexpr float ALPHA_ZERO = 0.f;
    static constexpr float ALPHA_HALF = 0.5f;
    static constexpr float ALPHA_FULL = 1.f;
    static constexpr int MAX_REWARD = 1000;
    static constexpr int CLASSIC_MAX_REWARD = 10;
    static constexpr int TEAM_MAX_REWARD = 2;
    static constexpr const char* REWARD_ZERO = "0";
    static constexpr const char* REWARD_EMPTY = "-";
    static constexpr const char* PASS_DEFAULT_FORMAT = "VOZU_CustomGameLobby_CGCreate_Private_Password_Guide";
    static constexpr pf::Color32 COMBOBOX_DEFAULT_TEXT_COLOR{124, 124, 124, 255};

    // The list's entry: join mode with a room, create mode without.
    void SetRoomInformation(const std::optional<BroadcastReadyRoom>& room, bool isInformation);

    void RequestData(std::function<void(bool)> callback) override;
    void OnOpen() override;
    void OnClose() override;

    // Bound to confirmButton by the scene.
    void OnClickConfirmButton();

    void OnChangeRewardInput();
    void OnSumbitRewardInput() { OnChangeRewardInput(); }
    void OnChangePassInput();
    void OnClickComboBoxItem(OvikComboBox* box);
    void OpenComboBox(OvikComboBox* box);
    void CloseComboBox(OvikComboBox* box);

    void InitInformation(const std::optional<BroadcastReadyRoom>& room);
    void SetRewardList(const PrizeMap* prizes);
    void SwitchView();
    void SetListEnable(bool enabled);
    void CheckPrivate();
    void CheckRewardTable();
    void CheckMode();
    std::optional<PrizeMap> MakeRewardList() const;

    bool IsRoomInformation() const { return isRoomInformation; }
    const std::optional<BroadcastReadyRoom>& BindReadyRoom() const { return bindReadyRoom; }
    int OptionOf(Option option) const { return setOptionList[option]; }

    // --- set on the object ---
    pf::Ref<pf::ui::Label> titleLabel, topLabel, subTitleLabel, titleCountLabel, settingLabel, masterNameLabel,
        observerLable, rewardLabel, totalJamLabel, totalNeedGemLabel, bottomLabel, confirmLabel;
    pf::Ref<pf::ui::InputField> titleInput, passInput;
    pf::Ref<pf::ui::Sprite> titleBackground, masterLeague, masterLeagueCount, privateBackground, observerSelectBox,
        rewardDisablePanel;
    pf::Ref<pf::SceneObject> MasterName, privatePassInput;
    pf::Ref<OvikComboBox> modeComboBox, rewardComboBox, observerComboBox, privateComboBox;
    std::vector<pf::Ref<pf::SceneObject>> openDecoList, closeDecoList;
    std::vector<pf::Ref<pf::SceneObject>> rewardGemList;
    pf::Ref<OvikTweenButton> confirmButton;

    // --- built by the set-up ---
    std::vector<pf::Ref<pf::ui::InputField>> rewardInputList;
    std::vector<pf::Ref<pf::ui::Label>> rewardLabelList;
    std::vector<pf::Ref<pf::ui::Sprite>> rewardBackgroundList;
    std::vector<pf::Ref<pf::BoxCollider>> rewardColliderList;
    std::vector<pf::Ref<OvikComboBox>> comboBoxList;
    std::vector<pf::Ref<pf::BoxCollider>> comboBoxColliderList;
    pf::Ref<pf::BoxCollider> observerComboBoxCollider;

protected:
    void Awake() override;

private:
    void OnCreate();
    void SetComboBox(OvikComboBox* box, const std::vector<std::string>& keys, int boxIndex);
    // Chooses the row, records it and runs the box's checks.
    void SelectRow(OvikComboBox* box, int index);
    void RunBoxChecks(int boxIndex);
    void EnterReadyRoom();
    void CreateReadyRoom();
    bool RowActive(std::size_t row) const;
    void DeactivateRow(std::size_t row);

    int setOptionList[4] = {0, 0, 0, 0};
    std::optional<BroadcastReadyRoom> bindReadyRoom;
    bool isRoomInformation = false;
};

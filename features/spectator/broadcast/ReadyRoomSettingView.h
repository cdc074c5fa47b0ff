#pragma once
// The older lobby's big-popup form for a ready room: a title counted in
// EUC-KR bytes, four choices (mode, reward, open type, observer) and ten
// rank prizes with their gem total. Its button checks the title and, for a
// gem reward, that the player holds the gems; it sends nothing.
//
// Its controls, found by name at creation: "Input_Title" with "Label_Count", the
// combo boxes "ComboBox_Mode", "ComboBox_Reward", "ComboBox_OpenType" and
// "ComboBox_Observer", under "RankReward" the rows "Rank_0" to "Rank_9" (an
// input, its sprite the row's background), "Label_NeedGem", "Label_HaveGem"
// and "Btn_Create".
//
// Decided:
// - The gems held are the signed-in player's real balance, read when the
//   form opens and again at the check, and shown on "Label_HaveGem"; left
//   unread, every gem prize would be refused.
// - Prize rows of a gem reward are white, the others a dimmed grey.
// - A prize entry that is no whole number, is negative or does not fit 32
//   bits keeps the rank's previous prize; an emptied entry is 0. A rank
//   outside 0 to 9 is ignored. The total is summed in 64 bits.
// - A title over 50 bytes is cut in one pass and the count shows what is
//   left.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/lib/Color.h"
#include "ui/lobbykit/BigPopUpView.h"

namespace pf {
class SceneObject;
namespace ui {
class InputField;
class Label;
class Sprite;
} // namespace ui
} // namespace pf
class OvikComboBox;
class OvikTweenButton;

class ReadyRoomSettingView : public BigPopUpView {
public:
    static constexpr const char* TEMPLATE_NAME = "ReadyRoomSettingView";
    static constexpr int TITLE_MAX_COUNT = 50;
    static constexpr int RANK_COUNT = 10;
    static constexpr int NO_REWARD = 0;
    static constexpr int NORMAL_REWARD = 10;
    static constexpr const char* titleCountFormat = "{0}/{1}byte";
    static constexpr pf::Color32 ACTIVE_REWARD_TABLE{255, 255, 255, 255};
    static constexpr pf::Color32 DEACTIVE_REWARD_TABLE{128, 128, 128, 160};

    // The view's children; no kind names this view.
    static void BuildTemplate(pf::SceneObject& root);

    void RequestData(std::function<void(bool)> callback) override;
    void OnOpen() override;

    void SetComboBox(const std::vector<std::string>& rows, OvikComboBox* box, std::function<void()> callback);
    void SetActiveRankReward();
    std::int64_t GemCount();

    void TitleCount(pf::ui::InputField* input, pf::ui::Label* label);
    void SubmitRankReward(pf::ui::InputField* input, int rank);
    void OnClickCreateRoomButton();

    pf::Ref<pf::ui::InputField> titleInput;
    pf::Ref<pf::ui::Label> titleCountLable;
    pf::Ref<OvikComboBox> modeComboBox, rewardComboBox, openTypeComboBox, observerComboBox;
    std::vector<pf::Ref<pf::ui::InputField>> rankRewardList;
    std::vector<pf::Ref<pf::ui::Sprite>> rankRewardSpriteList;
    pf::Ref<pf::ui::Label> needGemLable, haveGemLable;
    pf::Ref<OvikTweenButton> createButton;

    std::array<std::int32_t, RANK_COUNT> rankReward{};
    std::int64_t needGem = 0;
    std::int64_t haveGem = 0;
    std::string title;
    int modeCode = 0, rewardCode = 0, openTypeCode = 0, observerCode = 0;

protected:
    void Awake() override;

private:
    void FindControls();
    void ReadHaveGem();
};

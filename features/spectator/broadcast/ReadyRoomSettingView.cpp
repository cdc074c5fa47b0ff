/*
 * Runs the form for a ready room: a title, four combo boxes and a prize input for each rank.
 * Creation finds the template's controls by name, fills the combo boxes and attaches the
 * callbacks; opening resets the title and the choices and reads the player's gems. While prizes
 * are typed, the parsed values go into an array whose sum is the gems needed. The create click
 * collects all choices, then tests the title and, for a gem reward, the sum against a freshly read
 * balance.
 */
#include "features/spectator/broadcast/ReadyRoomSettingView.h"

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/RoomResults.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ModelSmallEnums.h"
#include "data/records/User.h"
#include "features/spectator/broadcast/BroadcastSettingRules.h"
#include "features/spectator/broadcast/YVLiveTemplateParts.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/lib/NumberParse.h"
#include "platform/lib/TextUtil.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/studio/OvikComboBox.h"
#include "ui/studio/OvikTweenButton.h"

using Duskwarden::Model::ObserverType;
using Duskwarden::Model::OpenType;
using Duskwarden::Model::ReadyRoomTypeExtension;
using Duskwarden::Model::Reward;
using Duskwarden::Model::RoomMode;
using RoomView = ReadyRoomSettingView;

namespace {

constexpr const char* kReadyRoomCreate = "[ReadRoomSettingView.OnClickCreateRoomButton]";

// Ranks count from 0. The path must match the "RankReward" parent and the "Rank_" names that
// BuildTemplate creates.
std::string ReadyRoomRankName(int rank) { return "RankReward/Rank_" + std::to_string(rank); }

} // namespace

// ---------------------------------------------------------------- the template and creation

void RoomView::BuildTemplate(pf::SceneObject& root) {
    using namespace yvlive_templates;
    Caption(*Input(root, "Input_Title", 0, 220)->gameObject(), "Label_Count", 300, 0, 11);
    const char* boxes[] = {"ComboBox_Mode", "ComboBox_Reward", "ComboBox_OpenType", "ComboBox_Observer"};
    // Spreads the four boxes evenly, at x -300, -100, 100 and 300.
    for (int i = 0; i < 4; ++i) Combo(root, boxes[i], -300.f + 200.f * float(i), 150, 180, 40);
    pf::SceneObject* table = Place(root, "RankReward", -200, 60);
    for (int rank = 0; rank < RANK_COUNT; ++rank) {
        const std::string name = "Rank_" + std::to_string(rank);
        auto* row = Hit<pf::ui::Sprite>(*table, name.c_str(), float(rank % 2) * 400.f, -float(rank / 2) * 50.f, 380,
                                        44, 10);
        auto* label = row->gameObject()->AddComponent<pf::ui::Label>();
        label->SetDepth(11);
        // Sprite, label and input share one object, which is why FindControls can fetch both the
        // input and the sprite by the same path.
        row->gameObject()->AddComponent<pf::ui::InputField>()->label = pf::Ref<pf::ui::Label>(label);
    }
    Caption(root, "Label_NeedGem", -150, -220, 10);
    Caption(root, "Label_HaveGem", 150, -220, 10);
    Button(root, "Btn_Create", 0, -280, 10);
    root.transform()->Find("Btn_Create")->gameObject()->AddComponent<OvikTweenButton>();
    root.AddComponent<ReadyRoomSettingView>();
}

void RoomView::FindControls() {
    pf::Transform* self = transform();
    titleInput = pf::Ref<pf::ui::InputField>(ZuObjectFinder::FindComponent<pf::ui::InputField>(self, "Input_Title"));
    titleCountLable = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Input_Title/Label_Count"));
    modeComboBox = pf::Ref<OvikComboBox>(ZuObjectFinder::FindComponent<OvikComboBox>(self, "ComboBox_Mode"));
    rewardComboBox = pf::Ref<OvikComboBox>(ZuObjectFinder::FindComponent<OvikComboBox>(self, "ComboBox_Reward"));
    openTypeComboBox = pf::Ref<OvikComboBox>(ZuObjectFinder::FindComponent<OvikComboBox>(self, "ComboBox_OpenType"));
    observerComboBox = pf::Ref<OvikComboBox>(ZuObjectFinder::FindComponent<OvikComboBox>(self, "ComboBox_Observer"));
    // Both lists are rebuilt from empty with one entry for each rank, so an index into either is
    // the rank itself.
    rankRewardList.clear();
    rankRewardSpriteList.clear();
    for (int rank = 0; rank < RANK_COUNT; ++rank) {
        const std::string path = ReadyRoomRankName(rank);
        rankRewardList.emplace_back(ZuObjectFinder::FindComponent<pf::ui::InputField>(self, path));
        rankRewardSpriteList.emplace_back(ZuObjectFinder::FindComponent<pf::ui::Sprite>(self, path));
    }
    needGemLable = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Label_NeedGem"));
    haveGemLable = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Label_HaveGem"));
    createButton = pf::Ref<OvikTweenButton>(ZuObjectFinder::FindComponent<OvikTweenButton>(self, "Btn_Create"));
}

void RoomView::Awake() {
    FindControls();
    pf::Ref<RoomView> self(this);
    SetComboBox(ReadyRoomTypeExtension::GetRoomModList<RoomMode>(), modeComboBox.Get(), {});
    // Only the reward choice needs a callback, as it decides which prize rows are coloured as
    // active. The other three are read when the create button is clicked.
    SetComboBox(ReadyRoomTypeExtension::GetRoomModList<Reward>(), rewardComboBox.Get(), [self] {
        if (self) self->SetActiveRankReward();
    });
    SetComboBox(ReadyRoomTypeExtension::GetRoomModList<OpenType>(), openTypeComboBox.Get(), {});
    SetComboBox(ReadyRoomTypeExtension::GetRoomModList<ObserverType>(), observerComboBox.Get(), {});
    if (pf::ui::InputField* input = titleInput.Get())
        input->onChange.emplace_back([self] {
            if (self) self->TitleCount(self->titleInput.Get(), self->titleCountLable.Get());
        });
    // Hooked to change and not to submit, so the needed gems follow the typing. Each callback
    // captures its rank by value and looks its input up in the list.
    for (int rank = 0; rank < static_cast<int>(rankRewardList.size()); ++rank)
        if (pf::ui::InputField* input = rankRewardList[static_cast<std::size_t>(rank)].Get())
            input->onChange.emplace_back([self, rank] {
                if (self) self->SubmitRankReward(self->rankRewardList[static_cast<std::size_t>(rank)].Get(), rank);
            });
    if (OvikTweenButton* button = createButton.Get())
        button->AddClickCallback(pf::ui::EventDelegate([self] {
            if (self) self->OnClickCreateRoomButton();
        }));
}

// Fills one combo box. Every row gets the same callback, which may be empty, so a callback has to
// ask the box which row is selected.
void RoomView::SetComboBox(const std::vector<std::string>& rows, OvikComboBox* box, std::function<void()> callback) {
    if (rows.empty()) {
        ZuLogger::LogError("[ReadRoomSettingView.SetComboBox] itemList is Null or Empty");
        return;
    }
    if (!box) return;
    box->Init();
    box->SetMaxRow(4);
    box->SetFontSize(20);
    for (const std::string& row : rows) box->AddItem(row, callback, pf::ui::LabelAlignment::Center);
    // Starts on the first row, so the box has a choice before the player touches it.
    box->SelectItem(0);
}

// ---------------------------------------------------------------- opening

void RoomView::RequestData(std::function<void(bool)> callback) {
    // This form has nothing to load, so it answers at once.
    if (callback) callback(true);
}

void RoomView::OnOpen() {
    // Set without raising the change, which is why the next line writes the zero count itself.
    if (pf::ui::InputField* input = titleInput.Get()) input->Set(std::string(), false);
    if (pf::ui::Label* label = titleCountLable.Get()) label->SetText(pf::Format(titleCountFormat, 0, TITLE_MAX_COUNT));
    for (OvikComboBox* box : {modeComboBox.Get(), rewardComboBox.Get(), openTypeComboBox.Get(), observerComboBox.Get()})
        if (box) box->SelectItem(0);
    // Called directly, so the row colours are right even if selecting the first row again ran no
    // callback.
    SetActiveRankReward();
    ReadHaveGem();
}

void RoomView::ReadHaveGem() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // Without a signed-in player the balance is 0.
    haveGem = player && player->p_user() ? player->p_user()->gem : 0;
    if (pf::ui::Label* label = haveGemLable.Get()) label->SetText(std::to_string(haveGem));
}

void RoomView::SetActiveRankReward() {
    // The row index is compared with the Reward number directly, so the rows must stay in the
    // enumeration's order. Without the box, -1 stands for no choice.
    const int row = rewardComboBox ? rewardComboBox->SelectedItemIndex() : -1;
    const int active = row == static_cast<int>(Reward::Gem) ? NORMAL_REWARD : NO_REWARD;
    // Ranks below the active count get the active colour: a count of 3 would light ranks 0, 1 and
    // 2. Only the colour changes here, not the prizes entered.
    for (int rank = 0; rank < static_cast<int>(rankRewardSpriteList.size()); ++rank)
        if (pf::ui::Sprite* sprite = rankRewardSpriteList[static_cast<std::size_t>(rank)].Get())
            sprite->SetColor32(rank < active ? ACTIVE_REWARD_TABLE : DEACTIVE_REWARD_TABLE);
}

// ---------------------------------------------------------------- the inputs

void RoomView::TitleCount(pf::ui::InputField* input, pf::ui::Label* label) {
    if (!input || !label) return;
    const int count = BroadcastSettingRules::LimitInputBytes(input, TITLE_MAX_COUNT);
    label->SetText(pf::Format(titleCountFormat, count, TITLE_MAX_COUNT));
}

void RoomView::SubmitRankReward(pf::ui::InputField* input, int rank) {
    // The rank indexes rankReward below, so it is checked against the range first.
    if (!input || rank < 0 || rank >= RANK_COUNT) return;
    std::int32_t prize = 0;
    // A blank input counts as a prize of 0. Text that is no 32-bit number, or a negative one,
    // leaves the last good prize and total standing: after "100", typing "100a" keeps 100, while
    // clearing the input gives 0.
    if (!pf::Trim(input->Value()).empty() && (!pf::TryParseInt32(input->Value(), prize) || prize < 0)) return;
    rankReward[static_cast<std::size_t>(rank)] = prize;
    // Must run before the label is written, as it brings needGem up to date.
    GemCount();
    if (pf::ui::Label* label = needGemLable.Get()) label->SetText(std::to_string(needGem));
}

std::int64_t RoomView::GemCount() {
    // Summed from zero each time, so a changed prize replaces its old value: 100 and 50 make 150,
    // and after 100 becomes 30 the sum is 80.
    needGem = 0;
    for (std::int32_t prize : rankReward) needGem += prize;
    return needGem;
}

void RoomView::OnClickCreateRoomButton() {
    title = titleInput ? titleInput->Value() : std::string();
    // A missing combo box gives -1, which keeps it apart from the first row, 0.
    modeCode = modeComboBox ? modeComboBox->SelectedItemIndex() : -1;
    rewardCode = rewardComboBox ? rewardComboBox->SelectedItemIndex() : -1;
    openTypeCode = openTypeComboBox ? openTypeComboBox->SelectedItemIndex() : -1;
    observerCode = observerComboBox ? observerComboBox->SelectedItemIndex() : -1;
    GemCount();
    // The title is tested first; a refusal is logged as an error and shows its own box, so the gem
    // test is not reached.
    if (!BroadcastSettingRules::CheckTitle(kReadyRoomCreate, title, true)) return;
    // Read again, since the balance may have changed after the form was opened.
    ReadHaveGem();
    // Gems matter only for a gem reward, and an exact match is enough: needing 100 with 100 in
    // hand passes.
    if (rewardCode == static_cast<int>(Reward::Gem) && needGem > haveGem) {
        ZuLogger::LogError(std::string(kReadyRoomCreate) + " Gem is Not Enought");
        if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
            box->ShowMessageFromGameText("보석이 부족합니다.", ZuE_MESSAGE_BOX_TYPE::OK, {});
    }
}

/*
 * Drives one form in two modes, filling it from a listed room to join or leaving it blank so a
 * streamer can create one. SetRoomInformation stores the mode and the data, and OnOpen then lays
 * the form out through SwitchView, so the first has to come before the second. Choices in the four
 * combo boxes are copied into setOptionList, and the Check methods read that array to enable, dim
 * or reset the parts that depend on it. The confirm button turns the same state into either a join
 * or a creation, handing the result to the shared managers before the popup changes view.
 */
#include "features/spectator/broadcast/BroadcastReadyView.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "core/app/ZuNetworkManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/SwearWordManager.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/LeagueRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "features/spectator/broadcast/ZuBroadcastManager.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/TextUtil.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/lobbykit/BigPopupControl.h"
#include "ui/studio/OvikComboBox.h"

namespace {

using Duskwarden::Model::PlayMode;

// The order of the keys is the order of the rows, and the code relies on row numbers: in each of
// these lists row 1 is the choice tested for, namely team mode, prizes on, host observing and
// private.
const std::vector<std::string> kBroadcastReadyViewModeKeys{"VOZU_CustomGameLobby_CGCreate_Mode_Option1",
                                                           "VOZU_CustomGameLobby_CGCreate_Mode_Option2"};
const std::vector<std::string> kBroadcastReadyViewRewardKeys{"VOZU_CustomGameLobby_CGCreate_Prize_Option1",
                                                             "VOZU_CustomGameLobby_CGCreate_Prize_Option2"};
const std::vector<std::string> kBroadcastReadyViewObserverKeys{"VOZU_CustomGameLobby_CGCreate_Spectator_Option1",
                                                               "VOZU_CustomGameLobby_CGCreate_Spectator_Option2"};
const std::vector<std::string> kBroadcastReadyViewPrivateKeys{"VOZU_CustomGameLobby_CGCreate_Private_Option1",
                                                              "VOZU_CustomGameLobby_CGCreate_Private_Option2"};

// Unicode white space too, as the manager reads the password it sends.
bool BroadcastReadyViewBlank(const std::string& text) { return pf::IsNullOrWhiteSpace(text); }

// A whole number, read whole: none for anything else; an all-digit text too
// long for an int reads as the largest int.
std::optional<long long> BroadcastReadyViewWholeNumber(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // Text made only of white space gives no number rather than 0, so callers can tell an unfilled
    // entry from a typed zero.
    if (begin == end) return std::nullopt;
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end, value);
    // Tested before the range error so that trailing characters win: "12a" stops at the "a" and
    // gives none, and so does an overlong run of digits followed by a letter. For a pure run of
    // digits from_chars moves past all of them even when the value does not fit, so
    // "99999999999999999999" gets through to the next test and becomes the largest value.
    if (ptr != text.data() + end) return std::nullopt;
    if (ec == std::errc::result_out_of_range) return std::numeric_limits<long long>::max();
    if (ec != std::errc{}) return std::nullopt;
    return value;
}

// Accepts null so that callers can pass scene references that were left unset; the same holds for
// BroadcastReadyViewShow.
void BroadcastReadyViewAlpha(pf::ui::Widget* widget, float alpha) {
    if (widget) widget->SetAlpha(alpha);
}

bool BroadcastReadyViewSwear(const std::string& text) {
    SwearWordManager* words = SwearWordManager::Instance();
    return words && words->IsSwearWordChat(text);
}

void BroadcastReadyViewBox(const std::string& key) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK, {});
}

void BroadcastReadyViewShow(pf::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Maps the row of the mode box to the play mode: 1 gives TEAM_PRIVATE, any other index gives
// HIDDEN. InitInformation does the reverse when it picks the row for a listed room, so the two
// have to change together.
PlayMode BroadcastReadyViewPlayMode(int modeIndex) { return modeIndex == 1 ? PlayMode::TEAM_PRIVATE : PlayMode::HIDDEN; }

} // namespace

void BroadcastReadyView::Awake() { OnCreate(); }

void BroadcastReadyView::OnCreate() {
    // Both Awake and SetRoomInformation can lead here, in either order. A filled input list marks
    // the set-up as done; a second pass would append the rows again and register every handler
    // twice.
    if (!rewardInputList.empty()) return;
    // Same order as the Option values. Elsewhere a box is identified by its BoxNumber, which
    // indexes setOptionList and the two deco lists, so the number set on each box has to equal its
    // Option value.
    comboBoxList = {modeComboBox, rewardComboBox, observerComboBox, privateComboBox};
    observerComboBoxCollider = observerSelectBox ? observerSelectBox->GetComponent<pf::BoxCollider>() : nullptr;
    comboBoxColliderList.clear();
    // The title's collider goes in first, so positions in this list are not box numbers. It is
    // only walked as a whole by SetListEnable, and null entries are allowed.
    comboBoxColliderList.emplace_back(titleInput ? titleInput->GetComponent<pf::BoxCollider>() : nullptr);

    // The handlers capture this Ref and test it before each call instead of holding a bare pointer
    // to the view.
    pf::Ref<BroadcastReadyView> self(this);
    for (const pf::Ref<pf::SceneObject>& row : rewardGemList) {
        if (!row) continue;
        auto* input = ZuObjectFinder::FindComponent<pf::ui::InputField>(row->transform(), "Input");
        // A row without an input is left out of all four row lists, which keeps them parallel:
        // index k means the same row in each. That index is also the rank used as key in the prize
        // map, so a skipped row moves the later ones up by one.
        if (!input) continue;
        pf::ui::EventDelegate::Add(input->onChange, pf::ui::EventDelegate([self] {
                                       if (self) self->OnChangeRewardInput();
                                   }));
        pf::ui::EventDelegate::Add(input->onSubmit, pf::ui::EventDelegate([self] {
                                       if (self) self->OnSumbitRewardInput();
                                   }));
        rewardInputList.emplace_back(input);
        // Collider, label and background may be null here, but an entry is still added to keep the
        // indexes aligned; users of these lists test each entry.
        rewardColliderList.emplace_back(input->GetComponent<pf::BoxCollider>());
        rewardLabelList.emplace_back(ZuObjectFinder::FindComponent<pf::ui::Label>(row->transform(), "Label"));
        rewardBackgroundList.emplace_back(
            ZuObjectFinder::FindComponent<pf::ui::Sprite>(row->transform(), "Background/InputBackground"));
    }
    if (passInput) {
        passInput->SetDefaultText(LocalizationDB::Dynamic(PASS_DEFAULT_FORMAT));
        pf::ui::EventDelegate::Add(passInput->onChange, pf::ui::EventDelegate([self] {
                                       if (self) self->OnChangePassInput();
                                   }));
    }
    for (const pf::Ref<OvikComboBox>& box : comboBoxList) {
        // The child is looked up by exactly this spelling, so the scene object has to carry the
        // same name. If it is not found, the entry is null and SetListEnable passes over it.
        pf::Transform* selected = box ? box->transform()->Find("SeletedBox") : nullptr;
        comboBoxColliderList.emplace_back(selected ? selected->gameObject()->GetComponent<pf::BoxCollider>() : nullptr);
    }
    SetComboBox(modeComboBox.Get(), kBroadcastReadyViewModeKeys, Mode);
    SetComboBox(rewardComboBox.Get(), kBroadcastReadyViewRewardKeys, Reward);
    SetComboBox(observerComboBox.Get(), kBroadcastReadyViewObserverKeys, Observer);
    SetComboBox(privateComboBox.Get(), kBroadcastReadyViewPrivateKeys, Private);
}

void BroadcastReadyView::SetComboBox(OvikComboBox* box, const std::vector<std::string>& keys, int boxIndex) {
    if (!box) return;
    box->Init();
    box->SetMaxRow(4);
    box->SetFontSize(20);
    box->SetFontColor(COMBOBOX_DEFAULT_TEXT_COLOR);
    pf::Ref<BroadcastReadyView> self(this);
    pf::Ref<OvikComboBox> boxRef(box);
    // The first callback runs OpenComboBox and the second CloseComboBox, which keep the open and
    // closed decorations in step with the box.
    box->SetSubEvent(
        [self, boxRef] {
            if (self) self->OpenComboBox(boxRef.Get());
        },
        [self, boxRef] {
            if (self) self->CloseComboBox(boxRef.Get());
        });
    for (const std::string& key : keys)
        box->AddItem(
            LocalizationDB::Dynamic(key),
            [self, boxRef, boxIndex] {
                if (!self || !boxRef) return;
                // The choice is recorded before the checks run, because they read setOptionList
                // and not the box; the other order would lay out the form for the previous choice.
                self->OnClickComboBoxItem(boxRef.Get());
                self->RunBoxChecks(boxIndex);
            },
            pf::ui::LabelAlignment::Center);
}

void BroadcastReadyView::RunBoxChecks(int boxIndex) {
    switch (boxIndex) {
    // The mode decides how many prize rows are open, so the table is checked along with the
    // observer lock. The observer choice has nothing depending on it and falls to the default.
    case Mode:
        CheckRewardTable();
        CheckMode();
        break;
    case Reward: CheckRewardTable(); break;
    case Private: CheckPrivate(); break;
    default: break;
    }
}

void BroadcastReadyView::SelectRow(OvikComboBox* box, int index) {
    if (!box) return;
    box->SelectItem(index);
    // The box runs a row's callback only when its text changes: record the
    // choice and run the checks in every case.
    OnClickComboBoxItem(box);
    // A box number outside 0 to 3 has no option slot; OnClickComboBoxItem applies the same limit
    // before it writes to the array.
    const int boxIndex = box->BoxNumber();
    if (boxIndex >= 0 && boxIndex < 4) RunBoxChecks(boxIndex);
}

void BroadcastReadyView::OnClickComboBoxItem(OvikComboBox* box) {
    if (!box) return;
    const int boxIndex = box->BoxNumber();
    if (boxIndex < 0 || boxIndex >= 4) return;
    // A negative index, meaning no selected row, is stored as 0, so the options always hold a
    // usable row number.
    setOptionList[boxIndex] = std::max(0, box->SelectedItemIndex());
}

void BroadcastReadyView::OpenComboBox(OvikComboBox* box) {
    // Hides any other list that is showing, so at most one is open at a time.
    for (const pf::Ref<OvikComboBox>& other : comboBoxList)
        if (other && other.Get() != box && other->isShowing()) other->Hide();
    if (!box) return;
    // A negative box number becomes a huge unsigned value here and fails both size tests, so one
    // comparison covers both ends of the range. The two deco lists may also be shorter than the
    // number of boxes.
    const auto i = static_cast<std::size_t>(box->BoxNumber());
    if (i < closeDecoList.size()) BroadcastReadyViewShow(closeDecoList[i].Get(), false);
    if (i < openDecoList.size()) BroadcastReadyViewShow(openDecoList[i].Get(), true);
}

void BroadcastReadyView::CloseComboBox(OvikComboBox* box) {
    if (!box) return;
    const auto i = static_cast<std::size_t>(box->BoxNumber());
    if (i < closeDecoList.size()) BroadcastReadyViewShow(closeDecoList[i].Get(), true);
    if (i < openDecoList.size()) BroadcastReadyViewShow(openDecoList[i].Get(), false);
}

void BroadcastReadyView::SetRoomInformation(const std::optional<BroadcastReadyRoom>& room, bool isInformation) {
    // The view can be given its data before Awake has run; without the set-up the lists would be
    // empty and nothing would be filled in.
    if (rewardInputList.empty()) OnCreate();
    // Set before the form is filled, because the checks run from there read it: CheckRewardTable
    // leaves the prize inputs locked in join mode.
    isRoomInformation = isInformation;
    InitInformation(room);
}

void BroadcastReadyView::InitInformation(const std::optional<BroadcastReadyRoom>& room) {
    // Going back to the first rows also runs their checks, which clears the prize rows and hides
    // the password field left over from an earlier room.
    for (const pf::Ref<OvikComboBox>& box : comboBoxList) SelectRow(box.Get(), 0);
    ZuBroadcastManager& manager = ZuBroadcastManager::Instance();
    if (room) {
        // The room is kept twice, here in the manager and below in bindReadyRoom. EnterReadyRoom
        // compares the keys of the two before it joins.
        manager.p_bindJoinReadyRoom = room;
        if (passInput) passInput->SetValue("");
        if (titleInput) titleInput->SetValue(room->title);
        if (masterNameLabel) masterNameLabel->SetText(room->hostUserNick);
        if (const LeagueDB* leagues = GameDB::league()) {
            const auto league = leagues->GetLeagueByPoint(room->leaguePoint);
            if (masterLeague) masterLeague->SetSpriteName(Duskwarden::Model::LeagueExtension::GetIconName(league));
            if (masterLeagueCount) {
                masterLeagueCount->gameObject()->SetActive(true);
                masterLeagueCount->SetSpriteName(leagues->GetLevelMarkSprite(league));
            }
        }
        SelectRow(modeComboBox.Get(), room->playMode == PlayMode::TEAM_PRIVATE ? 1 : 0);
        SelectRow(observerComboBox.Get(), room->hostObserver ? 1 : 0);
        // A room counts as private when its password is not blank; there is no separate flag for
        // it.
        SelectRow(privateComboBox.Get(), BroadcastReadyViewBlank(room->password) ? 0 : 1);
        // Written directly because SelectRow does nothing when the box is missing, and
        // CheckRewardTable needs the value even then.
        setOptionList[Reward] = room->enablePrize ? 1 : 0;
        // The prizes go in before the reward row is chosen, since that choice runs
        // CheckRewardTable, which keeps filled values, clears the rows beyond the mode's limit and
        // adds up the total. With prizes 500 and 300 for ranks 0 and 1 in a classic room, the
        // other open rows show "0" and the total reads 800.
        if (room->enablePrize) SetRewardList(&room->prizeMap);
        SelectRow(rewardComboBox.Get(), setOptionList[Reward]);
    } else {
        if (titleInput) titleInput->SetValue("");
        if (masterNameLabel) masterNameLabel->SetText("");
        for (const pf::Ref<pf::ui::InputField>& input : rewardInputList)
            if (input) input->SetValue("");
        if (passInput) passInput->SetValue("");
        if (totalNeedGemLabel) totalNeedGemLabel->SetText(REWARD_EMPTY);
        for (const pf::Ref<OvikComboBox>& box : comboBoxList) SelectRow(box.Get(), 0);
        SetRewardList(nullptr);
    }
    // Also empties the stored room in create mode, so a room from an earlier join cannot be
    // entered by mistake: EnterReadyRoom stops when there is none.
    bindReadyRoom = room;
}

void BroadcastReadyView::SetRewardList(const PrizeMap* prizes) {
    // The rows are left as they are. If prizes are on, CheckRewardTable then puts "0" into the
    // open rows that are still empty.
    if (!prizes || prizes->empty()) {
        ZuLogger::Log("[BroadcastReadyView.SetRewardList] rewardList is Null or Count 0");
        return;
    }
    for (std::size_t k = 0; k < rewardInputList.size(); ++k) {
        if (!rewardInputList[k]) continue;
        const auto it = prizes->find(static_cast<std::int32_t>(k));
        rewardInputList[k]->SetValue(it == prizes->end() ? REWARD_ZERO : std::to_string(it->second));
    }
}

// There is nothing to fetch for this view, so it reports success at once, inside the call.
void BroadcastReadyView::RequestData(std::function<void(bool)> callback) {
    if (callback) callback(true);
}

void BroadcastReadyView::OnOpen() {
    // Clears the progress state in the manager before the form is laid out.
    ZuBroadcastManager::Instance().SetReadyRoomProgress(false);
    SwitchView();
}

void BroadcastReadyView::OnClose() {
    // Puts the view back to its defaults, so an opening without a new SetRoomInformation shows the
    // create form. The stored room itself is not cleared here.
    setOptionList[Private] = 0;
    isRoomInformation = false;
}

// Sets texts, anchors and visibility for the current mode. Both branches write the same set of
// properties, since the view object is reused and anything set in one branch only would stay
// behind after a change of mode.
void BroadcastReadyView::SwitchView() {
    auto text = [](pf::ui::Label* label, const char* key) {
        if (label) label->SetText(LocalizationDB::Dynamic(key));
    };
    pf::ui::Label* inputLabel = titleInput ? titleInput->label.Get() : nullptr;
    if (isRoomInformation) {
        text(titleLabel.Get(), "VOZU_CustomGameLobby_CGJoin_Head");
        text(topLabel.Get(), "VOZU_CustomGameLobby_CGJoin_Info");
        text(confirmLabel.Get(), "VOZU_CustomGameLobby_CGCreate_Join");
        text(rewardLabel.Get(), "VOZU_CustomGameLobby_CGJoin_Price");
        text(totalJamLabel.Get(), "VOZU_CustomGameLobby_CGJoin_Price_Board_Total");
        text(bottomLabel.Get(), "VOZU_CustomGameLobby_CGCreate_Pricing_Warning");
        if (inputLabel) {
            inputLabel->SetAlignment(pf::ui::LabelAlignment::Center);
            // Mirrors the left margin so that the centred title sits in the middle: a left offset
            // of 20 gives a right offset of -20.
            inputLabel->rightAnchor.absolute = -inputLabel->leftAnchor.absolute;
            inputLabel->UpdateAnchors();
        }
        if (titleBackground) {
            titleBackground->leftAnchor.absolute = 150;
            titleBackground->UpdateAnchors();
        }
        BroadcastReadyViewAlpha(subTitleLabel.Get(), ALPHA_FULL);
        BroadcastReadyViewAlpha(titleCountLabel.Get(), ALPHA_ZERO);
        BroadcastReadyViewAlpha(settingLabel.Get(), ALPHA_ZERO);
        BroadcastReadyViewShow(MasterName.Get(), true);
        // Locks the title, the boxes and the prize inputs. The password input is in neither
        // collider list, so it can still be typed into when joining a private room.
        SetListEnable(false);
    } else {
        for (const pf::Ref<OvikComboBox>& box : comboBoxList) SelectRow(box.Get(), 0);
        text(titleLabel.Get(), "VOZU_CustomGameLobby_CGCreate_Head");
        text(topLabel.Get(), "VOZU_CustomGameLobby_CGCreate_Title");
        text(confirmLabel.Get(), "VOZU_CustomGameLobby_CGCreate_Createbtn");
        text(rewardLabel.Get(), "VOZU_CustomGameLobby_CGCreate_Pricing");
        text(totalJamLabel.Get(), "VOZU_CustomGameLobby_CGCreate_RequiredGem");
        text(bottomLabel.Get(), "VOZU_CustomGameLobby_CGCreate_Prize_guide");
        if (inputLabel) {
            inputLabel->SetAlignment(pf::ui::LabelAlignment::Left);
            inputLabel->rightAnchor.absolute = -110;
            inputLabel->UpdateAnchors();
        }
        if (titleBackground) {
            titleBackground->leftAnchor.absolute = 30;
            titleBackground->UpdateAnchors();
        }
        BroadcastReadyViewAlpha(subTitleLabel.Get(), ALPHA_ZERO);
        BroadcastReadyViewAlpha(titleCountLabel.Get(), ALPHA_FULL);
        BroadcastReadyViewAlpha(settingLabel.Get(), ALPHA_FULL);
        BroadcastReadyViewShow(MasterName.Get(), false);
        SetListEnable(true);
        // SetListEnable has just shown the decorations for both states; every box starts closed,
        // so only the closed ones may stay visible.
        for (const pf::Ref<pf::SceneObject>& deco : closeDecoList) BroadcastReadyViewShow(deco.Get(), true);
        for (const pf::Ref<pf::SceneObject>& deco : openDecoList) BroadcastReadyViewShow(deco.Get(), false);
    }
    // These run last because SetListEnable switches all row colliders alike. In create mode with
    // prizes off it has just enabled every row, and CheckRewardTable disables them again.
    CheckPrivate();
    CheckRewardTable();
}

void BroadcastReadyView::SetListEnable(bool enabled) {
    // The two lists may differ in length, so the loop runs to the longer one and tests each index.
    for (std::size_t i = 0; i < std::max(openDecoList.size(), closeDecoList.size()); ++i) {
        if (i < openDecoList.size()) BroadcastReadyViewShow(openDecoList[i].Get(), enabled);
        if (i < closeDecoList.size()) BroadcastReadyViewShow(closeDecoList[i].Get(), enabled);
    }
    for (const pf::Ref<pf::BoxCollider>& collider : comboBoxColliderList)
        if (collider) collider->SetEnabled(enabled);
    for (const pf::Ref<pf::BoxCollider>& collider : rewardColliderList)
        if (collider) collider->SetEnabled(enabled);
}

void BroadcastReadyView::CheckPrivate() {
    const bool isPrivate = setOptionList[Private] == 1;
    if (privateBackground) {
        // The bottom edge is moved by 45 units when the room is private, which makes space for the
        // password field shown below.
        privateBackground->bottomAnchor.absolute = isPrivate ? -100 : -55;
        privateBackground->UpdateAnchors();
    }
    BroadcastReadyViewShow(privatePassInput.Get(), isPrivate);
}

void BroadcastReadyView::CheckMode() {
    if (setOptionList[Mode] == 1) {
        BroadcastReadyViewAlpha(observerLable.Get(), ALPHA_HALF);
        BroadcastReadyViewAlpha(observerSelectBox.Get(), ALPHA_HALF);
        // Without its collider the box cannot be opened by hand, which keeps the forced choice in
        // place until the mode changes back.
        if (observerComboBoxCollider) observerComboBoxCollider->SetEnabled(false);
        // The host of a team room always plays.
        setOptionList[Observer] = 0;
        // The box has to follow the option, because CreateReadyRoom takes the host's role from the
        // box. SelectItem alone may not run the row's callback, so the choice is recorded
        // explicitly. Returning to classic mode unlocks the box but leaves it on the first row.
        if (observerComboBox) {
            observerComboBox->SelectItem(0);
            OnClickComboBoxItem(observerComboBox.Get());
        }
    } else {
        BroadcastReadyViewAlpha(observerLable.Get(), ALPHA_FULL);
        BroadcastReadyViewAlpha(observerSelectBox.Get(), ALPHA_FULL);
        if (observerComboBoxCollider) observerComboBoxCollider->SetEnabled(true);
    }
}

bool BroadcastReadyView::RowActive(std::size_t row) const {
    // The opacity of the row's label doubles as its state: DeactivateRow sets exactly ALPHA_HALF
    // and CheckRewardTable sets ALPHA_FULL. Dimming these labels for another reason would drop the
    // row from the total. A row without a label counts as inactive.
    return row < rewardLabelList.size() && rewardLabelList[row] && rewardLabelList[row]->Alpha() != ALPHA_HALF;
}

// The row has to be below rewardInputList.size(), which is the one list indexed without a test.
// The label is dimmed first, so RowActive is already false if clearing the value triggers the
// change handler.
void BroadcastReadyView::DeactivateRow(std::size_t row) {
    if (row < rewardLabelList.size()) BroadcastReadyViewAlpha(rewardLabelList[row].Get(), ALPHA_HALF);
    if (pf::ui::InputField* input = rewardInputList[row].Get()) {
        input->SetValue("");
        // The dash is only the placeholder; the value stays empty, so it is not taken for a typed
        // minus sign.
        input->SetDefaultText(REWARD_EMPTY);
        BroadcastReadyViewAlpha(input->label.Get(), ALPHA_HALF);
    }
    if (row < rewardBackgroundList.size()) BroadcastReadyViewAlpha(rewardBackgroundList[row].Get(), ALPHA_HALF);
    // Besides blocking input, a disabled collider tells MakeRewardList where the prize rows end.
    if (row < rewardColliderList.size() && rewardColliderList[row]) rewardColliderList[row]->SetEnabled(false);
}

void BroadcastReadyView::CheckRewardTable() {
    const std::size_t n = rewardInputList.size();
    std::size_t firstInactive = 0;
    if (setOptionList[Reward] == 1) {
        BroadcastReadyViewAlpha(rewardDisablePanel.Get(), ALPHA_ZERO);
        BroadcastReadyViewAlpha(totalJamLabel.Get(), ALPHA_FULL);
        BroadcastReadyViewAlpha(totalNeedGemLabel.Get(), ALPHA_FULL);
        const std::size_t m = setOptionList[Mode] == 1 ? TEAM_MAX_REWARD : CLASSIC_MAX_REWARD;
        // With ten rows, classic mode opens all of them, while team mode opens rows 0 and 1 and
        // leaves rows 2 to 9 to the loop below. If the scene has fewer rows than the limit, the
        // smaller number counts.
        for (std::size_t row = 0; row < std::min(m, n); ++row) {
            if (row < rewardLabelList.size()) BroadcastReadyViewAlpha(rewardLabelList[row].Get(), ALPHA_FULL);
            if (pf::ui::InputField* input = rewardInputList[row].Get()) {
                BroadcastReadyViewAlpha(input->label.Get(), ALPHA_FULL);
                // Only empty rows get the zero, so typed prizes survive a repeated check. After a
                // switch to team mode and back, rows 0 and 1 keep their values, while the others
                // were cleared and return as "0".
                if (input->Value().empty() || input->Value() == REWARD_EMPTY) input->SetValue(REWARD_ZERO);
            }
            if (row < rewardBackgroundList.size()) BroadcastReadyViewAlpha(rewardBackgroundList[row].Get(), 0.8f);
            // In join mode the open rows look active but cannot be edited.
            if (row < rewardColliderList.size() && rewardColliderList[row])
                rewardColliderList[row]->SetEnabled(!isRoomInformation);
        }
        firstInactive = std::min(m, n);
    } else {
        BroadcastReadyViewAlpha(rewardDisablePanel.Get(), ALPHA_HALF);
        BroadcastReadyViewAlpha(totalJamLabel.Get(), ALPHA_HALF);
        BroadcastReadyViewAlpha(totalNeedGemLabel.Get(), ALPHA_HALF);
        // This dash stays, because OnChangeRewardInput writes the total only while prizes are on.
        if (totalNeedGemLabel) totalNeedGemLabel->SetText(REWARD_EMPTY);
    }
    // With prizes off firstInactive is still 0, so every row is closed.
    for (std::size_t row = firstInactive; row < n; ++row) DeactivateRow(row);
    OnChangeRewardInput();
}

void BroadcastReadyView::OnChangeRewardInput() {
    long long total = 0;
    for (std::size_t row = 0; row < rewardInputList.size(); ++row) {
        // Open rows always form a block from row 0, so the first inactive one ends the sum.
        if (!RowActive(row)) break;
        pf::ui::InputField* input = rewardInputList[row].Get();
        if (!input || BroadcastReadyViewBlank(input->Value())) continue;
        // Corrections are written back into the field. The replacements "0" and "1000" pass these
        // tests unchanged, so a nested run caused by the write does not correct the same row
        // again.
        if (input->Value().find('-') != std::string::npos) input->SetValue(REWARD_ZERO);
        const std::optional<long long> value = BroadcastReadyViewWholeNumber(input->Value());
        if (!value) continue; // kept as typed, counts nothing
        long long v = *value;
        // For example, "2500" and "300" become 1000 and 300 and give a total of 1300. Capping each
        // row before adding also keeps the sum small when an overlong entry was read as the
        // largest value.
        if (v > MAX_REWARD) {
            input->SetValue(std::to_string(MAX_REWARD));
            v = MAX_REWARD;
        }
        total += v;
    }
    if (setOptionList[Reward] == 1 && totalNeedGemLabel) totalNeedGemLabel->SetText(std::to_string(total));
}

void BroadcastReadyView::OnChangePassInput() {
    // A minus sign anywhere clears the whole password, not just that character: "12-3" becomes
    // empty.
    if (passInput && passInput->Value().find('-') != std::string::npos) passInput->SetValue("");
}

// Builds the prize map for a new room, keyed by rank from 0. No map is returned only when the view
// has no prize inputs at all; prizes switched off give a valid map holding a zero for each row.
std::optional<BroadcastReadyView::PrizeMap> BroadcastReadyView::MakeRewardList() const {
    if (rewardInputList.empty()) {
        ZuLogger::LogError("[BroadcastReadyView.MakeRewardList] rewardInputList is Empty");
        return std::nullopt;
    }
    PrizeMap prizes;
    const auto n = static_cast<std::int32_t>(rewardInputList.size());
    if (setOptionList[Reward] != 1) {
        for (std::int32_t k = 0; k < n; ++k) prizes[k] = 0;
        return prizes;
    }
    for (std::int32_t k = 0; k < n; ++k) {
        const auto row = static_cast<std::size_t>(k);
        // Relies on CheckRewardTable having enabled just the open rows, as it does in create mode.
        // Team mode therefore yields keys 0 and 1 at most, with no entries for the closed rows.
        if (row >= rewardColliderList.size() || !rewardColliderList[row] || !rewardColliderList[row]->Enabled())
            break;
        const pf::ui::InputField* input = rewardInputList[row].Get();
        const std::optional<long long> value =
            input ? BroadcastReadyViewWholeNumber(input->Value()) : std::optional<long long>{};
        // An entry such as "12a" stays in its field as typed, so it is turned into 0 here. The
        // clamp is applied before the cast, so the value fits the 32-bit map entry.
        prizes[k] = value ? static_cast<std::int32_t>(std::clamp<long long>(*value, 0, MAX_REWARD)) : 0;
    }
    return prizes;
}

void BroadcastReadyView::OnClickConfirmButton() {
    if (isRoomInformation) EnterReadyRoom();
    else CreateReadyRoom();
}

void BroadcastReadyView::EnterReadyRoom() {
    if (!bindReadyRoom || BroadcastReadyViewBlank(bindReadyRoom->roomKey)) {
        ZuLogger::LogError("[BroadcastReadyView.OnClickConfirmButton] Room Key is Null");
        return;
    }
    const std::string typed = passInput ? passInput->Value() : std::string();
    // The Private option was derived from the room's own password, so this asks for one only where
    // the room has one. Only blankness is tested here; the typed text goes to the manager.
    if (setOptionList[Private] == 1 && BroadcastReadyViewBlank(typed)) {
        BroadcastReadyViewBox("VOZU_CustomGameLobby_CGJoin_Popup_Wrong_Password");
        return;
    }
    ZuBroadcastManager& manager = ZuBroadcastManager::Instance();
    // The manager's room can have been replaced since this form was filled. Joining then would mix
    // one room's key with the details of another, so the join is dropped.
    if (!manager.p_bindJoinReadyRoom || manager.p_bindJoinReadyRoom->roomKey != bindReadyRoom->roomKey) {
        ZuLogger::LogError("[BroadcastReadyView.OnClickConfirmButton] RoomKey Not Equals");
        return;
    }
    // All shared state is written before the popup opens the next view. The options are read
    // before close() as well, since OnClose resets the Private option.
    manager.p_enterReadyRoom = true;
    ZuNetworkManager::Instance().secretRoomKey = bindReadyRoom->roomKey;
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) {
        player->p_PlayMode = BroadcastReadyViewPlayMode(setOptionList[Mode]);
        player->p_Invited = true;
    }
    manager.p_bindJoinReadyRoom = bindReadyRoom;
    manager.p_joinRoomPass = typed;
    if (BigPopupControl* popup = BigPopupControl::inst()) {
        popup->close();
        popup->open(BigPopupCategory::MatchingReadyView);
    }
}

void BroadcastReadyView::CreateReadyRoom() {
    ZuBroadcastManager& manager = ZuBroadcastManager::Instance();
    // Checked first, so nothing is validated or stored for a user who may not create a room.
    if (!manager.IsStreamer()) {
        ZuLogger::LogError("[BroadcastReadyView.OnClickConfirmButton] User is Not Streamer");
        return;
    }
    const std::string title = titleInput ? titleInput->Value() : std::string();
    const int modeIndex = modeComboBox ? std::max(0, modeComboBox->SelectedItemIndex()) : 0;
    const PlayMode playMode = BroadcastReadyViewPlayMode(modeIndex);
    const std::string password = passInput ? passInput->Value() : std::string();
    if (setOptionList[Private] == 1 && password.empty()) {
        BroadcastReadyViewBox("VOZU_CustomGameLobby_CGCreate_Private_Password_Guide");
        return;
    }
    // An empty title and a rejected word share the same message box.
    if (title.empty() || BroadcastReadyViewSwear(title)) {
        ZuLogger::Log("[BroadcastReadyView.OnClickConfirmButton] inputTitle Swear Word Catch");
        BroadcastReadyViewBox("VOZU_CustomGameLobby_CGCreate_Popup_Rejected_Title");
        return;
    }
    std::optional<PrizeMap> prizes = MakeRewardList();
    if (!prizes) {
        ZuLogger::LogError("[BroadcastReadyView.OnClickConfirmButton] rewardList is Null");
        return;
    }
    // No selected row or a missing box means that the host plays.
    const bool hostObserver = observerComboBox && observerComboBox->SelectedItemIndex() == 1;
    // A public room keeps no password, whatever was typed before switching.
    manager.SetReadyRoomInfo(title, setOptionList[Private] == 1 ? password : std::string(), hostObserver, playMode,
                             std::move(*prizes), setOptionList[Reward] == 1);
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->p_PlayMode = playMode;
    // Removes the key that an earlier join may have left in the network manager, so a new room
    // does not start with it.
    ZuNetworkManager::Instance().secretRoomKey.clear();
    // An observing host has the creation requested right here and the popup is left alone; a
    // playing host goes on to the ready view.
    if (setOptionList[Observer] == 1) {
        manager.RequestCreateReadyRoom();
        return;
    }
    if (BigPopupControl* popup = BigPopupControl::inst()) {
        popup->close();
        popup->open(BigPopupCategory::MatchingReadyView);
    }
}

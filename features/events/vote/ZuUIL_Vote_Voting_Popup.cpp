/*
 * Sets how many tickets go to one skin's character and sends the vote. Opening passes the skin
 * code to _SetData, which starts the count at 0; typed text and all the count buttons then go
 * through SetCount, the one place that limits the count to the owned tickets. UpdateUI_CountInput
 * copies the count to the input and the confirm button after each change. Confirming checks the
 * schedule once more, finds the character behind the skin and sends the request, whose reply
 * closes the popup.
 */
#include "features/events/vote/ZuUIL_Vote_Voting_Popup.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "features/events/vote/ZuVoteManager.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "net/api/VoteApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::ZuE_VOTE_PHASE_TYPE;
using Duskwarden::Model::ZuE_VOTE_SCHEDULE_TYPE;

namespace {

// The order is shared: BuildTemplate places the buttons from left to right by it, and _OnCreate
// pairs each name with the handler at the same index. A name added or moved here needs the same
// change in the steps array there.
constexpr const char* kVotingPopupClickButtons[] = {"Button_Min", "Button_Max", "Button_Plus10", "Button_Plus100",
                                                    "Button_Plus1000"};

// The typed count: none for a text that is not a whole number; a whole
// number beyond 64 bits saturates.
std::optional<std::int64_t> VotingPopupParseCount(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const bool negative = text.front() == '-';
    // The digits are checked by hand because from_chars stops at the first character it cannot use
    // and would read "12a" as 12. A lone "-", "+5" and "1.5" are refused as well.
    std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The sign picks the side, so SetCount still reacts properly: twenty nines become the largest
    // value and are cut to the owned tickets, while the same with a minus counts as below 0 and
    // shakes the input.
    if (error == std::errc::result_out_of_range)
        return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void VotingPopupRefreshGoods() {
    if (auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>())
        if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay->p_lobbyNaviBar()) bar->GoodsListRefresh();
}

void VotingPopupShowOk(const char* key) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK, {});
}

} // namespace

void ZuUIL_Vote_Voting_Popup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Hit;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();
    Place(root, "Texture_Character", 0, 150)->AddComponent<pf::ui::TextureWidget>()->SetDepth(7);
    auto* field = Hit<pf::ui::Sprite>(root, "Input_Count", 0, 0, 240, 70, 8);
    auto* label = Place(*field->gameObject(), "Label", 0, 0)->AddComponent<pf::ui::Label>();
    label->SetDepth(9);
    auto* input = field->gameObject()->AddComponent<pf::ui::InputField>();
    // The input writes its text into this label, so the label has to exist first.
    input->label = pf::Ref<pf::ui::Label>(label);
    input->validation = pf::ui::InputField::Validation::Integer;
    Button(root, "Button_Minus", -200, 0, 10, false);
    Button(root, "Button_Plus", 200, 0, 10, false);
    // Five buttons 160 apart, centred on the popup: -320, -160, 0, 160, 320.
    float x = -320;
    for (const char* name : kVotingPopupClickButtons) {
        Button(root, name, x, -100, 10);
        x += 160;
    }
    auto* confirm = Hit<pf::ui::Sprite>(root, "Button_Confirm", 0, -220, 200, 80, 10);
    Place(*confirm->gameObject(), "Label_Use", 0, 0)->AddComponent<pf::ui::Label>()->SetDepth(11);
    Button(root, "Button_Close", 380, 250, 10, false);
    root.AddComponent<ZuUIL_Vote_Voting_Popup>();
}

void ZuUIL_Vote_Voting_Popup::_OnCreate() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Texture_Character", _characterTexture, false);
    pf::Ref<ZuUIL_Vote_Voting_Popup> self(this);
    if (pf::ui::InputField* input = ZuObjectFinder::FindComponent(go, "Input_Count", _countInput, false)) {
        // onSubmit is a list of handlers; emptying it first leaves this popup's as the one that
        // runs.
        input->onSubmit.clear();
        input->onSubmit.emplace_back([self] {
            if (self) self->OnSubmit_Input();
        });
    }
    // Minus and plus listen for the press, which reports both down and up; their handlers act on
    // the down part, so one tap is one step.
    ZuUIButton::EventPress(go, "Button_Minus", [self](bool pressed) {
        if (self) self->OnPress_Btn_Minus(pressed);
    });
    ZuUIButton::EventPress(go, "Button_Plus", [self](bool pressed) {
        if (self) self->OnPress_Btn_Plus(pressed);
    });
    using Step = void (ZuUIL_Vote_Voting_Popup::*)();
    const Step steps[] = {&ZuUIL_Vote_Voting_Popup::OnClick_Btn_Min, &ZuUIL_Vote_Voting_Popup::OnClick_Btn_Max,
                          &ZuUIL_Vote_Voting_Popup::OnClick_Btn_Plus10, &ZuUIL_Vote_Voting_Popup::OnClick_Btn_Plus100,
                          &ZuUIL_Vote_Voting_Popup::OnClick_Btn_Plus1000};
    // The lambda takes a copy of the member pointer, since the steps array is gone by the time a
    // button is clicked.
    for (std::size_t i = 0; i < std::size(steps); ++i)
        ZuUIButton::EventClick(go, kVotingPopupClickButtons[i], [self, step = steps[i]] {
            if (self) (self.Get()->*step)();
        });
    if (pf::SceneObject* confirm = ZuUIButton::EventClick(go, "Button_Confirm", [self] {
            if (self) self->OnClick_Btn_Confirm();
        })) {
        // Kept so that UpdateUI_CountInput can enable and disable the button as the count changes.
        _confirmBtn = pf::Ref<ZuUIButton>(confirm->GetComponent<ZuUIButton>());
        ZuUIManager::Instance().SetUILabel(confirm, "Label_Use", "확인", true);
    }
    SetCloseButton("Button_Close");
}

std::int32_t ZuUIL_Vote_Voting_Popup::OwnedTickets() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // With 0 tickets here, SetCount holds any count at 0 and the confirm button stays disabled.
    if (!player || !player->p_user()) return 0;
    return player->p_user()->voteTicket;
}

void ZuUIL_Vote_Voting_Popup::_SetData(const std::any& data) {
    // Reads exactly an int, as the voting screen packs it; anything else leaves the former skin
    // and count in place.
    const int* skinCode = std::any_cast<int>(&data);
    if (!skinCode) return;
    _voteSkinCode = *skinCode;
    if (pf::ui::TextureWidget* texture = _characterTexture.Get())
        texture->SetMainTexture(CharacterDB::GetSkinProfileTexture(_voteSkinCode));
    _curCount = 0;
    UpdateUI_CountInput();
}

void ZuUIL_Vote_Voting_Popup::UpdateUI_CountInput() {
    if (pf::ui::InputField* input = _countInput.Get()) input->Set(std::to_string(_curCount), false);
    if (ZuUIButton* confirm = _confirmBtn.Get()) confirm->Enable(_curCount > 0);
}

void ZuUIL_Vote_Voting_Popup::SetCount(std::int64_t count) {
    // The 64-bit parameter lets callers add a step to the count without overflow, and lets a
    // saturated typed number arrive whole.
    if (count < 0) {
        ++_shakeCount;
        if (pf::ui::InputField* input = _countInput.Get()) {
            pf::Transform* moved = input->transform();
            // Finishing a shake still running puts the input back at its resting place first.
            // Otherwise quick taps would start each shake from a shifted position and the input
            // could drift.
            pf::tween::DOComplete(moved);
            pf::tween::DOShakePosition(moved, 0.5f, 3.f, 10, 90.f, false, true);
        }
        // The input may hold a refused typed text: it shows the count again.
        UpdateUI_CountInput();
        return;
    }
    // The limit is applied before narrowing, so a huge value cannot wrap. With 250 tickets and a
    // count of 200, plus 100 gives 250, without a shake.
    _curCount = static_cast<std::int32_t>(std::min<std::int64_t>(count, OwnedTickets()));
    // Covers a negative ticket number, which the limit above would pass on as the count.
    if (_curCount < 0) _curCount = 0;
    UpdateUI_CountInput();
}

void ZuUIL_Vote_Voting_Popup::OnSubmit_Input() {
    pf::ui::InputField* input = _countInput.Get();
    if (!input) return;
    // An empty or unreadable text asks for nothing; the input shows the count again.
    if (const std::optional<std::int64_t> typed = VotingPopupParseCount(input->Value()))
        SetCount(*typed);
    else
        UpdateUI_CountInput();
}

void ZuUIL_Vote_Voting_Popup::OnPress_Btn_Minus(bool isPressed) {
    // At 0 this asks for -1, which SetCount refuses with a shake.
    if (isPressed) SetCount(static_cast<std::int64_t>(_curCount) - 1);
}

void ZuUIL_Vote_Voting_Popup::OnPress_Btn_Plus(bool isPressed) {
    if (isPressed) SetCount(static_cast<std::int64_t>(_curCount) + 1);
}

void ZuUIL_Vote_Voting_Popup::OnClick_Btn_Confirm() {
    // Repeats the rule of the disabled button, and also stops a vote when no skin was ever set.
    if (_curCount == 0 || _voteSkinCode == 0) return;
    // The schedule is read again because the phase may have changed while the popup was open.
    // Unlike the screen's watch, no current row is a refusal here: there would be no phase to vote
    // in.
    const std::optional<ZuVotePhase> row = ZuVoteManager::Instance()->GetCurVotePhaseDetail();
    if (!row || row->phaseType == static_cast<std::int32_t>(ZuE_VOTE_PHASE_TYPE::VOTE_END) ||
        row->voteScheduleType == static_cast<std::int32_t>(ZuE_VOTE_SCHEDULE_TYPE::CALCULATE_TIME)) {
        VotingPopupShowOk(NOT_ALLOWED_KEY);
        return;
    }
    const CharacterDB* characters = GameDB::character();
    const CharacterClassData* character = characters ? characters->FindClassDataBySkinType(_voteSkinCode, true) : nullptr;
    if (!character) {
        ZuLogger::LogError("[ZuUIL_Vote_Voting_Popup] no character for the skin " + std::to_string(_voteSkinCode));
        return;
    }
    Duskwarden::Model::ZuVoteOptionParam option;
    option.voteCount = _curCount;
    // The list holds one character, so the whole count goes to it.
    option.characterClassList = {character->characterNum};
    pf::Ref<ZuUIL_Vote_Voting_Popup> self(this);
    VoteApi::RequestVoteCharacters(static_cast<ZuE_VOTE_PHASE_TYPE>(row->phaseType), option,
                                   [self](const VoteApi::ZuVoteCountResult&) {
                                       // The popup may be gone when the reply comes. Refreshing
                                       // the counters and showing the box do not need it, so they
                                       // run either way.
                                       if (self) self->Close();
                                       VotingPopupRefreshGoods();
                                       VotingPopupShowOk(SUCCESS_KEY);
                                   });
}

void ZuUIL_Vote_Voting_Popup::_Close() {
    if (pf::ui::TextureWidget* texture = _characterTexture.Get()) texture->SetMainTexture(nullptr);
    // Also runs when the player closes without voting.
    VotingPopupRefreshGoods();
    // _voteSkinCode keeps its value after closing, so it is the zero count that makes a confirm do
    // nothing until the next opening.
    _curCount = 0;
    UpdateUI_CountInput();
}

#pragma once
// The intro's nickname dialog: a new player types a nickname, the local
// rules (NicknameCheck) judge it, the server's duplicate check says it is
// free, the player confirms, and the server creates it. Every question is
// the scene's popup ("PopUp" under the main camera); `createNickname` opens
// the dialog and waits for `nicknameFinish`.
//
// closed -> input -> (refused by the rules -> input) -> checking -> confirm
// -> creating -> created (nicknameFinish). The server's "unavailable
// nickname" (9101) goes back to the input after its message; any other
// failure is retried after 1, 4, 7, 10 and 13 s, and the sixth failure in a
// row shows the failure message, whose buttons reopen the input. Cancelling
// shows why a nickname is needed and reopens the input: the step has no
// way out but a created nickname.
//
// Decided:
// - A check answered with "purchaseResult" false is the server's refusal
//   of the name (9101), as the lobby's check reads it, not a free name.
// - A creation answered without a nickname is a failure (retried as one),
//   never a created empty name.
// - A retried creation resends the same wish: the server keeps a player's
//   own name free to that player, so a creation whose reply was lost and
//   that is sent again is answered as created, not as taken.
// - While a check, a creation or a retry is pending, confirming does
//   nothing, so one wish never sends two requests.
// - The wished name stays out of the log: every log level reaches the
//   crash-report service.
// - Replies and retries that come after the dialog was destroyed are
//   dropped.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "net/api/RequestDelegateError.h"
#include "net/api/UserApi.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

class PopUpControl;
namespace pf {
class SceneObject;
}
namespace pf::ui {
class Sprite;
}

namespace Scenario {

class CreateNicknameUI : public pf::ScriptBehaviour {
public:
    using Error = std::optional<RequestDelegateError>;
    using CheckReply = std::function<void(Error, std::optional<UserApi::ExistNickNameResult>)>;
    using CreateReply = std::function<void(Error, std::optional<UserApi::NicknameModifyResult>)>;
    // How the dialog reaches the server: the two requests, each answering
    // once on the main thread with an error or a reply.
    struct Requests {
        std::function<void(const std::string& wish, CheckReply)> check;
        std::function<void(const std::string& wish, CreateReply)> create;
    };
    // The game's requests (UserApi through RequestDelegate, with the runner's
    // own HTTP error handling off); a test may put its own in their place.
    static Requests GameRequests();
    static void SetRequests(Requests requests);

    static constexpr std::int32_t UNAVAILABLE_NICKNAME = 9101;
    static constexpr int maxReTryCount = 5;
    static constexpr float plusDelayValue = 3.f;

    CreateNicknameUI() = default;
    // A clone finds its own parts when it wakes.
    CreateNicknameUI(const CreateNicknameUI& other) : pf::ScriptBehaviour(other) {}

    void Awake() override;

    void SetTutorialFlag() { isTutorial = true; }
    void OnClickShowNickNamePopUp();
    // The input popup's confirm.
    void OnClickNickNameChange();
    void OnClickCancelMakeNickName();

    // The dialog "CreateNicknameUI" with its busy indicator
    // "Icon_Loading_Rotate".
    static void BuildTemplate(pf::SceneObject& root);

    pf::Ref<PopUpControl> popupControl;
    pf::Ref<pf::ui::Sprite> loaddingSpr;
    int reTryInitCount = 0;
    bool isTutorial = false;
    bool nicknameFinish = false;
    bool isClickedRequestNickName = false;

private:
    pf::Routine InputStep();
    pf::Routine RefusalStep();
    pf::Routine CheckStep(std::string wish);
    void OnChecked(const std::string& wish, const Error& error,
                   const std::optional<UserApi::ExistNickNameResult>& reply);
    void ConfirmWish(const std::string& wish);
    void Create(const std::string& wish);
    void OnCreated(const std::string& wish, const Error& error,
                   const std::optional<UserApi::NicknameModifyResult>& reply);
    // The shared failure steps; `retry` sends the same request again.
    void Failed(const RequestDelegateError& error, const std::string& prefix, std::function<void()> retry);
    pf::Routine DelayCall(float delay, std::function<void()> action);
    void ShowError(const std::string& title, const std::string& message);
    void SetBusy(bool busy);
    PopUpControl* Popup();
};

} // namespace Scenario

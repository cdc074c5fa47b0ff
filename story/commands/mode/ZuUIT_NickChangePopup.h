#pragma once
// The nickname entry of a new player inside a story, opened by the script
// command "showNickChange" through ZuKestrovaManager::ShowNickChangePopup.
// It stops the script, offers a random name (the language's code in upper
// case and random characters up to a width of 9), checks the entered name
// with the lobby's rules and the server's duplicate check, asks for
// confirmation ("createname_confirm"), creates the name on the server, sets
// the story variable "nickName" to it and plays the script on after the
// command. A player who has a nickname passes straight through: "nickName"
// gets the current one and the script goes on. What it needs of the player's
// account, the rules and the requests is the role dw::StoryNicknames.
//
// Hidden -> Entering (shown) -> Checking (confirm, the name passes the
// rules) -> Confirming (the server holds it free) -> Creating (confirmed) ->
// Hidden with the script played on. A name the rules refuse, or the server
// holds taken (9101), goes back to Entering with suggestions; any other
// failure is retried after 1, 4, 7, 10 and 13 s, then the failure message
// shows and the entry is open again.
//
// Decided:
// - A retry redoes the step that failed: a failed duplicate check is checked
//   again, and only a confirmed name is ever created.
// - The script goes on only once a name is created. A failed creation keeps
//   the popup open (taken: suggestions; otherwise its retries, then the
//   failure message), so a new player never plays on with an empty name and
//   a scheduled retry is not cut off by the popup closing.
// - A creation answered without a nickname counts as a failure.
// - Each step that succeeds starts the retries afresh.
// - While a check, a confirmation, a creation or a retry is pending, the
//   confirm button does nothing, so one entry never sends two creations.
// - A second request to show while the popup shows keeps the popup and the
//   stopped script (the position is taken again); the script does not play
//   on under the open popup.
// - A name wider than the suggestions' width (13) gets one fresh random
//   suggestion instead of three copies of itself.
// - The wished name stays out of the log: every log level reaches the
//   crash-report service.
#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "story/commands/mode/StoryModeRoles.h"
#include "story/commands/mode/ZuUIT_BasePopup.h"

namespace pf::canvas {
class InputField;
class Text;
} // namespace pf::canvas

namespace ZovuzaPass::Story {

class KestoCustomUIButton;

class ZuUIT_NickChangePopup : public ZuUIT_BasePopup {
public:
    using Rule = dw::StoryNicknames::Rule;
    using Failure = dw::StoryNicknames::Failure;
    enum class State { Hidden, Entering, Checking, Confirming, Creating };

    // As written: no "J" and no "d", "T" and "h" twice (62 characters).
    static constexpr const char* samplePool = "ABCDEFGHTIKLMNOPQRSTUVWXYZabchefghijklmnopqrstuvwxyz0123456789";
    static constexpr int SAMPLE_MAX_SIZE = 13;
    static constexpr int RANDOM_SIZE = 9;
    static constexpr int MAX_LOOP = 1;
    // ErrorType.UNAVAILABLE_NICKNAME: the server refuses the name.
    static constexpr std::int32_t UNAVAILABLE_NICKNAME = 9101;
    static constexpr const char* NICKNAME_VARIABLE = "nickName";
    static constexpr const char* TITLE_KEY = "createname_title";
    static constexpr const char* ENTER_KEY = "변경할 이름을 입력해주세요.";
    static constexpr const char* REFUSED_KEY = "createname_examination_failed";
    static constexpr const char* CONFIRM_KEY = "createname_confirm";
    static constexpr const char* FAILED_KEY = "서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요.";

    // The popup as the story screen's template holds it: "UIT_NickChangePopup"
    // below `screen`, its frame, "TitleText", "InputField", "TextLabel",
    // "SampleText", "ConfirmButton" (with "ConfirmLabel" and "Tx_Deco") and
    // "ProductSprite".
    static void BuildTemplate(pf::SceneObject& screen);

    void Init() override;
    void ShowPopup();
    void OnClickConfirmButton() override;
    void ClosePopup();
    void StopValueChangeRoutine();
    // The story variable "nickName".
    void SetNickName(const std::string& nickName);
    static std::string CreateRandomNickname();
    // `inputText` followed by random characters of the pool up to the width
    // `maxsize`; nothing is appended to a text that is as wide or wider.
    static std::string CreateSampleNickname(const std::string& inputText, int maxsize);
    void SetSampleNickname(const std::string& nickName, Rule type);
    // A failure of the duplicate check (`creating` false) or of the creation.
    void ErrorTypeCheck(const Failure& err, const std::string& nickName, bool creating);

    State p_state() const { return state_; }
    int p_retryInitCount() const { return _retryInitCount; }
    int p_playedIndex() const { return _playedIndex; }

private:
    static dw::StoryNicknames* Nicknames();
    // The duplicate check of a name that passed the rules.
    void CheckNickName(const std::string& nickName);
    void ConfirmNickName(const std::string& nickName);
    void RequestMakeNickName(const std::string& nickName);
    void Created(const std::string& nickName);
    void CreationFailed(const Failure& err, const std::string& nickName);
    pf::Routine DelayCall(std::string nickName, bool creating, float delay);
    // Back to the entry: the confirm button works again.
    void Reopen();
    void SetDesc(const char* key);
    // An answer for the step `state` of this showing, still awaited.
    bool Awaits(std::uint64_t showing, State state) const;

    pf::Ref<pf::canvas::Text> _titleText;
    pf::Ref<pf::canvas::InputField> _inputField;
    pf::Ref<pf::canvas::Text> _descText;
    pf::Ref<pf::canvas::Text> _sampleText;
    pf::Ref<KestoCustomUIButton> _confirmButton;
    pf::RoutineHandle _valueChangeRoutine;
    std::int32_t _retryInitCount = 0;
    std::int32_t _maxReTryCount = 5;
    float _plusDelayValue = 3.0f;
    std::int32_t _playedIndex = 0;

    State state_ = State::Hidden;
    // Counts the showings, so an answer to an earlier one is dropped.
    std::uint64_t showing_ = 0;
    bool clicksAttached_ = false;
};

} // namespace ZovuzaPass::Story

/*
 * Judges a nickname in two stages that share no state. IsException tests the text locally and
 * returns at the first broken rule. CheckNicknameProgress starts the coroutine CheckExistNickName,
 * which builds the request, waits for it and passes the reply to Answered, where success or
 * refusal is decided. Neither stage calls the other, so a caller that wants both runs the rules
 * first and starts the check on a NONE answer.
 */
#include "lobby/shell/ZuNickCheckManager.h"

#include <memory>
#include <utility>

#include "core/app/ZuGlobalObject.h"
#include "core/log/ZuLogger.h"
#include "core/text/StringUtil.h"
#include "core/text/SwearWordManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "platform/engine/Routine.h"
#include "platform/lib/Format.h"
#include "platform/lib/Utf16.h"

namespace {

constexpr const char* kImpossibleTitle = "불가능한 닉네임";

using Answer = ZuNickCheckManager::Answer;

Answer Broken(const char* messageKey, const char* titleKey, ZuE_NickCheckType type) {
    return Answer{messageKey, titleKey, type};
}

// Without a player or a user record there is nothing to compare with, so the answer is false and
// the rule passes.
bool IsOwnNickname(std::string_view hopeNick) {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->p_user() && player->p_user()->nickname == hopeNick;
}

using Request = std::shared_ptr<Tolvane::Http::HttpRequest>;

// Releases the request when the routine ends before handing it on.
struct HeldRequest {
    // Owned here until HandOver. If the routine is destroyed while it waits, the destructor
    // disposes of the request.
    Request request;
    ~HeldRequest() {
        if (request && !request->IsDisposed()) request->Dispose();
    }
    // The exchange leaves null behind, so the destructor does nothing afterwards. Returning a
    // plain copy would let it dispose of a request that RequestDelegate is still using.
    Request HandOver() { return std::exchange(request, nullptr); }
};

// Ends in one callback at most. An incoming error is passed on as it is; with no error, a missing
// result or a false purchaseResult becomes UNAVAILABLE_NICKNAME; a true purchaseResult alone leads
// to the success callback.
void Answered(const std::string& inputText, const std::optional<RequestDelegateError>& error,
              const std::optional<UserApi::ExistNickNameResult>& result, const ZuNickCheckManager::Callback& callback,
              const ZuNickCheckManager::ErrorCallback& errorCallback) {
    std::optional<RequestDelegateError> refusal = error;
    if (!refusal && !(result && result->purchaseResult))
        refusal = RequestDelegateError::CreateByServerError(static_cast<std::int32_t>(ErrorType::UNAVAILABLE_NICKNAME),
                                                            ErrorAction::NONE);
    if (refusal) {
        ZuLogger::LogError(pf::Format("errorType = {0} / errorMsg = {1}", PfEnumTable(refusal->type).ToString(refusal->type),
                                      refusal->message));
        if (errorCallback) errorCallback(*refusal, inputText);
        return;
    }
    if (callback) callback();
}

// The parameters are taken by value because the coroutine outlives the call that started it; a
// reference would dangle after the first suspension.
pf::Routine CheckExistNickName(std::string inputText, ZuNickCheckManager::Callback callback,
                               ZuNickCheckManager::ErrorCallback errorCallback) {
    ZuLogger::Debug("[ZuNickCheckManager.CheckExistNickName] duplicate check started");
    HeldRequest held{UserApi::checkExistNickName(inputText)};
    if (!held.request) {
        const RequestDelegateError error(RequestDelegateError::Type::exception, "no request for the duplicate check");
        ZuLogger::LogError("[ZuNickCheckManager.CheckExistNickName] no request for the duplicate check");
        if (errorCallback) errorCallback(error, inputText);
        co_return;
    }
    co_await held.request;
    // The name and callbacks are moved out only here, since the failure branch above still needs
    // them. The coroutine must not use them after this call.
    RequestDelegate::request<UserApi::ExistNickNameResult>(
        held.HandOver(), false,
        [inputText = std::move(inputText), callback = std::move(callback), errorCallback = std::move(errorCallback)](
            std::optional<RequestDelegateError> error, std::optional<UserApi::ExistNickNameResult> result) {
            Answered(inputText, error, result, callback, errorCallback);
        });
}

} // namespace

ZuNickCheckManager::Answer ZuNickCheckManager::IsException(std::optional<std::string_view> hopeNick,
                                                           bool checkSwearWord, const Callback&) const {
    // Tested first, as the lines below dereference the optional.
    if (!hopeNick || hopeNick->empty()) return Broken("불가능한 닉네임 설명", kImpossibleTitle, ZuE_NickCheckType::EMPTY);
    const std::string_view name = *hopeNick;
    // Comes before the general character rule, so a name with both a line feed and a forbidden
    // symbol answers INCLUDE_LINE_FEED.
    if (StringUtil::IsIncludedLineFeed(name))
        return Broken("개행문자 입력은 불가능합니다.", kImpossibleTitle, ZuE_NickCheckType::INCLUDE_LINE_FEED);
    if (!StringUtil::IsValiddStr(name))
        return Broken("특수문자나 공백은 불가능합니다.", kImpossibleTitle, ZuE_NickCheckType::INVALID);
    if (checkSwearWord) {
        // Without a word manager this rule is skipped and the name goes on to the next one.
        SwearWordManager* words = SwearWordManager::Instance();
        if (words && words->IsSwearWordNickName(name))
            return Broken("닉네임에 금지 단어가 포함되어 있습니다.", "경고", ZuE_NickCheckType::SWEAR_WORD);
    }
    // Counts UTF-16 units, not bytes: "가" is one unit and is refused, although its three UTF-8
    // bytes would pass a size() test. The key holds a backslash and an n as two characters, not a
    // line break.
    if (pf::Utf16Length(name) < kMinLength)
        return Broken("최소 2글자 이상\\n 닉네임을 설정해주세요.", "글자수 미만", ZuE_NickCheckType::MIN_LENGTH);
    // With Hangul counted as 2, eight syllables make 16 and pass, while nine make 18 and are
    // refused; sixteen Latin letters also just fit.
    if (StringUtil::IsOverSizeANSI(name, kMaxWidth))
        return Broken("닉네임은 최대 8글자 입니다.", "글자수 초과", ZuE_NickCheckType::OVER_SIZE);
    if (StringUtil::IsDoubleSpaceChar(name) || StringUtil::IsStartSpaceChar(name))
        return Broken("닉네임에 공백은 불가능합니다.", kImpossibleTitle, ZuE_NickCheckType::INVALID_SPACE);
    if (IsOwnNickname(name))
        return Broken("사용하고 있는 닉네임입니다.", "존재하는 닉네임", ZuE_NickCheckType::USING_NICK_NAME);
    return Answer{};
}

void ZuNickCheckManager::CheckNicknameProgress(const std::string& inputText, Callback callback,
                                               ErrorCallback errorCallback) {
    // The caller gets no handle to stop the routine, so either callback may run after its screen
    // has closed and must not rely on that screen still existing.
    ZuGlobalObject::EnsureHost()->StartRoutine(
        CheckExistNickName(inputText, std::move(callback), std::move(errorCallback)), "CheckExistNickName");
}

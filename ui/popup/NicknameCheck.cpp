/*
 * Tests a wished nickname against the local rules and tells the player the reason when it is
 * refused. FindReason only decides; IsException displays the result and gives the caller a yes or
 * no.
 */
#include "ui/popup/NicknameCheck.h"

#include <utility>

#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "core/text/SwearWordManager.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "platform/lib/Utf16.h"
#include "ui/popup/PopUpControl.h"

namespace {

constexpr std::size_t kMinLength = 2;
constexpr int kMaxWidth = 16;

constexpr const char* kImpossibleTitle = "불가능한 닉네임";

} // namespace

// Each test overwrites the reason before it, so the last failing one wins and the order is the
// priority. A lone space has length 1 and is first too short, then ends with the space message.
std::optional<NicknameCheck::Reason> NicknameCheck::FindReason(std::string_view hopeNick) {
    std::optional<Reason> reason;
    if (StringUtil::IsIncludedLineFeed(hopeNick)) reason = Reason{kImpossibleTitle, "개행문자 입력은 불가능합니다."};
    if (!StringUtil::IsValiddStr(hopeNick)) reason = Reason{kImpossibleTitle, "특수문자나 공백은 불가능합니다."};
    SwearWordManager* words = SwearWordManager::Instance();
    // Without a word manager this test is skipped and the others still apply.
    if (words && words->IsSwearWordNickName(hopeNick))
        reason = Reason{"경고", "닉네임에 금지 단어가 포함되어 있습니다."};
    if (pf::Utf16Length(hopeNick) < kMinLength) reason = Reason{"글자수 미만", "최소 2글자 이상\\n 닉네임을 설정해주세요."};
    // The limit is an ANSI size, not a letter count: 8 Hangul syllables at 2 bytes each make 16.
    if (StringUtil::IsOverSizeANSI(hopeNick, kMaxWidth)) reason = Reason{"글자수 초과", "닉네임은 최대 8글자 입니다."};
    if (StringUtil::IsIncludedSpaceChar(hopeNick)) reason = Reason{kImpossibleTitle, "닉네임에 공백은 불가능합니다."};
    return reason;
}

// True means refused, even if no popup or box could show it; in that case the callback is not run.
bool NicknameCheck::IsException(const std::string& hopeNick, std::function<void()> callback) {
    std::optional<Reason> reason = FindReason(hopeNick);
    if (!reason) return false;

    if (ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Story)) {
        if (PopUpControl* popup = PopUpControl::inst())
            popup->Error(LocalizationDB::Dynamic(reason->titleKey), LocalizationDB::Dynamic(reason->messageKey),
                         std::move(callback));
        else
            ZuLogger::LogError("[NicknameCheck.IsException] no popup to show " + reason->messageKey);
        return true;
    }
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>()) {
        // This call takes the raw keys, message first, while the popup above takes localized
        // texts, title first.
        box->ShowMessageFromGameText(reason->messageKey, reason->titleKey, ZuE_MESSAGE_BOX_TYPE::ERROR_OK,
                                     [callback = std::move(callback)](ZuE_MESSAGE_BOX_CONFIRM_TYPE) {
                                         if (callback) callback();
                                     });
    } else {
        ZuLogger::LogError("[NicknameCheck.IsException] no message box to show " + reason->messageKey);
    }
    return true;
}

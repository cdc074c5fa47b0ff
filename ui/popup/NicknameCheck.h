#pragma once
// The one judge of a wished nickname: the rules below are tested in order
// and each broken one replaces the reason an earlier one chose, so the last
// broken rule is the one the player sees. Lengths count UTF-16 units.
//
//   1 a line feed                              "개행문자 입력은 불가능합니다."
//   2 a character outside StringUtil.IsValiddStr "특수문자나 공백은 불가능합니다."
//   3 a banned word (SwearWordManager)         "닉네임에 금지 단어가 포함되어 있습니다."
//   4 shorter than 2 units                     "최소 2글자 이상\n 닉네임을 설정해주세요." (a stored
//                                              backslash and n)
//   5 display width above 16 (IsOverSizeANSI)  "닉네임은 최대 8글자 입니다."
//   6 a space                                  "닉네임에 공백은 불가능합니다."
//
// The reason is shown in the generic popup (PopUpControl.Error) while the
// story scene is loaded, in the global message box everywhere else.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class NicknameCheck {
public:
    NicknameCheck() = delete;

    // The title and message text keys of a broken rule.
    struct Reason {
        std::string titleKey;
        std::string messageKey;
        friend bool operator==(const Reason&, const Reason&) = default;
    };

    // The reason of the last broken rule; none for an acceptable nickname.
    static std::optional<Reason> FindReason(std::string_view hopeNick);

    // True when a rule is broken, after showing its reason; the callback
    // (may be empty) runs when the player answers. False, with nothing shown,
    // for an acceptable nickname.
    static bool IsException(const std::string& hopeNick, std::function<void()> callback);
};

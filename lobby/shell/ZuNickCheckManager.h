#pragma once
// The client's rules for a nickname a player wishes to take, and the
// server's duplicate check. The nickname change of the lobby and the
// tutorial's nickname screen run the rules and then the check; the friend
// search runs the rules alone, without the banned-word rule.
//
// The rules run in this order and the first broken one answers:
//   EMPTY              null or empty
//   INCLUDE_LINE_FEED  a line feed
//   INVALID            a unit outside StringUtil::IsValiddStr
//   SWEAR_WORD         a banned word, only when asked for
//   MIN_LENGTH         one UTF-16 unit or none
//   OVER_SIZE          a width above 16 (letters and digits 1, the rest 2)
//   INVALID_SPACE      two spaces in a row, or a space first or last
//   USING_NICK_NAME    the signed-in player's own nickname, compared unit
//                      for unit (another case is another name)
//
// Decided:
// - The duplicate check keeps the wished name out of every log line: each
//   level of ZuLogger reaches the crash-report service, and a nickname is the
//   player's personal data. The start of a check is a debug line without it.
// - A reply whose purchaseResult is false is a refusal, not a free name: the
//   error callback gets the server's "unavailable nickname" error (9101), the
//   code the tutorial's nickname screen already reads as a refusal.
// - A check of a name the request cannot be built for (no signed-in user)
//   reports an exception error rather than nothing, so the caller's screen
//   does not wait for ever.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/ZuSingleton.h"
#include "net/api/RequestDelegateError.h"
#include "platform/lib/EnumTable.h"

PF_ENUM(ZuE_NickCheckType, std::int32_t, (NONE, 0), (EMPTY, 1), (INCLUDE_LINE_FEED, 2), (INVALID, 3),
        (SWEAR_WORD, 4), (MIN_LENGTH, 5), (OVER_SIZE, 6), (INVALID_SPACE, 7), (USING_NICK_NAME, 8));

class ZuNickCheckManager : public ZuSingleton<ZuNickCheckManager> {
public:
    // What the rules answer: the text keys of the message and its title, both
    // none when every rule passed.
    struct Answer {
        std::optional<std::string> messageKey;
        std::optional<std::string> titleKey;
        ZuE_NickCheckType type = ZuE_NickCheckType::NONE;
        friend bool operator==(const Answer&, const Answer&) = default;
    };
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const RequestDelegateError& error, const std::string& inputText)>;

    static constexpr int kMaxWidth = 16;
    static constexpr std::size_t kMinLength = 2;

    // No side effects. `callback` is accepted for the callers' sake and not
    // used. A null name is std::nullopt.
    Answer IsException(std::optional<std::string_view> hopeNick, bool checkSwearWord,
                       const Callback& callback = {}) const;

    // Starts the duplicate check on the persistent host, so that it outlives
    // the calling screen. `callback` runs when the server accepts the name,
    // `errorCallback` with the unchanged error when it does not; either may
    // be empty. Several checks may run at once, each answering its own.
    void CheckNicknameProgress(const std::string& inputText, Callback callback, ErrorCallback errorCallback);

private:
    friend class ZuSingleton<ZuNickCheckManager>;
    ZuNickCheckManager() = default;
};

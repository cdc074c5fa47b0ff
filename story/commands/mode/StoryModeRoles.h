#pragma once
// What the story mode needs of the modules above it, as roles (core/app/Roles.h)
// the application plays. Without a player the step is left out.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace dw {

// What the lobby's screens are to the story mode.
class StoryLobbyScreens {
public:
    virtual ~StoryLobbyScreens() = default;
    // ZuUIL_LobbyGlobalUI_NaviBar.UIActive(false): the navigation bar hides
    // before a season-pass story's scene loads.
    virtual void HideNaviBar() = 0;
    // ZuUIPopupManager.p_zovuzaPassStory.SetData((episode, step)): the pass
    // story popup, for an episode whose script is not downloaded.
    virtual void ShowZovuzaPassStory(int episode, int step) = 0;
};

// What the battle session is to the story mode.
class StoryBattleSession {
public:
    virtual ~StoryBattleSession() = default;
    // Ingame.inst.player.currentFieldType: the area where the local player
    // stands; none without a session.
    virtual std::optional<int> LocalPlayerFieldType() const = 0;
};

// What the player's owned goods are to the story mode.
class StoryPlayerData {
public:
    virtual ~StoryPlayerData() = default;
    // ZuInvenManager.LobbyBGM: the lobby music the player has chosen.
    virtual std::string LobbyBgm() const = 0;
};

// What the signed-in player's account, the lobby's nickname rules and the
// nickname requests are to the story's nickname popup.
class StoryNicknames {
public:
    // The rule a wished name broke first (ZuE_NickCheckType).
    enum class Rule : std::int32_t {
        NONE = 0,
        EMPTY = 1,
        INCLUDE_LINE_FEED = 2,
        INVALID = 3,
        SWEAR_WORD = 4,
        MIN_LENGTH = 5,
        OVER_SIZE = 6,
        INVALID_SPACE = 7,
        USING_NICK_NAME = 8,
    };
    // ZuNickCheckManager.IsException(name, checkSwearWord = true): passes when
    // both the message and the title are empty.
    struct RuleAnswer {
        bool passes = true;
        Rule rule = Rule::NONE;
    };
    // Why a request gave no answer (RequestDelegateError): the server's code,
    // none for an HTTP or decoding failure, and the error's message.
    struct Failure {
        std::optional<std::int32_t> serverCode;
        std::string message;
    };
    using FailureCallback = std::function<void(const Failure& failure)>;

    virtual ~StoryNicknames() = default;
    // ZuPlayerInfo.isNewUser: the player has not chosen a nickname yet.
    virtual bool IsNewUser() const = 0;
    // ZuPlayerInfo.user.nickname; empty before the sign-in.
    virtual std::string Nickname() const = 0;
    // Stores the nickname in the signed-in player's user record.
    virtual void SetNickname(const std::string& nickname) = 0;
    virtual RuleAnswer CheckRules(const std::string& wished) const = 0;
    // ZuNickCheckManager.CheckNicknameProgress: `onFree` when the server
    // holds the name free, `onFailure` otherwise (a taken name is code 9101).
    // Either comes in a later frame, or at once when no request can be made.
    virtual void CheckDuplicate(const std::string& wished, std::function<void()> onFree, FailureCallback onFailure) = 0;
    // UserApi.createNickname run by RequestDelegate without its own HTTP
    // error handling: `onCreated` with the nickname the server now stores.
    virtual void CreateNickname(const std::string& wished, std::function<void(const std::string& created)> onCreated,
                                FailureCallback onFailure) = 0;
    // The analytics events of the nickname entry: `CreatNick` for a new user
    // when it opens, `CompleteNickname` once a name is created.
    virtual void ReportOpened() = 0;
    virtual void ReportCreated() = 0;
};

// What the start-up's resource manager is to the story development tools,
// which register the asset files of the development project's folders.
class StoryToolResources {
public:
    virtual ~StoryToolResources() = default;
    // ZuResourceManager.Init.
    virtual void InitResources() = 0;
    // The asset files below the folder (ZuFilePath.CollectFilePath: none
    // whose real path leaves it), each registered with
    // ZuResourceManager.AddResource; how many were listed. A folder that
    // cannot be listed throws what the listing throws (a missing one:
    // pf::DirectoryNotFoundException).
    virtual std::size_t RegisterFolderAssets(const std::string& folder) = 0;
};

} // namespace dw

// The nickname checker as the modules that cannot link the lobby reach it:
// the core slots the lobby fills answer exactly as the manager does, the
// rules at once and the duplicate check from the development server.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Hooks.h"
#include "data/player/ZuPlayerInfo.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/shell/ZuNickCheckManager.h"
#include "net/api/RequestDelegateError.h"
#include "tests/lobby/LobbyServerTest.h"

namespace {

using Type = ZuE_NickCheckType;

// Calls the nickname functions through the core hooks after RegisterLobbyNickname has filled them,
// and compares them with the manager and the development server. The rules slot returns its answer
// at once, while the progress slot reports through one of two callbacks, so Check steps the engine
// until either has run. The signed-in user's nickname is set first because one rule depends on it.
class NickCheckSlotsTest : public lobbytest::LobbyServerTest {
protected:
    void SetUp() override {
        LobbyServerTest::SetUp();
        ZuPlayerInfo::Get().p_user()->nickname = "Polar";
        RegisterLobbyNickname();
    }

    static dw::CoreHooks& Core() { return dw::CoreHooks::Get(); }

    // An outcome is finished once it is accepted or holds an error; neither means that no callback
    // has run yet.
    struct Outcome {
        bool accepted = false;
        std::optional<RequestDelegateError> error;
        std::string errorName;
        bool Done() const { return accepted || error.has_value(); }
    };
    Outcome Check(const std::string& name) {
        Outcome outcome;
        // Both callbacks write into the local outcome by reference, so the function has to wait
        // for one of them before it returns.
        Core().zuNickCheckManagerCheckNicknameProgress(
            name, [&outcome] { outcome.accepted = true; },
            [&outcome](const RequestDelegateError& error, const std::string& input) {
                outcome.error = error;
                outcome.errorName = input;
            });
        EXPECT_TRUE(StepUntil([&] { return outcome.Done(); })) << name;
        return outcome;
    }
};

TEST_F(NickCheckSlotsTest, TheRulesSlotAnswersAsTheManager) {
    ASSERT_TRUE(Core().zuNickCheckManagerIsException);
    struct Case {
        std::optional<std::string> name;
        Type expected;
    };
    // Length counts letters, not bytes: the one-letter name takes three bytes in UTF-8 and is
    // still too short, while two letters pass. "Polar" is refused as the user's own name.
    for (const Case& c : {Case{"가", Type::MIN_LENGTH}, Case{"Polar", Type::USING_NICK_NAME},
                          Case{std::nullopt, Type::EMPTY}, Case{"가나", Type::NONE}}) {
        // Keeps a missing name distinct from an empty one; the view points into the case, which
        // outlives both calls.
        const std::optional<std::string_view> name = c.name ? std::optional<std::string_view>(*c.name) : std::nullopt;
        const ZuNickCheckManager::Answer direct = ZuNickCheckManager::Instance().IsException(name, true);
        const dw::NickCheckAnswer viaSlot = Core().zuNickCheckManagerIsException(name, true);
        SCOPED_TRACE(c.name.value_or("(null)"));
        EXPECT_EQ(viaSlot.type, static_cast<int>(c.expected));
        EXPECT_EQ(viaSlot, (dw::NickCheckAnswer{direct.messageKey, direct.titleKey, static_cast<int>(direct.type)}));
    }
    EXPECT_EQ(Core().zuNickCheckManagerIsException("가", true).messageKey,
              std::optional<std::string>("최소 2글자 이상\\n 닉네임을 설정해주세요."));
}

TEST_F(NickCheckSlotsTest, TheProgressSlotRunsTheServersDuplicateCheck) {
    ASSERT_TRUE(Core().zuNickCheckManagerCheckNicknameProgress);
    const Outcome free = Check("Wandering");
    EXPECT_TRUE(free.accepted);
    EXPECT_FALSE(free.error);

    const Outcome taken = Check("taken");
    EXPECT_FALSE(taken.accepted);
    ASSERT_TRUE(taken.error);
    EXPECT_EQ(taken.error->errorType, ErrorType::UNAVAILABLE_NICKNAME);
    EXPECT_EQ(taken.errorName, "taken");
    // Both names passed the rules, so each cost one request, the refused one included.
    EXPECT_EQ(Sent("/users/" + std::to_string(userNum) + "/nickname/duplicationCheck"), 2);
}

} // namespace

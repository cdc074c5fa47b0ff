// The nickname checker: its rules, first broken rule first, and the duplicate
// check against the development server, which answers "taken" and
// "declined" as names that cannot be had and fails "failing".
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/text/SwearWordData.h"
#include "core/text/SwearWordManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "lobby/shell/ZuNickCheckManager.h"
#include "net/api/ApiConstants.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "tests/lobby/LobbyServerTest.h"

namespace {

using Type = ZuE_NickCheckType;

// Appends the whole unit n times, so a multi-byte UTF-8 syllable stays intact: Repeat("가", 8) is
// eight syllables in 24 bytes. An n of zero or less gives an empty string.
std::string Repeat(std::string_view unit, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += unit;
    return out;
}

// The words sit in a component on a new scene object and the manager singleton is pointed at it,
// so the fixture's engine must exist before this is called.
void UseBannedWords(const std::vector<std::string>& words) {
    auto* data = pf::SceneObject::Create("Words")->AddComponent<SwearWordData>();
    data->SetWords(words);
    SwearWordManager::Instance()->SetSwearWordData(data);
}

class NickCheckRulesTest : public ::testing::Test {
protected:
    // Signs in a player called "Polar", the name the own-nickname rule compares with. The banned
    // "z" is a single letter on purpose: it breaks both the swear word and the length rule, which
    // shows which of them answers first.
    void SetUp() override {
        Duskwarden::Model::User user;
        user.nickname = "Polar";
        ZuPlayerInfo::Create().Initialize({}, user);
        UseBannedWords({"badword", "z"});
    }
    // The player is a singleton that outlives the fixture, so it is cleared here to keep "Polar"
    // from the next test.
    void TearDown() override { ZuPlayerInfo::Clear(); }

    // Takes an optional so that a null name can be told from an empty one. The banned-word rule is
    // on unless a test passes false.
    static ZuNickCheckManager::Answer Check(std::optional<std::string_view> name, bool swear = true) {
        return ZuNickCheckManager::Instance().IsException(name, swear);
    }

    // As a member, the engine is built before SetUp makes scene objects and destroyed only after
    // TearDown has run.
    pf::Engine engine;
};

// The name is a std::string rather than a literal because some rows build theirs with Repeat. The
// reason is printed only when a row fails.
struct RuleCase {
    const char* why;
    std::string name;
    bool checkSwearWord;
    Type expected;
};

// Width decides the upper limit: a syllable counts two and a letter one, up to 16. Eight syllables
// make 16 and pass, nine make 18 and fail. The lower limit is not plain width, as one syllable is
// two wide and still too short. Rows that break two rules pin the order in which the rules are
// tried.
TEST_F(NickCheckRulesTest, FirstBrokenRuleAnswers) {
    const std::vector<RuleCase> cases = {
        {"empty", "", true, Type::EMPTY},
        {"line feed before the invalid unit", "abc\n", true, Type::INCLUDE_LINE_FEED},
        {"a single jamo", "ㄱ가", true, Type::INVALID},
        {"an emoji (surrogate pair)", "ab\xF0\x9F\x98\x80", true, Type::INVALID},
        {"a full stop", "ab.c", true, Type::INVALID},
        {"one syllable", "가", true, Type::MIN_LENGTH},
        {"two syllables", "가나", true, Type::NONE},
        {"eight syllables, width 16", Repeat("가", 8), true, Type::NONE},
        {"nine syllables", Repeat("가", 9), true, Type::OVER_SIZE},
        {"sixteen letters", Repeat("a", 16), true, Type::NONE},
        {"seventeen letters", Repeat("a", 17), true, Type::OVER_SIZE},
        {"'!' is two wide: 14 + 2", Repeat("a", 14) + "!", true, Type::NONE},
        {"'!' is two wide: 15 + 2", Repeat("a", 15) + "!", true, Type::OVER_SIZE},
        {"a space alone", " ", true, Type::MIN_LENGTH},
        {"two spaces", "  ", true, Type::INVALID_SPACE},
        {"one space inside", "ab cd", true, Type::NONE},
        {"two spaces inside", "ab  cd", true, Type::INVALID_SPACE},
        {"trailing space", "abc ", true, Type::INVALID_SPACE},
        {"leading space", " abc", true, Type::INVALID_SPACE},
        {"banned word", "xbadwordx", true, Type::SWEAR_WORD},
        {"banned word, rule not asked", "xbadwordx", false, Type::NONE},
        {"too short banned word", "z", true, Type::SWEAR_WORD},
        {"too short, rule not asked", "z", false, Type::MIN_LENGTH},
        {"own nickname", "Polar", true, Type::USING_NICK_NAME},
        {"own nickname in another case", "polar", true, Type::NONE},
    };
    // EXPECT lets the loop go on after a failing row, so one run reports each broken rule.
    for (const RuleCase& c : cases)
        EXPECT_EQ(Check(c.name, c.checkSwearWord).type, c.expected) << c.why << ": \"" << c.name << "\"";
}

// Compares whole answers, not just the type, so a changed message or title key fails here even
// when the right rule fired.
TEST_F(NickCheckRulesTest, AnswerCarriesTextKeys) {
    EXPECT_EQ(Check(std::nullopt).type, Type::EMPTY) << "a null name";
    EXPECT_EQ(Check("가나"), ZuNickCheckManager::Answer{}) << "a passing name has no keys";
    // The key holds a backslash and an n, as the text database stores it.
    EXPECT_EQ(Check("가"), (ZuNickCheckManager::Answer{"최소 2글자 이상\\n 닉네임을 설정해주세요.", "글자수 미만",
                                                          Type::MIN_LENGTH}));
    EXPECT_EQ(Check("Polar"),
              (ZuNickCheckManager::Answer{"사용하고 있는 닉네임입니다.", "존재하는 닉네임", Type::USING_NICK_NAME}));
}

TEST_F(NickCheckRulesTest, NoSignedInPlayerSkipsTheOwnNameRule) {
    // SetUp signed "Polar" in, and with the player gone the same name passes. TearDown then clears
    // a second time, so Clear has to tolerate having no player.
    ZuPlayerInfo::Clear();
    EXPECT_EQ(Check("Polar").type, Type::NONE);
}

// --- The duplicate check against the development server ---

class NickCheckServerTest : public lobbytest::LobbyServerTest {
protected:
    // The view copies each log line into this fixture, which is what Logged searches.
    void SetUp() override {
        LobbyServerTest::SetUp();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    }
    // The view holds a pointer to this fixture, so it is taken out before the base shuts down; a
    // line logged later would otherwise be written into a destroyed vector.
    void TearDown() override {
        ZuFirebase::SetLineView({});
        LobbyServerTest::TearDown();
    }

    // What one check came to. Either callback makes it done, and a test looks at both fields to
    // see that the other one did not run as well.
    struct Outcome {
        bool accepted = false;
        std::optional<RequestDelegateError> error;
        std::string errorName;
        bool Done() const { return accepted || error.has_value(); }
    };

    // Returns before the server has answered. The callbacks write through the reference, so the
    // outcome must live until the request is finished, and the caller has to step the engine.
    void Start(const std::string& name, Outcome& outcome) {
        ZuNickCheckManager::Instance().CheckNicknameProgress(
            name, [&outcome] { outcome.accepted = true; },
            [&outcome](const RequestDelegateError& error, const std::string& input) {
                outcome.error = error;
                outcome.errorName = input;
            });
    }
    // Starts one check and steps until a callback has run. If none does in time, the expectation
    // fails and an outcome with neither field set is returned.
    Outcome Run(const std::string& name) {
        Outcome outcome;
        Start(name, outcome);
        EXPECT_TRUE(StepUntil([&] { return outcome.Done(); })) << name;
        return outcome;
    }
    // A case-sensitive search for the part anywhere in the lines captured since SetUp.
    bool Logged(std::string_view part) const {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;
};

TEST_F(NickCheckServerTest, FreeNameIsAccepted) {
    const Outcome outcome = Run("Wandering");
    EXPECT_TRUE(outcome.accepted);
    EXPECT_FALSE(outcome.error);
    // Exactly one request, on the path of the signed-in user's own number.
    EXPECT_EQ(Sent("/users/" + std::to_string(userNum) + "/nickname/duplicationCheck"), 1);
}

TEST_F(NickCheckServerTest, RefusalsReachTheErrorCallback) {
    struct Case {
        const char* name;
        ErrorType errorType;
    };
    // "declined" comes back without an error but not free: a refusal, as a
    // taken name is, never an acceptance.
    for (const Case& c : {Case{"taken", ErrorType::UNAVAILABLE_NICKNAME}, Case{"declined", ErrorType::UNAVAILABLE_NICKNAME},
                          Case{"failing", static_cast<ErrorType>(9999)}}) {
        // The wished name must come back with the error unchanged, and the optional is asserted
        // before it is read.
        const Outcome outcome = Run(c.name);
        EXPECT_FALSE(outcome.accepted) << c.name;
        ASSERT_TRUE(outcome.error) << c.name;
        EXPECT_EQ(outcome.error->type, RequestDelegateError::Type::server) << c.name;
        EXPECT_EQ(outcome.error->errorType, c.errorType) << c.name;
        EXPECT_EQ(outcome.errorName, c.name);
    }
    EXPECT_TRUE(Logged("errorType = server / errorMsg = UNAVAILABLE_NICKNAME"));
}

TEST_F(NickCheckServerTest, HttpFailureReachesTheErrorCallback) {
    // Nothing is expected to listen at this local port, so the request fails in transport and
    // reports type http, where a refusal by the server reports type server.
    ApiConstants::SetServerUrl("http://127.0.0.1:9/");
    const Outcome outcome = Run("Wandering");
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->type, RequestDelegateError::Type::http);
    EXPECT_FALSE(outcome.accepted);
}

// Covers both paths, an accepted name and a refused one, since a refusal writes an error line of
// its own that could carry the name.
TEST_F(NickCheckServerTest, TheWishedNameStaysOutOfTheLog) {
    Run("Secretive");
    Run("taken");
    EXPECT_FALSE(Logged("Secretive"));
    EXPECT_FALSE(Logged("Input nickName"));
    EXPECT_FALSE(Logged("taken"));
}

TEST_F(NickCheckServerTest, ConcurrentChecksAnswerTheirOwnCallbacks) {
    Outcome free;
    Outcome taken;
    // Both checks are started before the engine is stepped again, so they are under way together;
    // an answer kept in one shared place would reach the wrong outcome.
    Start("Wandering", free);
    Start("taken", taken);
    EXPECT_TRUE(StepUntil([&] { return free.Done() && taken.Done(); }));
    EXPECT_TRUE(free.accepted);
    EXPECT_FALSE(free.error);
    EXPECT_FALSE(taken.accepted);
    EXPECT_TRUE(taken.error);
}

} // namespace

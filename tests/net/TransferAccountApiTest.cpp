// The account-transfer requests against the development server: a code
// issued for the old identity moves the account once, an expired or unknown
// code does not, the account choice joins only a listed account; and the
// check the screens make before a code is sent.
#include "net/api/TransferAccountApi.h"

#include <gtest/gtest.h>

#include <string>

#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/lib/Ascii.h"
#include "platform/lib/Json.h"
#include "tests/net/SignedInDevServerTest.h"

namespace {

using Duskwarden::Model::AuthProvider;

// The reply records as the screens declare them.
struct Issued {
    std::string validationCode;
    float validTimeLeft = 0;
};
struct Entered {
    bool success = false;
};
struct Confirmed {
    bool transferSuccess = false;
};
PF_JSON_FIELDS(Issued, validationCode, validTimeLeft);
PF_JSON_FIELDS(Entered, success);
PF_JSON_FIELDS(Confirmed, transferSuccess);

// The old identity the development server lists two accounts for.
constexpr std::int64_t kOld = 7001;

UserApi::UserIdentity OldIdentity(std::int64_t userNum = kOld) {
    UserApi::UserIdentity identity;
    identity.userNum = userNum;
    identity.authProvider = AuthProvider::EMAIL;
    identity.id = "old-id";
    identity.email = "old@example.test";
    identity.accessToken = "old-token";
    return identity;
}

class TransferAccountApiTest : public dwtest::SignedInDevServerTest {
protected:
    void ExpireCodes() {
        auto request = Tolvane::Http::HttpRequestFactory::Post(server->url("/_dev/transfer/expire"),
                                                              pf::Box(pf::JsonValue::Object()));
        ASSERT_TRUE(StepUntil([&] { return Tolvane::Http::HttpRequestStatesExtensions::IsFinal(request->State()); }));
    }
};

TEST_F(TransferAccountApiTest, AnIssuedCodeMovesTheAccountOnce) {
    const Issued issued = Ok<Issued>(TransferAccountApi::create(OldIdentity()));
    EXPECT_TRUE(TransferAccountApi::IsValidCode(issued.validationCode)) << issued.validationCode;
    EXPECT_FLOAT_EQ(issued.validTimeLeft, 600.f);

    EXPECT_TRUE(Ok<Entered>(TransferAccountApi::enter(kOld, issued.validationCode)).success);
    EXPECT_FALSE(Ok<Entered>(TransferAccountApi::enter(kOld, issued.validationCode)).success) << "used up";
}

TEST_F(TransferAccountApiTest, ACodeTypedInLowerCaseIsTheSameCode) {
    std::string code = Ok<Issued>(TransferAccountApi::create(OldIdentity())).validationCode;
    for (char& c : code) c = pf::ascii::ToLower(c);
    EXPECT_TRUE(Ok<Entered>(TransferAccountApi::enter(kOld, code)).success);
}

TEST_F(TransferAccountApiTest, AnExpiredOrUnknownCodeMovesNothing) {
    const Issued issued = Ok<Issued>(TransferAccountApi::create(OldIdentity()));
    ExpireCodes();
    EXPECT_FALSE(Ok<Entered>(TransferAccountApi::enter(kOld, issued.validationCode)).success);
    EXPECT_FALSE(Ok<Entered>(TransferAccountApi::enter(kOld, "ZZZZ9999")).success);
}

TEST_F(TransferAccountApiTest, TheIssueRefusesABodyThatIsNotThePathsIdentity) {
    UserApi::UserIdentity other = OldIdentity(kOld + 1);
    auto request = Tolvane::Http::HttpRequestFactory::Post(ApiConstants::Url("/transferAccount/create/{0}", kOld),
                                                          pf::Box(pf::ToJsonValue(other)));
    const auto [error, result] = Run<Issued>(request);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->type, RequestDelegateError::Type::server);
    EXPECT_EQ(error->errorType, ErrorType::PARAMETER_VALIDATION_FAILED);
    EXPECT_TRUE(!result || result->validationCode.empty()) << "no code issued";
}

TEST_F(TransferAccountApiTest, TheChoiceJoinsOnlyAnAccountOfTheOldIdentity) {
    struct Case {
        std::int64_t chosen;
        std::int64_t old;
        bool joined;
    };
    const Case cases[] = {{8001, kOld, true}, {8002, kOld, true}, {8003, kOld, false}, {8001, kOld + 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chosen) + " for " + std::to_string(c.old));
        EXPECT_EQ(Ok<Confirmed>(TransferAccountApi::confirm(c.chosen, c.old)).transferSuccess, c.joined);
    }
}

TEST(TransferAccountCodeTest, OnlyEightLettersOrDigitsAreACode) {
    struct Case {
        const char* code;
        bool valid;
    };
    const Case cases[] = {
        {"AB12CD34", true},   {"ab12cd34", true},  {"AB12CD3", false},   {"AB12CD345", false},
        {"", false},          {"AB12/D34", false}, {"AB12?D34", false},  {"..AB12CD", false},
        {"AB12 D34", false},  {"AB12-D34", false}, {"AB12%2F4", false},  {"AB12CD3\xC3\xA9", false},
    };
    for (const Case& c : cases) EXPECT_EQ(TransferAccountApi::IsValidCode(c.code), c.valid) << c.code;
}

} // namespace

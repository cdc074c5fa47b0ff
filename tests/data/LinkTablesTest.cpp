// The link tables: the named links of the start-up's url map (through the
// table the game manager makes of them) and the social-network links of the
// sample table content/metaData/sns.json, with their misses and the
// addresses they refuse to answer.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/app/ZuGameManager.h"
#include "data/DataRegistration.h"
#include "data/tables/SnsDB.h"
#include "data/tables/UrlDB.h"
#include "platform/engine/Application.h"
#include "platform/lib/Json.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"

namespace {

// Checks two tables that answer links, each of which gives an empty string in place of an address
// that is not http or https. UrlDB finds a link by name and logs a miss; ZuGameManager makes such
// a table from the map it is given and opens what the table answers. SnsDB finds a link by
// platform and language and falls back to "En". The log gathers lines over a whole test, so tests
// clear it between calls whose exact output they compare.
class LinkTablesTest : public ::testing::Test {
protected:
    dw::test::CapturedLog log; // holds the engine
};

TEST_F(LinkTablesTest, EveryAccessorReadsItsOwnNameAndAnEmptyTableLogsEach) {
    using Accessor = std::string (UrlDB::*)() const;
    // Pairs each name with a member function pointer, so one loop can run every listed accessor
    // against both a filled and an empty table.
    const std::vector<std::pair<std::string, Accessor>> accessors = {
        {"helpShift", &UrlDB::helpShift},         {"chinaCS", &UrlDB::chinaCS},
        {"cafeQQ", &UrlDB::cafeQQ},               {"cafeJapan", &UrlDB::cafeJapan},
        {"cafeDefault", &UrlDB::cafeDefault},     {"cafePandrel", &UrlDB::cafePandrel},
        {"cafeNaver", &UrlDB::cafeNaver},         {"PandrelDiscord", &UrlDB::PandrelDiscord},
        {"storeAndroid", &UrlDB::storeAndroid},   {"storeIOS", &UrlDB::storeIOS},
        {"storeChina", &UrlDB::storeChina},       {"dmmTermPage", &UrlDB::dmmTermPage},
        {"dmmPay", &UrlDB::dmmPay},               {"pandrelPay", &UrlDB::pandrelPay},
        {"twitch", &UrlDB::twitch},               {"steamPatchNote", &UrlDB::steamPatchNote},
        {"dmmFAQ", &UrlDB::dmmFAQ},               {"steamFAQ", &UrlDB::steamFAQ},
        {"dmmNotice", &UrlDB::dmmNotice},         {"steamNotice", &UrlDB::steamNotice},
        {"communityEtc", &UrlDB::communityEtc},   {"steamCS", &UrlDB::steamCS},
        {"helpShiftAll", &UrlDB::helpShiftAll},   {"helpShiftJa", &UrlDB::helpShiftJa},
        {"helpShiftEn", &UrlDB::helpShiftEn},
    };
    std::map<std::string, std::string> urls;
    // Each address ends in its own name, so an accessor that reads another one's key returns a
    // visibly wrong link.
    for (const auto& [name, accessor] : accessors) urls[name] = "https://links.example/" + name;
    const UrlDB filled(urls);
    const UrlDB empty;
    for (const auto& [name, accessor] : accessors) {
        SCOPED_TRACE(name);
        EXPECT_EQ((filled.*accessor)(), "https://links.example/" + name);
        log.Clear();
        EXPECT_EQ((empty.*accessor)(), "");
        // Compares the whole log, so a miss must write exactly one line, with the accessor's own
        // key in it.
        EXPECT_EQ(log.Texts(), std::vector<std::string>{"[GameDB] Failed to find url path. key : " + name});
    }
}

TEST_F(LinkTablesTest, OnlyWebAddressesAreAnswered) {
    // The names all exist here, so a refusal is logged as a bad address and not as a missing name,
    // even for the empty value of steamCS. "https:" shows that the scheme alone is not enough.
    const UrlDB table({{"helpShift", "https://help.example/a?b=c"},
                       {"twitch", "HTTP://twitch.example/duskwarden"},
                       {"cafeNaver", "javascript:alert(1)"},
                       {"storeChina", "market://details?id=duskwarden"},
                       {"dmmPay", "file:///etc/passwd"},
                       {"cafeQQ", "https:"},
                       {"steamCS", ""}});
    EXPECT_EQ(table.helpShift(), "https://help.example/a?b=c");
    EXPECT_EQ(table.twitch(), "HTTP://twitch.example/duskwarden") << "the scheme in any case";
    EXPECT_TRUE(log.Errors().empty());
    for (const std::string name : {"cafeNaver", "storeChina", "dmmPay", "cafeQQ", "steamCS"}) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_EQ(table.GetUrl(name), "");
        EXPECT_EQ(log.Errors(),
                  std::vector<std::string>{"[GameDB] The url path is not an http(s) address. key : " + name});
    }
}

TEST_F(LinkTablesTest, TheGameManagerOpensOnlyWhatTheTableAnswers) {
    RegisterData();
    ZuGameManager& manager = ZuGameManager::Instance();
    manager.SetURLData({{"storeChina", "intent://scan/#Intent;scheme=zxing;end"}});
    manager.OpenStore();
    EXPECT_EQ(pf::Application::LastOpenedUrl(), "") << "nothing but an empty address reaches the browser";
    // The same call with a web address does reach the browser, which shows that the empty result
    // above came from the refused address and not from OpenStore doing nothing.
    manager.SetURLData({{"storeChina", "https://store.example/duskwarden"}});
    manager.OpenStore();
    EXPECT_EQ(pf::Application::LastOpenedUrl(), "https://store.example/duskwarden");
    // The manager is a single shared instance that outlives this test, so its links are emptied
    // for the tests that follow.
    manager.SetURLData({});
}

class SnsDBTest : public LinkTablesTest {
protected:
    // The base class is constructed first, so the log and the engine it holds exist before the
    // sample is read.
    SnsDB table{pf::FromJson<SnsDB::Model>(SampleTable("sns"))};
};

TEST_F(SnsDBTest, ALanguageWithoutALinkFallsBackToEnglish) {
    ASSERT_EQ(table.snsLinks.size(), 5u);
    // Korean has no discord link and gets the "En" one, while youtube has its own Korean link. A
    // missing language is an ordinary case and logs nothing, even when "En" is missing too.
    const struct {
        const char* platform;
        const char* language;
        const char* link;
    } table_[] = {
        {"discord", "Ja", "https://discord.example/duskwarden_jp"},
        {"discord", "En", "https://discord.example/duskwarden"},
        {"discord", "Ko", "https://discord.example/duskwarden"},
        {"discord", "en", "https://discord.example/duskwarden"}, // case-sensitive: "en" is not "En"
        {"youtube", "Ko", "https://youtube.example/@duskwarden_kr"},
        {"x", "Ko", "https://x.example/duskwarden_kr"},
        {"x", "Ja", ""}, // no "En" link either: empty, and no log
    };
    for (const auto& row : table_) {
        SCOPED_TRACE(std::string(row.platform) + "/" + row.language);
        log.Clear();
        EXPECT_EQ(table.FindLink(row.platform, row.language), row.link);
        EXPECT_EQ(log.Texts(), std::vector<std::string>{});
    }
    EXPECT_EQ(table.GetDefualtLink("youtube"), "https://youtube.example/@duskwarden");
}

TEST_F(SnsDBTest, AnUnknownPlatformLogsAndAnswersEmpty) {
    // An unknown platform does log, unlike a missing language. A table without any links takes the
    // same path, as the last check shows.
    EXPECT_EQ(table.FindLink("Discord", "En"), "") << "platforms match exactly";
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"[SnsDB.FindLink] platform is not exist"});
    log.Clear();
    EXPECT_EQ(table.GetDefualtLink("myspace"), "");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"[SnsDB.GetDefualtLink] platform is not exist"});
    log.Clear();
    EXPECT_EQ(SnsDB().FindLink("discord", "En"), "");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"[SnsDB.FindLink] platform is not exist"});
}

TEST_F(SnsDBTest, ALinkThatIsNoWebAddressIsNotAnswered) {
    // The raw string needs the delimiter j because the JSON contains )" after void(0, which would
    // end a plain R"( literal early.
    const SnsDB bad(pf::FromJson<SnsDB::Model>(
        R"j({"snsLinks":[{"plf":"x","lan":"Ko","lnk":"javascript:void(0)"},{"plf":"x","lan":"En","lnk":"https://x.example/"}]})j"));
    // The fallback is for a language without a row only. "Ko" has a row with a refused address, so
    // it answers empty although a good "En" link exists; "Ja" has no row and gets that link.
    EXPECT_EQ(bad.FindLink("x", "Ko"), "");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{
                                "[SnsDB] The link is not an http(s) address. platform : x, language : Ko"});
    EXPECT_EQ(bad.FindLink("x", "Ja"), "https://x.example/");
}

} // namespace

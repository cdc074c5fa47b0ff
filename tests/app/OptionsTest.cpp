/*
 * Checks the command-line parser by running argument lists through it and reading back the
 * resulting options, their description and the errors. Parse builds the argc and argv pair that a
 * real start would pass, so the tests need only list the arguments. Bad input must end in
 * std::invalid_argument with the option's name in the message. The stop condition and the clock
 * choice are checked as parsed values; no client is started.
 */
#include "app/Options.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// The program name is inserted before the pointers are taken, because an insert could move the
// strings and leave argv dangling. args is a copy that ends with this call, so the returned
// options must not point into it.
app::Options Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "duskwarden");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return app::ParseOptions(static_cast<int>(argv.size()), argv.data());
}

} // namespace

TEST(Options, ReadsEveryOptionInBothSpellings) {
    auto o = Parse({"--server", "http://127.0.0.1:9000/", "--content", "http://127.0.0.1:9001/cdn/game/", "--data=/tmp/d", "--frames", "120",
                    "--seconds=2.5", "--until", "scene=LobbyScene", "--view", "every:10", "-v", "--steps",
                    "--answer", "cancel", "--press", "BTN_QQ", "--press=BTN_SMS", "--no-server-check"});
    EXPECT_EQ(o.server, "http://127.0.0.1:9000");
    EXPECT_EQ(o.content, "http://127.0.0.1:9001/cdn/game");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.frames, 120);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.until, "scene=LobbyScene");
    EXPECT_EQ(o.view, "every:10");
    EXPECT_TRUE(o.logToStderr);
    EXPECT_TRUE(o.steps);
    EXPECT_EQ(o.answer, "cancel");
    // A repeated --press adds to the list in the order given; it does not replace the earlier one.
    EXPECT_EQ(o.press, (std::vector<std::string>{"BTN_QQ", "BTN_SMS"}));
    EXPECT_FALSE(o.serverCheck);
    // Compares everything from " log=" on, so the order of the parts is fixed too. If that part
    // were absent, find would give npos and substr would throw.
    EXPECT_EQ(app::Describe(o).substr(app::Describe(o).find(" log=")), " log=stderr steps answer=cancel press=BTN_QQ press=BTN_SMS no-server-check");

    const auto development = Parse({"--development"});
    EXPECT_TRUE(development.development);
    EXPECT_NE(app::Describe(development).find(" development"), std::string::npos);

    auto plain = Parse({});
    EXPECT_FALSE(plain.development);
    EXPECT_FALSE(plain.steps);
    EXPECT_EQ(plain.answer, "");
    EXPECT_TRUE(plain.serverCheck);
}

TEST(Options, RejectsBadInputNamingTheOption) {
    struct Case { std::vector<std::string> args; const char* mentions; };
    // For a frame count, "2.5" is refused as not whole, and "1e300" and the 23-digit number as too
    // large. An empty value is refused in both spellings, as with --data.
    const Case cases[] = {
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--view", "sometimes"}, "--view"},
        {{"--view", "every:0"}, "--view"},
        {{"--server", "ftp://x"}, "--server"},
        {{"--colour"}, "--colour"},
        {{"--frames", "2.5"}, "--frames"},
        {{"--frames", "1e300"}, "--frames"},
        {{"--frames", "99999999999999999999999"}, "--frames"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--until", "weather=rain"}, "--until"},
        {{"--until", "lobby"}, "--until"},
        {{"--until", "frame="}, "--until"},
        {{"--until", "frame=-1"}, "--until"},
        {{"--until", "frame=3x"}, "--until"},
        {{"--until", "scene="}, "--until"},
        {{"--data", ""}, "--data"},
        {{"--data="}, "--data"},
        {{"--answer"}, "--answer"},
        {{"--answer", "yes"}, "--answer"},
        {{"--answer="}, "--answer"},
        {{"--content", "/cdn"}, "--content"},
        {{"--press"}, "--press"},
        {{"--press="}, "--press"},
    };
    for (const auto& c : cases) {
        try {
            Parse(c.args);
            // Reached only if Parse did not throw. It records the failure and lets the loop go on
            // to the remaining cases. Another exception type, such as std::out_of_range from a
            // number conversion, is not caught below and would end the test.
            ADD_FAILURE() << "accepted " << c.args[0];
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST(Options, ParsesStopConditionsAndTheFastClock) {
    auto none = Parse({});
    EXPECT_EQ(none.stop.kind, app::StopCondition::Kind::None);
    EXPECT_FALSE(none.fast);

    auto frame = Parse({"--until", "frame=12", "--fast"});
    EXPECT_EQ(frame.stop.kind, app::StopCondition::Kind::Frame);
    EXPECT_EQ(frame.stop.frame, 12);
    EXPECT_TRUE(frame.fast);
    EXPECT_NE(app::Describe(frame).find(" fast"), std::string::npos);

    // Only the first equals sign separates option from value, so the value here is
    // "scene=LobbyScene", which is then split again into kind and name.
    auto scene = Parse({"--until=scene=LobbyScene"});
    EXPECT_EQ(scene.stop.kind, app::StopCondition::Kind::Scene);
    EXPECT_EQ(scene.stop.scene, "LobbyScene");
    EXPECT_EQ(scene.until, "scene=LobbyScene");
}

TEST(Options, ASpeedPacesTheManualClock) {
    auto o = Parse({"--speed", "4"});
    EXPECT_DOUBLE_EQ(o.speed, 4.0);
    EXPECT_FALSE(o.fast);
    // A speed selects the manual clock without setting fast; with neither option the clock is not
    // manual.
    EXPECT_TRUE(app::ManualClock(o));
    EXPECT_NE(app::Describe(o).find(" speed=4"), std::string::npos);
    EXPECT_FALSE(app::ManualClock(Parse({})));
    // Zero, negative and not-a-number speeds are refused, and so is 1001: the speed has an upper
    // limit as well.
    for (const char* bad : {"0", "-2", "nan", "1001", "fast"}) {
        try {
            Parse({"--speed", bad});
            ADD_FAILURE() << "accepted --speed " << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("--speed"), std::string::npos) << e.what();
        }
    }
}

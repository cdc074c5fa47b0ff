/*
 * Checks how the Logger's level mask routes messages, how it formats them and how it builds colour
 * markup. The fixture captures two outputs: console takes lines from the platform log handler, and
 * app takes lines from the game log's line view. LogAll sends one message of each kind, so a test
 * sets a mask, calls it and compares both lists.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/log/ZuFirebase.h"
#include "net/http/LibraryLog.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

using namespace Tolvane::Log;

namespace {

class LibraryLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        handler = pf::AddLogHandler([this](const std::string& text, const std::string&, pf::LogType type) {
            console.push_back(std::string(pf::LogTypeName(type)) + ":" + text);
        });
        // Warnings and errors reach the game log; its line view shows what arrived there.
        ZuFirebase::SetLineView([this](std::string_view t, dw::LogLevel level) {
            const char* mark = level == dw::LogLevel::Warning ? "W:" : level == dw::LogLevel::Error ? "E:" : "L:";
            app.push_back(mark + std::string(t));
        });
    }
    // Both callbacks in SetUp capture this fixture, so the handler has to go before the object
    // does. The build kind is put back before the Logger is reset, since the reset takes its first
    // level from it.
    void TearDown() override {
        pf::RemoveLogHandler(handler);
        pf::SetLogEcho(true);
        ZuFirebase::ResetForTests();
        pf::Application::SetDevelopmentBuild(false);
        Logger::ResetForTests();
    }
    // The argument 7 shows up in the expected texts, which proves that formatting ran as well as
    // routing.
    void LogAll() {
        std::array<pf::FormatArg, 1> args{7};
        Logger::Log("log {0}", args);
        Logger::Warning("warn {0}", args);
        Logger::Error("error {0}", args);
        Logger::Exception(pf::InvalidOperationException("boom"));
    }
    pf::LogHandlerId handler = 0;
    std::vector<std::string> console, app;
};

} // namespace

TEST_F(LibraryLogTest, BuildKindDecidesTheFirstLevel) {
    pf::Application::SetDevelopmentBuild(false);
    Logger::ResetForTests();
    EXPECT_EQ(Logger::GetLogLevel(), LogLevel::Error | LogLevel::Exception);
    LogAll();
    EXPECT_EQ(app, (std::vector<std::string>{"E:error 7"}));
    ASSERT_EQ(console.size(), 1u);
    // Searched for and not compared whole, because the handler puts the log type in front of the
    // text.
    EXPECT_NE(console[0].find("System.InvalidOperationException: boom"), std::string::npos);

    pf::Application::SetDevelopmentBuild(true);
    Logger::ResetForTests();
    EXPECT_EQ(Logger::GetLogLevel(), LogLevel::All);
}

// Log and Exception end up in console, Warning and Error in app, so All gives two lines in each.
TEST_F(LibraryLogTest, EachLevelBitRebindsItsOwnEntryPoint) {
    struct Case {
        LogLevel mask;
        std::vector<std::string> app;
        std::size_t consoleLines;
    };
    const Case cases[] = {
        {LogLevel::None, {}, 0},
        {LogLevel::Log, {}, 1},
        {LogLevel::Warning, {"W:warn 7"}, 0},
        {LogLevel::Warning | LogLevel::Error, {"W:warn 7", "E:error 7"}, 0},
        {LogLevel::Exception, {}, 1},
        {LogLevel::All, {"W:warn 7", "E:error 7"}, 2},
    };
    for (const auto& c : cases) {
        console.clear();
        app.clear();
        Logger::SetLogLevel(c.mask);
        LogAll();
        EXPECT_EQ(app, c.app) << static_cast<int>(c.mask);
        EXPECT_EQ(console.size(), c.consoleLines) << static_cast<int>(c.mask);
    }
    Logger::SetLogLevel(LogLevel::Warning | LogLevel::Error);
    EXPECT_TRUE(Logger::IsEnabled(LogLevel::Warning | LogLevel::Error));
    // IsEnabled needs every bit asked for: Warning is on but Log is not, so the pair is refused.
    EXPECT_FALSE(Logger::IsEnabled(LogLevel::Warning | LogLevel::Log));
}

TEST_F(LibraryLogTest, MessageFormatsOnlyWithArguments) {
    std::array<pf::FormatArg, 1> five{5};
    EXPECT_EQ(Logger::Message("value {0}", five), "value 5");
    // With no arguments the text is passed through untouched, so braces in a plain message do no
    // harm.
    EXPECT_EQ(Logger::Message("value {0}", {}), "value {0}");
    EXPECT_THROW(Logger::Message("value {1}", five), pf::FormatException);
}

TEST_F(LibraryLogTest, LogTextColourIsLowerCaseHex) {
    EXPECT_EQ(Logger::GetLogTextColor("hit", 255, 0, 10), "<color=#ff000a>hit</color>");
    // The fourth byte is alpha and does not appear in the markup. Above, 0 and 10 become "00" and
    // "0a", padded to two digits.
    const std::uint8_t rgba[4] = {0x86, 0xE5, 0x7F, 0x00};
    EXPECT_EQ(Logger::GetLogTextColor("x", rgba), "<color=#86e57f>x</color>");
}

/*
 * These tests drive a typed key-value store that lives in memory and is written as one JSON file
 * under the persistent data path. Most of them go either from setters through Save and Restart to
 * getters, or from bytes put on disk through Restart to the first getter, which is what loads the
 * file. The store, the data path, the size cap and the rename hook are shared by the whole
 * process, so the fixture and the tests put them back. The later tests cover what happens to a
 * file that is corrupt, too long or unreadable.
 */
#include "platform/engine/PlayerPrefs.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cmath>
#include <limits>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace pf {
namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The data path has to point into this test's own folder before any getter runs, because the
    // first access after a Reset loads from it. The folder itself is not made here, so tests that
    // place a file by hand create it first.
    void SetUp() override {
        Application::Reset();
        Application::SetPersistentDataPath(dir / "persistent");
        PlayerPrefs::Reset();
    }
    // The rename hook is process-wide and would otherwise fire on saves in later tests.
    void TearDown() override {
        Files::SetBeforeRenameHookForTests(nullptr);
        PlayerPrefs::Reset();
        Application::Reset();
    }
    // What a new run of the application sees.
    static void Restart() { PlayerPrefs::Reset(); }
    std::string File() const { return dir / "persistent/PlayerPrefs.json"; }
    // Puts raw bytes in place without going through the store. They take effect only after
    // Restart, since values already loaded are not read again.
    void WriteFile(const std::string& bytes) {
        Files::CreateDirectory(dir / "persistent");
        Files::WriteAllBytes(File(), bytes);
    }

    dwtest::TempDir dir;
};

TEST_F(PlayerPrefsTest, DefaultsAndTypesAreKept) {
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    EXPECT_EQ(PlayerPrefs::GetString("name", "guest"), "guest");
    EXPECT_EQ(PlayerPrefs::GetInt("level", 7), 7);
    PlayerPrefs::SetString("name", "Ari");
    PlayerPrefs::SetInt("level", 12);
    PlayerPrefs::SetFloat("volume", 0.75f);
    EXPECT_TRUE(PlayerPrefs::HasKey("name"));
    // Asking a key as another type gives the default, as game code expects.
    EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);
    // No conversion happens even between numbers: level holds the int 12, yet asking for a float
    // gives the default.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("level", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("volume", "none"), "none");
    PlayerPrefs::SetInt("name", 5); // a new type replaces the old value
    EXPECT_EQ(PlayerPrefs::GetInt("name"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("name", "gone"), "gone");
    PlayerPrefs::DeleteKey("name");
    // Deleting a missing key is not an error.
    PlayerPrefs::DeleteKey("never-there");
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    // Keys and values must both be valid UTF-8: 0xff can never occur in it, and 0xc3 opens a
    // two-byte sequence that is not finished here. The refusal comes before anything is stored, so
    // k stays absent.
    EXPECT_THROW(PlayerPrefs::SetString("bad\xff", "x"), ArgumentException);
    EXPECT_THROW(PlayerPrefs::SetString("k", "\xc3"), ArgumentException);
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
}

TEST_F(PlayerPrefsTest, ValuesSurviveARestartOnlyWhenSaved) {
    const float inf = std::numeric_limits<float>::infinity();
    // The newline and the quotes must be escaped in JSON, and the last character takes several
    // bytes in UTF-8.
    PlayerPrefs::SetString("keySetting", "BASIC_SEARCH=S,\n\"quoted\" 가");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
    PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
    PlayerPrefs::SetFloat("third", 1.0f / 3.0f);
    PlayerPrefs::SetFloat("whole", 3.0f); // stays a float, not an int
    // JSON has no number literal for NaN or the infinities, so these three need a form of their
    // own in the file.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("inf", inf);
    PlayerPrefs::SetFloat("-inf", -inf);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("unsaved", 1);
    Restart();

    EXPECT_EQ(PlayerPrefs::GetString("keySetting"), "BASIC_SEARCH=S,\n\"quoted\" 가");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("third"), 1.0f / 3.0f); // bit-exact
    EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 3.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("whole", -1), -1);
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), inf);
    EXPECT_EQ(PlayerPrefs::GetFloat("-inf"), -inf);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("max"));
}

TEST_F(PlayerPrefsTest, QuitSavesWhatHandlersWrote) {
    // The handler writes during Quit, and nobody calls Save here. Finding lastExit after the
    // restart shows that the save comes after the handlers have run; an earlier save would keep
    // only coins.
    auto token = Application::Quitting().Add([] { PlayerPrefs::SetInt("lastExit", 1); });
    PlayerPrefs::SetInt("coins", 40);
    Application::Quit();
    Application::Quitting().Remove(token);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 40);
    EXPECT_EQ(PlayerPrefs::GetInt("lastExit"), 1);
}

// SIGKILL cannot be caught, so no destructor or cleanup code runs, just as when the process is
// killed from outside.
void KillSelf(const std::string&) { ::raise(SIGKILL); }

TEST_F(PlayerPrefsTest, AWriteKilledBeforeItsRenameLeavesTheOldValues) {
    PlayerPrefs::SetInt("stage", 3);
    PlayerPrefs::SetString("hero", "old");
    PlayerPrefs::Save();
    const std::string before = Files::ReadAllText(File());

    // The child gets its own copy of the store and is the only one to set the hook, so the parent
    // survives to inspect the file.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PlayerPrefs::SetInt("stage", 4);
        // The new content is far longer than the old, so even a partly overwritten file would
        // differ from the text read before.
        PlayerPrefs::SetString("hero", std::string(100000, 'n'));
        Files::SetBeforeRenameHookForTests(&KillSelf);
        PlayerPrefs::Save();
        ::_exit(0); // not reached: the hook kills the process
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A normal exit would mean the hook was never reached, and the checks below would then prove
    // nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    EXPECT_EQ(Files::ReadAllText(File()), before);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("stage"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("hero"), "old");
    PlayerPrefs::SetInt("stage", 5); // the next save still works and leaves no stray file
    PlayerPrefs::Save();
    EXPECT_EQ(Files::GetFiles(dir / "persistent").size(), 1u);
}

TEST_F(PlayerPrefsTest, ACorruptFileIsKeptAsideAndPrefsStartEmpty) {
    // One bad entry condemns the whole file; valid entries next to it are not salvaged. 4294967296
    // is 2^32, which would turn into 0 if cut to 32 bits. Strings holding a NUL are built with an
    // explicit length, because a plain literal would end at the first NUL.
    const std::vector<std::string> corrupt = {
        "not json",
        "{\"int\": {\"a\": 1}",              // truncated
        "[1, 2]",                            // not an object
        "{\"int\": {\"a\": \"x\"}}",         // wrong kind
        "{\"int\": {\"a\": 1.5}}",
        "{\"int\": {\"a\": 4294967296}}",    // beyond 32 bits
        "{\"float\": {\"a\": \"fast\"}}",
        "{\"string\": {\"a\": 1}}",
        "{\"int\": {\"a\": 1}, \"string\": {\"a\": \"x\"}}", // one key, two types
        "{\"colour\": {}}",
        "{\"int\": []}",
        std::string("{\"string\": {\"a\": \"\xff\"}}"),
        std::string("\0\0\0", 3),
        "",
        std::string("{\"int\": {\"a\": 1}}\0garbage", 25), // a NUL ends the parser's input
        std::string("{\"string\": {\"a\": \"x\0y\"}}", 25),
        "{\"int\": {\"a\": 1}} trailing",
        "{\"int\": {\"a\": 1}}{}",
    };
    for (const std::string& bytes : corrupt) {
        SCOPED_TRACE(bytes);
        // Removes the copy left by the previous round, so that each round's copy gets the plain
        // .corrupt name again.
        Files::DeleteFiles(dir / "persistent", "*");
        WriteFile(bytes);
        Restart();
        // This first access loads the file and moves it aside, so it must come before the checks
        // on disk.
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
        EXPECT_FALSE(Files::Exists(File()));
        ASSERT_TRUE(Files::Exists(File() + ".corrupt"));
        // Compared as raw bytes, since some cases hold NULs or invalid UTF-8.
        const std::vector<std::uint8_t> kept = Files::ReadAllBytes(File() + ".corrupt");
        EXPECT_EQ(std::string(kept.begin(), kept.end()), bytes);
    }

    // A second bad file does not overwrite the first one kept aside.
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    WriteFile("garbage");
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(Files::Exists(File() + ".corrupt"));
    EXPECT_EQ(Files::ReadAllText(File() + ".corrupt.2"), "garbage");
}

// Copies are numbered one past the highest there and only the newest three
// stay; names that are not copies are left alone.
TEST_F(PlayerPrefsTest, OnlyTheNewestCorruptCopiesAreKept) {
    Files::CreateDirectory(dir / "persistent");
    Files::WriteAllText(File() + ".corrupted", "not a copy");
    Files::WriteAllText(File() + ".corrupt.x", "not a copy");
    // The unnumbered copy counts as 1. The fourth start adds 4 and drops 1, the fifth adds 5 and
    // drops 2, which leaves 3, 4 and 5.
    for (int start = 1; start <= 5; ++start) {
        WriteFile("bad start " + std::to_string(start));
        Restart();
        // The access is needed in every round: without it the next WriteFile would replace a file
        // that was never loaded.
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    }
    EXPECT_EQ(Files::GetFiles(dir / "persistent", "PlayerPrefs.json.corrupt*").size(), 5u); // 3 copies + 2 others
    EXPECT_FALSE(Files::Exists(File() + ".corrupt"));
    EXPECT_FALSE(Files::Exists(File() + ".corrupt.2"));
    for (int n = 3; n <= 5; ++n)
        EXPECT_EQ(Files::ReadAllText(File() + ".corrupt." + std::to_string(n)), "bad start " + std::to_string(n));
    EXPECT_EQ(Files::ReadAllText(File() + ".corrupted"), "not a copy");
    EXPECT_EQ(Files::ReadAllText(File() + ".corrupt.x"), "not a copy");

    // A good file is never touched by the pruning.
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_TRUE(Files::Exists(File() + ".corrupt.5"));
}

TEST_F(PlayerPrefsTest, AFileLongerThanTheCapIsKeptAside) {
    const std::string at = "{\"int\": {\"a\": 7}, \"string\": {\"b\": \"x\"}}";
    struct Cap {
        // Initialised before the constructor body changes the cap, so it holds the old value for
        // the destructor to restore.
        std::uint64_t saved = PlayerPrefs::MaxFileBytes;
        explicit Cap(std::uint64_t bytes) { PlayerPrefs::MaxFileBytes = bytes; }
        ~Cap() { PlayerPrefs::MaxFileBytes = saved; }
    } cap(at.size());
    WriteFile(at);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 7);
    // The added space is still valid JSON, so length alone decides: 39 bytes load, 40 are refused.
    WriteFile(at + " ");
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(Files::ReadAllText(File() + ".corrupt"), at + " ");
}

// A preferences file that never ends: with the defaults the start reads a
// bounded amount, logs, keeps the link aside and starts empty; what is saved
// afterwards is a file of its own and survives the next start.
TEST_F(PlayerPrefsTest, AFileThatNeverEndsIsRefusedQuickly) {
    Files::CreateDirectory(dir / "persistent");
    // The device reports no useful size and never reaches an end, so only a limit on the bytes
    // actually read can stop the load.
    ASSERT_EQ(::symlink("/dev/zero", File().c_str()), 0);
    std::vector<std::string> warnings;
    SetLogEcho(false);
    const LogHandlerId handler = AddLogHandler([&](const std::string& text, const std::string&, LogType type) {
        if (type == LogType::Warning) warnings.push_back(text);
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    const auto took = std::chrono::steady_clock::now() - start;
    // The handler refers to the local warnings vector, so it is removed before the first ASSERT
    // that could leave the function.
    RemoveLogHandler(handler);
    SetLogEcho(true);
    EXPECT_LT(took, std::chrono::seconds(5));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("longer than the limit"), std::string::npos) << warnings[0];
    char target[64] = {};
    // readlink adds no terminating NUL; the zeroed buffer and the byte held back supply it.
    // Reading a link here proves that the link itself was renamed, not its content copied.
    ASSERT_GT(::readlink((File() + ".corrupt").c_str(), target, sizeof target - 1), 0);
    EXPECT_STREQ(target, "/dev/zero");

    PlayerPrefs::SetString("name", "Ari");
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ari");
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeReadIsAnErrorNotEmptiness) {
    // Unreadable is kept apart from corrupt: starting empty here could let a later save replace
    // values that are still there.
    Files::CreateDirectory(File()); // a folder where the file should be
    EXPECT_THROW(PlayerPrefs::GetInt("a"), IOException);
    EXPECT_TRUE(Files::DirectoryExists(File())); // nothing was moved
}

} // namespace
} // namespace pf

/*
 * Runs pf::Files against real files, in a temporary folder where a test needs one, and checks
 * contents, listings and typed exceptions. Text tests write known bytes and compare the decoded
 * text; error tests also look for the path or the system's reason in the message. ReadCap and
 * HookReset undo changes to settings shared by the whole process, which keeps later tests
 * unaffected. The atomic write tests watch the temporary file that stands beside the target until
 * the rename, one of them by killing a forked child just before it.
 */
#include "platform/lib/Files.h"

#include "platform/lib/Exceptions.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <future>
#include <optional>
#include <utility>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using pf::Files;

namespace {

// Keeps the order of the listing and drops only the folder, so expected names needn't contain the
// temporary path and sorting is still checked.
std::vector<std::string> Names(const std::vector<std::string>& paths) {
    std::vector<std::string> out;
    for (const auto& p : paths) out.push_back(Files::FileName(p));
    return out;
}

} // namespace

TEST(FilesText, ReadDetectsEveryByteOrderMarkAndDropsIt) {
    dwtest::TempDir dir;
    // Lengths are given where the bytes contain zeros, which would end a C string early: 12 is a
    // 2-byte mark plus five 2-byte letters, 24 a 4-byte mark plus five of 4. The UTF-32 LE mark
    // begins with the UTF-16 LE one, FF FE, so the longer must be tried first.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"no mark", "h\xC3\xA9llo"},
        {"UTF-8", "\xEF\xBB\xBFh\xC3\xA9llo"},
        {"UTF-16 LE", std::string("\xFF\xFEh\0\xE9\0l\0l\0o\0", 12)},
        {"UTF-16 BE", std::string("\xFE\xFF\0h\0\xE9\0l\0l\0o", 12)},
        {"UTF-32 LE", std::string("\xFF\xFE\0\0h\0\0\0\xE9\0\0\0l\0\0\0l\0\0\0o\0\0\0", 24)},
        {"UTF-32 BE", std::string("\0\0\xFE\xFF\0\0\0h\0\0\0\xE9\0\0\0l\0\0\0l\0\0\0o", 24)},
    };
    for (const auto& c : cases) {
        Files::WriteAllBytes(dir / "t.txt", c.bytes);
        EXPECT_EQ(Files::ReadAllText(dir / "t.txt"), "h\xC3\xA9llo") << c.what;
    }
}

TEST(FilesText, WriteIsUtf8WithoutMarkAndBytesRoundTrip) {
    dwtest::TempDir dir;
    Files::WriteAllText(dir / "a.txt", "abc");
    // A UTF-8 mark would make this 6.
    EXPECT_EQ(Files::Size(dir / "a.txt"), 3u);
    Files::AppendAllText(dir / "a.txt", "d");
    EXPECT_EQ(Files::ReadAllText(dir / "a.txt"), "abcd");

    std::vector<std::uint8_t> bytes;
    // Multiplying by 7 and keeping the low byte runs through all 256 values, zeros included.
    for (int i = 0; i < 70000; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 7));
    Files::WriteAllBytes(dir / "b.bin", bytes);
    EXPECT_EQ(Files::ReadAllBytes(dir / "b.bin"), bytes); // longer than one read chunk

    Files::WriteAllText(dir / "empty", "");
    EXPECT_TRUE(Files::ReadAllBytes(dir / "empty").empty());
    EXPECT_EQ(Files::ReadAllText(dir / "empty"), "");
}

TEST(FilesText, LinesEndAtLfCrOrCrLf) {
    dwtest::TempDir dir;
    // The literal is split because \xBF followed directly by a would be read as one longer hex
    // escape.
    Files::WriteAllText(dir / "l.txt", "\xEF\xBB\xBF" "a\r\nb\rc\n\nd");
    EXPECT_EQ(Files::ReadAllLines(dir / "l.txt"), (std::vector<std::string>{"a", "b", "c", "", "d"}));
    // The end of the last line doesn't open an empty line after it.
    Files::WriteAllText(dir / "l.txt", "a\n");
    EXPECT_EQ(Files::ReadAllLines(dir / "l.txt"), (std::vector<std::string>{"a"}));
}

// Read as it arrives, the text gives the lines a whole read gives, also
// where a line end, a UTF-8 sequence or a surrogate pair straddles two reads.
TEST(FilesText, ReadLinesGivesTheLinesOfAWholeRead) {
    dwtest::TempDir dir;
    using namespace std::string_literals;
    constexpr std::size_t kRead = 65536; // one read of the line reader
    std::string utf16 = "\xFF\xFE"s;
    // Filler up to the edge: the 2-byte mark and 32766 units take 65534 bytes, so the high
    // surrogate fills the last two bytes of the first read and the low one starts the second.
    for (std::size_t i = 0; i < (kRead - 4) / 2; ++i) utf16 += "a\0"s;
    utf16 += "\x3D\xD8\x00\xDE\n\0b\0"s;
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines; // empty: as ReadAllLines gives
    };
    // In the CR LF and UTF-8 split rows, 65535 filler bytes leave room for one more: the CR, or
    // the first byte of the sequence, ends the first read and its partner opens the next.
    const Case cases[] = {
        {"mark and every line end", "\xEF\xBB\xBF\x61\r\nb\rc\n\nd"s, {"a", "b", "c", "", "d"}},
        {"ends with its line end", "a\r", {"a"}},
        {"one empty line", "\r\n", {""}},
        {"a mark alone", "\xFF\xFE", {}},
        {"CR LF split between reads", std::string(kRead - 1, 'x') + "\r\ny", {}},
        {"UTF-8 sequence split between reads", std::string(kRead - 1, 'x') + "\xC3\xA9\nz", {}},
        {"surrogate pair split between reads", utf16, {}},
        {"UTF-32 BE", "\0\0\xFE\xFF\0\0\0a\0\0\0\r\0\x01\xF6\x00"s, {"a", "\xF0\x9F\x98\x80"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Files::WriteAllBytes(dir / "l.txt", c.bytes);
        std::vector<std::string> got;
        Files::ReadLines(dir / "l.txt", [&](const std::string& line) { got.push_back(line); });
        // ReadAllLines is the yardstick, which spares writing out the 65 KB rows; an empty list of
        // expected lines only means that this is the sole check.
        EXPECT_EQ(got, Files::ReadAllLines(dir / "l.txt"));
        if (!c.lines.empty()) {
            EXPECT_EQ(got, c.lines);
        }
    }
    EXPECT_THROW(Files::ReadLines(dir / "none", [](const std::string&) {}), pf::FileNotFoundException);
}

TEST(FilesErrors, MissingFileAndMissingFolderAreTold) {
    dwtest::TempDir dir;
    try {
        Files::ReadAllText(dir / "none.txt");
        FAIL();
    } catch (const pf::FileNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find(dir / "none.txt"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos) << e.what();
    }
    // Opening fails with the same system error whether the file or its folder is missing, so
    // choosing the exception type takes more than that error code.
    EXPECT_THROW(Files::ReadAllBytes(dir / "no/such.txt"), pf::DirectoryNotFoundException);
    EXPECT_THROW(Files::WriteAllText(dir / "no/such.txt", "x"), pf::DirectoryNotFoundException);
    EXPECT_THROW(Files::Size(dir / "none"), pf::FileNotFoundException);
    EXPECT_THROW(Files::ReadAllBytes(dir.path()), pf::IOException); // a folder is not a file
    EXPECT_THROW(Files::GetFiles(dir / "nowhere"), pf::DirectoryNotFoundException);
}

TEST(FilesErrors, UnreadableFileIsAnIoErrorNamingTheCause) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    dwtest::TempDir dir;
    Files::WriteAllText(dir / "locked", "x");
    ::chmod((dir / "locked").c_str(), 0);
    try {
        Files::ReadAllText(dir / "locked");
        FAIL();
    } catch (const pf::FileNotFoundException&) {
        FAIL() << "permission is not absence";
    } catch (const pf::IOException& e) {
        EXPECT_NE(std::string(e.what()).find("Permission denied"), std::string::npos) << e.what();
    }
}

// A named pipe where a file belongs has no writer and would hold every read
// for ever: each read refuses it at once, naming why. (The pipe is written to
// only if a read hangs, so that the test fails instead of hanging too.)
TEST(FilesErrors, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
    dwtest::TempDir dir;
    const std::string pipe = dir / "BaseKeySetting.dat";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    using Read = void (*)(const std::string&);
    const std::pair<const char*, Read> reads[] = {
        {"bytes", [](const std::string& p) { Files::ReadAllBytes(p); }},
        {"capped bytes", [](const std::string& p) { Files::TryReadAllBytes(p, 100); }},
        {"text", [](const std::string& p) { Files::ReadAllText(p); }},
        {"lines", [](const std::string& p) { Files::ReadAllLines(p); }},
        {"line by line", [](const std::string& p) { Files::ReadLines(p, [](const std::string&) {}); }},
        {"copy", [](const std::string& p) { Files::Copy(p, p + ".copy"); }},
    };
    for (const auto& [what, read] : reads) {
        SCOPED_TRACE(what);
        // Runs on another thread so that a hang can be timed. The binding read is copied by an
        // init capture, since C++17 lambdas can't capture structured bindings directly.
        auto refusal = std::async(std::launch::async, [&, read = read] {
            try {
                read(pipe);
            } catch (const pf::IOException& e) {
                return std::string(e.what());
            }
            return std::string("read");
        });
        if (refusal.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
            ADD_FAILURE() << "the read waits for a writer";
            // Opening the write end without blocking succeeds only while a reader has the pipe
            // open. Closing it at once gives that reader end of file; without this, refusal.get()
            // below would wait for ever.
            const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
        }
        EXPECT_NE(refusal.get().find("not a regular file"), std::string::npos);
    }
    EXPECT_FALSE(Files::Exists(pipe + ".copy"));
}

namespace {

// Sets the process-wide cap for one scope; the destructor restores it also when an ASSERT returns
// early or an exception leaves the test.
class ReadCap {
public:
    explicit ReadCap(std::uint64_t bytes) { Files::MaxReadAllBytes = bytes; }
    ~ReadCap() { Files::MaxReadAllBytes = saved_; }

private:
    // Member initialisers run before the constructor body, so this holds the old cap by the time
    // the body writes the new one.
    std::uint64_t saved_ = Files::MaxReadAllBytes;
};

} // namespace

TEST(FilesLimits, WholeReadsTakeTheCapAndNotOneByteMore) {
    dwtest::TempDir dir;
    const ReadCap cap(1000);
    // 999 letters and the line end make exactly 1000 bytes, the cap.
    Files::WriteAllText(dir / "at", std::string(999, 'a') + "\n");
    Files::WriteAllText(dir / "past", std::string(1001, 'p'));
    EXPECT_EQ(Files::ReadAllBytes(dir / "at").size(), 1000u);
    EXPECT_EQ(Files::ReadAllText(dir / "at").size(), 1000u);
    EXPECT_EQ(Files::ReadAllLines(dir / "at").size(), 1u);
    using Read = void (*)(const std::string&);
    const std::pair<const char*, Read> reads[] = {
        {"bytes", [](const std::string& p) { Files::ReadAllBytes(p); }},
        {"text", [](const std::string& p) { Files::ReadAllText(p); }},
        {"lines", [](const std::string& p) { Files::ReadAllLines(p); }},
    };
    for (const auto& [what, read] : reads) {
        // The device reports no useful size and never ends, so the cap has to be enforced while
        // reading, not only from the size beforehand.
        for (const std::string& path : {dir / "past", std::string("/dev/zero")}) {
            try {
                read(path);
                ADD_FAILURE() << what << " of " << path << " accepted";
            } catch (const pf::IOException& e) {
                EXPECT_NE(std::string(e.what()).find("longer than the limit of 1000 bytes"), std::string::npos)
                    << e.what();
            }
        }
    }

    // The cap as a parameter: at it the file, past it none; an endless device stops at it.
    EXPECT_EQ(Files::TryReadAllBytes(dir / "past", 1001).value().size(), 1001u);
    // Past the cap the answer is an empty optional, not an exception. An empty file at cap 0 still
    // gives a value, with no bytes in it, and a missing file still throws.
    EXPECT_FALSE(Files::TryReadAllBytes(dir / "past", 1000).has_value());
    EXPECT_FALSE(Files::TryReadAllBytes("/dev/zero", 1u << 20).has_value());
    EXPECT_EQ(Files::TryReadAllBytes(dir / "past", 0), std::nullopt);
    Files::WriteAllText(dir / "empty", "");
    EXPECT_EQ(Files::TryReadAllBytes(dir / "empty", 0).value().size(), 0u);
    EXPECT_THROW(Files::TryReadAllBytes(dir / "none", 10), pf::FileNotFoundException);
}

// The line reader holds one line, not the file: a longer file reads, and a
// line past the cap fails after the lines before it were handed over.
TEST(FilesLimits, ReadLinesFailsAtALongLineAfterTheLinesBeforeIt) {
    dwtest::TempDir dir;
    const ReadCap cap(1000);
    std::string many;
    // 300 lines of 5 bytes make 1500, over the cap of 1000, though no single line comes near it.
    for (int i = 0; i < 300; ++i) many += "line\n";
    Files::WriteAllText(dir / "many", many);
    int count = 0;
    Files::ReadLines(dir / "many", [&](const std::string& line) { count += line == "line"; });
    EXPECT_EQ(count, 300);

    Files::WriteAllText(dir / "long", "one\ntwo\n" + std::string(1001, 'x') + "\nlast\n");
    for (const std::string& path : {dir / "long", std::string("/dev/zero")}) {
        std::vector<std::string> got;
        try {
            Files::ReadLines(path, [&](const std::string& line) { got.push_back(line); });
            ADD_FAILURE() << path << " read";
        } catch (const pf::IOException& e) {
            EXPECT_NE(std::string(e.what()).find("a line is longer than the limit of 1000 bytes"), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(got, path == "/dev/zero" ? std::vector<std::string>{} : (std::vector<std::string>{"one", "two"}));
    }
}

// A regular file is judged by its size: a sparse terabyte is refused at once,
// with the default cap, before a byte is read.
TEST(FilesLimits, ALongRegularFileIsRefusedFromItsSize) {
    dwtest::TempDir dir;
    const std::string path = dir / "sparse";
    Files::WriteAllText(path, "");
    // Extends the file to 2 to the power of 40 bytes without writing data, so it takes hardly any
    // space on file systems with sparse files.
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(1) << 40), 0);
    EXPECT_THROW(Files::ReadAllBytes(path), pf::IOException);
    EXPECT_FALSE(Files::TryReadAllBytes(path, Files::MaxReadAllBytes).has_value());
}

TEST(FilesOps, DeleteMoveCopyFollowTheRuntime) {
    dwtest::TempDir dir;
    Files::Delete(dir / "missing");          // quiet
    Files::Delete(dir / "no/folder/missing"); // quiet too
    EXPECT_THROW(Files::Delete(dir.path()), pf::IOException);

    Files::WriteAllText(dir / "a", "A");
    Files::WriteAllText(dir / "b", "B");
    // Without overwrite an existing target is refused, and both files keep their contents; a is
    // still needed for the copies below.
    EXPECT_THROW(Files::Move(dir / "a", dir / "b"), pf::IOException);
    EXPECT_EQ(Files::ReadAllText(dir / "b"), "B");
    EXPECT_THROW(Files::Copy(dir / "a", dir / "b"), pf::IOException);
    EXPECT_EQ(Files::ReadAllText(dir / "b"), "B");

    Files::Copy(dir / "a", dir / "c");
    EXPECT_EQ(Files::ReadAllText(dir / "c"), "A");
    Files::Copy(dir / "b", dir / "c", /*overwrite=*/true);
    EXPECT_EQ(Files::ReadAllText(dir / "c"), "B");

    // Copying a file onto itself must not empty it.
    EXPECT_THROW(Files::Copy(dir / "c", dir / "c", /*overwrite=*/true), pf::IOException);
    // ./c names the same file by another path, so comparing the two strings isn't enough;
    // truncating the target first would destroy the source.
    EXPECT_THROW(Files::Copy(dir / "c", dir / "./c", /*overwrite=*/true), pf::IOException);
    EXPECT_EQ(Files::ReadAllText(dir / "c"), "B");

    Files::Move(dir / "a", dir / "b", /*overwrite=*/true);
    EXPECT_FALSE(Files::Exists(dir / "a"));
    EXPECT_EQ(Files::ReadAllText(dir / "b"), "A");
    Files::Move(dir / "b", dir / "d");
    EXPECT_EQ(Files::ReadAllText(dir / "d"), "A");
    EXPECT_THROW(Files::Move(dir / "gone", dir / "e"), pf::FileNotFoundException);

    Files::Delete(dir / "d");
    EXPECT_FALSE(Files::Exists(dir / "d"));
}

TEST(FilesOps, FoldersAndExistence) {
    dwtest::TempDir dir;
    Files::CreateDirectory(dir / "x/y/z");
    Files::CreateDirectory(dir / "x/y/z"); // already there: fine
    EXPECT_TRUE(Files::DirectoryExists(dir / "x/y/z"));
    EXPECT_FALSE(Files::Exists(dir / "x/y/z"));
    Files::WriteAllText(dir / "x/f", "1");
    EXPECT_TRUE(Files::Exists(dir / "x/f"));
    EXPECT_FALSE(Files::DirectoryExists(dir / "x/f"));
    // An existing folder is fine, but a file in its place, or in the place of a parent, is an
    // error.
    EXPECT_THROW(Files::CreateDirectory(dir / "x/f"), pf::IOException);
    EXPECT_THROW(Files::CreateDirectory(dir / "x/f/sub"), pf::IOException);

    EXPECT_THROW(Files::DeleteDirectory(dir / "x"), pf::IOException); // not empty
    Files::DeleteDirectory(dir / "x", /*recursive=*/true);
    EXPECT_FALSE(Files::DirectoryExists(dir / "x"));
    EXPECT_THROW(Files::DeleteDirectory(dir / "x"), pf::DirectoryNotFoundException);
    EXPECT_FALSE(Files::Exists(""));
}

TEST(FilesPaths, CombineAndSplit) {
    struct Case {
        const char *a, *b, *want;
    } cases[] = {
        {"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"a", "/b", "/b"}, {"", "b", "b"}, {"a", "", "a"},
    };
    for (const auto& c : cases) EXPECT_EQ(Files::Combine(c.a, c.b), c.want) << c.a << " + " << c.b;
    EXPECT_EQ(Files::Combine("/data", "KestrovaData", "Saves"), "/data/KestrovaData/Saves");
    EXPECT_EQ(Files::FileName("/a/b.json"), "b.json");
    EXPECT_EQ(Files::FileName("b.json"), "b.json");
    EXPECT_EQ(Files::DirectoryName("/a/b.json"), "/a");
    // The parent of an entry in the root is the root itself, while a bare name has no folder at
    // all.
    EXPECT_EQ(Files::DirectoryName("/b.json"), "/");
    EXPECT_EQ(Files::DirectoryName("b.json"), "");
}

TEST(FilesPatterns, Matching) {
    // In the abcabd row the star first fits before ab, with ? taking c, but abd is left over; it
    // has to grow to abc. The row of repeated a is costly for a matcher that tries every split of
    // the stars before it fails.
    struct Case {
        const char *name, *pattern;
        bool want;
    } cases[] = {
        {"GameSave001.json", "GameSave*.json", true},
        {"GameSave.json", "GameSave*.json", true},
        {"GameQuickSave001.json", "GameSave*.json", false},
        {"GameSave001.json.bak", "GameSave*.json", false},
        {"a.jpgx", "*.jpg", false}, // no 8.3 extension quirk
        {"a.JPG", "*.jpg", false},  // case matters, as on Linux
        {"L10n_ko", "L10n_*", true},
        {"x", "*", true},
        {"", "*", true},
        {"ab", "a?", true},
        {"a\xC3\xA9", "a?", true}, // one character of two bytes
        {"a", "a?", false},
        {"abcabd", "*ab?", true},
        {"aaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*c", false},
        {"x", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Files::MatchesPattern(c.name, c.pattern), c.want) << c.name << " ~ " << c.pattern;
}

TEST(FilesPatterns, ListingSortsSkipsMetaAndHiddenFolders) {
    dwtest::TempDir dir;
    // Created out of order, so a sorted listing can't come from creation order alone.
    for (const char* n : {"GameSave002.json", "GameSave001.json", "GameSave001.json.meta", "Settings.json",
                          "L10n_en", "L10n_en.meta", "L10n_ko", "p.jpg", "q.jpg"})
        Files::WriteAllText(dir / n, "x");
    Files::CreateDirectory(dir / "sub.json");
    Files::CreateDirectory(dir / ".hidden");

    EXPECT_EQ(Names(Files::GetFiles(dir.path(), "GameSave*.json")),
              (std::vector<std::string>{"GameSave001.json", "GameSave002.json"}));
    EXPECT_EQ(Files::GetFiles(dir.path(), "GameSave*.json").front(), dir / "GameSave001.json");
    EXPECT_EQ(Names(Files::GetFiles(dir.path(), "L10n_*", /*skipMeta=*/true)),
              (std::vector<std::string>{"L10n_en", "L10n_ko"}));
    EXPECT_EQ(Names(Files::GetFiles(dir.path(), "L10n_*")),
              (std::vector<std::string>{"L10n_en", "L10n_en.meta", "L10n_ko"}));
    EXPECT_EQ(Names(Files::GetFiles(dir.path(), "*.json")),
              (std::vector<std::string>{"GameSave001.json", "GameSave002.json", "Settings.json"})); // no folder

    EXPECT_EQ(Names(Files::GetDirectories(dir.path())), (std::vector<std::string>{"sub.json"}));
    EXPECT_EQ(Names(Files::GetDirectories(dir.path(), /*includeHidden=*/true)),
              (std::vector<std::string>{".hidden", "sub.json"}));

    // The count is the number of files removed. A missing folder gives 0 here, although GetFiles
    // throws for it.
    EXPECT_EQ(Files::DeleteFiles(dir.path(), "*.jpg"), 2u);
    EXPECT_FALSE(Files::Exists(dir / "p.jpg"));
    EXPECT_TRUE(Files::Exists(dir / "Settings.json"));
    EXPECT_EQ(Files::DeleteFiles(dir / "nowhere", "*.jpg"), 0u);
    // A pattern is a name, not a path: a slash in it is refused, so that a listing or a delete
    // can't reach into another folder.
    EXPECT_THROW(Files::GetFiles(dir.path(), "../*"), pf::ArgumentException);
    EXPECT_THROW(Files::DeleteFiles(dir.path(), "sub.json/*"), pf::ArgumentException);
}

// ---- atomic writes -----------------------------------------------------------

namespace {

// Temporaries are named after the target, with a leading dot and .tmp at the end; the star covers
// the part that tells writers apart.
std::vector<std::string> Strays(const dwtest::TempDir& dir) {
    std::vector<std::string> out;
    for (const auto& p : Files::GetFiles(dir.path(), ".save.json.*.tmp")) out.push_back(p);
    return out;
}

// SIGKILL can't be caught, so no destructor or cleanup code runs, as in a sudden death of the
// process.
void KillSelf(const std::string&) { ::raise(SIGKILL); }

// The hook outlives the test that sets it; clearing it in a destructor also covers early returns.
struct HookReset {
    ~HookReset() { Files::SetBeforeRenameHookForTests(nullptr); }
};

} // namespace

TEST(FilesAtomic, ReplacesWholeAndLeavesNoTemporary) {
    dwtest::TempDir dir;
    Files::WriteAtomic(dir / "save.json", "first");
    Files::WriteAtomic(dir / "save.json", std::string(100000, 'z'));
    EXPECT_EQ(Files::ReadAllText(dir / "save.json"), std::string(100000, 'z'));
    EXPECT_TRUE(Strays(dir).empty());
    EXPECT_THROW(Files::WriteAtomic(dir / "no/save.json", "x"), pf::DirectoryNotFoundException);
    EXPECT_THROW(Files::WriteAtomic(dir.path() + "/", "x"), pf::ArgumentException);
}

TEST(FilesAtomic, ProcessKilledBeforeRenameKeepsTheOldFileWhole) {
    dwtest::TempDir dir;
    const std::string target = dir / "save.json";
    const std::string oldText = "{\"slot\":1,\"old\":true}";
    Files::WriteAtomic(target, oldText);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The hook is set in the child alone, whose memory is separate, so the parent's writes
        // below aren't killed.
        Files::SetBeforeRenameHookForTests(&KillSelf);
        Files::WriteAtomic(target, std::string(200000, 'n'));
        ::_exit(0); // not reached: the hook kills the process
    }
    int status = 0;
    // Waiting also reaps the child. Until then its process id stays taken, and the dead writer
    // could pass for a live one in the clean-up checked below.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    EXPECT_EQ(Files::ReadAllText(target), oldText);
    // The child's temporary file is complete but never became the target.
    auto strays = Strays(dir);
    ASSERT_EQ(strays.size(), 1u);
    EXPECT_EQ(Files::Size(strays[0]), 200000u);

    // The next write cleans up after the dead writer.
    Files::WriteAtomic(target, "next");
    EXPECT_EQ(Files::ReadAllText(target), "next");
    EXPECT_TRUE(Strays(dir).empty());
}

TEST(FilesAtomic, TemporaryOfALiveWriterIsLeftAlone) {
    dwtest::TempDir dir;
    // A temporary named after this (live) process, as a second thread's
    // write in progress would be.
    const std::string mine = dir / (".save.json." + std::to_string(::getpid()) + "-999999.tmp");
    // This process is alive, so the clean-up done by WriteAtomic must not take the file for a
    // leftover.
    Files::WriteAllText(mine, "in progress");
    // Without a process id in its place, the name isn't one of these temporaries, whatever its
    // ending.
    Files::WriteAllText(dir / ".save.json.notapid.tmp", "not ours");
    Files::WriteAtomic(dir / "save.json", "x");
    EXPECT_TRUE(Files::Exists(mine));
    EXPECT_TRUE(Files::Exists(dir / ".save.json.notapid.tmp"));
}

TEST(FilesAtomic, HookSeesTheSyncedTemporaryBeforeTheTargetChanges) {
    dwtest::TempDir dir;
    HookReset reset;
    // The hook lambda captures nothing and reaches these through static storage.
    static std::string seenTemp, seenTarget;
    static std::string targetPath;
    targetPath = dir / "save.json";
    Files::WriteAtomic(targetPath, "old");
    // Set after the first write, so it fires for the second alone. At that moment the temporary
    // already holds new while the target still reads old, which is what lets a crash leave the old
    // file whole.
    Files::SetBeforeRenameHookForTests([](const std::string& temp) {
        seenTemp = Files::ReadAllText(temp);
        seenTarget = Files::ReadAllText(targetPath);
    });
    Files::WriteAtomic(targetPath, "new");
    EXPECT_EQ(seenTemp, "new");
    EXPECT_EQ(seenTarget, "old");
    EXPECT_EQ(Files::ReadAllText(targetPath), "new");
}

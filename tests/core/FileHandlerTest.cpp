/*
 * Checks how text, byte and log files are written and read back, with and without encryption, and
 * how failures reach the caller. Encrypted output is compared with bytes computed independently,
 * so the file format is pinned down as well as the round trip. Background calls are completed by
 * Finish, which steps the engine until the task is done. The file key, the size limits, the rename
 * hook and the Android bridge are process-wide state, so whatever a test changes must be put back
 * by that test or by TearDown.
 */
#include "core/config/OvikFileHandler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/android/Bridge.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Digest.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "platform/lib/KeyDerivation.h"
#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
std::string Hex(const Bytes& b) { return pf::Digest::LowerHex(b); }

class FileHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::android::Bridge::Reset();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    }
    void TearDown() override {
        // The view captures this fixture and must not outlive it.
        ZuFirebase::SetLineView({});
        pf::android::Bridge::Reset();
        // A hook left behind by a failed test would make later writes in the same process fail.
        pf::Files::SetBeforeRenameHookForTests(nullptr);
        // Tests switch to another password, and files written by the next test would otherwise
        // depend on the order of the tests.
        OvikFileHandler::SetFileKey(OvikFileHandler::kDefaultFileKey);
    }

    // The worker finishes in real time; the task's waiters run on frames.
    template <class T>
    void Finish(const pf::Task<T>& task) {
        // A faulted task counts as completed too, so tests can finish a failing call here and look
        // at its error afterwards. A timeout leaves only this helper, not the test that called it.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
            engine.Step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(task.IsCompleted());
    }

    pf::Engine engine;
    dwtest::TempDir dir;
    // Log lines of any level, so a test can also show that a call logged nothing.
    std::vector<std::string> lines;
};

// Known answers computed apart from this code: the key and IV with Python's
// hashlib (SHA-1 of password || str(len) once, then of the digest 98 more
// times; block 0 = SHA-1(B), block n = SHA-1(str(n) || B); key = block 0 ||
// block 1[0..11], IV = block 0[8..15] || block 2[0..7]), the files with
// `openssl enc -aes-256-cbc -K <key> -iv <iv>` over EF BB BF || text.
struct FileCase {
    const char* password;
    const char* text;
    const char* file;
};
// 64 hex digits are the 32 bytes of an AES-256 key: 20 from the first SHA-1 block and 12 from the
// second.
const char* const kDefaultKey = "991963d10277e2966830f97f99d446026fca0fcb988ca3856ac69c9877b5f496";
// 16 bytes, one AES block, of which the first 8 come from block 0 and the rest from block 2.
const char* const kDefaultIv = "6830f97f99d44602fff63c8fef168e92";
// The file length follows from the text. The JSON case has 26 bytes of UTF-8, since its one Korean
// character takes three; with the 3-byte mark that is 29, and 3 bytes of padding fill two blocks
// of 16. The same text under the other password must give different bytes.
const FileCase kFiles[] = {
    // The mark alone and 13 bytes of padding: one block.
    {"DuskWarde!@#", "", "1156b0f1cb2e511047a1d34ef273a49c"},
    // 13 bytes fill the first block with the mark; a whole block of padding follows.
    {"DuskWarde!@#", "0123456789abc", "031c2eec48b40e78df8cf272ec1fd8df7664f06ba3ab77568f10e35b5509e021"},
    {"DuskWarde!@#", "{\"version\":3,\"name\":\"\xea\xb0\x92\"}",
     "74c917094dc1d436f362755a08772acb30f711a1d2cbb42040c91a9ea05fca52"},
    {"another pass", "", "f60a75fac9088f92b8cabb74a806b910"},
    {"another pass", "0123456789abc", "677dd93b9f96a16eb995542330af2aa2d52ef316e0b3487b1995275644cedda3"},
};

TEST_F(FileHandlerTest, TheDefaultPasswordGivesTheKnownKeyAndIv) {
    EXPECT_EQ(OvikFileHandler::skey(), "DuskWarde!@#");
    const auto k = pf::PasswordDeriveBytes::FileKey(OvikFileHandler::skey());
    EXPECT_EQ(Hex(k.key), kDefaultKey);
    EXPECT_EQ(Hex(k.iv), kDefaultIv);
    // The first half of the IV repeats key bytes 8..15.
    EXPECT_EQ(Hex(k.iv).substr(0, 16), std::string(kDefaultKey).substr(16, 16));
    // An empty password is rejected when it is set, not at the first read or write.
    EXPECT_THROW(OvikFileHandler::SetFileKey(""), pf::ArgumentException);
}

TEST_F(FileHandlerTest, EncryptedFilesAreTheKnownBytesAndReadBack) {
    for (const auto& c : kFiles) {
        OvikFileHandler::SetFileKey(c.password);
        const std::string path = dir / "saved_data_Item";
        OvikFileHandler::WriteEncryptFile(path, c.text);
        // Key and IV depend on the password alone, so the same text always gives the same bytes
        // and can be compared with a fixed value. A change to the derivation, the mark or the
        // padding would make existing files unreadable, and a round trip alone would not show it.
        EXPECT_EQ(Hex(pf::Files::ReadAllBytes(path)), c.file) << c.password << " " << c.text;
        EXPECT_EQ(OvikFileHandler::ReadEncryptFile(path), c.text);
        // A file made elsewhere with the same inputs reads too.
        pf::Files::WriteAllBytes(path, pf::Digest::FromHex(c.file));
        EXPECT_EQ(OvikFileHandler::ReadEncryptFile(path), c.text);
        // Both handler classes read the same format with the same key.
        EXPECT_EQ(ZuFileHandler::ReadEncryptFile(path), c.text);
    }
}

TEST_F(FileHandlerTest, DamagedOrForeignFilesAreErrorsTheCallerFallsBackFrom) {
    const std::string path = dir / "saved_data_Skill";
    // 62 bytes of text and the 3-byte mark make 65, which padding brings to 80, or five blocks.
    // Dropping or altering one block therefore still leaves others intact.
    const std::string text = "{\"rows\":[1,2,3],\"name\":\"a table long enough for three blocks\"}";
    OvikFileHandler::WriteEncryptFile(path, text);
    const Bytes good = pf::Files::ReadAllBytes(path);
    ASSERT_EQ(good.size() % 16, 0u);
    ASSERT_GE(good.size(), 48u);

    struct Damage {
        const char* what;
        std::function<Bytes(Bytes)> apply;
    };
    // The damages fail for different reasons. 79 bytes are not whole blocks. Without the last
    // block the data ends in a quote character, which is no valid padding. A flip in the last
    // block garbles the padding itself. A flip in the first block leaves the final padding as it
    // was, but garbles the block that holds the mark, so a check of the padding alone would accept
    // that file.
    const Damage damages[] = {
        {"truncated by a byte", [](Bytes b) { b.pop_back(); return b; }},
        {"truncated by a block", [](Bytes b) { b.resize(b.size() - 16); return b; }},
        {"empty", [](Bytes) { return Bytes{}; }},
        {"last block flipped", [](Bytes b) { b[b.size() - 1] ^= 0x5A; return b; }},
        {"first block flipped", [](Bytes b) { b[3] ^= 0x80; return b; }},
    };
    for (const auto& d : damages) {
        pf::Files::WriteAllBytes(path, d.apply(good));
        // What the table cache does: a file that does not read is no cache.
        std::optional<std::string> cached;
        std::string error;
        // Only this exception type is caught: another type would fail the test, because callers
        // rely on it to tell a damaged file from a missing one.
        try {
            cached = OvikFileHandler::ReadEncryptFile(path);
        } catch (const pf::CryptographicException& e) {
            error = e.what();
        }
        EXPECT_FALSE(cached) << d.what;
        // The message has to name the file, since the caller may handle many of them.
        EXPECT_NE(error.find(path), std::string::npos) << d.what << ": " << error;
    }

    pf::Files::WriteAllBytes(path, good);
    // The key is not stored in the file, so a wrong password looks like damage. Setting the right
    // one again makes the same file readable.
    OvikFileHandler::SetFileKey("another pass");
    EXPECT_THROW(OvikFileHandler::ReadEncryptFile(path), pf::CryptographicException);
    OvikFileHandler::SetFileKey(OvikFileHandler::kDefaultFileKey);
    EXPECT_EQ(OvikFileHandler::ReadEncryptFile(path), text);

    const std::string missing = dir / "saved_data_None";
    EXPECT_THROW(OvikFileHandler::ReadEncryptFile(missing), pf::FileNotFoundException);
    // A failed read must not leave an empty file behind, which would later look like a damaged
    // one.
    EXPECT_FALSE(pf::Files::Exists(missing));
}

// A file past the limit, or something that is not a file, is refused before
// it is read whole and decrypted into a second copy.
TEST_F(FileHandlerTest, AnEncryptedFilePastItsLimitOrNotARegularFileIsRefused) {
    const std::string path = dir / "saved_data_Large";
    OvikFileHandler::WriteEncryptFile(path, std::string(1000, 'a'));
    // The limit applies to the encrypted length: 1000 characters, the 3-byte mark and 5 bytes of
    // padding make 1008. A limit of 1008 passes and 1007 does not.
    const std::uint64_t size = pf::Files::Size(path);
    EXPECT_EQ(OvikFileHandler::ReadEncryptFile(path, size), std::string(1000, 'a')) << "exactly the limit";
    const std::string zero = dir / "saved_data_Zero";
    // Reading this device would never reach an end, and it reports no useful length, so a size
    // check alone would not stop it. The type of the link's target has to be checked as well.
    std::filesystem::create_symlink("/dev/zero", zero);
    const std::string folder = dir / "saved_data_Folder";
    std::filesystem::create_directory(folder);
    const std::string linked = dir / "saved_data_Linked";
    std::filesystem::create_symlink(path, linked);
    EXPECT_EQ(OvikFileHandler::ReadEncryptFile(linked), std::string(1000, 'a')) << "a link to a file reads";

    // Restores the setting when the test ends, even if an exception or a fatal assertion leaves it
    // early.
    struct Saved {
        std::uint64_t limit = OvikFileHandler::MaxEncryptFileBytes;
        ~Saved() { OvikFileHandler::MaxEncryptFileBytes = limit; }
    } saved;
    struct Case {
        const char* name;
        std::function<std::string()> read;
        std::string path;
        const char* why;
    };
    const Case cases[] = {
        {"a byte past the caller's limit", [&] { return OvikFileHandler::ReadEncryptFile(path, size - 1); }, path,
         "longer than the limit of"},
        {"a byte past the setting",
         [&] {
             OvikFileHandler::MaxEncryptFileBytes = size - 1;
             return OvikFileHandler::ReadEncryptFile(path);
         },
         path, "longer than the limit of"},
        {"a link to /dev/zero", [&] { return OvikFileHandler::ReadEncryptFile(zero); }, zero, "is not a regular file"},
        {"a link to /dev/zero, in the background",
         [&] {
             auto task = OvikFileHandler::ReadEncryptFileAsync(zero);
             Finish(task);
             return task.GetResult();
         },
         zero, "is not a regular file"},
        {"a folder", [&] { return OvikFileHandler::ReadEncryptFile(folder); }, folder, "is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One of the cases lowers the setting, which would otherwise still apply to the cases
        // after it.
        OvikFileHandler::MaxEncryptFileBytes = saved.limit;
        try {
            c.read();
            // Reached only if the read succeeded. Without this line a case that is not refused
            // would pass unnoticed.
            ADD_FAILURE() << "read";
        } catch (const pf::IOException& e) {
            EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
    }
}

TEST_F(FileHandlerTest, AWriteThatFailsBeforeTheRenameLeavesTheOldFileWhole) {
    const std::string path = dir / "saved_data_Area";
    OvikFileHandler::WriteEncryptFile(path, "old table");
    // Fails at the last moment before the rename, when the new content has been prepared but has
    // not taken the old file's place. Writing straight into the target would already have
    // destroyed the old table here.
    pf::Files::SetBeforeRenameHookForTests([](const std::string&) { throw pf::IOException("disk full"); });
    EXPECT_THROW(OvikFileHandler::WriteEncryptFile(path, "new table"), pf::IOException);
    // Plain text files go through the same rename, so a failed first write leaves no file under
    // the final name.
    EXPECT_THROW(OvikFileHandler::WriteFile(path + ".txt", "text"), pf::IOException);
    pf::Files::SetBeforeRenameHookForTests(nullptr);
    EXPECT_EQ(OvikFileHandler::ReadEncryptFile(path), "old table");
    EXPECT_FALSE(pf::Files::Exists(path + ".txt"));
}

TEST_F(FileHandlerTest, BackgroundFormsCompleteOnTheMainThreadWithTheTextOrTheError) {
    const std::string a = dir / "saved_data_A", b = dir / "saved_data_B";
    // Both writes are started before either is awaited, so they may overlap; each must end up with
    // its own content.
    auto wa = OvikFileHandler::WriteEncryptFileAsync(a, "table a");
    auto wb = OvikFileHandler::WriteEncryptFileAsync(b, kFiles[2].text);
    Finish(wa);
    Finish(wb);
    EXPECT_TRUE(wa.IsCompletedSuccessfully());
    EXPECT_TRUE(wb.IsCompletedSuccessfully());
    EXPECT_EQ(Hex(pf::Files::ReadAllBytes(b)), kFiles[2].file);

    auto ra = OvikFileHandler::ReadEncryptFileAsync(a);
    Finish(ra);
    EXPECT_EQ(ra.GetResult(), "table a");

    // A routine-free caller awaits it as a task would.
    std::optional<std::string> seen;
    // The lambda is kept in a named variable because the coroutine reaches its captures through
    // the lambda object, which has to live until the task has finished.
    auto reader = [&]() -> pf::Task<void> { seen = co_await OvikFileHandler::ReadEncryptFileAsync(b); };
    auto waiting = reader();
    Finish(waiting);
    EXPECT_EQ(seen, kFiles[2].text);

    // 20 bytes are not a multiple of 16, so the file cannot be valid ciphertext.
    pf::Files::WriteAllBytes(a, Bytes(20, 0x11));
    auto bad = OvikFileHandler::ReadEncryptFileAsync(a);
    Finish(bad);
    // The error from the background work is stored in the task and comes out here, with the same
    // type as in the direct call.
    EXPECT_THROW(bad.GetResult(), pf::CryptographicException);
    auto missing = OvikFileHandler::ReadEncryptFileAsync(dir / "none");
    Finish(missing);
    EXPECT_THROW(missing.GetResult(), pf::FileNotFoundException);
    // Missing folders are not created for the caller; the write faults instead.
    auto noFolder = OvikFileHandler::WriteEncryptFileAsync(dir / "no/such/folder/file", "x");
    Finish(noFolder);
    EXPECT_TRUE(noFolder.IsFaulted());
}

// The mark is written in front of the text but is not part of what a read returns, so "abc" takes
// six bytes on disk and comes back as three characters.
TEST_F(FileHandlerTest, PlainTextFilesCarryTheMarkAndReadWithout) {
    const std::string path = dir / "plain.txt";
    OvikFileHandler::WriteFile(path, "abc");
    EXPECT_EQ(pf::Files::ReadAllBytes(path), (Bytes{0xEF, 0xBB, 0xBF, 'a', 'b', 'c'}));
    EXPECT_EQ(OvikFileHandler::ReadFile(path), "abc");
    EXPECT_EQ(ZuFileHandler::ReadFile(path), "abc");

    // Marks of other encodings switch the decoding; no mark reads UTF-8.
    pf::Files::WriteAllBytes(path, Bytes{0xFF, 0xFE, 'h', 0, 'i', 0});
    EXPECT_EQ(OvikFileHandler::ReadFile(path), "hi");
    pf::Files::WriteAllBytes(path, std::string_view("\xea\xb0\x92 bare"));
    EXPECT_EQ(OvikFileHandler::ReadFile(path), "\xea\xb0\x92 bare");
    EXPECT_THROW(OvikFileHandler::ReadFile(dir / "none"), pf::FileNotFoundException);

    // A lone carriage return, the pair and a lone line feed each end one line. The two line feeds
    // after "three" give an empty line, and "last" is delivered although nothing ends it. The mark
    // must not stick to the first line.
    pf::Files::WriteAllBytes(path, std::string_view("\xEF\xBB\xBFone\rtwo\r\nthree\n\nlast"));
    std::vector<std::string> got;
    OvikFileHandler::ReadFileLineByLine(path, [&](const std::string& line) { got.push_back(line); });
    EXPECT_EQ(got, (std::vector<std::string>{"one", "two", "three", "", "last"}));
    EXPECT_THROW(OvikFileHandler::ReadFileLineByLine(dir / "none", [](const std::string&) {}),
                 pf::FileNotFoundException);
}

// Lines go to the callback as they are read: a failure part-way (here a line
// longer than a read may hold) comes after the lines before it.
TEST_F(FileHandlerTest, ALineByLineReadThatFailsPartWayHasDeliveredTheLinesBefore) {
    const std::string path = dir / "lines.txt";
    const std::uint64_t savedCap = pf::Files::MaxReadAllBytes;
    // The limit is shared by the process, so it is put back by hand below. EXPECT_THROW does not
    // leave the test even when it fails, so that line is reached.
    pf::Files::MaxReadAllBytes = 64;
    pf::Files::WriteAllBytes(path, "\xEF\xBB\xBFone\r\ntwo\n" + std::string(100, 'x') + "\nlast");
    std::vector<std::string> got;
    EXPECT_THROW(OvikFileHandler::ReadFileLineByLine(path, [&](const std::string& line) { got.push_back(line); }),
                 pf::IOException);
    pf::Files::MaxReadAllBytes = savedCap;
    // The line of 100 characters breaks the limit of 64 and ends the read, so "last" is not
    // delivered either. A caller must be ready to have handled part of a file when the exception
    // arrives.
    EXPECT_EQ(got, (std::vector<std::string>{"one", "two"}));
}

// LogFile appends exactly the given text, without a line break. The mark belongs at the very
// start, so it is written when the file has no content yet; adding it to a file that already holds
// "x" would put it in the middle of the text.
TEST_F(FileHandlerTest, TheLogFileGetsTheMarkOnlyWhenNewOrEmpty) {
    const std::string path = dir / "debug.log";
    OvikFileHandler::LogFile(path, "a");
    OvikFileHandler::LogFile(path, "b");
    EXPECT_EQ(pf::Files::ReadAllBytes(path), (Bytes{0xEF, 0xBB, 0xBF, 'a', 'b'}));
    pf::Files::WriteAllBytes(path, std::string_view(""));
    OvikFileHandler::LogFile(path, "c");
    EXPECT_EQ(pf::Files::ReadAllBytes(path), (Bytes{0xEF, 0xBB, 0xBF, 'c'}));
    pf::Files::WriteAllBytes(path, std::string_view("x"));
    OvikFileHandler::LogFile(path, "d");
    EXPECT_EQ(pf::Files::ReadAllBytes(path), (Bytes{'x', 'd'}));
}

TEST_F(FileHandlerTest, ByteFilesReportFailuresAsNone) {
    const std::string path = dir / "image.png";
    const Bytes data{1, 2, 3, 0, 255};
    // The explicit span selects the overload for raw bytes, which adds no mark.
    OvikFileHandler::WriteFile(path, std::span<const std::uint8_t>(data));
    EXPECT_EQ(OvikFileHandler::ReadFileBytes(path), data);
    EXPECT_EQ(OvikFileHandler::ReadFileBytes(dir / "none"), std::nullopt);
    // Unlike the text form, a byte write that fails does not throw, so the caller gets no
    // exception to react to.
    EXPECT_NO_THROW(OvikFileHandler::WriteFile(dir / "no/folder/x", std::span<const std::uint8_t>(data)));

    struct Case {
        std::string path;
        std::optional<Bytes> expected;
    };
    pf::Files::WriteAllBytes(dir / "empty", std::string_view(""));
    // The callback form reports an empty file in the same way as a missing one, so a callback
    // cannot tell the two apart.
    const Case cases[] = {{path, data}, {dir / "empty", std::nullopt}, {dir / "none", std::nullopt}};
    for (const auto& c : cases) {
        int calls = 0;
        // Starts with a value no case expects, so a callback that is never called cannot pass for
        // one that received nothing.
        std::optional<Bytes> got = Bytes{9};
        OvikFileHandler::ReadFile(c.path, [&](const std::optional<Bytes>& bytes) {
            ++calls;
            got = bytes;
        });
        EXPECT_EQ(calls, 1) << c.path;
        EXPECT_EQ(got, c.expected) << c.path;
    }
    // A null callback is accepted and must not be called.
    EXPECT_NO_THROW(OvikFileHandler::ReadFile(path, nullptr));
}

TEST_F(FileHandlerTest, TheWritablePathIsTheActivityFolderOrThePersistentDataFolder) {
    pf::Application::SetPersistentDataPath(dir / "persistent");
    // No Android runtime (a desktop build): the fallback serves, and no call
    // leaves a line.
    lines.clear();
    EXPECT_EQ(OvikFileHandler::GetWritablePath(), dir / "persistent");
    // Asked twice, because neither the first call nor a later one may write a log line.
    EXPECT_EQ(OvikFileHandler::GetWritablePath(), dir / "persistent");
    EXPECT_TRUE(lines.empty());

    // The device's activity: its files folder's canonical path.
    pf::android::Bridge::SetDeviceMode(true);
    // Stands in for the Java method, so the path comes from the bridge and differs from the
    // fallback folder.
    pf::android::Bridge::RegisterInstance("java.io.File", "getCanonicalPath",
                                          [this](pf::android::JavaCall&) { return pf::android::JavaValue(dir / "files"); });
    lines.clear();
    EXPECT_EQ(OvikFileHandler::GetWritablePath(), dir / "files");
    EXPECT_TRUE(lines.empty());

    // On a device a failing lookup is a fault worth its line.
    pf::android::Bridge::RegisterInstance("java.io.File", "getCanonicalPath",
                                          [](pf::android::JavaCall&) -> pf::android::JavaValue {
                                              throw pf::android::AndroidJavaException("storage unmounted");
                                          });
    // The failure does not reach the caller: the persistent data folder is returned as on a
    // desktop, but this time the reason is logged.
    EXPECT_EQ(OvikFileHandler::GetWritablePath(), dir / "persistent");
    // Fatal, because front() on an empty list would be undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("storage unmounted"), std::string::npos) << lines.front();
}

} // namespace

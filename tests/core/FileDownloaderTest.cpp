// The file downloader against the development server's /download paths
// (devserver/routes/downloads.py).
#include "core/files/FileDownloader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Finding.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Digest.h"
#include "platform/lib/Files.h"
#include "tests/support/DevServer.h"
#include "tests/support/TempDir.h"

namespace {

// Subscribes to the downloader's static events and turns them into a journal of text lines that
// tests compare. Run starts a transfer and steps the engine until a complete or error event sets
// ended; the results are then read from the journal, the progress list, the error text and the
// disk.
class FileDownloaderTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Application::SetPersistentDataPath(dir.path());
        tokens.push_back(FileDownloader::OnDownloadStart.Add([this](const std::string& url) {
            Main();
            journal.push_back("start " + url);
        }));
        tokens.push_back(FileDownloader::OnDownloadProgressChanged.Add([this](const std::string&, float p) {
            Main();
            progress.push_back(p);
        }));
        tokens.push_back(FileDownloader::OnDownloadFile.Add(
            [this](const std::string&, const std::string& name, const std::string& md5) {
                Main();
                journal.push_back("file " + name + " " + md5);
            }));
        tokens.push_back(FileDownloader::OnDownloadComplete.Add([this](const std::string&) {
            Main();
            journal.push_back("complete");
            ended = true;
        }));
        tokens.push_back(FileDownloader::OnDownloadError.Add([this](const FileDownloader::RequestState& state) {
            Main();
            try {
                // The state carries the failure as an exception pointer, so it is rethrown here to
                // get at its text.
                std::rethrow_exception(state.internalException());
            } catch (const std::exception& e) {
                error = e.what();
            }
            journal.push_back("error");
            ended = true;
        }));
    }
    void TearDown() override {
        // The events are static and the handlers capture this fixture, so they must be cleared
        // before it is destroyed.
        FileDownloader::OnDownloadStart.Clear();
        FileDownloader::OnDownloadProgressChanged.Clear();
        FileDownloader::OnDownloadFile.Clear();
        FileDownloader::OnDownloadComplete.Clear();
        FileDownloader::OnDownloadError.Clear();
        pf::SetLogEcho(true);
    }
    // Called from the handlers to show that events arrive on the thread that built the fixture,
    // not on a transfer thread.
    void Main() { EXPECT_EQ(std::this_thread::get_id(), mainThread); }

    // Runs one download to its end event; the host object is gone afterwards.
    void Run(const std::string& path, const std::string& folder, bool overwrite) {
        // The flag may still be set by an earlier Run in the same test. The journal and the
        // progress list are not reset here, so a test that runs twice clears them itself where it
        // matters.
        ended = false;
        ASSERT_TRUE(FileDownloader::DownloadFile(server->url(path), folder, FileDownloader::DownloadType::DOWNLOAD,
                                                 overwrite));
        // The limit is real time because the transfer talks to a real server; the frame length
        // given to Step does not decide when it ends. The short sleep keeps the loop from
        // spinning.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!ended && std::chrono::steady_clock::now() < until) {
            engine.Step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(ended) << path;
        // One more frame passes before the search, so a host that is removed along with its end
        // event is gone by then.
        engine.Step(0.016f);
        EXPECT_EQ(pf::FindObjectOfType<FileDownloader>(true), nullptr);
    }
    static std::string Md5(const std::vector<std::uint8_t>& bytes) {
        return pf::Digest::LowerHex(pf::Digest::Md5(bytes));
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    dwtest::TempDir dir;
    pf::Engine engine;
    std::vector<pf::EventToken> tokens;
    std::vector<std::string> journal;
    std::vector<float> progress;
    std::string error;
    bool ended = false;
};

TEST_F(FileDownloaderTest, AFileIsStoredUnderItsNameAndAnnouncedOnTheMainThread) {
    Run("/download/notes.txt", "files", false);
    const std::string stored = dir / "files/notes.txt";
    ASSERT_TRUE(pf::Files::Exists(stored));
    const std::string md5 = Md5(pf::Files::ReadAllBytes(stored));
    EXPECT_EQ(FileDownloader::GetFileHash(stored), md5);
    EXPECT_EQ(journal, (std::vector<std::string>{"start " + server->url("/download/notes.txt"),
                                                 "file notes.txt " + md5, "complete"}));
    // At most once per whole percent, never falling.
    ASSERT_FALSE(progress.empty());
    // Compares neighbours, hence the start at 1. Values of 0.251 and 0.259 both cut to 25 and
    // would fail the first check, although they rise.
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_NE(static_cast<int>(progress[i] * 100), static_cast<int>(progress[i - 1] * 100));
        EXPECT_GT(progress[i], progress[i - 1]);
    }

    // The file exists: without overwrite the download fails and keeps it.
    journal.clear();
    pf::Files::WriteAllText(stored, "kept");
    Run("/download/notes.txt", "files", false);
    // Only the last entry is checked, because a start line may come before the error.
    EXPECT_EQ(journal.back(), "error");
    EXPECT_EQ(error, "FileAlreadyExists");
    EXPECT_EQ(pf::Files::ReadAllText(stored), "kept");
    // With overwrite it is replaced.
    Run("/download/notes.txt", "files", true);
    // The hash of the first download is back, so the text written in between has been replaced.
    EXPECT_EQ(FileDownloader::GetFileHash(stored), md5);
}

// A chunked response announces no total size, so no fraction can be worked out. Progress events
// still arrive, but they carry 0. The empty folder name stores the file directly in the writable
// folder.
TEST_F(FileDownloaderTest, WithoutALengthTheProgressStaysZeroUntilTheEnd) {
    Run("/download/chunked/stream.txt", "", false);
    EXPECT_TRUE(pf::Files::Exists(dir / "stream.txt"));
    ASSERT_FALSE(progress.empty());
    for (float p : progress) EXPECT_EQ(p, 0.0f);
    EXPECT_EQ(journal.back(), "complete");
}

TEST_F(FileDownloaderTest, AZipAddressIsUnpackedWithoutItsFolders) {
    Run("/download/pack.zip", "unpacked", false);
    EXPECT_EQ(journal.back(), "complete");
    std::vector<std::string> names;
    // Cuts the name out of the journal lines: in "file readme.txt" followed by a hash, the name
    // starts at 5 and the next space is at 15, which gives 10 characters. This relies on names
    // without spaces.
    for (const auto& line : journal)
        if (line.rfind("file ", 0) == 0) names.push_back(line.substr(5, line.find(' ', 5) - 5));
    EXPECT_EQ(names, (std::vector<std::string>{"readme.txt", "data.bin", "top.txt"}));
    EXPECT_EQ(pf::Files::ReadAllText(dir / "unpacked/top.txt"), "top level");
    const auto data = pf::Files::ReadAllBytes(dir / "unpacked/data.bin");
    EXPECT_EQ(data.size(), 2048u);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "file data.bin " + Md5(data)), journal.end());
    // Entries are stored under their last name part alone, so no subfolder appears, and the
    // archive is not left in the writable folder.
    EXPECT_FALSE(pf::Files::DirectoryExists(dir / "unpacked/docs"));
    EXPECT_FALSE(pf::Files::Exists(dir / "pack.zip"));
}

TEST_F(FileDownloaderTest, FailuresEndWithTheErrorAndLeaveNoPartialFile) {
    struct Case {
        const char* path;
        const char* error;
        // Files that may remain after the failure. Entries unpacked before the refused one are
        // kept, so the traversal archive leaves first.txt.
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {"/download/status/404/gone.txt", "HTTP status 404", {}},
        {"/download/status/500/pack.zip", "HTTP status 500", {}},
        {"/download/bzip2.zip", "Not supported compression method", {}},
        {"/download/traversal.zip", "refused file name \"..\"", {"first.txt"}},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so that files from one case are not counted in the next.
        dwtest::TempDir local;
        pf::Application::SetPersistentDataPath(local.path());
        journal.clear();
        error.clear();
        Run(c.path, "out", false);
        EXPECT_EQ(journal.back(), "error") << c.path;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.path << ": " << error;
        std::vector<std::string> files;
        // A download that fails before anything is stored may not have created the folder, which
        // counts as no files.
        if (pf::Files::DirectoryExists(local / "out"))
            for (const auto& f : pf::Files::GetFiles(local / "out")) files.push_back(pf::Files::FileName(f));
        EXPECT_EQ(files, c.kept) << c.path;
    }
}

TEST_F(FileDownloaderTest, NamesAndFoldersThatLeaveTheWritableFolderAreRefused) {
    // A bad folder is refused before anything starts: the call returns false and not even a start
    // event is raised. A leading "./" is refused too, although it would not leave the folder.
    for (const char* folder : {"../up", "/abs", "a/../../b", "./x"}) {
        EXPECT_FALSE(FileDownloader::DownloadFile(server->url("/download/x.txt"), folder,
                                                  FileDownloader::DownloadType::DOWNLOAD, false))
            << folder;
        EXPECT_FALSE(FileDownloader::IsSafeFolder(folder)) << folder;
    }
    EXPECT_TRUE(FileDownloader::IsSafeFolder("a/b"));
    EXPECT_TRUE(FileDownloader::IsSafeFolder(""));
    EXPECT_TRUE(journal.empty());

    struct Case {
        const char* url;
        const char* name;
    };
    // The query and fragment are cut off and the last path part is taken before percent decoding.
    // That is why x%2Fy gives "x/y" and not "y", and why the decoded name needs its own check
    // afterwards.
    const Case cases[] = {
        {"http://h/a/b/file.txt?x=1#f", "file.txt"},
        {"http://h/a%20b.txt", "a b.txt"},
        {"http://h/dir/%2E%2E", ".."},
        {"http://h/x%2Fy", "x/y"},
        {"http://h/", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FileDownloader::FileNameOf(c.url), c.name) << c.url;
    for (const char* bad : {"", ".", "..", "x/y", "x\\y"}) EXPECT_FALSE(FileDownloader::IsSafeFileName(bad)) << bad;

    // A decoded name that is not one file name fails the download.
    Run("/download/x%2F..%2Fescape.txt", "", false);
    // Unlike a bad folder, a bad name lets the download begin and is reported through the error
    // event.
    EXPECT_EQ(journal.back(), "error");
    EXPECT_FALSE(pf::Files::Exists(dir / "escape.txt"));
}

// Destroying the host in mid-transfer must silence it: after the next frame the journal holds the
// start line, with neither an error nor a completion.
TEST_F(FileDownloaderTest, ADestroyedHostStopsTheTransferWithoutEvents) {
    ASSERT_TRUE(FileDownloader::DownloadFile(server->url("/download/chunked/slow.txt"), "",
                                             FileDownloader::DownloadType::DOWNLOAD, false));
    auto* host = pf::FindObjectOfType<FileDownloader>(true);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->gameObject()->Name(), "_bFileDownloader");
    pf::Destroy(host->gameObject());
    engine.Step(0.016f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start " + server->url("/download/chunked/slow.txt")}));
    // The well-known MD5 test value for "abc".
    EXPECT_EQ(FileDownloader::GetStringHash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // This host has no transfer whose end could remove it, so the test destroys it by hand.
    FileDownloader* idle = FileDownloader::CreateSceneObject();
    EXPECT_FALSE(idle->StartDownload(nullptr));
    pf::Destroy(idle->gameObject());
}

} // namespace

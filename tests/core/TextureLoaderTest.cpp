/*
 * Checks how notice images are fetched, verified by SHA-1 digest, stored on disk and kept in
 * memory. A load refuses bad names, then tries the local file, and only then asks the web cache,
 * which opens a request through a server role that the fixture replaces with a fake. The fake
 * writes chosen bytes to the requested path after a set number of polls, so no network is involved
 * and tests control status, body and delay. Tests judge the outcome by the returned texture, the
 * list of requested addresses, the files in a temporary directory and the log lines.
 */
#include "core/ui/ZuTextureLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/WebTextureCache.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Digest.h"
#include "platform/lib/Files.h"
#include "tests/support/TempDir.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A 2 x 2 red and a 3 x 1 blue PNG, as content/promotion/ holds them.
Bytes Png(const char* name) {
    return pf::Files::ReadAllBytes(std::string(DW_SOURCE_DIR) + "/content/promotion/" + name);
}

// The HTTP layer's download as the cache sees it: finishes after `frames`
// polls (never when negative), then stores `body` at the path.
class FakeDownload : public dw::IWebFileRequest {
public:
    // The status does not affect storing: an error body reaches the disk as well, so whoever uses
    // the request has to remove it.
    FakeDownload(std::string path, Bytes body, int status, int frames)
        : path_(std::move(path)), body_(std::move(body)), status_(status), frames_(frames) {}
    bool IsFinished() const override {
        // A request that never finishes, or one already disposed, reports finished only through
        // disposal, and then nothing is written by this call.
        if (frames_ < 0 || disposed_) return disposed_;
        // With frames at 1, the first poll returns false and the second stores the body and
        // returns true. The counter and flag are mutable because the interface makes this method
        // const.
        if (polls_++ < frames_) return false;
        // Later polls must not write again, or they would bring back a file that has since been
        // deleted or replaced.
        if (!stored_) {
            pf::Files::WriteAllBytes(path_, body_);
            stored_ = true;
        }
        return true;
    }
    bool IsOK() const override { return status_ == 200; }
    std::string Outcome() const override { return "Done, HTTP status " + std::to_string(status_); }
    void Dispose() override { disposed_ = true; }
    bool disposed() const { return disposed_; }

private:
    std::string path_;
    Bytes body_;
    int status_;
    int frames_;
    mutable int polls_ = 0;
    mutable bool stored_ = false;
    bool disposed_ = false;
};

class TextureLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Local copies are resolved against this path, so the temporary directory keeps every
        // test's files apart from real data.
        pf::Application::SetPersistentDataPath(dir.path());
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        dwtest::CoreRoles().Server().webResourceUrl = [] { return std::string("http://images.test/root/"); };
        dwtest::CoreRoles().Server().openWebFileRequest = [this](const std::string& url, const std::string& path, int timeoutMs) {
            urls.push_back(url);
            EXPECT_EQ(timeoutMs, 60000);
            // The serve, status and frames members are read when the request opens, so a test must
            // set them before it starts the load. Keeping the request in last lets a test ask
            // later whether it was disposed.
            last = std::make_shared<FakeDownload>(path, serve, status, frames);
            return last;
        };
        // The loader is a component, so its routines live on this object and end with it.
        loader = pf::SceneObject::Create("NoticePopup")->AddComponent<ZuTextureLoader>();
    }
    // The view captures the fixture, so it has to be cleared before the fixture is destroyed.
    void TearDown() override { ZuFirebase::SetLineView({}); }

    // Starts LoadTexture on the loader and steps until it calls back.
    pf::Texture2D* Load(const ZuTextureLoader::TextureInfo& info, bool ignore = false, int maxFrames = 20) {
        bool called = false;
        pf::Texture2D* shown = nullptr;
        loader->StartRoutine(loader->LoadTexture(info, [&](pf::Texture2D* t) {
            called = true;
            shown = t;
        }, ignore));
        // Stops at the callback; 20 frames of 0.1 s allow 2 s of engine time. The check below
        // separates "called back with no texture" from "never called back", since both return
        // null.
        for (int i = 0; i < maxFrames && !called; ++i) engine.Step(0.1f);
        EXPECT_TRUE(called) << info.imageName;
        return shown;
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::string Local(const std::string& name) const { return dir / name; }

    // Declared first, so it is destroyed after the engine and whatever still runs in it.
    dwtest::TempDir dir;
    pf::Engine engine;
    ZuTextureLoader* loader = nullptr;
    std::vector<std::string> lines, urls;
    std::shared_ptr<FakeDownload> last;
    Bytes serve = Png("banner_red.png");
    int status = 200;
    int frames = 1;
    // Computed from the image files, so the expected digests follow if the files change.
    const std::string redHash = pf::Digest::LowerHex(pf::Digest::Sha1(Png("banner_red.png")));
    const std::string blueHash = pf::Digest::LowerHex(pf::Digest::Sha1(Png("banner_blue.png")));
};

TEST_F(TextureLoaderTest, AddressesAndLocalPaths) {
    struct Case {
        const char* locale;
        const char* name;
        const char* url;
    };
    // The locale selects a folder name, and an unknown one falls back to English. In the file
    // name, "#" and "?" must be escaped, or they would start a fragment or query and cut the path
    // short.
    const Case cases[] = {
        {"ko", "event_01.png", "http://images.test/root/Promotion/Korean/event_01.png"},
        {"zh_TW", "a b#c?.png", "http://images.test/root/Promotion/ChineseTraditional/a%20b%23c%3F.png"},
        {"xx", "x.jpg", "http://images.test/root/Promotion/English/x.jpg"},
    };
    for (const auto& c : cases) EXPECT_EQ(ZuTextureLoader::GetDowloadURL({c.locale, c.name, ""}), c.url) << c.name;

    // A type local to the test is enough for the conversion, which relies on these field names;
    // bigSizeImage becomes the image name.
    struct Notice {
        std::string locale, bigSizeImage, imageHash;
    };
    const Notice notice{"ja", "n.png", "ab"};
    const auto info = ZuTextureLoader::ConvertNoticeToTextureInfo(notice);
    EXPECT_EQ(info.locale, "ja");
    EXPECT_EQ(info.imageName, "n.png");
    EXPECT_EQ(info.imageHash, "ab");
    EXPECT_EQ(ZuTextureLoader::GetDowloadURL(notice), "http://images.test/root/Promotion/Japanese/n.png");

    EXPECT_EQ(ZuTextureLoader::GetLocalPath("event_01.png"), Local("event_01.png"));
    // Covers empty and dot names, both kinds of separator, an absolute path, an embedded NUL and
    // bytes that are not UTF-8. The explicit length 3 keeps the NUL, which would otherwise end the
    // literal.
    for (const std::string& bad : std::vector<std::string>{"", ".", "..", "../x.png", "a/b.png", "a\\b.png", "/etc/passwd",
                                                          std::string("a\0b", 3), "banner.pn\xff\xffg"}) {
        EXPECT_FALSE(ZuTextureLoader::IsSafeImageName(bad)) << bad;
        EXPECT_EQ(ZuTextureLoader::GetLocalPath(bad), "") << bad;
    }
    // Leading dots alone are no reason to refuse a name.
    EXPECT_TRUE(ZuTextureLoader::IsSafeImageName("..png"));
    // A literal digest fixes the algorithm and the lower-case hex form, which redHash cannot do
    // because it is computed with the same library. It must be updated if the red image changes.
    EXPECT_EQ(ZuTextureLoader::GetTextureHash(Png("banner_red.png")), "f675cd548cfa86fd62d794988b0d387f215a623d");
}

TEST_F(TextureLoaderTest, ADownloadWithTheRightDigestIsShownKeptAndCached) {
    pf::Texture2D* shown = Load({"ko", "red.png", redHash});
    ASSERT_NE(shown, nullptr);
    // The width identifies the image throughout these tests: red is 2 wide, blue is 3.
    EXPECT_EQ(shown->Width(), 2);
    EXPECT_EQ(urls, (std::vector<std::string>{"http://images.test/root/Promotion/Korean/red.png"}));
    EXPECT_TRUE(last->disposed());
    EXPECT_EQ(pf::Files::ReadAllBytes(Local("red.png")), Png("banner_red.png"));

    // The next load reads the local copy: no request.
    EXPECT_NE(Load({"ko", "red.png", redHash}), nullptr);
    EXPECT_EQ(urls.size(), 1u);
    EXPECT_TRUE(Logged("[TextureLoader.GetLocalTexture] matched hash"));

    // With the copy gone the memory cache answers in the same frame, and
    // nothing is written.
    pf::Files::Delete(Local("red.png"));
    bool called = false;
    // No engine step follows, so the callback must run inside StartRoutine itself, before the
    // routine first waits.
    loader->StartRoutine(loader->DownLoadTexture(ZuTextureLoader::GetDowloadURL({"ko", "red.png", ""}),
                                                 {"ko", "red.png", redHash}, false,
                                                 [&](const WebTextureCache::WebTexture& r) {
                                                     called = true;
                                                     EXPECT_EQ(r.hash, redHash);
                                                 }));
    EXPECT_TRUE(called);
    EXPECT_EQ(urls.size(), 1u);
    EXPECT_FALSE(pf::Files::Exists(Local("red.png")));
}

TEST_F(TextureLoaderTest, ALocalCopyWithAnotherDigestIsDeletedAndFetchedAgain) {
    // Plants a valid image with the wrong digest, so only the hash comparison can reject it.
    pf::Files::WriteAllBytes(Local("banner.png"), Png("banner_blue.png"));
    pf::Texture2D* shown = Load({"ko", "banner.png", redHash});
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Width(), 2);
    EXPECT_EQ(urls.size(), 1u);
    EXPECT_TRUE(Logged("[TextureLoader.GetLocalTexture] not matched hash -> have to update"));
    EXPECT_EQ(pf::Files::ReadAllBytes(Local("banner.png")), Png("banner_red.png"));

    // The same name in another language with the other image: one file,
    // replaced by the digest check.
    serve = Png("banner_blue.png");
    // The other locale gives another address, so the red download cached for Korean does not
    // answer; yet both languages share one local file name, and this load replaces the file.
    shown = Load({"ja", "banner.png", blueHash});
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Width(), 3);
    EXPECT_EQ(urls.back(), "http://images.test/root/Promotion/Japanese/banner.png");
    EXPECT_EQ(pf::Files::ReadAllBytes(Local("banner.png")), Png("banner_blue.png"));

    // A cached download whose digest matches rewrites a copy that differs.
    pf::Files::WriteAllBytes(Local("banner.png"), Png("banner_red.png"));
    bool called = false;
    loader->StartRoutine(loader->DownLoadTexture(urls.back(), {"ja", "banner.png", blueHash}, false,
                                                 [&](const WebTextureCache::WebTexture& r) { called = static_cast<bool>(r.texture); }));
    EXPECT_TRUE(called);
    EXPECT_EQ(pf::Files::ReadAllBytes(Local("banner.png")), Png("banner_blue.png"));
}

TEST_F(TextureLoaderTest, ADownloadWhoseDigestDoesNotMatchIsNeverShown) {
    // The server sends blue while the notice asks for the red digest.
    serve = Png("banner_blue.png");
    EXPECT_EQ(Load({"ko", "promo.png", redHash}), nullptr);
    EXPECT_TRUE(Logged("[TextureLoader.DownLoadTexture] hashString not matched"));
    // The stale copy left behind is not shown on the next load: fetched again
    // (the memory cache answers this run).
    EXPECT_EQ(Load({"ko", "promo.png", redHash}), nullptr);
    // The second load deletes the mismatching file, and the cached download fails the digest check
    // again without being written back.
    EXPECT_FALSE(pf::Files::Exists(Local("promo.png")));
}

TEST_F(TextureLoaderTest, ANoticeWithoutADigestShowsOnlyALocalCopy) {
    // No download can match a missing digest, so nothing is shown, but the request has stored the
    // file. The next load accepts that local copy without comparing digests.
    EXPECT_EQ(Load({"ko", "plain.png", ""}), nullptr);
    EXPECT_EQ(urls.size(), 1u);
    EXPECT_TRUE(Logged("[TextureLoader.DownLoadTexture] hashString not matched"));
    // The downloaded file is the local copy of the next load, which needs no request.
    pf::Texture2D* shown = Load({"ko", "plain.png", ""});
    EXPECT_NE(shown, nullptr);
    EXPECT_EQ(urls.size(), 1u);
}

TEST_F(TextureLoaderTest, FailedDownloadsLogAClearLineAndLeaveNoFile) {
    struct Case {
        const char* name;
        int status;
        Bytes body;
        const char* logged;
    };
    // Two rows fail by status and two by content despite status 200. The fake writes a file in all
    // four, so the check for a missing file proves that the cache removed it.
    const Case cases[] = {
        {"e500.png", 500, Bytes{'o', 'o', 'p', 's'}, "HTTP status 500"},
        {"e404.png", 404, Bytes{}, "HTTP status 404"},
        {"text.png", 200, Png("not_an_image.png"), "not a PNG or JPEG image"},
        {"empty.png", 200, Bytes{}, "empty body"},
    };
    for (const auto& c : cases) {
        status = c.status;
        serve = c.body;
        // Cleared for each row, so a message from an earlier row cannot satisfy this one.
        lines.clear();
        EXPECT_EQ(Load({"ko", c.name, redHash}), nullptr) << c.name;
        EXPECT_TRUE(Logged(std::string("[WebTextureCache.OnDownload] failed: http://images.test/root/Promotion/Korean/") +
                           c.name))
            << c.name;
        EXPECT_TRUE(Logged(c.logged)) << c.name;
        EXPECT_FALSE(pf::Files::Exists(Local(c.name))) << c.name;
    }
    // A failure is not cached: the next load asks again.
    status = 200;
    serve = Png("banner_red.png");
    // Uses the same address as the row that got status 500, so a remembered failure would show
    // here.
    EXPECT_NE(Load({"ko", "e500.png", redHash}), nullptr);

    // Without the HTTP layer every download fails at once.
    dwtest::CoreRoles().Server().openWebFileRequest = nullptr;
    lines.clear();
    // The name is new, so neither the disk nor the memory cache can answer in place of the absent
    // request function.
    EXPECT_EQ(Load({"ko", "none.png", redHash}), nullptr);
    EXPECT_TRUE(Logged("no HTTP layer"));
}

TEST_F(TextureLoaderTest, ALocalCopyThatIsNotAnImageIsRemovedAndFetched) {
    // The bytes exist but do not decode, which is a different rejection from a digest mismatch.
    pf::Files::WriteAllBytes(Local("broken.png"), Png("not_an_image.png"));
    // No digest: the download is not shown either, but becomes the next copy.
    EXPECT_EQ(Load({"ko", "broken.png", ""}), nullptr);
    EXPECT_TRUE(Logged("[TextureLoader.GetLocalTexture] not an image, removed"));
    EXPECT_EQ(urls.size(), 1u);
    EXPECT_EQ(pf::Files::ReadAllBytes(Local("broken.png")), Png("banner_red.png"));
}

TEST_F(TextureLoaderTest, RefusedNamesNeitherReadNorDownload) {
    const std::string outside = dir / "outside.png";
    pf::Files::WriteAllBytes(outside, Png("banner_red.png"));
    // Moves the data path one level down, so "../outside.png" would lead to a real, valid image. A
    // null result therefore comes from refusing the name, not from a missing file.
    pf::Application::SetPersistentDataPath(dir / "inner");
    for (const char* bad : {"../outside.png", "..", "", "sub/x.png"}) {
        lines.clear();
        EXPECT_EQ(Load({"ko", bad, ""}), nullptr) << bad;
        EXPECT_TRUE(Logged("[TextureLoader.LoadTexture] refused image name")) << bad;
    }
    EXPECT_TRUE(urls.empty());
    EXPECT_TRUE(pf::Files::Exists(outside));
}

TEST_F(TextureLoaderTest, ADownloadThatChecksItsTimeOutEndsAfterThreeSeconds) {
    frames = -1;
    std::optional<std::string> error;
    bool called = false;
    auto* cache = WebTextureCache::Instance();
    // Calls the cache directly because the argument true turns on the timeout check, which the
    // loader leaves off.
    cache->StartRoutine(cache->DownLoadTexture("http://images.test/slow.png", Local("slow.png"), true,
                                               [&](const std::optional<std::string>& e, const WebTextureCache::WebTexture& r) {
                                                   called = true;
                                                   error = e;
                                                   EXPECT_FALSE(r.texture);
                                               }));
    for (int i = 0; i < 29; ++i) engine.Step(0.1f); // 2.9 s: not yet past the limit
    EXPECT_FALSE(called);
    // Goes on to 3.2 s instead of stopping at 3.0, since repeated sums of 0.1f are not exact.
    for (int i = 0; i < 3; ++i) engine.Step(0.1f);
    EXPECT_TRUE(called);
    EXPECT_EQ(error, "Time out");
    EXPECT_TRUE(last->disposed());
    EXPECT_TRUE(Logged("[WebTextureCache.OnDownload] Time Out!"));

    // The loader's downloads never check it: they wait for the request.
    called = false;
    loader->StartRoutine(loader->LoadTexture({"ko", "slow2.png", redHash}, [&](pf::Texture2D*) { called = true; }, false));
    // Ten seconds, well past the three-second limit that applied above.
    for (int i = 0; i < 100; ++i) engine.Step(0.1f);
    EXPECT_FALSE(called);
}

TEST_F(TextureLoaderTest, TheCacheSurvivesSceneLoadsAndALoaderRoutineEndsWithItsHost) {
    frames = 3;
    bool called = false;
    loader->StartRoutine(loader->LoadTexture({"ko", "gone.png", redHash}, [&](pf::Texture2D*) { called = true; }, true));
    // One frame opens the request, which needs more polls, so the loader is destroyed in the
    // middle of the download.
    engine.Step(0.1f);
    pf::Destroy(loader->gameObject());
    for (int i = 0; i < 10; ++i) engine.Step(0.1f);
    EXPECT_FALSE(called);
    // The cache's part of the work goes on without the loader: the request is still polled to its
    // end and disposed, while the loader's callback stays silent.
    EXPECT_TRUE(last->disposed());
    ASSERT_NE(WebTextureCache::Instance(), nullptr);
    EXPECT_TRUE(WebTextureCache::Instance()->gameObject()->scene()->IsPersistent());
}

} // namespace

// The promotion images end to end: the core's texture loader and web texture
// cache over this library's HTTP request, against the development server's
// web resource paths (devserver/routes/webresource.py).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/ui/WebTextureCache.h"
#include "core/ui/ZuTextureLoader.h"
#include "data/records/ModelRecords.h"
#include "net/NetRegistration.h"
#include "net/api/ApiConstants.h"
#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Digest.h"
#include "platform/lib/Files.h"
#include "platform/lib/Json.h"
#include "platform/lib/UrlEncoding.h"
#include "tests/support/DevServer.h"
#include "tests/support/TempDir.h"

namespace {

using Duskwarden::Model::Notice;

// A notice carrying only what the texture loader reads.
Notice ImageNotice(std::string locale, std::string image, std::string hash) {
    Notice notice;
    notice.locale = std::move(locale);
    notice.bigSizeImage = std::move(image);
    notice.imageHash = std::move(hash);
    return notice;
}

std::vector<std::uint8_t> Content(const char* name) {
    return pf::Files::ReadAllBytes(std::string(DW_SOURCE_DIR) + "/content/promotion/" + name);
}

class TextureDownloadTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        NewRun("/resource");
    }
    void TearDown() override {
        engine.reset();
        ApiConstants::WebResourceUrl.clear();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        ZuFirebase::SetLineView({});
        pf::SetLogEcho(true);
    }

    // A new run of the client: a fresh engine (so no memory cache) over the
    // same writable folder, with the network layer registered.
    void NewRun(const std::string& resourcePath) {
        engine.reset();
        engine.emplace();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        RegisterNet();
        ApiConstants::WebResourceUrl = server->url(resourcePath);
        pf::Application::SetPersistentDataPath(dir.path());
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        loader = pf::SceneObject::Create("NoticePopup")->AddComponent<ZuTextureLoader>();
    }

    bool StepUntil(const std::function<bool()>& done, double capSeconds = 10.0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(capSeconds);
        while (std::chrono::steady_clock::now() < until) {
            engine->Step(0.016f);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // What the notice popup does: LoadTexture(notice, ...) and show what comes.
    std::optional<pf::Texture2D*> Show(const Notice& notice) {
        std::optional<pf::Texture2D*> shown;
        loader->StartRoutine(loader->LoadTexture(notice, [&](pf::Texture2D* t) { shown = t; }, false));
        EXPECT_TRUE(StepUntil([&] { return shown.has_value(); })) << notice.bigSizeImage;
        return shown;
    }
    int Hits(const std::string& path) {
        auto request = Tolvane::Http::HttpRequestFactory::Get(server->url("/_dev/resource/hits?path=" + pf::EscapeQueryValue(path)));
        StepUntil([&] { return Tolvane::Http::HttpRequestStatesExtensions::IsFinal(request->State()); });
        const auto text = request->ResponseText();
        return text ? static_cast<int>(pf::JsonValue::Parse(*text).Get("hits").AsInt64()) : -1;
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    dwtest::TempDir dir;
    std::optional<pf::Engine> engine;
    ZuTextureLoader* loader = nullptr;
    std::vector<std::string> lines;
    const std::string red = pf::Digest::LowerHex(pf::Digest::Sha1(Content("banner_red.png")));
};

TEST_F(TextureDownloadTest, DownloadedOnceThenReadFromTheLocalFileAndFetchedAgainWhenItsDigestDiffers) {
    const Notice notice = ImageNotice("ko", "banner_red.png", red);
    const std::string path = "/resource/Promotion/Korean/banner_red.png";

    auto shown = Show(notice);
    ASSERT_TRUE(shown && *shown);
    EXPECT_EQ((*shown)->Width(), 2);
    EXPECT_EQ(Hits(path), 1);
    EXPECT_EQ(pf::Files::ReadAllBytes(dir / "banner_red.png"), Content("banner_red.png"));

    // The same run again: the local copy, no request.
    shown = Show(notice);
    ASSERT_TRUE(shown && *shown);
    EXPECT_EQ(Hits(path), 1);

    // The next run: still the local copy.
    NewRun("/resource");
    shown = Show(notice);
    ASSERT_TRUE(shown && *shown);
    EXPECT_EQ(Hits(path), 1);

    // A copy that no longer fits the digest is fetched again, and replaced.
    pf::Files::WriteAllBytes(dir / "banner_red.png", Content("banner_blue.png"));
    NewRun("/resource");
    shown = Show(notice);
    ASSERT_TRUE(shown && *shown);
    EXPECT_EQ((*shown)->Width(), 2);
    EXPECT_EQ(Hits(path), 2);
    EXPECT_EQ(pf::Files::ReadAllBytes(dir / "banner_red.png"), Content("banner_red.png"));
}

TEST_F(TextureDownloadTest, AnImageWhoseDigestDoesNotMatchIsNotShown) {
    const Notice notice = ImageNotice("ja", "banner_blue.png", red);
    auto shown = Show(notice);
    ASSERT_TRUE(shown);
    EXPECT_EQ(*shown, nullptr);
    EXPECT_TRUE(Logged("[TextureLoader.DownLoadTexture] hashString not matched"));
    EXPECT_EQ(Hits("/resource/Promotion/Japanese/banner_blue.png"), 1);
}

TEST_F(TextureDownloadTest, AServerErrorOrADroppedConnectionLogsAndShowsNothing) {
    struct Case {
        const char* root;
        const char* logged;
    };
    const Case cases[] = {
        {"/resource/status/500", "HTTP status 500"},
        {"/resource/drop", "Transferred a partial file"},
        {"/resource/status/404", "HTTP status 404"},
    };
    for (const auto& c : cases) {
        NewRun(c.root);
        lines.clear();
        auto shown = Show(ImageNotice("ko", "banner_red.png", red));
        ASSERT_TRUE(shown) << c.root;
        EXPECT_EQ(*shown, nullptr) << c.root;
        EXPECT_TRUE(Logged("[WebTextureCache.OnDownload] failed: " + server->url(c.root) +
                           "/Promotion/Korean/banner_red.png"))
            << c.root;
        EXPECT_TRUE(Logged(c.logged)) << c.root;
        EXPECT_FALSE(pf::Files::Exists(dir / "banner_red.png")) << c.root;
    }
    // The server answers again: the image comes.
    NewRun("/resource");
    auto shown = Show(ImageNotice("ko", "banner_red.png", red));
    ASSERT_TRUE(shown && *shown);
}

TEST_F(TextureDownloadTest, NamesThatAreNotOneFileNameAreRefused) {
    const std::string outside = dir / "../outside.png";
    for (const char* bad : {"../outside.png", "sub/banner_red.png", ".."}) {
        lines.clear();
        auto shown = Show(ImageNotice("ko", bad, ""));
        ASSERT_TRUE(shown) << bad;
        EXPECT_EQ(*shown, nullptr) << bad;
        EXPECT_TRUE(Logged("refused image name")) << bad;
    }
    EXPECT_FALSE(pf::Files::Exists(outside));
}

} // namespace

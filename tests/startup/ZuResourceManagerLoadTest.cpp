// The resource manager over small bundles made in the test: names, the
// preload store by kind, the typed loaders, atlases, the scene-object pool,
// global instances, bulk preloads and what a scene change clears.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "core/app/ZuGameManager.h"
#include "core/log/ZuFirebase.h"
#include "core/story/ScriptAsset.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/ui/Atlas.h"
#include "startup/StartupRegistration.h"
#include "startup/ZuResourceManager.h"
#include "startup/ZuResourcesAssetBundles.h"
#include "tests/startup/ResourceBundles.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/TempDir.h"
#include "tests/support/ZipWriter.h"

namespace {

using Kind = ZuE_PRELOAD_TYPE;

// Each test gets its own engine, temporary directory and captured log. The resource manager is
// reached through Instance(), so tests start from Init() and leave their bundles to TearDown. The
// members are destroyed in reverse order, which means the engine is still alive while the
// directory and the lines go.
class ZuResourceManagerLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        // The view captures the fixture by raw pointer, so it must not stay installed after the
        // test. The text arrives as a string_view and is copied into an owned string, because the
        // caller's buffer may be gone when the test compares it. The level is dropped: the tests
        // match on text alone.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        RegisterStartup();
    }
    // Bundles, loaded atlases and the clock are reached through static calls and would otherwise
    // carry over into the next test. GoogleTest runs this after a failed ASSERT too, so a test may
    // return early without cleaning up.
    void TearDown() override {
        ZuFirebase::ResetForTests();
        pf::AssetBundle::UnloadAllAssetBundles(true);
        pf::ui::Atlas::ClearLoaded();
        pf::Time::Reset();
    }
    ZuResourceManager& resources() { return ZuResourceManager::Instance(); }
    // Matches a whole line, not a part of one. A test that knows just the start of a message has
    // to look into lines itself.
    bool Logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }

    pf::Engine engine;
    dwtest::TempDir dir;
    // Fills from SetUp on, in the order of logging. Tests clear it right before a step whose exact
    // output they compare, so that lines from Init or earlier loads do not count.
    std::vector<std::string> lines;
};

// Without a backend the calls must fail quietly: null, false and no log line, even though a bundle
// holding the asset is already open.
TEST_F(ZuResourceManagerLoadTest, BeforeInitThereIsNoBackend) {
    dwtest::OpenBundle(dir, "early", {{"Assets/Hero.png", "Texture2D", dwtest::Png(1, 1)}});
    EXPECT_EQ(resources().p_resources(), nullptr);
    resources().AddResource("HERO.PNG", ZuAssetInfo("HERO.PNG", "early", nullptr));
    EXPECT_EQ(resources().Load("Hero.png", Kind::None, true), nullptr);
    EXPECT_FALSE(resources().IsExistResource("HERO.PNG"));
    EXPECT_FALSE(resources().IsPreload("HERO.PNG"));
    // The call returns true although no load follows. The generic lambda fits whatever arguments
    // the callback takes and fails the test if it is ever invoked.
    EXPECT_TRUE(resources().AddAsyncLoadData("Hero.png", [](auto&&...) { FAIL(); }, {}, false));
    bool ended = false;
    resources().SetResourceList([&] { ended = true; });
    EXPECT_FALSE(ended);
    EXPECT_TRUE(lines.empty()) << lines.front();

    resources().Init();
    ASSERT_NE(resources().p_bundleBackend(), nullptr);
    EXPECT_EQ(resources().p_bundleBackend()->gameObject()->Name(), "ResourceObject");
    EXPECT_FALSE(resources().IsExistResource("HERO.PNG")) << "nothing registered before Init stays";
}

// A lookup reduces the name to its last path segment and ignores case, so "a/b/HeRo.PnG" and
// "Icons/Hero.png" both end at HERO.PNG. The folder is not checked against the bundle: a/b does
// not exist there.
TEST_F(ZuResourceManagerLoadTest, ANameWithAFolderOrInOtherCaseAddressesTheSameAsset) {
    resources().Init();
    dwtest::OpenAndRegister(dir, "icons", {{"Assets/Icons/Hero.png", "Texture2D", dwtest::Png(2, 2)}});
    // The third argument, setPreload, is false here, so the store stays empty and the later
    // lookups have to reach the bundle's asset again. Equal pointers show that the bundle gives
    // back one object and not a new one per call.
    pf::Asset* hero = resources().Load("HERO.PNG", Kind::None, false);
    ASSERT_NE(hero, nullptr);
    for (const char* name : {"hero.png", "Icons/Hero.png", "a/b/HeRo.PnG"})
        EXPECT_EQ(resources().Load(name, Kind::None, false), hero) << name;
    EXPECT_TRUE(resources().p_preloadRes(Kind::None).empty()) << "setPreload off";
    EXPECT_TRUE(lines.empty());

    // An empty name gives null without a log line, which is why the comparison below lists lines
    // for Villain alone.
    EXPECT_EQ(resources().Load("", Kind::None, true), nullptr);
    EXPECT_EQ(resources().Load("Icons/Villain.png", Kind::None, true), nullptr);
    // The two lines show the two forms of the name: the backend reports the upper-case key
    // VILLAIN.PNG, while the manager reports the name with its folder removed and its case kept.
    EXPECT_EQ(lines, (std::vector<std::string>{" Not Found File!!! : VILLAIN.PNG", "Resource is null - Villain.png"}));
    EXPECT_EQ(resources().Load("Hero", Kind::None, true), nullptr) << "the extension is part of the name";
}

// The store keeps a separate map per kind, so one name can be held under several kinds at once.
// Texture is filled before Global here, so the Global entry winning shows that the search follows
// the order of the kinds and not of insertion.
TEST_F(ZuResourceManagerLoadTest, ThePreloadStoreHoldsANameOncePerKindAndTheLowerKindWins) {
    resources().Init();
    pf::Texture2D* global = pf::Texture2D::Create(1, 1);
    pf::Texture2D* texture = pf::Texture2D::Create(1, 1);
    resources().SetPreload("SHARED.PNG", Kind::Texture, texture);
    resources().SetPreload("SHARED.PNG", Kind::Global, global);
    resources().SetPreload("SHARED.PNG", Kind::Global, texture); // refused: Global holds the name
    // A null asset does not count as held: IsPreload stays false for it below.
    resources().SetPreload("EMPTY.PNG", Kind::None, nullptr);
    // No bundle is open in this test, so the store is the sole place that can answer. The
    // mixed-case name still finds the upper-case key.
    EXPECT_EQ(resources().Load("shared.png", Kind::None, true), global) << "no backend call, no log";
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(resources().IsPreload("Shared.Png"));
    EXPECT_FALSE(resources().IsPreload("EMPTY.PNG"));
    const ZuPreloadInfo& info = resources().p_preloadRes(Kind::Global).at("SHARED.PNG");
    EXPECT_EQ(info.obj.Get(), global);
    EXPECT_EQ(info.preloadType, Kind::Global);
    EXPECT_EQ(info.resType, std::type_index(typeid(pf::Texture2D)));

    // Clearing one kind uncovers the entry of the same name in the next: SHARED.PNG now resolves
    // to the Texture entry, which the clear left alone.
    resources().ClearPreload(Kind::Global);
    EXPECT_EQ(resources().Load("shared.png", Kind::None, true), texture);
    EXPECT_TRUE(Logged("Clear preload - Global"));
    resources().ClearAllPrelad();
    EXPECT_FALSE(resources().IsPreload("SHARED.PNG"));
    EXPECT_TRUE(Logged("All clear preload"));
}

TEST_F(ZuResourceManagerLoadTest, AClearedKindLoadsFromTheBackendAgainAndIsHeldAgain) {
    resources().Init();
    pf::AssetBundle* bundle =
        dwtest::OpenAndRegister(dir, "icons", {{"Assets/Icons/Gem.png", "Texture2D", dwtest::Png(1, 1)}});
    // LoadTexture adds the .png extension and, with setPreload on, files the asset under
    // Kind::Texture as GEM.PNG.
    pf::Texture* gem = resources().LoadTexture("Gem", true);
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(resources().p_preloadRes(Kind::Texture).count("GEM.PNG"), 1u);

    // Held: even with the bundle's copy destroyed, the store answers.
    resources().ClearPreload(Kind::Texture);
    EXPECT_TRUE(resources().p_preloadRes(Kind::Texture).empty());
    // Clearing the store drops the entry and not the asset, so gem is still valid here. Destroying
    // it rules out that the next load simply returns the bundle's existing object.
    pf::DestroyImmediate(gem);
    pf::Texture* fresh = resources().LoadTexture("Gem", true);
    ASSERT_NE(fresh, nullptr) << "read from the bundle again";
    EXPECT_EQ(resources().p_preloadRes(Kind::Texture).at("GEM.PNG").obj.Get(), fresh);
    // Unload(false) closes the bundle but leaves the assets loaded from it alive, so the pointer
    // held in the store stays usable.
    bundle->Unload(false);
    EXPECT_EQ(resources().LoadTexture("Gem", true), fresh) << "from the store, the bundle is not asked";
}

// Each typed loader builds its key from a bare name and its own extension, then checks that the
// asset found has the type it returns. The bundle therefore holds entries with the right extension
// and the wrong type, as well as two entries that differ in extension alone.
TEST_F(ZuResourceManagerLoadTest, TheTypedLoadersAddTheirExtensionAndCheckTheType) {
    // The type has to be registered before the bundle's entry is loaded, since the loader finds
    // the factory by the type string in the entry. This factory ignores the bytes, which are empty
    // for Mirror.
    pf::AssetBundle::RegisterAssetType<pf::RenderTexture>(
        "RenderTexture", [](const std::string& name, std::vector<std::uint8_t>) -> pf::Asset* {
            pf::RenderTexture* texture = pf::RenderTexture::Create(4, 4);
            texture->SetName(name);
            return texture;
        });
    resources().Init();
    dwtest::OpenAndRegister(dir, "mixed",
                            {{"Assets/Art/Gem.png", "Texture2D", dwtest::Png(3, 2)},
                             {"Assets/Art/Mirror.renderTexture", "RenderTexture", ""},
                             {"Assets/Art/Fake.renderTexture", "TextAsset", "not a texture"},
                             {"Assets/Sound/Voice.bytes", "TextAsset", "bank"},
                             {"Assets/Sound/Voice.strings.bytes", "TextAsset", "strings"},
                             {"Assets/Story/Intro.kesto", "ScriptAsset", "@say hello"},
                             {"Assets/Story/Plain.kesto", "TextAsset", "@say plain"},
                             {"Assets/Common/rainbow.png", "Texture2D", dwtest::Png(1, 1)}});

    // This is the stand-by image that LoadImage falls back to. Its pointer is fetched first so
    // that the checks below can tell a real hit from the fallback.
    pf::Asset* rainbow = resources().Load("rainbow.png", Kind::None, false);
    ASSERT_NE(rainbow, nullptr);
    // The folder and the given extension are both replaced: "Art/Gem.jpg" is looked up as GEM.PNG.
    EXPECT_NE(resources().LoadTexture2D("Art/Gem.jpg", false), rainbow);
    EXPECT_NE(resources().LoadNullableTexture2D("Gem", false), nullptr);
    EXPECT_NE(resources().LoadRenderTexture("Mirror", false), nullptr);
    EXPECT_EQ(resources().LoadRenderTexture("Fake", false), nullptr) << "a text asset";
    // "Sound/Voice.wav" becomes VOICE.BYTES, the same entry that the bare "Voice" finds on the
    // next line.
    ASSERT_NE(resources().LoadBank("Sound/Voice.wav"), nullptr);
    EXPECT_EQ(resources().LoadBank("Voice")->Text(), "bank");
    // The same bare name leads to VOICE.STRINGS.BYTES here, so a bank and its strings can share a
    // stem without being mixed up.
    ASSERT_NE(resources().LoadSoundString("Voice"), nullptr);
    EXPECT_EQ(resources().LoadSoundString("Voice")->Text(), "strings");
    ScriptAsset* intro = resources().LoadKestoScript("Intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->Script(), "@say hello");
    EXPECT_EQ(resources().LoadKestoScript("Plain"), nullptr) << "a text asset, not a script";
    // The loaders return different pointer types, so they are cast to void* to fit one list. An
    // empty name gives null even from LoadImage, which answers a missing name with the stand-by
    // image.
    for (auto* empty : {static_cast<void*>(resources().LoadBank("")), static_cast<void*>(resources().LoadSoundString("")),
                        static_cast<void*>(resources().LoadKestoScript("")), static_cast<void*>(resources().LoadImage("", true, ".png")),
                        static_cast<void*>(resources().LoadNullableImage("", true, ".png"))})
        EXPECT_EQ(empty, nullptr);
    EXPECT_EQ(resources().p_preloadRes(Kind::None).count("VOICE.BYTES"), 1u) << "banks are held";

    // A missing image: the stand-by image, held under None, and the miss logged.
    lines.clear();
    EXPECT_EQ(resources().LoadImage("Missing", true, ".png"), rainbow);
    EXPECT_TRUE(Logged("Resource is null - Missing.png"));
    EXPECT_EQ(resources().p_preloadRes(Kind::None).count("RAINBOW.PNG"), 1u);
    // The stand-by image is held under its own name and not under the missing one, so the store
    // does not claim to have MISSING.PNG.
    EXPECT_EQ(resources().p_preloadRes(Kind::Texture).count("MISSING.PNG"), 0u);
    // The nullable variant is for callers that must notice a miss: the same name that gave the
    // stand-by image above gives null here.
    EXPECT_EQ(resources().LoadNullableImage("Missing", true, ".png"), nullptr);
    EXPECT_EQ(resources().LoadRenderTexture("Missing", true), nullptr) << "the stand-by image is no render texture";
}

// The bundle types beyond the engine's own: a type no one registered, a
// factory that makes the wrong kind, and a built-in type that cannot be
// taken over.
TEST_F(ZuResourceManagerLoadTest, ABundleEntryOfAnUnknownOrMismatchedTypeLoadsAsNone) {
    // Registered as making a ScriptAsset, yet it returns a TextAsset. The mismatch has to be
    // caught at load time, or a caller would use the object as a type it is not.
    pf::AssetBundle::RegisterAssetType<ScriptAsset>(
        "WrongScript", [](const std::string& name, std::vector<std::uint8_t>) -> pf::Asset* {
            return pf::TextAsset::Create(name, "not a script");
        });
    // The engine already owns the type name "TextAsset", so this registration must have no effect.
    // If it were accepted, Text.bytes would come out as a ScriptAsset and LoadBank could not
    // return its text.
    pf::AssetBundle::RegisterAssetType<ScriptAsset>(
        "TextAsset", [](const std::string& name, std::vector<std::uint8_t>) -> pf::Asset* {
            return ScriptAsset::Create(name, "taken over");
        });
    resources().Init();
    dwtest::OpenAndRegister(dir, "odd", {{"Assets/Story/Unknown.kesto", "NoSuchType", "x"},
                                         {"Assets/Story/Wrong.kesto", "WrongScript", "x"},
                                         {"Assets/Story/Text.bytes", "TextAsset", "plain"}});
    EXPECT_EQ(resources().LoadKestoScript("Unknown"), nullptr);
    EXPECT_EQ(resources().LoadKestoScript("Wrong"), nullptr);
    ASSERT_NE(resources().LoadBank("Text"), nullptr) << "TextAsset stays the engine's";
    EXPECT_EQ(resources().LoadBank("Text")->Text(), "plain");
}

// A script entry over the script cap is refused by the size its zip
// directory declares, before a byte of it is inflated: one past the cap gives
// none with a line naming it and the cap, and one far past it costs no more
// memory than a small one.
TEST_F(ZuResourceManagerLoadTest, AScriptEntryOverTheCapIsRefusedBeforeItIsRead) {
    resources().Init();
    const std::size_t cap = ScriptAsset::MaxTextBytes;
    // 32 << 20 is 33554432 bytes. The braces make the shift happen in size_t.
    const std::size_t far = std::size_t{32} << 20;
    {
        // The entries live in this inner scope so that the 32 MiB source string is freed before
        // the memory baseline is read further down.
        dwtest::ZipEntries entries{{"bundle.json", R"({"name": "scripts", "assets": [
            {"name": "Assets/Story/AtCap.kesto", "type": "ScriptAsset", "file": "at"},
            {"name": "Assets/Story/OnePast.kesto", "type": "ScriptAsset", "file": "past"},
            {"name": "Assets/Story/FarPast.kesto", "type": "ScriptAsset", "file": "far"}]})"}};
        // The cap is inclusive: a script of exactly cap bytes loads whole, while the next entry,
        // one byte longer, is refused. Runs of one character keep the zip file small.
        entries.emplace_back("at", std::string(cap, ';'));
        entries.emplace_back("past", std::string(cap + 1, ';'));
        entries.emplace_back("far", std::string(far, ';'));
        dwtest::WriteZip(dir.path() + "/scripts.zip", entries);
    }
    pf::AssetBundle* bundle = pf::AssetBundle::LoadFromFile(dir.path() + "/scripts.zip");
    ASSERT_NE(bundle, nullptr);
    // Opening the bundle does not by itself tell the manager about its names, so the registration
    // is a separate step before the first load.
    dwtest::RegisterBundle(bundle);

    ScriptAsset* atCap = resources().LoadKestoScript("AtCap");
    ASSERT_NE(atCap, nullptr);
    EXPECT_EQ(atCap->Script().size(), cap);

    std::vector<std::string> engineErrors;
    // The refusal comes through the engine's log, not the line view that fills lines, so it needs
    // its own handler. The handler refers to a local vector and is removed straight after the one
    // load it watches.
    const pf::LogHandlerId handler = pf::AddLogHandler([&](const std::string& text, const std::string&, pf::LogType type) {
        if (type == pf::LogType::Error) engineErrors.push_back(text);
    });
    EXPECT_EQ(resources().LoadKestoScript("OnePast"), nullptr);
    pf::RemoveLogHandler(handler);
    const std::string refusal = "AssetBundle 'scripts': asset 'Assets/Story/OnePast.kesto' is " +
                                std::to_string(cap + 1) + " bytes, more than the " + std::to_string(cap) +
                                " a 'ScriptAsset' may hold: it is not read";
    EXPECT_NE(std::find(engineErrors.begin(), engineErrors.end(), refusal), engineErrors.end()) << refusal;

    // Peak memory cannot be measured everywhere. Where the reset reports false, the test still
    // checks that the load gives null and skips the memory bound.
    const bool peakKnown = dwtest::ResetPeakInUse();
    const std::size_t before = dwtest::InUseBytes();
    EXPECT_EQ(resources().LoadKestoScript("FarPast"), nullptr);
    if (peakKnown) {
        const std::size_t peak = dwtest::PeakInUseBytes();
        // Both values are unsigned, so the subtraction is guarded: a peak at or below the baseline
        // counts as 0 and does not wrap to a huge number. Inflating the 32 MiB entry would push
        // the growth past the cap.
        EXPECT_LT(peak > before ? peak - before : 0, cap) << "the refused script was read";
    }
}

TEST_F(ZuResourceManagerLoadTest, ASpriteCoversTheWholeTextureFromItsCorner) {
    resources().Init();
    // The sides differ so that a swapped width and height would show up in the rectangle below.
    dwtest::OpenAndRegister(dir, "art", {{"Assets/Art/Banner.png", "Texture2D", dwtest::Png(8, 4)}});
    pf::Sprite* sprite = resources().LoadSprite("Banner", true);
    ASSERT_NE(sprite, nullptr);
    // The texture is shared with LoadTexture2D, whereas the sprite around it is made anew by each
    // call, as the last check on Banner shows.
    EXPECT_EQ(sprite->GetTexture(), resources().LoadTexture2D("Banner", false));
    EXPECT_EQ(sprite->GetRect(), pf::Rect(0, 0, 8, 4));
    EXPECT_EQ(sprite->Pivot(), pf::Vector2(0, 0));
    // At 0.01 pixels per unit, the 8 by 4 texture spans 800 by 400 units.
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 0.01f);
    EXPECT_NE(resources().LoadSprite("Banner", true), sprite) << "a new sprite each call";
    EXPECT_EQ(resources().LoadSprite("Missing", true), nullptr) << "not even the stand-by image";
}

TEST_F(ZuResourceManagerLoadTest, AtlasesLoadOncePerKindAndAMissingOneIsTriedAgain) {
    // Counts runs of the template's builder, which tells a cached atlas from one that was built
    // again. It is captured by reference and read after each stage.
    int built = 0;
    pf::RegisterTemplate("LobbyUI_3rd", [&built](pf::SceneObject& root) {
        ++built;
        root.AddComponent<pf::ui::Atlas>()->AddSprite({"Lobby_Button"});
    });
    // Builds an object without an Atlas component: the template is found, but it yields no atlas.
    pf::RegisterTemplate("Title", [](pf::SceneObject&) {});
    resources().Init();
    dwtest::OpenAndRegister(dir, "atlas", {{"Assets/Atlas/LobbyUI_3rd.prefab", "Template", ""},
                                           {"Assets/Atlas/Title.prefab", "Template", ""}});

    EXPECT_EQ(resources().LoadAtlas(ZuE_ATLAS_TYPE::None), nullptr);
    pf::ui::Atlas* lobby = resources().LoadAtlas(ZuE_ATLAS_TYPE::LobbyUI_3rd);
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(lobby->HasSprite("Lobby_Button"));
    // The enum, the string and the kit loader share one cache entry, so three calls leave built at
    // 1.
    EXPECT_EQ(resources().LoadAtlas("LobbyUI_3rd"), lobby);
    EXPECT_EQ(resources().LoadKitAtlas(ZuE_ATLAS_TYPE::LobbyUI_3rd), lobby);
    EXPECT_EQ(built, 1);

    EXPECT_EQ(resources().LoadAtlas(ZuE_ATLAS_TYPE::Title), nullptr) << "its template carries no atlas";
    // The two entries are LobbyUI_3rd and Title. Asking for None added nothing.
    EXPECT_EQ(resources().p_atlasCount(), 2u) << "the empty answer is cached too";

    lines.clear();
    // No bundle holds Common.prefab yet. Such a miss is not cached, unlike Title's empty answer,
    // because a bundle opened later may still bring the template, as happens below.
    EXPECT_EQ(resources().LoadAtlas(ZuE_ATLAS_TYPE::Common), nullptr);
    EXPECT_EQ(resources().p_atlasCount(), 2u) << "nothing cached for a missing template";
    lines.clear();
    // A string that matches no atlas kind is logged as a failed conversion and then treated as
    // Common, so a second line about Common.prefab follows.
    EXPECT_EQ(resources().LoadAtlas("NoSuchAtlas"), nullptr) << "read as Common";
    ASSERT_FALSE(lines.empty());
    // rfind with position 0 tests whether the line starts with this text, leaving the rest of the
    // message open.
    EXPECT_EQ(lines[0].rfind("[ Fail the Enum Convert ] \"NoSuchAtlas\"", 0), 0u) << lines[0];
    EXPECT_TRUE(Logged("Resource is null - Common.prefab"));
    pf::RegisterTemplate("Common", [](pf::SceneObject& root) { root.AddComponent<pf::ui::Atlas>(); });
    dwtest::OpenAndRegister(dir, "late", {{"Assets/Atlas/Common.prefab", "Template", ""}});
    EXPECT_NE(resources().LoadAtlas(ZuE_ATLAS_TYPE::Common), nullptr) << "tried again";

    resources().ClearAtlas();
    EXPECT_EQ(resources().p_atlasCount(), 0u);
    EXPECT_TRUE(Logged("Clear atlas"));
    EXPECT_NE(resources().LoadAtlas(ZuE_ATLAS_TYPE::LobbyUI_3rd), nullptr);
    EXPECT_EQ(built, 2) << "built again after the clear";
}

// The pool keeps lists of active and idle copies per template name. LoadInstantiate takes an idle
// copy first and makes a new one when there is none; Restore moves a copy from active to idle.
TEST_F(ZuResourceManagerLoadTest, ThePoolHandsOutCopiesAndTakesThemBack) {
    pf::RegisterTemplate("FX_Hit", [](pf::SceneObject&) {});
    resources().Init();
    dwtest::OpenAndRegister(dir, "fx", {{"Assets/FX/FX_Hit.prefab", "Template", ""}});

    pf::SceneObject* first = resources().LoadInstantiate("FX_Hit");
    pf::SceneObject* second = resources().LoadInstantiate("FX_Hit");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Name(), "FX_Hit");
    // The result points at the pool's live map, so the size read after Restore changes without
    // fetching it again.
    auto* active = resources().GetActiveObject();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->at("FX_Hit").size(), 2u);

    resources().Restore(first);
    EXPECT_EQ(active->at("FX_Hit").size(), 1u);
    lines.clear();
    // The copy is already idle, so the request is logged and ignored. A second idle entry for it
    // would let two callers receive the same object, which the two loads below rule out.
    resources().Restore(first);
    EXPECT_EQ(lines, std::vector<std::string>{"잘못된 Restore 요청 입니다(중복)"});
    EXPECT_EQ(resources().LoadInstantiate("FX_Hit"), first) << "the idle copy is handed out again";
    EXPECT_NE(resources().LoadInstantiate("FX_Hit"), first) << "only one idle entry was kept";

    // A renamed copy comes back under the key whose list holds it.
    second->SetName("Renamed");
    resources().Restore(second);
    EXPECT_EQ(second->Name(), "FX_Hit");
    EXPECT_EQ(resources().LoadInstantiate("FX_Hit"), second);

    // An object the pool never handed out is not taken in, whatever its name.
    pf::SceneObject* stranger = pf::SceneObject::Create("FX_Hit");
    // The idle list is empty at this point, because second was just handed out again. If the
    // stranger were taken in, the next load would return it.
    resources().Restore(stranger);
    EXPECT_NE(resources().LoadInstantiate("FX_Hit"), stranger);

    // Only scene objects have a pool.
    lines.clear();
    EXPECT_EQ(resources().LoadInstantiate<pf::ui::Atlas>("FX_Hit"), nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{"지원되지 않는 풀 형식 입니다."});
    EXPECT_EQ(resources().GetActiveObject<pf::ui::Atlas>(), nullptr);
    EXPECT_EQ(resources().LoadInstantiate("FX_Missing"), nullptr);
}

// An idle copy can be destroyed by other code while the pool still lists it, so the pool has to
// check the entry before handing it out. The result is tested with IsDestroyed and not by address,
// since a new object may reuse the old one's memory.
TEST_F(ZuResourceManagerLoadTest, AnIdleCopyDestroyedMeanwhileIsNeverHandedOut) {
    pf::RegisterTemplate("FX_Hit", [](pf::SceneObject&) {});
    resources().Init();
    dwtest::OpenAndRegister(dir, "fx", {{"Assets/FX/FX_Hit.prefab", "Template", ""}});
    pf::SceneObject* copy = resources().LoadInstantiate("FX_Hit");
    resources().Restore(copy);
    pf::DestroyImmediate(copy);
    pf::SceneObject* next = resources().LoadInstantiate("FX_Hit");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->IsDestroyed());
}

// The bundle entry loads as a template, but no RegisterTemplate call supplies a builder for its
// name. Copying it logs and gives null, and the null result is not recorded among the global
// instances.
TEST_F(ZuResourceManagerLoadTest, ATemplateNoCodeBuildsGivesNoCopy) {
    resources().Init();
    dwtest::OpenAndRegister(dir, "fx", {{"Assets/FX/FX_Unbuilt.prefab", "Template", ""}});
    ASSERT_NE(resources().LoadTemplate("FX_Unbuilt", Kind::None), nullptr);
    EXPECT_EQ(resources().LoadInstantiate("FX_Unbuilt"), nullptr);
    EXPECT_EQ(resources().LoadGlobalInstantiate("FX_Unbuilt"), nullptr);
    EXPECT_TRUE(Logged("[ZuResourceManager.Copy] the template FX_Unbuilt holds no builder"));
    EXPECT_TRUE(resources().p_globalInstances().empty());
}

TEST_F(ZuResourceManagerLoadTest, ABundleTemplateBuildsFromTheRegistrationOfItsNameInAnyFolder) {
    // Each builder leaves its mark on the copy's name.
    pf::RegisterTemplate("UI/FX_Icon", [](pf::SceneObject& root) { root.SetName("from UI/FX_Icon"); });
    // Registered ahead of plain FX_Ring on purpose: a search that took the first matching last
    // segment would pick this one.
    pf::RegisterTemplate("UI/FX_Ring", [](pf::SceneObject& root) { root.SetName("from UI/FX_Ring"); });
    pf::RegisterTemplate("FX_Ring", [](pf::SceneObject& root) { root.SetName("from FX_Ring"); });
    pf::RegisterTemplate("Other/FX_Ring", [](pf::SceneObject& root) { root.SetName("from Other/FX_Ring"); });
    pf::RegisterTemplate("UI/FX_RingGlow", [](pf::SceneObject& root) { root.SetName("from UI/FX_RingGlow"); });
    resources().Init();
    dwtest::OpenAndRegister(dir, "fx", {{"Assets/FX/FX_Icon.prefab", "Template", ""},
                                        {"Assets/FX/FX_Ring.prefab", "Template", ""},
                                        {"Assets/FX/FX_Glow.prefab", "Template", ""}});
    struct Case {
        const char* name;
        const char* builtBy; // none: the entry holds no builder
    };
    const Case cases[] = {
        {"FX_Icon", "from UI/FX_Icon"}, // only in a folder
        {"fx_icon", "from UI/FX_Icon"}, // names compare without case
        {"FX_Ring", "from FX_Ring"},    // the registration of the name itself wins over earlier folders
        {"FX_Glow", nullptr},           // a longer last segment is another name
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure message, as the checks in the loop body are the same
        // for each case.
        SCOPED_TRACE(c.name);
        const pf::Template* source = ZuResourceManager::RegisteredTemplate(c.name);
        if (!c.builtBy) {
            EXPECT_EQ(source, nullptr);
            EXPECT_EQ(resources().LoadInstantiate(c.name), nullptr);
            continue;
        }
        ASSERT_NE(source, nullptr);
        // The template comes from the bundle, yet the builder's mark on the name shows which
        // registration built the copy. Copy is called directly, which keeps the pool out of this
        // check.
        pf::SceneObject* copy = ZuResourceManager::Copy(resources().LoadTemplate(c.name, Kind::None));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Name(), c.builtBy);
    }
}

TEST_F(ZuResourceManagerLoadTest, GlobalInstancesAreRemovedOneByOneOrAllAtOnce) {
    pf::RegisterTemplate("UI_Global", [](pf::SceneObject&) {});
    resources().Init();
    dwtest::OpenAndRegister(dir, "ui", {{"Assets/UI/UI_Global.prefab", "Template", ""}});
    // A Ref turns false once its object is destroyed, so the test can ask about destruction
    // without touching a dead pointer.
    pf::Ref<pf::SceneObject> a = resources().LoadGlobalInstantiate("UI_Global");
    pf::Ref<pf::SceneObject> b = resources().LoadGlobalInstantiate(resources().LoadTemplate("UI_Global", Kind::None));
    pf::Ref<pf::SceneObject> c = resources().LoadGlobalInstantiate("UI_Global");
    ASSERT_TRUE(a && b && c);
    // The cast selects the template overload, since a bare nullptr could also match the one that
    // takes a name.
    EXPECT_EQ(resources().LoadGlobalInstantiate(static_cast<pf::Template*>(nullptr)), nullptr);
    // The instance is both taken off the list and destroyed at once: b reads false below without a
    // frame in between. The null request that follows is ignored.
    resources().RemoveGlobalInstantiate(b.Get());
    resources().RemoveGlobalInstantiate(nullptr);
    ASSERT_EQ(resources().p_globalInstances().size(), 2u);
    EXPECT_FALSE(b);
    // Removing the middle one of three keeps the others in order, leaving a and c.
    EXPECT_EQ(resources().p_globalInstances()[0].Get(), a.Get());
    pf::DestroyImmediate(a.Get()); // destroyed elsewhere: the clear skips it
    resources().ClearGlobalInstantiate();
    EXPECT_TRUE(resources().p_globalInstances().empty());
    EXPECT_FALSE(c);
}

TEST_F(ZuResourceManagerLoadTest, ASecondInitDropsPreloadsCopiesAndGlobalsButKeepsTheRegistry) {
    pf::RegisterTemplate("FX_Hit", [](pf::SceneObject&) {});
    resources().Init();
    dwtest::OpenAndRegister(dir, "fx", {{"Assets/FX/FX_Hit.prefab", "Template", ""}});
    ZuResourcesAssetBundles* backend = resources().p_bundleBackend();
    pf::Ref<pf::SceneObject> copy = resources().LoadInstantiate("FX_Hit");
    pf::Ref<pf::SceneObject> global = resources().LoadGlobalInstantiate("FX_Hit");
    // Instantiating by name also puts the template into the preload store, so there is an entry
    // for the second Init to drop.
    ASSERT_TRUE(resources().IsPreload("FX_HIT.PREFAB"));

    resources().Init();
    // The refs are checked after a full frame, which leaves room for destruction that waits for
    // the end of the frame.
    engine.Step(0.016f);
    // The second Init reuses the backend object, so the names registered with it still resolve and
    // the bundle need not be registered again.
    EXPECT_EQ(resources().p_bundleBackend(), backend);
    EXPECT_TRUE(resources().IsExistResource("FX_Hit.prefab"));
    EXPECT_FALSE(resources().IsPreload("FX_HIT.PREFAB"));
    EXPECT_FALSE(copy);
    EXPECT_FALSE(global);
    EXPECT_TRUE(Logged("Clear pool"));
}

TEST_F(ZuResourceManagerLoadTest, ASceneChangeDestroysEveryPooledCopyAndEmptiesTheAtlasCache) {
    pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {});
    pf::SceneManager::RegisterScene(1, "LobbyScene", [](pf::Scene&) {});
    // The scene is loaded and one frame is run before the pool makes copies, so that they belong
    // to StartScene and the later change has a scene to leave.
    pf::SceneManager::LoadScene(0);
    engine.Step(0.016f);
    pf::RegisterTemplate("FX_Hit", [](pf::SceneObject&) {});
    pf::RegisterTemplate("LobbyUI", [](pf::SceneObject& root) { root.AddComponent<pf::ui::Atlas>(); });
    resources().Init();
    dwtest::OpenAndRegister(dir, "fx", {{"Assets/FX/FX_Hit.prefab", "Template", ""},
                                        {"Assets/Atlas/LobbyUI.prefab", "Template", ""}});
    pf::Ref<pf::SceneObject> out = resources().LoadInstantiate("FX_Hit");
    pf::Ref<pf::SceneObject> idle = resources().LoadInstantiate("FX_Hit");
    pf::DontDestroyOnLoad(out.Get()); // even a copy moved out of the scene
    resources().Restore(idle.Get());
    ASSERT_NE(resources().LoadAtlas(ZuE_ATLAS_TYPE::LobbyUI), nullptr);
    // Queued with no frame run before the scene change, so the request is still pending and the
    // change has to discard it.
    resources().AddAsyncLoadData("FX_Hit.prefab", {}, {}, false);

    lines.clear();
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
    // Several frames let the scene change run to its end before the results are read.
    for (int i = 0; i < 3; ++i) engine.Step(0.016f);
    EXPECT_FALSE(out);
    EXPECT_FALSE(idle);
    EXPECT_EQ(resources().p_atlasCount(), 0u);
    EXPECT_TRUE(resources().p_bundleBackend()->p_asyncLoadList().empty());
    EXPECT_FALSE(resources().IsPreload("FX_HIT.PREFAB"));
    ASSERT_NE(resources().p_bundleBackend(), nullptr) << "the backend survives the scene load";
    const std::vector<std::string> order = {"All clear preload", "Clear pool", "Clear atlas"};
    std::vector<std::string> seen;
    // Other lines may fall between these three, so the log is filtered first. Comparing the result
    // with the full list requires each message exactly once and in this order: preloads, pool,
    // atlases.
    for (const auto& line : lines)
        if (std::find(order.begin(), order.end(), line) != order.end()) seen.push_back(line);
    EXPECT_EQ(seen, order);
    // The registry outlives the scene change: the template is read from the bundle again after its
    // preload was dropped.
    EXPECT_NE(resources().LoadInstantiate("FX_Hit"), nullptr) << "the pool makes new copies after it";
}

TEST_F(ZuResourceManagerLoadTest, ABulkPreloadLandsEachAssetUnderItsListedKind) {
    resources().Init();
    dwtest::OpenAndRegister(dir, "bulk", {{"Assets/A.png", "Texture2D", dwtest::Png(1, 1)},
                                          {"Assets/B.bytes", "TextAsset", "b"}});
    resources().SetPreload("HELD.PNG", Kind::None, pf::Texture2D::Create(1, 1));
    // Three names leave one entry: "a.png" and "A.PNG" share the key A.PNG, and Held.png is
    // skipped because the store already holds it, even though under another kind.
    resources().AddPreload(Kind::Texture, std::vector<std::string>{"a.png", "Held.png", "A.PNG"});
    resources().AddPreload(Kind::Global, "b.bytes");
    resources().AddPreload(Kind::None, "missing.png");
    EXPECT_EQ(resources().p_dicPreloadList(),
              (PreloadList{{"A.PNG", Kind::Texture}, {"B.BYTES", Kind::Global}, {"MISSING.PNG", Kind::None}}));
    EXPECT_FALSE(resources().IsPreloadComplete());

    resources().StartPreload();
    EXPECT_FALSE(resources().IsPreload("A.PNG")) << "asynchronous: nothing before the next frame";
    // The loop stops after 8 frames, so a preload that does not finish fails the next check and
    // does not hang the run.
    for (int i = 0; i < 8 && !resources().IsPreloadComplete(); ++i) engine.Step(0.016f);
    // The missing asset counts as done too. Otherwise one wrong name in the list would keep the
    // preload from completing.
    EXPECT_TRUE(resources().IsPreloadComplete());
    EXPECT_EQ(resources().p_preloadRes(Kind::Texture).count("A.PNG"), 1u);
    EXPECT_EQ(resources().p_preloadRes(Kind::Global).count("B.BYTES"), 1u);
    EXPECT_TRUE(Logged(" Not Found File!!! : MISSING.PNG"));
}

TEST_F(ZuResourceManagerLoadTest, CollectResourcesHoldsABuiltInFolderByTypedNames) {
    resources().Init();
    pf::Texture2D* logo = pf::Texture2D::Create(1, 1);
    logo->SetName("Logo");
    pf::Resources::Register("Boot/Logo", logo);
    pf::Resources::Register("Boot/Intro", pf::TextAsset::Create("Intro", "hi"));
    // Registered as a template and not through Resources, yet the folder collection below picks it
    // up by its "Boot/" path as well.
    pf::RegisterTemplate("Boot/UIS_Boot", [](pf::SceneObject&) {});
    pf::Resources::Register("Boot/Other", pf::Texture2D::Create(1, 1));
    // A different type and name from the texture in the folder, so the last check can tell which
    // of the two the store holds.
    resources().SetPreload("OTHER.PNG", Kind::Global, pf::TextAsset::Create("kept", "x"));
    // Built-in paths carry no extension, so the key's extension comes from the asset's type: a
    // Texture2D gives LOGO.PNG, a TextAsset INTRO.TXT and a template UIS_BOOT.PREFAB.
    resources().CollectResources("Boot", Kind::Global);
    const auto& held = resources().p_preloadRes(Kind::Global);
    for (const char* name : {"LOGO.PNG", "INTRO.TXT", "UIS_BOOT.PREFAB"}) EXPECT_EQ(held.count(name), 1u) << name;
    EXPECT_EQ(held.at("OTHER.PNG").obj->Name(), "kept") << "a held name stays";
}

} // namespace

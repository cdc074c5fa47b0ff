// The skin collection's skin tab with 1,000 skins: switching its grade filter
// (each switch clears the selection, counts the owned entries, rebinds the
// recycled list and previews the first skin), beside the same recycled list
// refilled with all 1,000 entries unfiltered, in the same run: what a filter
// switch costs over the list's own refill.
//
// Counters: FilterSwitch's "ratio_to_refill" is its time per switch (one
// iteration walks the five grade tabs) over PlainRefill's median (0 when that
// was filtered out); "listed" the entries of the all list.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/BaselineRuns.h"
#include "bench/LobbyBenchScene.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "features/characters/CharactersRegistration.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollection.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollectionPart_SkinCollection.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/lib/Json.h"
#include "tests/support/CoreRoleDoubles.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

// Ready compares the listed entries with this exact number. Catalogue writes 1,003 rows, so the
// three default looks must not appear in that list.
constexpr int kSkinBenchEntries = 1000;

// Shared by both benchmarks: PlainRefill adds its runs and FilterSwitch reads their median.
dwbench::BaselineRuns refillRuns;

// Three default looks and 1,000 other skins of three classes, all five grades
// mixed, so every class's group meets equal grades.
std::string Catalogue() {
    static const char* kClasses[] = {"Zividu", "Rurad", "Zahir"};
    static const char* kGrades[] = {"Common", "Uncommon", "Rare", "Epic", "Legend"};
    // The code serves as both element name and SkinCode, so it must be unique: defaults use
    // 100001, 100101 and 100201, the others 200000 to 200999. The one grade given fills both grade
    // attributes.
    const auto row = [](int code, const char* type, bool isDefault, const char* grade) {
        return "<Skin_" + std::to_string(code) + " SkinCode=\"" + std::to_string(code) + "\" CharacterType=\"" + type +
               "\" DefaultSkin=\"" + (isDefault ? "TRUE" : "FALSE") +
               "\" IngamePivotX=\"0\" IngamePivotY=\"0\" IngameScale=\"1\" CharFullPivotX=\"0\" CharFullPivotY=\"0\""
               " ParentSkinKey=\"0\" ExistLive2D=\"FALSE\" Live2DX=\"0\" Live2DY=\"0\" Live2DScale=\"1\" Grade=\"" +
               grade + "\" Grade_Live2D=\"" + grade + "\"/>";
    };
    std::string text = "<CharacterSkinData>";
    // These three codes are the ones the character table in SkinTabStage names as "dcs", so the
    // two must be changed together.
    for (int c = 0; c < 3; ++c) text += row(100001 + c * 100, kClasses[c], true, "Common");
    // The class repeats every 3 rows and the grade every 5, so any 15 consecutive rows hold each
    // pairing once. The grade index runs 0, 2, 4, 1, 3: row 1 gives 7 % 5 = 2, "Rare". Each grade
    // gets 200 of the 1,000 skins.
    for (int i = 0; i < kSkinBenchEntries; ++i) text += row(200000 + i, kClasses[i % 3], false, kGrades[(i * 7) % 5]);
    return text + "</CharacterSkinData>";
}

struct SkinTabStage {
    // First member, so it exists before the constructor body starts the scene and is still there
    // while the destructor body clears the tables and player data.
    pf::Engine engine;
    ZuUIL_SkinCollectionPart_SkinCollection* part = nullptr;

    SkinTabStage() {
        bench::StartLobbyBenchScene(&RegisterFeaturesCharacters);
        dwtest::CoreRoles().Resources().loadTemplateAsset = [](const std::string& name) {
            return pf::Resources::Load<pf::Template>(name);
        };
        // Only the skin table is answered, built afresh on each request; any other name yields
        // nullopt.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            if (name != "CharacterSkinData.xml") return std::nullopt;
            const std::string text = Catalogue();
            return std::vector<std::uint8_t>(text.begin(), text.end());
        };
        GameDB::set_character(std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(
            R"({"characters":[{"cod":1,"dcs":100001},{"cod":2,"dcs":100101},{"cod":3,"dcs":100201}]})")));
        // The player singleton is created before Get is used, and given an empty user and a new
        // inventory. Loaders, tables and player are all set up before the scene change below opens
        // the skin tab.
        ZuPlayerInfo::Create();
        ZuPlayerInfo::Get().UpdateUserData(Duskwarden::Model::User{});
        ZuPlayerInfo::Get().p_invenManager = std::make_shared<ZuInvenManager>();
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_SkinCollection, ZuE_UI_PART::L_SkinCollection_SkinCollection);
        engine.Step(1.f / 60.f);
        ZuUIL_SkinCollection* screen = ZuUIManager::Instance().p_skinCollection();
        // A screen that did not open leaves the part null, which Ready turns into a skipped
        // benchmark instead of a crash.
        part = screen ? screen->p_partSkinCollection() : nullptr;
    }
    // The loaders, tables and player data are global, so they are cleared here for the next stage:
    // each benchmark run builds its own.
    ~SkinTabStage() {
        dwtest::CoreRoles().Resources().loadInstantiate = nullptr;
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        GameDB::Clear();
        ZuPlayerInfo::Clear();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }
    bool Ready() const { return part && static_cast<int>(part->p_listAllGradeSkin().size()) == kSkinBenchEntries; }
};

void PlainRefill(benchmark::State& state) {
    SkinTabStage stage;
    if (!stage.Ready()) {
        state.SkipWithError("the skin tab does not list 1,000 skins");
        return;
    }
    // A copy, so the refill reads from data that does not belong to the part.
    const auto entries = stage.part->p_listAllGradeSkin();
    ZuUIScrollView* list = stage.part->p_scrollView();
    const double perRefill = dwbench::TimedLoop(state, [&] { list->SetData(entries, true, false); });
    refillRuns.Add(state.iterations(), perRefill);
}

void FilterSwitch(benchmark::State& state) {
    SkinTabStage stage;
    if (!stage.Ready()) {
        state.SkipWithError("the skin tab does not list 1,000 skins");
        return;
    }
    auto* part = stage.part;
    // The cycle ends on the all tab, so the next one starts from the same state and its first
    // click is again a change of filter.
    const double perCycle = dwbench::TimedLoop(state, [part] {
        part->OnClick_Btn_UC();
        part->OnClick_Btn_R();
        part->OnClick_Btn_E();
        part->OnClick_Btn_L();
        part->OnClick_Btn_All();
    });
    const double plain = refillRuns.Median();
    // One cycle holds five switches, hence the division by 5: a cycle of 500 against a refill of
    // 80 in the same unit gives 100 / 80 = 1.25. Without a refill time the ratio is 0, which
    // avoids dividing by zero.
    state.counters["ratio_to_refill"] = plain > 0 ? perCycle / 5.0 / plain : 0;
    state.counters["listed"] = static_cast<double>(part->p_listAllGradeSkin().size());
}

} // namespace

// Registered ahead of FilterSwitch because benchmarks run in registration order by default, and
// the ratio needs the refill's times first.
BENCHMARK(PlainRefill)->Unit(benchmark::kMicrosecond);
BENCHMARK(FilterSwitch)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

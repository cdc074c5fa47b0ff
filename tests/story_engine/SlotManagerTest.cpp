// Slot files in a temporary persistent data folder: names and listings,
// quick-save rotation, first writes, refused ids, damaged files, a write
// killed half-way, and operations that take turns.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/engine/Texture.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "platform/lib/Json.h"
#include "story/engine/state/GameStateSlotManager.h"
#include "story/engine/state/StateMap.h"
#include "story/engine/state/StateSlotManager.h"
#include "tests/story_engine/StateTestFixture.h"

namespace slottest {

// FullTypeName is the key the record is stored under. The hand-written GlobalSave file in
// LoadOrDefaultKeepsAnExistingFile depends on it: its keys entry is this exact name and its values
// entry is the text of a Mark with value 4.
struct Mark {
    static constexpr std::string_view FullTypeName = "Kestrova.Tests.Slot+Mark";
    int value = 0;
};
PF_JSON_FIELDS(Mark, value);

std::shared_ptr<Kestrova::GameStateMap> Marked(int value) {
    auto map = std::make_shared<Kestrova::GameStateMap>();
    map->SerializeObject(Mark{value});
    return map;
}

// Returns -1 for a null map, so one integer comparison covers both an empty slot and a filled one,
// and no test should use -1 as a real mark. A map that is not null must hold a Mark record,
// because the result is dereferenced without a check.
int MarkOf(const std::shared_ptr<Kestrova::GameStateMap>& map) {
    return map ? map->DeserializeObject<Mark>()->value : -1;
}

class SlotTest : public statetest::StateTest {
protected:
    // The game manager's arguments are the folder, the mask for saves, the mask for quick saves
    // and the two slot limits. With 99 and 9, a listing of saves has 99 entries and a listing of
    // quick saves has 9.
    Kestrova::GameStateSlotManager game{"KestrovaData/Saves", "GameSave{0:000}", "GameQuickSave{0:000}", 99, 9};
    Kestrova::GlobalStateSlotManager global{"KestrovaData/Saves", "GlobalSave"};
    // Settings lie one level above the folder that game and global share, so the three managers
    // never meet in one file name.
    Kestrova::SettingsSlotManager settings{"KestrovaData", "Settings"};

    // The map is a local passed by reference, and Finish runs the save to its end before the map
    // goes away. Finish does not raise the task's error, so a test that expects a failure keeps
    // the task and asks it instead of calling this helper.
    void Save(const std::string& slotId, int mark) {
        auto map = Marked(mark);
        Finish(game.SaveAsync(slotId, *map));
    }
    // The new save always lands at index 1 after the older ones move up: QuickSave(1) and then
    // QuickSave(2) leave mark 2 in GameQuickSave001 and mark 1 in GameQuickSave002.
    void QuickSave(int mark) {
        auto map = Marked(mark);
        Finish(game.SaveQuickSaveAsync(*map));
    }
    // Lists files of any extension, so a comparison with an exact list also catches leftovers that
    // are not slots. That comparison relies on the names coming back in ascending order.
    std::vector<std::string> SaveFiles() const { return pf::Files::GetFiles(Path("KestrovaData/Saves"), "*"); }
};

TEST(SlotIds, MasksTurnIndicesIntoIds) {
    // Only ids are computed here, so the folder "S" need not exist and the plain TEST macro does
    // without the fixture.
    Kestrova::GameStateSlotManager game{"S", "GameSave{0:000}", "GameQuickSave{0:000}", 99, 9};
    struct Case {
        int index;
        const char* save;
        const char* quick;
    };
    // The mask pads to at least three digits and cuts nothing off: 1000 keeps its four digits, and
    // a minus sign stands before the padding, so -1 becomes "-001". The limits of 99 and 9 play no
    // part in the conversion, and 0 and 999 get ids like any other index.
    for (const Case& c :
         {Case{1, "GameSave001", "GameQuickSave001"}, Case{99, "GameSave099", "GameQuickSave099"},
          Case{0, "GameSave000", "GameQuickSave000"}, Case{999, "GameSave999", "GameQuickSave999"},
          Case{1000, "GameSave1000", "GameQuickSave1000"}, Case{-1, "GameSave-001", "GameQuickSave-001"}}) {
        EXPECT_EQ(game.IndexToSaveSlotId(c.index), c.save) << c.index;
        EXPECT_EQ(game.IndexToQuickSaveSlotId(c.index), c.quick) << c.index;
    }
}

TEST_F(SlotTest, FilesLieBelowThePersistentDataFolder) {
    // The path is the manager's own folder, the slot id and ".json". Settings gets no Saves part
    // because its manager was given KestrovaData alone.
    EXPECT_EQ(game.SlotIdToFilePath("GameSave001"), Path("KestrovaData/Saves/GameSave001.json"));
    EXPECT_EQ(global.SlotIdToFilePath("GlobalSave"), Path("KestrovaData/Saves/GlobalSave.json"));
    EXPECT_EQ(settings.SlotIdToFilePath("Settings"), Path("KestrovaData/Settings.json"));
}

TEST_F(SlotTest, ListingWithoutTheFolderIsEmpty) {
    // A missing folder gives a map without entries, not 99 null ones. Once the folder exists, each
    // index has its entry even when no file is left, so callers must cope with both shapes.
    EXPECT_TRUE(Result(game.LoadAllSaveSlotsAsync()).empty());
    EXPECT_TRUE(Result(game.LoadAllQuickSaveSlotsAsync()).empty());
    EXPECT_FALSE(game.AnySaveExists());
}

TEST_F(SlotTest, ListingHoldsEveryIndexInOrderWithOnlyTheFilledSlotLoaded) {
    Save("GameSave005", 5);
    const auto slots = Result(game.LoadAllSaveSlotsAsync());
    ASSERT_EQ(slots.size(), 99u);
    // Counts along with the iteration, so the id check below proves the order as well as the
    // names: the first entry must be index 1 and the last index 99.
    int index = 1;
    for (const auto& [slotId, state] : slots) {
        EXPECT_EQ(slotId, game.IndexToSaveSlotId(index));
        if (index == 5) {
            EXPECT_EQ(MarkOf(state), 5);
        } else {
            EXPECT_EQ(state, nullptr) << slotId;
        }
        ++index;
    }
    // An empty slot in a listing is normal and logs nothing, whereas LoadAsync on a missing slot
    // does log an error.
    EXPECT_TRUE(errors.empty());
}

// The listing reads its files in one turn: a slot read on its own waits a few
// frames (its turn, its worker, each await resuming a frame later), so ten
// filled slots took forty frames and more. Frames here are 20 ms apart, long
// enough for the worker to read ten small files.
TEST_F(SlotTest, ListingReadsEveryFilledSlotInOneTurnWithOneLoad) {
    // Index 9 is left out because a damaged file takes its place below, and index 12 is the first
    // one without a file. The checks further down therefore meet a filled, a damaged and a missing
    // slot.
    for (int index : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}) Save(game.IndexToSaveSlotId(index), index);
    Write("KestrovaData/Saves/GameSave009.json", "{not json");
    int before = 0, loaded = 0;
    // Subscribed before the listing starts. Both counters must end at 1 although eleven files are
    // read, which shows that the events belong to the listing as a whole and not to each file.
    game.OnBeforeLoad.Add([&] { ++before; });
    game.OnLoaded.Add([&] { ++loaded; });
    // The task is kept instead of being passed to Result, so that the loop below can step the
    // frames itself and count them.
    pf::Task<Kestrova::GameStateSlotManager::SlotMap> listing = game.LoadAllSaveSlotsAsync();
    EXPECT_TRUE(game.IsLoading());
    int frames = 0;
    // A deadline in real time: a listing that never completes ends the loop after ten seconds and
    // fails the assertion below instead of hanging the test run.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!listing.IsCompleted() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        engine.Step(0.016f);
        ++frames;
    }
    ASSERT_TRUE(listing.IsCompleted());
    // The bound lies well under the forty frames that ten separate reads took, yet leaves some
    // slack for a slow worker.
    EXPECT_LE(frames, 10);
    const auto slots = listing.GetResult();
    ASSERT_EQ(slots.size(), 99u);
    for (int index = 1; index <= 12; ++index) {
        // Both the damaged slot 9 and the missing slot 12 are null in the map, which MarkOf turns
        // into -1. Only the error log tells them apart.
        const int expected = index == 9 || index == 12 ? -1 : index;
        EXPECT_EQ(MarkOf(slots.At(game.IndexToSaveSlotId(index))), expected) << index;
    }
    // One error, for the damaged slot alone. The slots without a file add none.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("`GameSave009` cannot be read and is listed as empty"), std::string::npos) << errors[0];
    // A listing must not repair, replace or delete a file it cannot read, or the player's data
    // would be lost just by opening the menu.
    EXPECT_EQ(Text("KestrovaData/Saves/GameSave009.json"), "{not json");
    EXPECT_EQ(before, 1);
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(game.IsLoading());

    // Without a filled slot nothing is read and no load is announced.
    for (const std::string& file : SaveFiles()) pf::Files::Delete(file);
    // The files are gone but their folder remains, so the result has nine null entries and not the
    // empty map of ListingWithoutTheFolderIsEmpty.
    const auto empty = Result(game.LoadAllQuickSaveSlotsAsync());
    EXPECT_EQ(empty.size(), 9u);
    // Still the counts from the first listing: finding nothing to read raises neither event.
    EXPECT_EQ(before, 1);
    EXPECT_EQ(loaded, 1);
}

TEST_F(SlotTest, SlotBeyondTheLimitIsNotListedButCounts) {
    // The limit of 99 bounds what is listed, not what can be saved. Index 120 gets its file like
    // any other, and the check for any save finds that file although no listing shows it.
    Save("GameSave120", 120);
    const auto slots = Result(game.LoadAllSaveSlotsAsync());
    EXPECT_EQ(slots.size(), 99u);
    EXPECT_FALSE(slots.ContainsKey("GameSave120"));
    EXPECT_TRUE(game.AnySaveExists());
}

TEST_F(SlotTest, WhichFilesCountAsAnySave) {
    struct Case {
        const char* file;
        // The answer expected from each of the three managers when this file is the only one below
        // KestrovaData.
        bool game, global, settings;
    };
    // Name, extension and folder all have to fit. Settings.json inside Saves counts for none of
    // them, since the settings manager looks in KestrovaData and the other two look for different
    // names. A .txt file fails on its extension, and OtherSave fits no mask.
    for (const Case& c : {Case{"KestrovaData/Saves/GameSave003.json", true, false, false},
                          Case{"KestrovaData/Saves/GameQuickSave001.json", true, false, false},
                          Case{"KestrovaData/Saves/GlobalSave.json", false, true, false},
                          Case{"KestrovaData/Saves/Settings.json", false, false, false},
                          Case{"KestrovaData/Settings.json", false, false, true},
                          Case{"KestrovaData/Saves/GameSave003.txt", false, false, false},
                          Case{"KestrovaData/Saves/OtherSave.json", false, false, false}}) {
        // Removes what the case before left, or its file would still count. The folder is tested
        // first because there is none in the first round.
        if (pf::Files::DirectoryExists(Path("KestrovaData"))) pf::Files::DeleteDirectory(Path("KestrovaData"), true);
        Write(c.file, "{}");
        EXPECT_EQ(game.AnySaveExists(), c.game) << c.file;
        EXPECT_EQ(global.AnySaveExists(), c.global) << c.file;
        EXPECT_EQ(settings.AnySaveExists(), c.settings) << c.file;
    }
}

TEST_F(SlotTest, TenQuickSavesKeepTheNewestNineNewestFirst) {
    // Save n ends at index 11 - n: save 10 at index 1, save 2 at index 9. Save 1 reaches index 9
    // after the ninth quick save and is dropped by the tenth.
    for (int save = 1; save <= 10; ++save) QuickSave(save);
    std::vector<std::string> expected;
    for (int index = 1; index <= 9; ++index)
        expected.push_back(Path("KestrovaData/Saves/" + game.IndexToQuickSaveSlotId(index) + ".json"));
    // Equality with the full list also proves that no GameQuickSave010 and no helper file stays in
    // the folder.
    EXPECT_EQ(SaveFiles(), expected);
    const auto quick = Result(game.LoadAllQuickSaveSlotsAsync());
    ASSERT_EQ(quick.size(), 9u);
    // Counts down while the listing runs from index 1 to 9, so the marks must read 10, 9 and so on
    // down to 2.
    int mark = 10;
    for (const auto& [slotId, state] : quick) EXPECT_EQ(MarkOf(state), mark--) << slotId;
}

TEST_F(SlotTest, RotationWithGapsAndLimits) {
    // A gap at index 2 closes up only where a file moves into it.
    Save("GameQuickSave001", 1);
    // Files at 1 and 3 move to 2 and 4. The gap moves along with them, and index 1 is free for the
    // next quick save.
    Save("GameQuickSave003", 3);
    Finish(game.ShiftQuickSaveSlots());
    EXPECT_FALSE(game.SaveSlotExists("GameQuickSave001"));
    EXPECT_EQ(MarkOf(Result(game.LoadAsync("GameQuickSave002"))), 1);
    EXPECT_EQ(MarkOf(Result(game.LoadAsync("GameQuickSave004"))), 3);

    // A limit of 0 moves nothing and drops what lies at index 1.
    Kestrova::GameStateSlotManager none{"KestrovaData/Saves", "GameSave{0:000}", "GameQuickSave{0:000}", 99, 0};
    // This manager works on the same folder as game, which can therefore check the outcome. Mark 1
    // must still lie at index 2, where the first rotation put it.
    Finish(none.ShiftQuickSaveSlots());
    EXPECT_FALSE(game.SaveSlotExists("GameQuickSave001"));
    EXPECT_TRUE(game.SaveSlotExists("GameQuickSave002"));

    // A file left beyond the limit goes at the next rotation.
    Save("GameQuickSave010", 99);
    // With a limit of 9, index 10 is removed and not moved to 11. Index 2 moves to 3 in the same
    // pass, so mark 1 has now travelled from 1 over 2 to 3.
    Finish(game.ShiftQuickSaveSlots());
    EXPECT_FALSE(game.SaveSlotExists("GameQuickSave010"));
    EXPECT_EQ(MarkOf(Result(game.LoadAsync("GameQuickSave003"))), 1);
}

TEST_F(SlotTest, QuickSaveWritesNothingWhenTheRotationFails) {
    QuickSave(1);
    // A folder where the older save moves to: the rotation cannot move it.
    pf::Files::CreateDirectory(Path("KestrovaData/Saves/GameQuickSave002.json/blocked"));
    int saved = 0;
    // Added after the first quick save, so the counter covers only the one that fails.
    game.OnSaved.Add([&] { ++saved; });
    auto map = Marked(2);
    auto save = game.SaveQuickSaveAsync(*map);
    Finish(save);
    ASSERT_TRUE(save.IsFaulted());
    EXPECT_THROW(save.GetResult(), pf::IOException);
    EXPECT_EQ(saved, 0);
    // The flag has to drop on failure too, or the manager would look busy for good.
    EXPECT_FALSE(game.IsSaving());
    // Mark 1 still lies at index 1, so the write must come after the rotation and only when that
    // succeeded. Otherwise mark 2 would have replaced the only copy of mark 1.
    EXPECT_EQ(MarkOf(Result(game.LoadAsync("GameQuickSave001"))), 1);
}

TEST_F(SlotTest, FirstLoadOrDefaultWritesAnEmptyMap) {
    // Unlike LoadAsync, which yields null for a missing slot, this creates the file and hands back
    // a map that can be used at once.
    const auto loaded = Result(settings.LoadOrDefaultAsync("Settings"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Count(), 0);
    // The exact text fixes the format on disk. Settings maps have only the two parallel lists,
    // while a game map adds its date and thumbnail, as the last check of this test shows.
    EXPECT_EQ(Text("KestrovaData/Settings.json"), R"({"keys":[],"values":[]})");
    const auto game1 = Result(game.LoadOrDefaultAsync("GameSave001"));
    EXPECT_EQ(game1->Count(), 0);
    // The empty saveDateTime text reads as the smallest date, and the empty thumbnail as the
    // shared white texture, so callers get a usable value for each without testing for null.
    EXPECT_EQ(game1->SaveDateTime(), pf::DateTime::MinValue);
    EXPECT_EQ(game1->GetThumbnail(), pf::Texture2D::WhiteTexture());
    EXPECT_EQ(Text("KestrovaData/Saves/GameSave001.json"),
              R"({"keys":[],"values":[],"saveDateTime":"","thumbnailBase64":""})");
}

TEST_F(SlotTest, LoadOrDefaultKeepsAnExistingFile) {
    // The format is JSON within JSON: each entry of values is a string holding the text of one
    // record, and it belongs to the key at the same position.
    Write("KestrovaData/Saves/GlobalSave.json", R"({"keys":["Kestrova.Tests.Slot+Mark"],"values":["{\"value\":4}"]})");
    const auto loaded = Result(global.LoadOrDefaultAsync("GlobalSave"));
    EXPECT_EQ(loaded->DeserializeObject<Mark>()->value, 4);
}

TEST_F(SlotTest, DevelopmentBuildsIndentTheFile) {
    // The global manager was built with the fixture, before this switch. The check below therefore
    // needs PrettifyJson to look at the build kind when asked, not when constructed.
    pf::Application::SetDevelopmentBuild(true);
    EXPECT_TRUE(global.PrettifyJson());
    Finish(global.LoadOrDefaultAsync("GlobalSave"));
    // A line feed is proof enough, since the compact form shown in
    // FirstLoadOrDefaultWritesAnEmptyMap has none.
    EXPECT_NE(Text("KestrovaData/Saves/GlobalSave.json").find('\n'), std::string::npos);
}

TEST_F(SlotTest, MissingSlotLogsAndYieldsNoneWithoutTheLoadedEvent) {
    int loadedEvents = 0;
    game.OnLoaded.Add([&] { ++loadedEvents; });
    // A missing slot is not a fault of the task: the load completes with null and logs. Callers
    // have to test the result, as catching exceptions will not reveal it.
    EXPECT_EQ(Result(game.LoadAsync("GameSave007")), nullptr);
    EXPECT_EQ(errors,
              std::vector<std::string>{"Slot 'GameSave007' not found when loading 'Kestrova.GameStateMap' data."});
    // OnLoaded stands for a map that was really read, so listeners need not handle a load without
    // data.
    EXPECT_EQ(loadedEvents, 0);
    EXPECT_FALSE(game.IsLoading());
    EXPECT_EQ(Result(settings.LoadAsync("Settings")), nullptr);
    EXPECT_EQ(errors.back(), "Slot 'Settings' not found when loading 'Kestrova.SettingsStateMap' data.");
}

TEST_F(SlotTest, EventsAndFlagsOfASaveAndALoad) {
    std::vector<std::string> seen;
    // Each handler notes the flag as it stands at that moment. The flag is up before the "before"
    // event and already down at the closing one, so a listener to OnSaved or OnLoaded sees the
    // manager as idle.
    game.OnBeforeSave.Add([&] { seen.push_back(game.IsSaving() ? "before save, saving" : "before save"); });
    game.OnSaved.Add([&] { seen.push_back(game.IsSaving() ? "saved, saving" : "saved"); });
    game.OnBeforeLoad.Add([&] { seen.push_back(game.IsLoading() ? "before load, loading" : "before load"); });
    game.OnLoaded.Add([&] { seen.push_back(game.IsLoading() ? "loaded, loading" : "loaded"); });
    auto map = Marked(1);
    auto save = game.SaveAsync("GameSave001", *map);
    // Checked before any frame is stepped: the flag goes up inside the SaveAsync call itself.
    EXPECT_TRUE(game.IsSaving());
    Finish(save);
    Finish(game.LoadAsync("GameSave001"));
    EXPECT_EQ(seen, (std::vector<std::string>{"before save, saving", "saved", "before load, loading", "loaded"}));
}

TEST_F(SlotTest, DeleteRemovesOnlyThatSlot) {
    Save("GameSave001", 1);
    Save("GameSave002", 2);
    // Deleting is synchronous, so there is no task to finish before the checks.
    game.DeleteSaveSlot("GameSave001");
    game.DeleteSaveSlot("GameSave050"); // no file: nothing to do
    EXPECT_FALSE(game.SaveSlotExists("GameSave001"));
    EXPECT_TRUE(game.SaveSlotExists("GameSave002"));
}

// The parameter is a std::string and not a character pointer, so that an id with a zero character
// inside keeps its full length.
class SlotIdRefused : public SlotTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(SlotIdRefused, EveryMemberRefusesBeforeTouchingAnything) {
    const std::string slotId = GetParam();
    // This is the file that the id "../../outside" would reach from KestrovaData/Saves. It must
    // still be there at the end, after the delete call as well.
    Write("outside.json", "{}");
    int events = 0;
    game.OnBeforeSave.Add([&] { ++events; });
    game.OnBeforeLoad.Add([&] { ++events; });
    auto map = Marked(1);
    auto save = game.SaveAsync(slotId, *map);
    // Asserted without Finish: the id is refused within the call, before a turn is queued. The
    // error travels in the task, so the call itself does not throw.
    ASSERT_TRUE(save.IsFaulted());
    EXPECT_THROW(save.GetResult(), pf::ArgumentException);
    auto load = game.LoadAsync(slotId);
    ASSERT_TRUE(load.IsFaulted());
    EXPECT_THROW(load.GetResult(), pf::ArgumentException);
    auto loadOrDefault = game.LoadOrDefaultAsync(slotId);
    ASSERT_TRUE(loadOrDefault.IsFaulted());
    // The members that return no task throw directly.
    EXPECT_THROW((void)game.SaveSlotExists(slotId), pf::ArgumentException);
    EXPECT_THROW(game.DeleteSaveSlot(slotId), pf::ArgumentException);
    EXPECT_THROW((void)game.SlotIdToFilePath(slotId), pf::ArgumentException);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(game.IsSaving());
    EXPECT_FALSE(game.IsLoading());
    EXPECT_TRUE(pf::Files::Exists(Path("outside.json")));
    // Not even the folder is created, so the id must be checked before any preparation for
    // writing.
    EXPECT_FALSE(pf::Files::DirectoryExists(Path("KestrovaData/Saves")));
}

// The ids cover the empty string, path separators of both kinds, control characters and a zero
// character, which needs the explicit length 3 to survive. "x..y" and "..." show that two dots in
// a row are refused anywhere in an id, not just as a path step.
INSTANTIATE_TEST_SUITE_P(Ids, SlotIdRefused,
                         ::testing::Values(std::string(""), std::string(".."), std::string("../../outside"),
                                           std::string("../Settings"), std::string("a/b"), std::string("/tmp/x"),
                                           std::string("a\\b"), std::string("..\\outside"), std::string("x..y"),
                                           std::string("..."), std::string("Save\n1"), std::string("a\0b", 3),
                                           std::string("tab\there")));

TEST_F(SlotTest, PlainIdsOfAnyNameAreAccepted) {
    // Single dots, a leading dot, spaces, letters beyond ASCII and an index far above the limit
    // are all allowed. Ids need not fit the mask to be saved and loaded.
    for (const char* slotId : {"GameSave001", "My Save", ".hidden", "save.v2", "セーブ", "GameSave99999"}) {
        Save(slotId, 3);
        EXPECT_EQ(MarkOf(Result(game.LoadAsync(slotId))), 3) << slotId;
    }
}

struct BadFile {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores, as GoogleTest requires.
    const char* name;
    const char* text;
};

class SlotDamagedFile : public SlotTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SlotDamagedFile, FailsItsLoadWithItsError) {
    Write("KestrovaData/Saves/GameSave001.json", GetParam().text);
    int loaded = 0;
    game.OnLoaded.Add([&] { ++loaded; });
    auto load = game.LoadAsync("GameSave001");
    Finish(load);
    ASSERT_TRUE(load.IsFaulted());
    // A direct load passes the parse error on to its caller, whereas the listing below meets the
    // same file and still completes.
    EXPECT_THROW(load.GetResult(), pf::JsonException);
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(game.IsLoading());
    // The listing shows the slot as empty and leaves the file as it was.
    const auto slots = Result(game.LoadAllSaveSlotsAsync());
    // The key stays in the listing with a null value, so the slot keeps its place in a menu.
    ASSERT_TRUE(slots.ContainsKey("GameSave001"));
    EXPECT_EQ(slots.At("GameSave001"), nullptr);
    EXPECT_EQ(Text("KestrovaData/Saves/GameSave001.json"), GetParam().text);
    EXPECT_FALSE(game.IsLoading());
}

// The cases go from text that is no JSON at all to valid JSON of the wrong shape. Unpaired has two
// keys for one value, and RecordNotJson is sound outside but broken inside a record's string, so
// the load must check the records' inner texts too.
INSTANTIATE_TEST_SUITE_P(Files, SlotDamagedFile,
                         ::testing::Values(BadFile{"Empty", ""}, BadFile{"NotJson", "not json"},
                                           BadFile{"Truncated", R"({"keys":["a"],"val)"}, BadFile{"Array", "[1,2]"},
                                           BadFile{"KeysNotArray", R"({"keys":"a","values":[]})"},
                                           BadFile{"ValueNotText", R"({"keys":["a"],"values":[3]})"},
                                           BadFile{"Unpaired", R"({"keys":["a","b"],"values":["{}"]})"},
                                           BadFile{"RecordNotJson", R"({"keys":["a"],"values":["{oops"]})"},
                                           BadFile{"DateNotText", R"({"keys":[],"values":[],"saveDateTime":5})"}),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// Stands in for a process that dies once the new contents are written but before they take the old
// file's place.
void FailBeforeRename(const std::string&) { throw pf::IOException("killed before the rename"); }

TEST_F(SlotTest, WriteKilledHalfWayKeepsTheOldFile) {
    Save("GameSave001", 1);
    const std::string before = Text("KestrovaData/Saves/GameSave001.json");
    // Set only after the first save, which has to succeed so that there is an old file to keep.
    pf::Files::SetBeforeRenameHookForTests(&FailBeforeRename);
    int saved = 0;
    game.OnSaved.Add([&] { ++saved; });
    auto map = Marked(2);
    auto save = game.SaveAsync("GameSave001", *map);
    Finish(save);
    // The hook applies to all file writes, so it is taken out before the first assertion that can
    // leave the test early.
    pf::Files::SetBeforeRenameHookForTests(nullptr);
    ASSERT_TRUE(save.IsFaulted());
    EXPECT_THROW(save.GetResult(), pf::IOException);
    EXPECT_EQ(saved, 0);
    EXPECT_FALSE(game.IsSaving());
    // Compared as text, so even a partly replaced file would show.
    EXPECT_EQ(Text("KestrovaData/Saves/GameSave001.json"), before);
    EXPECT_EQ(MarkOf(Result(game.LoadAsync("GameSave001"))), 1);
    // What the dead write left beside the file is no save of any kind.
    const auto slots = Result(game.LoadAllSaveSlotsAsync());
    EXPECT_EQ(MarkOf(slots.At("GameSave001")), 1);
}

TEST_F(SlotTest, OperationsOnOneManagerTakeTurnsInOrder) {
    // Everything asked for at once, nothing awaited in between: two saves of
    // one slot, a load, and two quick saves, each rotation waiting for the
    // quick save before it to be written.
    auto first = Marked(1);
    auto second = Marked(2);
    auto quickA = Marked(10);
    auto quickB = Marked(20);
    // Both saves go to the same slot. Run out of order they would leave mark 1 behind, and the
    // load queued third would show it.
    auto saveFirst = game.SaveAsync("GameSave001", *first);
    auto saveSecond = game.SaveAsync("GameSave001", *second);
    auto load = game.LoadAsync("GameSave001");
    // These four calls spell out two quick saves by hand. The first shift finds nothing to move,
    // writeA puts 10 at index 1, shiftB moves it to index 2, and writeB puts 20 at index 1.
    auto shiftA = game.ShiftQuickSaveSlots();
    auto writeA = game.SaveAsync("GameQuickSave001", *quickA);
    auto shiftB = game.ShiftQuickSaveSlots();
    auto writeB = game.SaveAsync("GameQuickSave001", *quickB);
    // The maps were turned into text when asked for.
    first.reset();
    second.reset();
    quickA.reset();
    quickB.reset();
    // Finishing the last operation is enough: turns run in order, so the earlier ones must be
    // complete by then, as the loop below checks.
    Finish(writeB);
    for (const auto* task : {&saveFirst, &saveSecond, &shiftA, &writeA, &shiftB}) {
        EXPECT_TRUE(task->IsCompletedSuccessfully());
    }
    EXPECT_EQ(MarkOf(Result(load)), 2);
    EXPECT_EQ(MarkOf(Result(game.LoadAsync("GameQuickSave001"))), 20);
    EXPECT_EQ(MarkOf(Result(game.LoadAsync("GameQuickSave002"))), 10);
}

TEST_F(SlotTest, AFailedTurnDoesNotStopTheNextOne) {
    Write("KestrovaData/Saves/GameSave001.json", "broken");
    auto bad = game.LoadAsync("GameSave001");
    auto map = Marked(5);
    // Queued while the load before it is still unfinished, so the failure happens with another
    // operation already waiting for its turn.
    auto save = game.SaveAsync("GameSave002", *map);
    Finish(save);
    Finish(bad);
    EXPECT_TRUE(bad.IsFaulted());
    EXPECT_TRUE(save.IsCompletedSuccessfully());
}

TEST_F(SlotTest, AFileWhereTheFolderGoesFailsTheSave) {
    // A plain file now has the name the folder needs, so the folder can be neither found nor
    // created.
    Write("KestrovaData/Saves", "a file where the folder goes");
    auto map = Marked(1);
    auto save = game.SaveAsync("GameSave001", *map);
    Finish(save);
    ASSERT_TRUE(save.IsFaulted());
    EXPECT_THROW(save.GetResult(), pf::IOException);
    // A failure while preparing the folder has to clear the flag just like one during the write.
    EXPECT_FALSE(game.IsSaving());
}

} // namespace slottest

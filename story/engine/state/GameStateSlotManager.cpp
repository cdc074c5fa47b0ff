/*
 * Lists the numbered save and quick-save slots and keeps the quick saves in a rotation where slot
 * 1 is the newest. Masks turn a slot number into an id, and the id into a file path. Listing reads
 * the files on a worker, then parses the texts back in the coroutine, so a bad file costs only its
 * own slot. File reads, rotation and quick saves go through the turn queue of the base class, and
 * the jobs passed to it carry their own copies of the paths.
 */
#include "story/engine/state/GameStateSlotManager.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/WorkerTask.h"
#include "platform/lib/Files.h"
#include "core/log/ZuLogger.h"
#include "platform/lib/Format.h"

namespace Kestrova {

namespace {
// A slot file's text, none when it was gone; or why it did not read.
struct SlotText {
    // Empty together with an empty failure means the file was absent; when failure is set, the
    // text is not used.
    std::optional<std::string> text;
    std::string failure;
};

// Expects texts to be as long as paths, as results are stored by position. The catch sits inside
// the loop so that one unreadable file does not stop the rest.
void ReadSlotTexts(const std::vector<std::string>& paths, std::vector<SlotText>& texts) {
    for (std::size_t i = 0; i < paths.size(); ++i) {
        try {
            if (pf::Files::Exists(paths[i])) texts[i].text = pf::Files::ReadAllText(paths[i]);
        } catch (const std::exception& e) {
            texts[i].failure = e.what();
        }
    }
}
} // namespace

GameStateSlotManager::GameStateSlotManager(std::string saveFolderName, std::string saveSlotMask,
                                           std::string quickSaveSlotMask, int saveSlotLimit, int quickSaveSlotLimit)
    : StateSlotManager(std::move(saveFolderName)), SaveSlotLimit(saveSlotLimit), QuickSaveSlotLimit(quickSaveSlotLimit),
      saveSlotMask(std::move(saveSlotMask)), quickSaveSlotMask(std::move(quickSaveSlotMask)) {
    // A text argument leaves the mask's number format out, as .NET's
    // composite formatting does: "GameSave{0:000}" gives "GameSave*".
    savePattern = pf::Format(this->saveSlotMask, "*") + ".json";
    // Goes through this-> because the parameter of the same name was already moved from.
    quickSavePattern = pf::Format(this->quickSaveSlotMask, "*") + ".json";
}

std::string GameStateSlotManager::IndexToSaveSlotId(int index) const { return pf::Format(saveSlotMask, index); }

std::string GameStateSlotManager::IndexToQuickSaveSlotId(int index) const {
    return pf::Format(quickSaveSlotMask, index);
}

// Matches by pattern and not by slot number, so a file numbered above the current limit counts
// too.
bool GameStateSlotManager::AnySaveExists() const {
    const std::string folder = SaveDataPath();
    if (!pf::Files::DirectoryExists(folder)) return false;
    return !pf::Files::GetFiles(folder, savePattern).empty() || !pf::Files::GetFiles(folder, quickSavePattern).empty();
}

pf::Task<GameStateSlotManager::SlotMap> GameStateSlotManager::LoadAllSaveSlotsAsync() {
    return LoadAllAsync(SaveSlotLimit, false);
}

pf::Task<GameStateSlotManager::SlotMap> GameStateSlotManager::LoadAllQuickSaveSlotsAsync() {
    return LoadAllAsync(QuickSaveSlotLimit, true);
}

pf::Task<GameStateSlotManager::SlotMap> GameStateSlotManager::LoadAllAsync(int limit, bool quick) {
    SlotMap slots;
    // Without the folder the map has no entries at all, unlike an existing folder with no saves,
    // which gives a null entry for each slot.
    if (!pf::Files::DirectoryExists(SaveDataPath())) co_return slots;
    std::vector<std::string> ids;
    std::vector<std::size_t> filled;
    std::vector<std::string> paths;
    // Slots count from 1. With a limit of 3 and files for slots 1 and 3, ids holds three entries,
    // filled holds 0 and 2, and paths holds two, so filled[i] leads from a path back to its id.
    for (int index = 1; index <= limit; ++index) {
        ids.push_back(quick ? IndexToQuickSaveSlotId(index) : IndexToSaveSlotId(index));
        if (!SaveSlotExists(ids.back())) continue;
        filled.push_back(ids.size() - 1);
        paths.push_back(SlotIdToFilePath(ids.back()));
    }
    std::vector<std::shared_ptr<GameStateMap>> states(ids.size());
    if (!filled.empty()) {
        // Every file in one turn and on one worker: read one by one, each slot
        // waited a few frames (its turn, its worker, each await resuming a frame
        // later), and a full folder held the menus' start for hundreds of frames.
        auto texts = std::make_shared<std::vector<SlotText>>(paths.size());
        // Taken before the await, since the manager may be destroyed while the read runs; after
        // it, members may be touched only if the owner is still alive.
        const OwnerLifetime::Watch owner = Observe();
        InvokeOnBeforeLoad();
        try {
            // The job owns the paths and shares the texts, so it needs neither the manager nor
            // this coroutine's locals.
            pf::Task<void> reading = RunInTurn([paths = std::move(paths), texts] {
                return pf::RunOnWorker<void>([paths, texts] { ReadSlotTexts(paths, *texts); });
            });
            co_await reading;
        } catch (...) {
            if (owner.Alive()) EndLoading();
            throw;
        }
        if (!owner.Alive()) ThrowDestroyed(ids[filled.front()]);
        for (std::size_t i = 0; i < filled.size(); ++i) {
            const std::string& slotId = ids[filled[i]];
            SlotText& read = (*texts)[i];
            if (read.failure.empty() && !read.text) {
                // Gone since it was listed.
                LogSlotNotFound(slotId, GameStateMap::FullTypeName);
                continue;
            }
            if (read.failure.empty()) {
                // A parse error lands in the same failure text as a read error, so both are logged
                // below and leave the state null.
                try {
                    states[filled[i]] = ReadDataText(*read.text);
                } catch (const std::exception& e) {
                    read.failure = e.what();
                }
            }
            if (!read.failure.empty())
                ZuLogger::LogError("Save slot `" + slotId + "` cannot be read and is listed as empty: " + read.failure);
        }
        // Also reached when single slots failed; only a failure of the whole read takes the catch
        // path above.
        InvokeOnLoaded();
    }
    for (std::size_t i = 0; i < ids.size(); ++i) slots.Set(std::move(ids[i]), std::move(states[i]));
    co_return slots;
}

pf::Task<void> GameStateSlotManager::ShiftQuickSaveSlots() {
    // The paths are worked out now, at the call, so the queued job does not use the manager.
    return RunInTurn([files = QuickSaveRotationFiles()]() -> pf::Task<void> {
        RotateQuickSaveFiles(files);
        return pf::Task<void>::CompletedTask();
    });
}

pf::Task<void> GameStateSlotManager::SaveQuickSaveAsync(GameStateMap& data) {
    return SaveInTurnAsync(IndexToQuickSaveSlotId(1), data,
                           [files = QuickSaveRotationFiles()] { RotateQuickSaveFiles(files); });
}

std::vector<std::string> GameStateSlotManager::QuickSaveRotationFiles() const {
    std::vector<std::string> files;
    for (int index = 1; index <= QuickSaveSlotLimit; ++index)
        files.push_back(SlotIdToFilePath(IndexToQuickSaveSlotId(index)));
    // One path past the limit gives the oldest save a place to move to, and keeps the list from
    // ever being empty, which the rotation relies on for size() - 1 and back().
    files.push_back(SlotIdToFilePath(IndexToQuickSaveSlotId(QuickSaveSlotLimit + 1)));
    return files;
}

void GameStateSlotManager::RotateQuickSaveFiles(const std::vector<std::string>& files) {
    // Runs from the oldest down, so each target has been vacated before it is filled. With a limit
    // of 3: 3 moves to 4, 2 to 3, 1 to 2, then 4 is deleted and slot 1 is free. A missing slot is
    // skipped and its gap moves along.
    for (std::size_t i = files.size() - 1; i-- > 0;) {
        if (pf::Files::Exists(files[i])) pf::Files::Move(files[i], files[i + 1], true);
    }
    // With a limit of 0 or less nothing moved, and what lies at limit + 1 goes.
    if (pf::Files::Exists(files.back())) pf::Files::Delete(files.back());
}

} // namespace Kestrova

#include "story/engine/state/GameStateSlotManager.h"

#include <exception>
#include <utility>

#include "platform/lib/Files.h"
#include "core/log/ZuLogger.h"
#include "platform/lib/Format.h"

namespace Kestrova {

GameStateSlotManager::GameStateSlotManager(std::string saveFolderName, std::string saveSlotMask,
                                           std::string quickSaveSlotMask, int saveSlotLimit, int quickSaveSlotLimit)
    : StateSlotManager(std::move(saveFolderName)), SaveSlotLimit(saveSlotLimit), QuickSaveSlotLimit(quickSaveSlotLimit),
      saveSlotMask(std::move(saveSlotMask)), quickSaveSlotMask(std::move(quickSaveSlotMask)) {
    // A text argument leaves the mask's number format out, as .NET's
    // composite formatting does: "GameSave{0:000}" gives "GameSave*".
    savePattern = pf::Format(this->saveSlotMask, "*") + ".json";
    quickSavePattern = pf::Format(this->quickSaveSlotMask, "*") + ".json";
}

std::string GameStateSlotManager::IndexToSaveSlotId(int index) const { return pf::Format(saveSlotMask, index); }

std::string GameStateSlotManager::IndexToQuickSaveSlotId(int index) const {
    return pf::Format(quickSaveSlotMask, index);
}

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
    if (!pf::Files::DirectoryExists(SaveDataPath())) co_return slots;
    const OwnerLifetime::Watch owner = Observe();
    for (int index = 1; index <= limit; ++index) {
        std::string slotId = quick ? IndexToQuickSaveSlotId(index) : IndexToSaveSlotId(index);
        std::shared_ptr<GameStateMap> state;
        if (SaveSlotExists(slotId)) {
            std::string failure;
            try {
                pf::Task<std::shared_ptr<GameStateMap>> loading = LoadAsync(slotId);
                state = co_await loading;
            } catch (const std::exception& e) {
                failure = e.what();
            }
            if (!owner.Alive()) ThrowDestroyed(slotId);
            if (!failure.empty())
                ZuLogger::LogError("Save slot `" + slotId + "` cannot be read and is listed as empty: " + failure);
        }
        slots.Set(std::move(slotId), std::move(state));
    }
    co_return slots;
}

pf::Task<void> GameStateSlotManager::ShiftQuickSaveSlots() {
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
    files.push_back(SlotIdToFilePath(IndexToQuickSaveSlotId(QuickSaveSlotLimit + 1)));
    return files;
}

void GameStateSlotManager::RotateQuickSaveFiles(const std::vector<std::string>& files) {
    for (std::size_t i = files.size() - 1; i-- > 0;) {
        if (pf::Files::Exists(files[i])) pf::Files::Move(files[i], files[i + 1], true);
    }
    // With a limit of 0 or less nothing moved, and what lies at limit + 1 goes.
    if (pf::Files::Exists(files.back())) pf::Files::Delete(files.back());
}

} // namespace Kestrova

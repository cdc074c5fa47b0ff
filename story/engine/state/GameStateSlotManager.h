#pragma once
// The game saves and quick saves: numbered slot ids made from two masks
// ("GameSave{0:000}", "GameQuickSave{0:000}"), a save menu's listing of the
// numbered slots, and the quick-save rotation that keeps the newest saves at
// the lowest indices.
//
// Decided:
// - The rotation takes its turn with the manager's file work, so a quick
//   save still being written is whole before it moves up, and a file that
//   moves up replaces the one above it in one rename: a crash half-way
//   through the rotation leaves at worst one save twice, never one lost.
//   Its files are named when it is asked for, so a rotation whose turn comes
//   after the manager was destroyed (a quick save queued behind one still
//   writing) still runs.
// - A slot file that cannot be read (not JSON, records that do not pair
//   up) is listed as empty, with an error line naming it; the file stays as
//   it is, so nothing is lost and its own load still reports the fault.
// - A listing reads all its files in one turn of the manager's file work,
//   on one worker, and raises the load events once around that read (none
//   when no slot has a file); it is one load, however many slots it fills.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Task.h"
#include "platform/lib/OrderedMap.h"
#include "story/engine/state/StateSlotManager.h"

namespace Kestrova {

class GameStateSlotManager : public StateSlotManager<GameStateMap> {
public:
    // Slot id to its map, none for a slot without a file, in index order.
    using SlotMap = pf::OrderedMap<std::string, std::shared_ptr<GameStateMap>>;

    GameStateSlotManager(std::string saveFolderName, std::string saveSlotMask, std::string quickSaveSlotMask,
                         int saveSlotLimit, int quickSaveSlotLimit);

    const int SaveSlotLimit;
    const int QuickSaveSlotLimit;

    std::string IndexToSaveSlotId(int index) const;
    std::string IndexToQuickSaveSlotId(int index) const;

    // Any file of either mask in the save folder, also one beyond the limits.
    bool AnySaveExists() const override;

    // Indices 1 to SaveSlotLimit; empty when the save folder does not exist.
    pf::Task<SlotMap> LoadAllSaveSlotsAsync();
    // Indices 1 to QuickSaveSlotLimit; empty when the save folder does not exist.
    pf::Task<SlotMap> LoadAllQuickSaveSlotsAsync();

    // Moves every quick save one index up and deletes the one pushed beyond
    // QuickSaveSlotLimit, so index 1 is free for the next quick save.
    pf::Task<void> ShiftQuickSaveSlots();
    // The rotation, then the save of `data` to index 1, in one turn: no
    // other file work of the manager comes between them, and nothing is
    // written when the rotation fails. `data` is turned into text at once.
    pf::Task<void> SaveQuickSaveAsync(GameStateMap& data);

protected:
    std::string saveSlotMask;
    std::string quickSaveSlotMask;
    std::string savePattern;
    std::string quickSavePattern;

private:
    pf::Task<SlotMap> LoadAllAsync(int limit, bool quick);
    // The quick-save files of index 1 up to the limit, then the one beyond.
    std::vector<std::string> QuickSaveRotationFiles() const;
    static void RotateQuickSaveFiles(const std::vector<std::string>& files);
};

} // namespace Kestrova

#pragma once
// Slot files: one JSON file per slot id, written from a data object and read
// back into a new one. SaveSlotManager<> is the part that knows no data type
// (events, busy flags, the slot-id rule); SaveSlotManager<TData> writes and
// reads TData, a class with a default constructor, a PF_JSON_FIELDS mapping
// and a static `FullTypeName` (the name the not-found message gives).
//
// Decided:
// - A slot id becomes a file name, so it must name a file inside the slot
//   folder: an empty id, one holding "/" or "\", "..", a NUL or another
//   control character is refused with pf::ArgumentException by every member
//   that takes an id (SaveSlotExists and DeleteSaveSlot included), before any
//   event is raised or anything on disk is touched.
// - A slot file is replaced whole (a temporary file beside it, then a
//   rename): a write that dies half-way leaves the old file as it was.
// - The file work of one manager runs one operation at a time, in the order
//   the operations were asked for, so two saves of one slot, or a save and a
//   load, never interleave on disk. The work runs on a worker; what follows
//   each wait resumes on the main thread.
// - IsSaving and IsLoading drop back to false however the operation ends
//   (a missing slot, a failure); OnSaved and OnLoaded are raised only when it
//   succeeded.
// - A manager may be destroyed (with its story engine) while its file work
//   still runs. A write asked for before that still lands whole, and writes
//   queued behind it run too: each carries its own text and paths. What
//   needs the manager after a wait (the events, a read's data) is dropped:
//   a save then ends as it would have, without its events; a load ends
//   canceled (pf::OperationCanceledException).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/log/ZuLogger.h"
#include "platform/engine/Application.h"
#include "platform/engine/Task.h"
#include "platform/lib/Event.h"
#include "platform/lib/Files.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "story/engine/common/SerializableMap.h"
#include "story/engine/state/OwnerLifetime.h"

namespace Kestrova {

template <class TData = void>
class SaveSlotManager;

template <>
class SaveSlotManager<void> {
public:
    virtual ~SaveSlotManager() = default;

    pf::Event<> OnBeforeSave;
    pf::Event<> OnSaved;
    pf::Event<> OnBeforeLoad;
    pf::Event<> OnLoaded;

    bool IsLoading() const { return isLoading_; }
    bool IsSaving() const { return isSaving_; }

    virtual bool SaveSlotExists(const std::string& slotId) const = 0;
    virtual bool AnySaveExists() const = 0;
    virtual void DeleteSaveSlot(const std::string& slotId) = 0;
    virtual bool PrettifyJson() const = 0;

    // pf::ArgumentException (naming the id) unless the id is a plain file name.
    static void CheckSlotId(std::string_view slotId);

protected:
    void InvokeOnBeforeSave();
    void InvokeOnSaved();
    void InvokeOnBeforeLoad();
    void InvokeOnLoaded();
    // Clear the flags of an operation that ended without success.
    void EndSaving() { isSaving_ = false; }
    void EndLoading() { isLoading_ = false; }

    // Runs `work` once every operation asked for before it has ended (each
    // failure stays with its own caller).
    pf::Task<void> RunInTurn(std::function<pf::Task<void>()> work);

    // The file work: read a whole UTF-8 text file (none when there is no
    // file); replace a file whole, creating its folder with any missing
    // parents, or only write one where there is none.
    static pf::Task<void> ReadSlotTextIntoAsync(std::string path, std::shared_ptr<std::optional<std::string>> text);
    static pf::Task<void> WriteSlotTextAsync(std::string folder, std::string path, std::string text, bool onlyIfMissing,
                                             std::function<void()> beforeWrite);

    static void LogSlotNotFound(std::string_view slotId, std::string_view typeName);

    // Taken before an operation's first wait, asked after each.
    OwnerLifetime::Watch Observe() const { return lifetime_.Observe(); }
    // pf::OperationCanceledException: the manager went away during a wait.
    [[noreturn]] static void ThrowDestroyed(std::string_view slotId);

private:
    bool isLoading_ = false;
    bool isSaving_ = false;
    pf::Task<void> lastOperation_;
    OwnerLifetime lifetime_;
};

template <class TData>
class SaveSlotManager : public SaveSlotManager<void> {
public:
    virtual std::string GameDataPath() const { return GetGameDataPath(); }
    virtual std::string SaveDataPath() const { return GameDataPath() + "/SaveData"; }
    virtual std::string SlotIdToFilePath(const std::string& slotId) const {
        CheckSlotId(slotId);
        return SaveDataPath() + "/" + slotId + ".json";
    }

    bool SaveSlotExists(const std::string& slotId) const override {
        return pf::Files::Exists(SlotIdToFilePath(slotId));
    }
    bool AnySaveExists() const override {
        const std::string folder = SaveDataPath();
        return pf::Files::DirectoryExists(folder) && !pf::Files::GetFiles(folder, "*.json").empty();
    }
    void DeleteSaveSlot(const std::string& slotId) override {
        if (SaveSlotExists(slotId)) pf::Files::Delete(SlotIdToFilePath(slotId));
    }
    bool PrettifyJson() const override { return pf::Application::IsDevelopmentBuild(); }

    // `data` is turned into text before the call returns; the caller need not
    // keep it alive while the task runs.
    pf::Task<void> SaveAsync(std::string slotId, TData& data) { return SaveInTurnAsync(std::move(slotId), data, {}); }

    // None (after logging it) when the slot has no file once the operations
    // asked for before this one have ended.
    pf::Task<std::shared_ptr<TData>> LoadAsync(std::string slotId) {
        CheckSlotId(slotId);
        const OwnerLifetime::Watch owner = Observe();
        InvokeOnBeforeLoad();
        std::shared_ptr<TData> data;
        try {
            pf::Task<std::shared_ptr<TData>> reading = DeserializeDataAsync(slotId);
            data = co_await reading;
        } catch (...) {
            if (owner.Alive()) EndLoading();
            throw;
        }
        if (!owner.Alive()) ThrowDestroyed(slotId);
        if (!data) {
            LogSlotNotFound(slotId, TData::FullTypeName);
            EndLoading();
            co_return nullptr;
        }
        InvokeOnLoaded();
        co_return data;
    }

    // A slot without a file is first written with a fresh TData.
    pf::Task<std::shared_ptr<TData>> LoadOrDefaultAsync(std::string slotId) {
        TData fresh;
        const OwnerLifetime::Watch owner = Observe();
        pf::Task<void> writing = WriteDataInTurn(slotId, fresh, true, {});
        co_await writing;
        if (!owner.Alive()) ThrowDestroyed(slotId);
        pf::Task<std::shared_ptr<TData>> loading = LoadAsync(slotId);
        co_return co_await loading;
    }

protected:
    // SaveAsync with `beforeWrite` run in the same turn just before the file
    // is written (nothing is written when it fails), so no other file work of
    // the manager comes between the two. The turn may come after the manager
    // is gone: `beforeWrite` must hold what it needs by value.
    pf::Task<void> SaveInTurnAsync(std::string slotId, TData& data, std::function<void()> beforeWrite) {
        CheckSlotId(slotId);
        const OwnerLifetime::Watch owner = Observe();
        InvokeOnBeforeSave();
        try {
            pf::Task<void> writing = WriteDataInTurn(slotId, data, false, std::move(beforeWrite));
            co_await writing;
        } catch (...) {
            if (owner.Alive()) EndSaving();
            throw;
        }
        // The file is whole either way; only the listeners went with the manager.
        if (owner.Alive()) InvokeOnSaved();
    }

    // Read in the manager's turn; none when the slot has no file by then.
    virtual pf::Task<std::shared_ptr<TData>> DeserializeDataAsync(std::string slotId) {
        std::string path = SlotIdToFilePath(slotId);
        auto text = std::make_shared<std::optional<std::string>>();
        const OwnerLifetime::Watch owner = Observe();
        pf::Task<void> reading = RunInTurn([path, text] { return ReadSlotTextIntoAsync(path, text); });
        co_await reading;
        if (!owner.Alive()) ThrowDestroyed(slotId);
        if (!*text) co_return nullptr;
        co_return ReadDataText(**text);
    }

    // The JSON of the data (a serializable map fills its arrays first).
    virtual std::string WriteDataText(TData& data) const {
        const pf::JsonFormat format = PrettifyJson() ? pf::JsonFormat::Indented : pf::JsonFormat::Compact;
        if constexpr (std::is_base_of_v<SerializableMapBase, TData>)
            return ToSerializedJson(data, format);
        else
            return pf::ToJson(data, format);
    }

    // A new data object from a slot file's text; a text that is not the
    // data's JSON is pf::JsonException.
    virtual std::shared_ptr<TData> ReadDataText(std::string_view text) const {
        auto data = std::make_shared<TData>();
        if constexpr (std::is_base_of_v<SerializableMapBase, TData>)
            FromSerializedJson(text, *data);
        else
            pf::FromJsonInto(text, *data);
        return data;
    }

    virtual std::string GetGameDataPath() const { return pf::Application::PersistentDataPath(); }

private:
    // The text is made before the call returns; the file is written in the
    // manager's turn.
    pf::Task<void> WriteDataInTurn(const std::string& slotId, TData& data, bool onlyIfMissing,
                                   std::function<void()> beforeWrite) {
        std::string text = WriteDataText(data);
        std::string path = SlotIdToFilePath(slotId);
        std::string folder = SaveDataPath();
        return RunInTurn([folder = std::move(folder), path = std::move(path), text = std::move(text), onlyIfMissing,
                          beforeWrite = std::move(beforeWrite)] {
            return WriteSlotTextAsync(folder, path, text, onlyIfMissing, beforeWrite);
        });
    }
};

} // namespace Kestrova

/*
 * Keeps the part of slot saving that needs no data type: the slot-id rule, the busy flags with
 * their events, and a queue for file work. A save or load checks its id and raises its opening
 * event, then hands its disk work to RunInTurn, which waits for the operation asked for before it.
 * The read and write helpers are static and take their arguments by value, so queued work needs
 * nothing of the manager.
 */
#include "story/engine/state/SaveSlotManager.h"

#include <utility>

#include "platform/lib/Exceptions.h"
#include "story/engine/common/IOUtils.h"

namespace Kestrova {

void SaveSlotManager<void>::CheckSlotId(std::string_view slotId) {
    const auto refuse = [&](std::string_view why) {
        throw pf::ArgumentException("The slot id '" + std::string(slotId) + "' is refused: " + std::string(why));
    };
    if (slotId.empty()) refuse("it is empty.");
    if (slotId.find("..") != std::string_view::npos) refuse("it holds \"..\".");
    for (const char c : slotId) {
        if (c == '/' || c == '\\') refuse("it holds a path separator.");
        // The cast matters where char is signed: the UTF-8 byte 0xC3 would be -61 there and
        // refused as below 0x20; as unsigned it is 195 and passes.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) refuse("it holds a control character.");
    }
}

void SaveSlotManager<void>::InvokeOnBeforeSave() {
    isSaving_ = true;
    OnBeforeSave.Raise();
}

void SaveSlotManager<void>::InvokeOnSaved() {
    isSaving_ = false;
    OnSaved.Raise();
}

void SaveSlotManager<void>::InvokeOnBeforeLoad() {
    isLoading_ = true;
    OnBeforeLoad.Raise();
}

void SaveSlotManager<void>::InvokeOnLoaded() {
    isLoading_ = false;
    OnLoaded.Raise();
}

pf::Task<void> SaveSlotManager<void>::RunInTurn(std::function<pf::Task<void>()> work) {
    pf::TaskCompletionSource<void> turn;
    // This turn becomes the queue's tail before the wait, so later operations line up behind it.
    // After the wait only the coroutine's own frame is used, no member.
    pf::Task<void> previous = std::exchange(lastOperation_, turn.Task());
    // The previous turn never faults: each operation's failure goes to its
    // own caller, not to the one queued after it.
    if (previous.IsValid()) co_await previous;
    try {
        pf::Task<void> working = work();
        co_await working;
    } catch (...) {
        // A failed turn must end too, or everything queued behind it would wait forever.
        turn.TrySetResult();
        throw;
    }
    turn.TrySetResult();
}

pf::Task<void> SaveSlotManager<void>::ReadSlotTextIntoAsync(std::string path,
                                                            std::shared_ptr<std::optional<std::string>> text) {
    // The optional stays unset for a missing file, which keeps it apart from an empty one.
    if (!pf::Files::Exists(path)) co_return;
    pf::Task<std::string> reading = IOUtils::ReadTextFileAsync(std::move(path));
    *text = co_await reading;
}

pf::Task<void> SaveSlotManager<void>::WriteSlotTextAsync(std::string folder, std::string path, std::string text,
                                                         bool onlyIfMissing, std::function<void()> beforeWrite) {
    if (onlyIfMissing && pf::Files::Exists(path)) co_return;
    if (beforeWrite) beforeWrite();
    IOUtils::CreateDirectory(folder);
    pf::Task<void> writing = IOUtils::WriteTextFileAsync(std::move(path), std::move(text));
    co_await writing;
    IOUtils::WebGLSyncFs();
}

void SaveSlotManager<void>::ThrowDestroyed(std::string_view slotId) {
    throw pf::OperationCanceledException("The manager of slot '" + std::string(slotId) +
                                         "' was destroyed before the operation finished.");
}

void SaveSlotManager<void>::LogSlotNotFound(std::string_view slotId, std::string_view typeName) {
    ZuLogger::LogError(pf::Format("Slot '{0}' not found when loading '{1}' data.", slotId, typeName));
}

} // namespace Kestrova

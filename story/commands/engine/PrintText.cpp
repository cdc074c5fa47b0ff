/*
 * Prints one line of story text and drives everything that goes with it. ExecuteAsync resolves the
 * printer and records the undo data, starts the character tints and the voice clip without waiting
 * for them, waits for the printing, then asks the player to wait for input and writes the backlog.
 * The undo data must be taken before the printer is activated, cleared or printed on. Holding and
 * releasing resources run apart from this and must agree with each other on printer, clip name and
 * holder.
 */
#include "story/commands/engine/PrintText.h"

#include "core/log/ZuLogger.h"
#include "story/actors/audio/AudioManager.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/printers/IPrinterActor.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/UIManager.h"
#include "story/commands/engine/PlayerOperations.h"
#include "story/engine/Engine.h"
#include "story/engine/common/StringUtils.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/script/ScriptPlayer.h"

namespace Kestrova {

namespace {
// Null when no such service runs, so callers can skip that part of the work; the PlayerOperations
// calls throw instead.
template <class T>
T* FirstService() {
    const std::vector<T*> all = Engine::GetAllServices<T>();
    return all.empty() ? nullptr : all.front();
}
} // namespace

void PrintText::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    // The base class adds its own slots first. Each slot keeps the address of a field of this
    // command, so the slots must not outlive it.
    ModifyText::DescribeParameters(out);
    out.push_back({"Text", "", &Text, true});
    out.push_back({"PrinterId", "printer", &PrinterId, false});
    out.push_back({"ActorId", "actor", &ActorId, false});
    out.push_back({"ResetPrinter", "reset", &ResetPrinter, false});
    out.push_back({"WaitForInput", "waitInput", &WaitForInput, false});
}

bool PrintText::AutoVoicingEnabled() const {
    // A command without a script name has nothing to build a clip name from.
    if (ScriptName.empty()) return false;
    AudioManager* audio = FirstService<AudioManager>();
    return audio && audio->AutoVoicingEnabled();
}

std::string PrintText::AutoVoiceClipName() const {
    // Line number 12, inline index 0 of script "Intro" gives "Intro/12.0". Playing, holding,
    // releasing and the backlog all use this name, so a change here reaches all four.
    return ScriptName + "/" + std::to_string(LineNumber()) + "." + std::to_string(InlineIndex);
}

pf::Task<void> PrintText::ExecuteAsync() {
    // Read before the first wait: braced values see the variables as they are now.
    const std::string text = Text.ValueOr("");
    const std::string requested = PrinterId.ValueOr("");
    const std::string actor = ActorId.ValueOr("");
    const bool reset = ResetPrinter.ValueOr(true);
    const bool wait = WaitForInput.ValueOr(true);
    const float duration = Duration.ValueOr(0.35f);
    TextPrinterManager* printers = Printers();
    IPrinterActor* printer = nullptr;
    // Without a printer manager nothing is printed, but the tints, the voice, the wait and the
    // backlog below still take place.
    if (printers) {
        std::string id = requested;
        if (StringUtils::IsNullEmptyOrWhiteSpace(id)) {
            IPrinterActor* active = printers->GetActivePrinter();
            id = active ? active->Id() : printers->DefaultPrinterId();
        }
        try {
            printer = co_await printers->GetOrAddActorAsync(id);
        } catch (const std::exception& error) {
            // The manager logged why; the story goes on without the line.
            ZuLogger::LogWarning("Script `" + ScriptName + "` at line #" + std::to_string(LineNumber()) +
                                 ": no printer `" + id + "` to print on (" + error.what() + ").");
        }
        // Recorded after the printer was obtained but before SetActivePrinter and ResetText below,
        // so undo data holds the printer that was active and the text state from before this line.
        // State is null when no printer was obtained.
        IPrinterActor* activeNow = printers->GetActivePrinter();
        undoData.Executed = true;
        undoData.InitialActivePrinterId =
            activeNow ? std::optional<std::string>(activeNow->Id()) : std::nullopt;
        undoData.State = printer ? printers->GetActorState(printer->Id()) : nullptr;
    }
    if (auto* characters = FirstService<CharacterManager>()) {
        for (ICharacterActor* character : characters->GetAllActors()) {
            const auto* meta = characters->GetActorMetadataOf<CharacterMetadata>(character->Id());
            if (!meta || !meta->HighlightWhenSpeaking) continue;
            // With actor "hero", the character "hero" gets its speaking tint and the other
            // highlighted characters their not-speaking one. A line without an author therefore
            // dims them all. The tints run on while the text prints.
            const pf::Color tint = character->Id() == actor ? meta->SpeakingTint : meta->NotSpeakingTint;
            character->ChangeTintColorAsync(tint, duration, EasingType::Linear).Forget();
        }
    }
    // Read once, so that the clip played and the clip named in the backlog agree even if the
    // setting changes during printing. True also means an audio manager was found, which the next
    // line relies on.
    const bool voiced = AutoVoicingEnabled();
    if (voiced) FirstService<AudioManager>()->PlayVoiceAsync(AutoVoiceClipName(), 1).Forget();
    if (printer) {
        if (!printer->IsPrinterActive()) printers->SetActivePrinter(printer->Id());
        // Without the reset the new text joins what the printer already shows.
        if (reset) printer->ResetText();
        printers->RecordPrinted(text);
        // Lets the printer notice continue or skip input that starts while it prints; the list
        // stays empty without an input manager.
        std::vector<pf::CancellationToken> tokens;
        if (auto* input = FirstService<InputManager>()) {
            if (InputSampler* next = input->Continue()) tokens.push_back(next->GetInputStartCancellationToken());
            if (InputSampler* skip = input->Skip()) tokens.push_back(skip->GetInputStartCancellationToken());
        }
        co_await printer->PrintTextAsync(text, actor, std::move(tokens));
    }
    // Asked for only after the printing has ended, so the wait concerns the finished line.
    if (wait) PlayerOperations::EnableWaitingForInput();
    if (auto* ui = FirstService<UIManager>()) {
        if (auto* backlog = ui->GetUI<IBacklogUI>()) {
            const std::string clip = voiced ? AutoVoiceClipName() : std::string();
            // Follows the printer: a reset line becomes a new backlog message, a continued one is
            // added to the existing message, without an actor.
            if (reset) {
                backlog->AddMessage(text, actor, clip);
            } else {
                backlog->AppendMessage(text, clip);
            }
        }
    }
}

pf::Task<void> PrintText::UndoAsync() {
    if (undoData.Executed && WaitForInput.ValueOr(true)) {
        if (auto* player = FirstService<ScriptPlayer>()) player->DisableWaitingForInput();
    }
    co_await ModifyText::UndoAsync();
}

pf::Task<void> PrintText::HoldResourcesAsync() {
    TextPrinterManager* printers = FirstService<TextPrinterManager>();
    if (!printers) co_return;
    const std::string requested = PrinterId.ValueOr("");
    // An unset printer means the default one here, not the active one as in ExecuteAsync.
    // ReleaseResources resolves it the same way, so both reach the same printer.
    const std::string id = StringUtils::IsNullEmptyOrWhiteSpace(requested) ? printers->DefaultPrinterId() : requested;
    IPrinterActor* printer = co_await printers->GetOrAddActorAsync(id);
    if (printer) co_await printer->HoldResourcesAsync(this, "");
    if (AutoVoicingEnabled()) co_await FirstService<AudioManager>()->HoldVoiceResourcesAsync(holder_, AutoVoiceClipName());
}

void PrintText::ReleaseResources() {
    if (TextPrinterManager* printers = FirstService<TextPrinterManager>()) {
        const std::string requested = PrinterId.ValueOr("");
        const std::string id =
            StringUtils::IsNullEmptyOrWhiteSpace(requested) ? printers->DefaultPrinterId() : requested;
        // Checked first so that releasing asks only for a printer that exists; unlike holding, it
        // never adds one.
        if (printers->ActorExists(id)) {
            if (IPrinterActor* printer = printers->GetActor(id)) printer->ReleaseResources(this, "");
        }
    }
    // The raw pointer of the same holder_ passed when holding, so the release names the same
    // holder.
    if (AutoVoicingEnabled()) FirstService<AudioManager>()->ReleaseVoiceResources(holder_.get(), AutoVoiceClipName());
}

} // namespace Kestrova

/*
 * Changes the active text printer: its visibility, text, tags, or which printer is active. Apart
 * from SetActivePrinter, the commands get their printer from
 * GetActivePrinterOrDefaultWithUndoAsync, which may add and activate the default one, and then
 * store its state in undoData before they change it. The shared UndoAsync applies that state and
 * then restores the earlier active printer. Parameters are read into locals before the first wait.
 * The two appending commands also write to the backlog UI when there is one.
 */
#include "story/commands/engine/TextCommands.h"

#include "core/log/ZuLogger.h"
#include "story/actors/printers/IPrinterActor.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/UIManager.h"
#include "story/engine/Engine.h"
#include "story/engine/common/StringUtils.h"

namespace Kestrova {

void ModifyText::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"Duration", "time", &Duration, false});
}

TextPrinterManager* ModifyText::Printers() const {
    // The first registered printer manager is the one used throughout.
    const std::vector<TextPrinterManager*> all = Engine::GetAllServices<TextPrinterManager>();
    if (!all.empty()) return all.front();
    ZuLogger::LogError("Script `" + ScriptName + "` at line #" + std::to_string(LineNumber()) + ": `" +
                       ClassName() + "` has no text printers to work on.");
    return nullptr;
}

void ModifyText::ClearUndo() {
    undoData.Executed = false;
    undoData.AddedActor = false;
    undoData.InitialActivePrinterId.reset();
    undoData.State.reset();
}

pf::Task<IPrinterActor*> ModifyText::GetActivePrinterOrDefaultWithUndoAsync() {
    TextPrinterManager* printers = Printers();
    if (!printers) co_return nullptr;
    IPrinterActor* active = printers->GetActivePrinter();
    // Noted before the default printer is activated below; otherwise the undo would take the
    // default for the printer that was active before.
    undoData.InitialActivePrinterId = active ? std::optional<std::string>(active->Id()) : std::nullopt;
    undoData.AddedActor = false;
    if (active) co_return active;
    const std::string id = printers->DefaultPrinterId();
    IPrinterActor* printer = nullptr;
    if (printers->ActorExists(id)) {
        printer = printers->GetActor(id);
    } else {
        // Set only on the path that really adds the printer; a default that already exists is just
        // made active.
        undoData.AddedActor = true;
        printer = co_await printers->AddActorAsync(id);
    }
    if (printer) printers->SetActivePrinter(printer->Id());
    co_return printer;
}

pf::Task<IPrinterActor*> ModifyText::BeginModificationAsync() {
    IPrinterActor* printer = co_await GetActivePrinterOrDefaultWithUndoAsync();
    TextPrinterManager* printers = printer ? Printers() : nullptr;
    if (!printers) co_return nullptr;
    // Marked only once a printer is at hand, so a command that found none has an undo that does
    // nothing.
    undoData.Executed = true;
    // The state is captured after activation but before the caller's change, so callers must not
    // touch the printer until this method has returned.
    undoData.State = printers->GetActorState(printer->Id());
    co_return printer;
}

pf::Task<void> ModifyText::UndoAsync() {
    if (!undoData.Executed) co_return;
    // Looked up directly rather than through Printers(), so an undo without printers logs no
    // error.
    const std::vector<TextPrinterManager*> all = Engine::GetAllServices<TextPrinterManager>();
    if (TextPrinterManager* printers = all.empty() ? nullptr : all.front()) {
        // SetActivePrinter records no state, so its undo only changes which printer is active.
        if (undoData.State) {
            if (IPrinterActor* printer = printers->GetActor(undoData.State->Id)) undoData.State->ApplyToActor(*printer);
        }
        // No printer was active before, so none is left active; this also covers a default printer
        // that the command activated itself.
        if (!undoData.InitialActivePrinterId || StringUtils::IsNullEmptyOrWhiteSpace(*undoData.InitialActivePrinterId)) {
            printers->DeactivateAllPrinters();
        } else {
            printers->SetActivePrinter(*undoData.InitialActivePrinterId);
        }
    }
    // Emptied even when no manager was found, so a repeated undo stops at the first check.
    ClearUndo();
}

pf::Task<void> HideText::ExecuteAsync() {
    const float duration = Duration.ValueOr(0.35f);
    IPrinterActor* printer = co_await GetActivePrinterOrDefaultWithUndoAsync();
    if (!printer) co_return;
    // The record is completed before the fade starts, so it holds the visibility from before the
    // hide.
    undoData.Executed = true;
    undoData.State = Printers()->GetActorState(printer->Id());
    co_await printer->ChangeVisibilityAsync(false, duration, EasingType::Linear);
}

pf::Task<void> ShowText::ExecuteAsync() {
    const float duration = Duration.ValueOr(0.35f);
    IPrinterActor* printer = co_await BeginModificationAsync();
    if (!printer) co_return;
    // No fade is run for no time: a zero-length fade on a panel whose last
    // fade has ended would never report its end.
    if (duration <= 0) {
        printer->SetIsVisible(true);
        co_return;
    }
    co_await printer->ChangeVisibilityAsync(true, duration, EasingType::Linear);
}

namespace {

// Null without a UI manager, so callers test the result and the printer text changes either way.
IBacklogUI* Backlog() {
    const std::vector<UIManager*> all = Engine::GetAllServices<UIManager>();
    return all.empty() ? nullptr : all.front()->GetUI<IBacklogUI>();
}

} // namespace

void SetTextStyle::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ModifyText::DescribeParameters(out);
    out.push_back({"TextStyles", "", &TextStyles, true});
}

pf::Task<void> SetTextStyle::ExecuteAsync() {
    const std::optional<StringList> styles =
        TextStyles.HasValue() ? std::optional<StringList>(TextStyles.Value()) : std::nullopt;
    IPrinterActor* printer = co_await BeginModificationAsync();
    if (!printer) co_return;
    // Only a lone "default", in any letter case, drops the tags; "default,b" is passed on as two
    // tags.
    if (styles && styles->size() == 1 && StringUtils::EqualsFastIgnoreCase((*styles)[0], "default")) {
        printer->SetRichTextTags(std::nullopt);
    } else {
        // Without a styles value an empty list is passed, which is distinct from the nullopt used
        // for "default".
        printer->SetRichTextTags(styles.value_or(StringList{}));
    }
}

void AppendText::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ModifyText::DescribeParameters(out);
    out.push_back({"Text", "", &Text, true});
}

pf::Task<void> AppendText::ExecuteAsync() {
    const std::string text = Text.ValueOr("");
    IPrinterActor* printer = co_await BeginModificationAsync();
    if (!printer) co_return;
    printer->AppendText(text);
    // Appended text is not revealed character by character: it shows at once.
    printer->SetPrintedText(printer->PrintedText());
    if (IBacklogUI* backlog = Backlog()) backlog->AppendMessage(text, "");
}

void AppendLineBreak::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ModifyText::DescribeParameters(out);
    out.push_back({"Count", "", &Count, false});
}

pf::Task<void> AppendLineBreak::ExecuteAsync() {
    const int count = Count.ValueOr(1);
    IPrinterActor* printer = co_await BeginModificationAsync();
    if (!printer) co_return;
    IBacklogUI* backlog = Backlog();
    // A count of 0 or less adds no break, though the printer has been activated and the undo
    // recorded by then. A count of 2 adds two breaks to the printer and two to the backlog.
    for (int i = 0; i < count; ++i) {
        printer->AppendText("\n");
        if (backlog) backlog->AppendMessage("\n", "");
    }
}

pf::Task<void> ResetText::ExecuteAsync() {
    IPrinterActor* printer = co_await GetActivePrinterOrDefaultWithUndoAsync();
    if (!printer) co_return;
    undoData.Executed = true;
    // Must come before ResetText, or the undo would bring back the cleared text.
    undoData.State = Printers()->GetActorState(printer->Id());
    printer->ResetText();
}

void SetActivePrinter::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ModifyText::DescribeParameters(out);
    out.push_back({"PrinterId", "", &PrinterId, true});
}

pf::Task<void> SetActivePrinter::ExecuteAsync() {
    const std::string id = PrinterId.ValueOr("");
    TextPrinterManager* printers = Printers();
    if (!printers) co_return;
    // Set before the id is checked, so even a blank id, which changes nothing here, can be undone
    // to the printer active now.
    undoData.Executed = true;
    IPrinterActor* active = printers->GetActivePrinter();
    undoData.InitialActivePrinterId = active ? std::optional<std::string>(active->Id()) : std::nullopt;
    // Drops a state left from an earlier run, so the undo does not apply it to a printer this
    // command never changed.
    undoData.State.reset();
    if (StringUtils::IsNullEmptyOrWhiteSpace(id)) co_return;
    // The printer has to exist before it is activated, so the wait for its creation comes first.
    if (!printers->ActorExists(id)) co_await printers->AddActorAsync(id);
    printers->SetActivePrinter(id);
}

pf::Task<void> SetActivePrinter::HoldResourcesAsync() {
    const std::string id = PrinterId.ValueOr("");
    if (StringUtils::IsNullEmptyOrWhiteSpace(id)) co_return;
    TextPrinterManager* printers = Printers();
    if (!printers) co_return;
    // Adds the printer ahead of execution when it is missing, but does not activate it;
    // ExecuteAsync then finds it by id.
    IPrinterActor* printer = co_await printers->GetOrAddActorAsync(id);
    if (printer) co_await printer->HoldResourcesAsync(this, "");
}

void SetActivePrinter::ReleaseResources() {
    const std::string id = PrinterId.ValueOr("");
    const std::vector<TextPrinterManager*> all = Engine::GetAllServices<TextPrinterManager>();
    // Unlike holding, releasing never creates a printer: one that is gone has nothing to release
    // here.
    if (all.empty() || !all.front()->ActorExists(id)) return;
    // The holder is this command, the same one given in HoldResourcesAsync, so the two calls
    // match.
    if (IPrinterActor* printer = all.front()->GetActor(id)) printer->ReleaseResources(this, "");
}

} // namespace Kestrova

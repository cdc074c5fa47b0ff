#pragma once
// The commands that work on the text printers: ModifyText holds what they
// share (the undo record and the printer to work on); "HideText" fades the
// active printer out, "ResetText" clears it, "@printer Id" makes a printer
// the active one. "print" is PrintText.h.
#include <memory>
#include <optional>
#include <string>

#include "story/actors/printers/TextPrinterManager.h"
#include "story/engine/commands/Command.h"

namespace Kestrova {

class IPrinterActor;

class ModifyText : public Command {
public:
    // "time": seconds of the speaker tints and of the hide fade.
    DecimalParameter Duration{0.35f};

    // Puts back the changed printer's state, then the printer that was active.
    pf::Task<void> UndoAsync() override;

    struct UndoData {
        bool Executed = false;
        std::optional<std::string> InitialActivePrinterId;
        std::unique_ptr<TextPrinterState> State;
    };
    const UndoData& Undo() const { return undoData; }

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
    // The active printer, else the default one (added when missing and made
    // active); notes the printer that was active. None without a manager.
    pf::Task<IPrinterActor*> GetActivePrinterOrDefaultWithUndoAsync();
    // None, logged with the command's place, when the engine has no printers.
    TextPrinterManager* Printers() const;
    void ClearUndo();

    UndoData undoData;
};

class HideText : public ModifyText {
public:
    const char* ClassName() const override { return "HideText"; }
    pf::Task<void> ExecuteAsync() override;
};

class ResetText : public ModifyText {
public:
    const char* ClassName() const override { return "ResetText"; }
    pf::Task<void> ExecuteAsync() override;
};

class SetActivePrinter : public ModifyText, public IPreloadable {
public:
    static constexpr const char* Alias = "printer";

    // Nameless: the printer to make active.
    StringParameter PrinterId;

    const char* ClassName() const override { return "SetActivePrinter"; }
    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> HoldResourcesAsync() override;
    void ReleaseResources() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

} // namespace Kestrova

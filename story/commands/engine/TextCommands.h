#pragma once
// The commands that work on the text printers: ModifyText holds what they
// share (the undo record and the printer to work on); "HideText" fades the
// active printer out, "ShowText" fades it in, "ResetText" clears it,
// "@printer Id" makes a printer the active one, "style" sets the rich-text
// tags of what is printed next, "append" and "br" add to the shown text.
// "print" is PrintText.h.
#include <memory>
#include <optional>
#include <string>

#include "story/actors/printers/TextPrinterManager.h"
#include "story/commands/engine/EngineCommandParameters.h"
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
        // The default printer had to be made; an undo leaves it in place.
        bool AddedActor = false;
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
    // The active-or-default printer with the undo record taken before any
    // change; none (nothing recorded) without one.
    pf::Task<IPrinterActor*> BeginModificationAsync();

    UndoData undoData;
};

class HideText : public ModifyText {
public:
    const char* ClassName() const override { return "HideText"; }
    pf::Task<void> ExecuteAsync() override;
};

class ShowText : public ModifyText {
public:
    const char* ClassName() const override { return "ShowText"; }
    pf::Task<void> ExecuteAsync() override;
};

// "@style b,color=#ff0000" wraps what is printed next in the tags;
// "@style default" drops them.
class SetTextStyle : public ModifyText {
public:
    static constexpr const char* Alias = "style";

    StringListParameter TextStyles;

    const char* ClassName() const override { return "SetTextStyle"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

// "@append text": shown at once after what the printer shows, and added to
// the backlog's last message.
class AppendText : public ModifyText, public ILocalizable {
public:
    static constexpr const char* Alias = "append";

    StringParameter Text;

    const char* ClassName() const override { return "AppendText"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

// "@br 2": line breaks after the printed text (one without a count).
class AppendLineBreak : public ModifyText {
public:
    static constexpr const char* Alias = "br";

    IntegerParameter Count{1};

    const char* ClassName() const override { return "AppendLineBreak"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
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

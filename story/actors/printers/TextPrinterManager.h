#pragma once
// The text printer actors. Stand-in: one printer, "Default", which keeps the
// text it printed with its author and reveals it over PrintDelay seconds per
// visible character of game time (so skip's time scale shortens it).
#include <string>
#include <vector>

#include "platform/lib/Json.h"
#include "story/engine/ActorServices.h"
#include "story/engine/Configuration.h"
#include "story/engine/IEngineService.h"

namespace Kestrova {

struct TextPrintersConfiguration : Configuration {
    // Seconds per revealed character.
    float PrintDelay = 0.02f;
};
PF_JSON_FIELDS(TextPrintersConfiguration, PrintDelay);

class TextPrinterActor : public ITextPrinterActor {
public:
    float PrintDelay() const override { return printDelay; }
    const std::string& LastPrintedText() const override { return text; }

    float printDelay = 0.02f;
    // What the printer shows now: the texts since the last reset, joined.
    std::string text;
    std::string authorId;
};

class TextPrinterManager : public IEngineService, public ITextPrinterManager {
public:
    explicit TextPrinterManager(const TextPrintersConfiguration& config) : config(config) {
        printer_.printDelay = config.PrintDelay;
    }
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override;
    void DestroyService() override {}

    // None until something was printed.
    ITextPrinterActor* GetActivePrinter() override { return active_ ? &printer_ : nullptr; }
    TextPrinterActor& DefaultPrinter() { return printer_; }

    // Shows the text by the author (empty for none), after clearing the
    // printer when `reset`; completes when the text is revealed.
    pf::Task<void> PrintTextAsync(std::string text, std::string authorId, bool reset);
    // Every text printed since the service started or was reset, in order.
    const std::vector<std::string>& PrintedTexts() const { return printed_; }
    // Stores the print speed (0..1) and gives every printer the delay it
    // derives, 0.06 x (1 - speed) seconds per character.
    void SetPrintSpeed(float speed);
    float PrintSpeed() const { return printSpeed_; }
    // The characters a reader sees: tags and bracketed runs do not count.
    static int VisibleLength(const std::string& text);

    TextPrintersConfiguration config;

private:
    TextPrinterActor printer_;
    bool active_ = false;
    float printSpeed_ = 0;
    std::vector<std::string> printed_;
};

} // namespace Kestrova

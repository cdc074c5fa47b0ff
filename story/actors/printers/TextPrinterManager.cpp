/*
 * Copies a printer's state between the live actor and its saved form, and turns the stored speed
 * into the delay the printers use. The speed is the kept value and the delay is computed from it
 * when settings load, the speed changes or a printer is constructed. A restored printer takes the
 * delay in its own saved state, until the next SetPrintSpeed overwrites it. Which printer is
 * active is known only to the printers, so the manager walks them to find out.
 */
#include "story/actors/printers/TextPrinterManager.h"

#include <algorithm>

namespace Kestrova {

TextPrintersConfiguration::TextPrintersConfiguration() {
    for (const char* id : {"Dialogue", "Fullscreen", "Wide", "Chat"}) {
        TextPrinterMetadata meta;
        meta.LoaderConfiguration.PathPrefix = StockTemplatesPathPrefix;
        Metadata.AddRecord(id, meta);
    }
}

// --- TextPrinterState ---

void TextPrinterState::ApplyToActor(IPrinterActor& actor) {
    ActorState<IPrinterActor>::ApplyToActor(actor);
    actor.SetIsPrinterActive(IsPrinterActive);
    actor.SetPrintedText(PrintedText);
    actor.SetAuthorId(AuthorId);
    actor.SetPrintDelay(PrintDelay);
    actor.RestoreRichTextTags(ActiveRichTextTags);
}

void TextPrinterState::OverwriteFromActor(IPrinterActor& actor) {
    ActorState<IPrinterActor>::OverwriteFromActor(actor);
    IsPrinterActive = actor.IsPrinterActive();
    PrintedText = actor.PrintedText();
    AuthorId = actor.AuthorId();
    PrintDelay = actor.PrintDelay();
    ActiveRichTextTags = actor.RichTextTags();
}

void TextPrinterState::OverwriteFromJson(std::string_view json) {
    // Blank input leaves the fields at their present values.
    if (!IsBlankJson(json)) pf::FromJsonInto(json, *this);
}

std::string TextPrinterState::ToJson() const { return pf::ToJson(*this); }

// --- TextPrinterManager ---

TextPrinterManager::TextPrinterManager(const TextPrintersConfiguration& config)
    : ActorManager<IPrinterActor, TextPrinterState>(config), config(config) {}

float TextPrinterManager::PrintDelay() const {
    // Only the result is clamped; the speed is kept and saved as given. With a maximum of 0.06,
    // speed 0.25 gives 0.045, and 1 or more gives 0.
    const float t = std::clamp(printSpeed_, 0.0f, 1.0f);
    return config.MaxPrintDelay + (0.0f - config.MaxPrintDelay) * t;
}

void TextPrinterManager::SetPrintSpeed(float speed) {
    printSpeed_ = speed;
    const float delay = PrintDelay();
    for (IPrinterActor* printer : GetAllActors()) printer->SetPrintDelay(delay);
}

IPrinterActor* TextPrinterManager::GetActivePrinter() {
    for (IPrinterActor* printer : GetAllActors()) {
        if (printer->IsPrinterActive()) return printer;
    }
    return nullptr;
}

void TextPrinterManager::SetActivePrinter(const std::string& id) {
    if (!ActorExists(id)) return;
    // The early return matters: an unknown id would match no printer here and switch them all off.
    for (IPrinterActor* printer : GetAllActors()) printer->SetIsPrinterActive(printer->Id() == id);
}

void TextPrinterManager::DeactivateAllPrinters() {
    for (IPrinterActor* printer : GetAllActors()) printer->SetIsPrinterActive(false);
}

const ActorMetadata* TextPrinterManager::GetActorMetadata(const std::string& id) {
    if (const TextPrinterMetadata* meta = config.Metadata.GetMetaById(id)) return meta;
    return &config.DefaultMetadata;
}

void TextPrinterManager::ResetService() {
    ActorManager<IPrinterActor, TextPrinterState>::ResetService();
    printed_.clear();
}

pf::Task<void> TextPrinterManager::SaveServiceStateAsync(SettingsStateMap& stateMap) {
    stateMap.SerializeObject(Settings{printSpeed_});
    co_return;
}

pf::Task<void> TextPrinterManager::LoadServiceStateAsync(const SettingsStateMap& stateMap) {
    // Goes through SetPrintSpeed so that printers already present get the delay too.
    SetPrintSpeed(stateMap.DeserializeObject<Settings>().value_or(Settings{}).PrintSpeed);
    co_return;
}

pf::Task<std::shared_ptr<IActor>> TextPrinterManager::ConstructActorAsync(std::string id) {
    std::shared_ptr<IActor> actor = co_await ActorManager<IPrinterActor, TextPrinterState>::ConstructActorAsync(id);
    // SetPrintSpeed reaches only printers the manager already lists, so a new one gets its delay
    // here.
    if (auto* printer = dynamic_cast<IPrinterActor*>(actor.get())) printer->SetPrintDelay(PrintDelay());
    co_return actor;
}

} // namespace Kestrova

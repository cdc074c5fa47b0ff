#pragma once
// The text printers: actors that show a story's lines on panels made from
// templates named after their ids ("Kestrova/TextPrinters/Dialogue", ...).
// The manager keeps them by id, knows the active one, and turns the print
// speed (a user setting, saved with the engine's settings) into every
// printer's delay per revealed character: MaxPrintDelay x (1 - speed).
//
// Decided:
// - A printer keeps its open rich-text tags in the order they were given;
//   the closing sequence is built from a reversed copy, so a save and a
//   load give back the same tags in the same order.
// - Restoring a saved printer takes its tags back without adding another
//   empty tagged segment: the saved text already holds its own.
// - PrintedTexts lists every line the print commands handed to a printer
//   since the last reset, for the story mode's log and for tests.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Cancellation.h"
#include "platform/lib/Json.h"
#include "story/actors/model/ActorManager.h"
#include "story/actors/model/ActorMetadata.h"
#include "story/actors/model/ActorState.h"
#include "story/actors/model/IActor.h"
#include "story/actors/printers/IPrinterActor.h"
#include "story/engine/ActorServices.h"
#include "story/engine/state/StateMap.h"

namespace Kestrova {

struct TextPrinterMetadata : ActorMetadata {
    static constexpr const char* UITextPrinterTypeName = "Kestrova.UITextPrinter";
    TextPrinterMetadata() {
        Implementation = UITextPrinterTypeName;
        LoaderConfiguration.PathPrefix = "TextPrinters";
    }
};
PF_JSON_FIELDS(TextPrinterMetadata, PF_JSON_BASE(ActorMetadata));

struct TextPrintersConfiguration : ActorManagerConfiguration {
    static constexpr const char* DefaultTextPrintersPathPrefix = "TextPrinters";
    static constexpr const char* StockTemplatesPathPrefix = "Kestrova/TextPrinters";

    // "Dialogue", "Fullscreen", "Wide" and "Chat", each under the stock prefix.
    TextPrintersConfiguration();

    // Spelled as the saved configurations spell it.
    std::string DefaulPrinterId = "Dialogue";
    // Seconds per character at the lowest speed.
    float MaxPrintDelay = 0.06f;
    TextPrinterMetadata DefaultMetadata;
    ActorMetadataMap<TextPrinterMetadata> Metadata;
};
PF_JSON_FIELDS(TextPrintersConfiguration, PF_JSON_BASE(ActorManagerConfiguration), DefaulPrinterId, MaxPrintDelay,
               DefaultMetadata, Metadata);

class TextPrinterState : public ActorState<IPrinterActor> {
public:
    static constexpr std::string_view FullTypeName = "Kestrova.TextPrinterState";
    static constexpr std::string_view ActorContractName = "Kestrova.ITextPrinterActor";

    bool IsPrinterActive = false;
    std::string PrintedText;
    std::string AuthorId;
    float PrintDelay = 0.03f;
    std::vector<std::string> ActiveRichTextTags;

    using ActorState<IPrinterActor>::ApplyToActor;
    using ActorState<IPrinterActor>::OverwriteFromActor;
    void ApplyToActor(IPrinterActor& actor) override;
    void OverwriteFromActor(IPrinterActor& actor) override;
    void OverwriteFromJson(std::string_view json) override;
    std::string ToJson() const override;
    std::string ToString() const override { return "TextPrinterState"; }
};
PF_JSON_FIELDS(TextPrinterState, PF_JSON_BASE(ActorState<>), IsPrinterActive, PrintedText, AuthorId, PrintDelay,
               ActiveRichTextTags);

struct TextPrinterManagerSettings {
    static constexpr std::string_view FullTypeName = "Kestrova.TextPrinterManager+Settings";
    float PrintSpeed = 0.5f;
};
PF_JSON_FIELDS(TextPrinterManagerSettings, PrintSpeed);

class TextPrinterManager : public ActorManager<IPrinterActor, TextPrinterState>,
                           public IStatefulService<SettingsStateMap>,
                           public ITextPrinterManager {
public:
    // What the manager keeps in the engine's settings.
    using Settings = TextPrinterManagerSettings;

    explicit TextPrinterManager(const TextPrintersConfiguration& config);

    const std::string& DefaultPrinterId() const { return config.DefaulPrinterId; }
    float MaxPrintDelay() const { return config.MaxPrintDelay; }
    // 0 until the settings are loaded.
    float PrintSpeed() const { return printSpeed_; }
    // Leaves the printers' delays alone; SetPrintSpeed updates them.
    void SetPrintSpeedValue(float speed) { printSpeed_ = speed; }
    // MaxPrintDelay x (1 - speed), the speed taken into 0..1.
    float PrintDelay() const;
    // Stores the speed and gives every printer the delay it derives.
    void SetPrintSpeed(float speed);

    // The first active printer in the order they were added, none when none is.
    IPrinterActor* GetActivePrinter() override;
    // Nothing for an id no printer has; else exactly that printer is active.
    void SetActivePrinter(const std::string& id);
    void DeactivateAllPrinters();

    const ActorMetadata* GetActorMetadata(const std::string& id) override;

    // Every line printed since the service started or was reset, in order.
    const std::vector<std::string>& PrintedTexts() const { return printed_; }
    void RecordPrinted(const std::string& text) { printed_.push_back(text); }

    void ResetService() override;

    using ActorManager<IPrinterActor, TextPrinterState>::SaveServiceStateAsync;
    using ActorManager<IPrinterActor, TextPrinterState>::LoadServiceStateAsync;
    pf::Task<void> SaveServiceStateAsync(SettingsStateMap& stateMap) override;
    // A missing record reads as the default speed.
    pf::Task<void> LoadServiceStateAsync(const SettingsStateMap& stateMap) override;

    TextPrintersConfiguration config;

protected:
    // The base's, then the printer takes the current delay.
    pf::Task<std::shared_ptr<IActor>> ConstructActorAsync(std::string id) override;

private:
    float printSpeed_ = 0;
    std::vector<std::string> printed_;
};

} // namespace Kestrova

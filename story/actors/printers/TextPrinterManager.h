#pragma once
// The text printer actors. Stand-in: the host builds and initialises it; no
// printer is active until the printers are built.
#include "story/engine/ActorServices.h"
#include "story/engine/Configuration.h"
#include "story/engine/IEngineService.h"

namespace Kestrova {

struct TextPrintersConfiguration : Configuration {};

class TextPrinterManager : public IEngineService, public ITextPrinterManager {
public:
    explicit TextPrinterManager(const TextPrintersConfiguration& config) : config(config) {}
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}

    ITextPrinterActor* GetActivePrinter() override { return nullptr; }

    TextPrintersConfiguration config;
};

} // namespace Kestrova

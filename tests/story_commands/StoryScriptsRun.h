#pragma once
// The story engine with the story's commands, started on scripts written as
// files under "Scripts" of the local resources and played with the engine's
// own script manager and the story's text printer.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/lib/Files.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/actors/printers/UITextPrinter.h"
#include "story/commands/StoryCommandsRegistration.h"
#include "story/engine/Engine.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/script/ScriptManager.h"
#include "story/engine/script/ScriptPlayer.h"
#include "tests/support/StoryEngineRun.h"

namespace dwtest {

class StoryScriptsRun : public StoryEngineRun {
protected:
    void SetUp() override {
        StoryEngineRun::SetUp();
        RegisterStoryCommands();
        Kestrova::RegisterStockPrinters();
    }
    // Each script by name (without ".kesto") and its text.
    void Start(const std::map<std::string, std::string>& scripts) {
        using namespace Kestrova;
        for (const auto& [name, text] : scripts) {
            const std::string path = data.path() + "/Resources/Scripts/" + name + ".kesto";
            pf::Files::CreateDirectory(pf::Files::DirectoryName(path));
            pf::Files::WriteAllText(path, text);
        }
        std::vector<std::unique_ptr<IEngineService>> more;
        more.push_back(std::make_unique<TextPrinterManager>(TextPrintersConfiguration{}));
        StartEngine(
            [](ResourceProviderManager& providers, LocalizationManager& localization) {
                return std::make_unique<ScriptManager>(ScriptsConfiguration{}, providers, localization);
            },
            ScriptPlayerConfiguration{}, std::move(more));
    }
    static std::vector<std::string> Printed() {
        return Kestrova::Engine::GetService<Kestrova::TextPrinterManager>()->PrintedTexts();
    }
};

} // namespace dwtest

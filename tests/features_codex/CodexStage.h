#pragma once
// The lobby scene the codex popup tests stand on: the UI and codex types and
// templates registered, the screens made, templates and the codex file
// served through the resource role.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/codex/CodexRegistration.h"
#include "features/codex/ZuCodexManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "ui/UiRegistration.h"

namespace codextest {

// The shipped codex file.
inline std::string ShippedCodexFile() { return dwtest::ReadBundleFile("lobby_common/tables/CodexData.xml"); }

// `codexFile` gives what a load of the codex file reads, asked at each load.
inline void StartCodexLobby(pf::Engine& engine, std::function<std::string()> codexFile) {
    pf::SceneManager::ClearBuildList();
    pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
    pf::SceneManager::LoadScene(1);
    engine.Step(0.01f);
    RegisterUi();
    RegisterFeaturesCodex();
    dwtest::InstantiateScreensFromRegisteredTemplates();
    dwtest::LoadTemplateAssetsFromRegistry();
    dwtest::CoreRoles().Resources().loadTextAsset =
        [source = std::move(codexFile)](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        if (name != ZuCodexManager::kFileName) return std::nullopt;
        const std::string text = source();
        return std::vector<std::uint8_t>(text.begin(), text.end());
    };
}

} // namespace codextest

#pragma once
// The lobby scene the screen benchmarks fill: the manual clock, one empty
// scene loaded, the UI's types and the benchmarked module's, and templates
// instantiated by name.
#include <cstdlib>
#include <string>

#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "tests/support/CoreRoleDoubles.h"
#include "ui/UiRegistration.h"

namespace bench {

inline pf::SceneObject* InstantiateBenchTemplate(const std::string& name) {
    auto* source = pf::Resources::Load<pf::Template>(name);
    pf::SceneObject* object = source ? pf::Instantiate(source) : nullptr;
    if (object) object->SetName(name);
    return object;
}

inline void StartLobbyBenchScene(void (*registerModule)()) {
    pf::SetLogEcho(std::getenv("DW_BENCH_LOG") != nullptr);
    pf::Time::Reset();
    pf::Time::UseManualClock();
    pf::SceneManager::ClearBuildList();
    pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
    pf::SceneManager::LoadScene(1);
    RegisterUi();
    registerModule();
    dwtest::CoreRoles().Resources().loadInstantiate = &InstantiateBenchTemplate;
}

} // namespace bench

/*
 * Builds the development panels' object trees in code and registers them under resource paths.
 * RegisterDevelopmentPanels first registers the component types by name, then gives each path its
 * builder function. Both script lists share one builder and differ in the panel class and in the
 * extra button added afterwards. The trees must match what the components look for: labels and
 * icons as children, buttons below their panel.
 */
#include "story/actors/debug/DevelopmentPanels.h"

#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/canvas/Text.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "story/actors/debug/DebugInfoGUI.h"
#include "story/actors/debug/DebugLabels.h"
#include "story/actors/debug/ScriptNavigatorPanel.h"
#include "story/actors/ui/UIManager.h"
#include "story/engine/script/ScriptManager.h"

namespace Kestrova {

namespace {

// Leaves the behaviour to the caller, which adds its own button component to the returned object.
pf::SceneObject* ButtonChild(pf::SceneObject& parent, const char* name) {
    pf::SceneObject* object = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    object->AddComponent<pf::canvas::Image>();
    object->AddComponent<pf::canvas::Button>();
    return object;
}

// A list of play buttons with its prototype (inactive) and a version label;
// the panel class decides whose scripts it lists.
template <class TPanel>
TPanel* BuildScriptList(pf::SceneObject& root) {
    root.AddComponent<pf::canvas::Canvas>();
    root.AddComponent<pf::canvas::CanvasGroup>();
    pf::SceneObject* buttons = pf::CreateChild(root, "Buttons", pf::TemplateRoot::UI);
    buttons->AddComponent<pf::canvas::VerticalLayoutGroup>();
    // A sibling of the container, not a child: DestroyScriptButtons empties the container and
    // would take the prototype with it.
    pf::SceneObject* prototype = ButtonChild(root, "PlayButtonPrototype");
    pf::CreateChild(*prototype, "Label", pf::TemplateRoot::UI)->AddComponent<pf::canvas::Text>();
    prototype->AddComponent<NavigatorPlaytButton>();
    // Copies start inactive too, so GenerateScriptButtons switches each one on.
    prototype->SetActive(false);
    pf::SceneObject* version = pf::CreateChild(root, "VersionLabel", pf::TemplateRoot::UI);
    version->AddComponent<pf::canvas::Text>();
    // Needs the Text on this same object, since Start uses GetComponent and does not search
    // children.
    version->AddComponent<EngineVersionText>();
    auto* panel = root.AddComponent<TPanel>();
    panel->isVisibleOnCreate = false;
    panel->buttonsContainer = buttons->transform();
    panel->playButtonPrototype = prototype;
    return panel;
}

void BuildNavigator(pf::SceneObject& root) {
    BuildScriptList<ScriptNavigatorPanel>(root);
    pf::SceneObject* sync = ButtonChild(root, "SyncButton");
    // The icon needs its own child object: NavigatorSyncButton skips an image on the button itself
    // and spins the first one below it.
    pf::CreateChild(*sync, "SyncIcon", pf::TemplateRoot::UI)->AddComponent<pf::canvas::Image>();
    sync->AddComponent<NavigatorSyncButton>();
}

void BuildExternalBrowser(pf::SceneObject& root) {
    BuildScriptList<ExternalScriptsBrowserPanel>(root);
    pf::SceneObject* back = ButtonChild(root, "ReturnButton");
    pf::CreateChild(*back, "Label", pf::TemplateRoot::UI)->AddComponent<pf::canvas::Text>()->SetText("Return");
    // Finds its panel by searching its parents, so the button has to stay below the root that
    // carries the browser.
    back->AddComponent<ExternalScriptsBrowserReturnButton>();
}

void BuildDebugInfoToggle(pf::SceneObject& root) {
    root.AddComponent<pf::canvas::Canvas>();
    root.AddComponent<pf::canvas::CanvasGroup>();
    root.AddComponent<DebugInfoToggle>()->isVisibleOnCreate = false;
}

// Adds the slash itself, so names are passed without a leading one: "DebugInfoUI" gives a path
// ending in "/DebugInfoUI".
std::string StockPath(const char* name) { return std::string(UIManager::defaultUIResourcesPath) + "/" + name; }

} // namespace

void RegisterDevelopmentPanels() {
    pf::TypeRegistry::Register<ScriptNavigatorPanel, pf::ScriptBehaviour>(ScriptNavigatorPanel::FullTypeName);
    pf::TypeRegistry::Register<ExternalScriptsBrowserPanel, pf::ScriptBehaviour>(
        ExternalScriptsBrowserPanel::FullTypeName);
    pf::TypeRegistry::Register<NavigatorPlaytButton, pf::ScriptBehaviour>(NavigatorPlaytButton::FullTypeName);
    pf::TypeRegistry::Register<NavigatorSyncButton, pf::ScriptBehaviour>(NavigatorSyncButton::FullTypeName);
    pf::TypeRegistry::Register<ExternalScriptsBrowserReturnButton, pf::ScriptBehaviour>(
        ExternalScriptsBrowserReturnButton::FullTypeName);
    pf::TypeRegistry::Register<EngineVersionText, pf::ScriptBehaviour>(EngineVersionText::FullTypeName);
    pf::TypeRegistry::Register<LoadLoggerScrollRect, pf::ScriptBehaviour>(LoadLoggerScrollRect::FullTypeName);
    pf::TypeRegistry::Register<DebugInfoGUI, pf::ScriptBehaviour>("Kestrova.DebugInfoGUI");
    pf::TypeRegistry::Register<DebugInfoToggle, pf::ScriptBehaviour>(DebugInfoToggle::FullTypeName);
    // The navigator's path comes from the script manager, which makes that panel; the two below
    // sit under the UI manager's stock folder.
    pf::RegisterTemplate(ScriptManager::NavigatorResourcePath, BuildNavigator, pf::TemplateRoot::UI);
    pf::RegisterTemplate(StockPath("ExternalScriptsUI"), BuildExternalBrowser, pf::TemplateRoot::UI);
    pf::RegisterTemplate(StockPath("DebugInfoUI"), BuildDebugInfoToggle, pf::TemplateRoot::UI);
}

} // namespace Kestrova

/*
 * Shows the text of one pass chapter on a scrolling page. _OnCreate resolves the labels, table and
 * scroll view by the names BuildTemplate gave them, and _SetData asks the LobbyStories role for
 * the text and writes it. Each reference is tested before use, so a template that lacks a part
 * still shows the rest.
 */
#include "features/shop/pass/ZuUIL_ZovuzaPassStoryPopup.h"

#include <utility>

#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "lobby/LobbyStories.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/widgets/ZuUIScrollView.h"

void ZuUIL_ZovuzaPassStoryPopup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    constexpr int depth = 2;
    root.AddComponent<pf::ui::Panel>();
    pf::SceneObject* view = Place(root, "ScenarioScrollView", 0, 0);
    auto* panel = view->AddComponent<pf::ui::Panel>();
    panel->SetClipping(pf::ui::Clipping::SoftClip);
    panel->SetBaseClipRegion({0.f, 0.f, 900.f, 500.f});
    pf::SceneObject* table = Place(*view, "Table", 0, 240);
    table->AddComponent<pf::ui::Table>()->columns = 1;
    // The captions are children of the table so that its Reposition can stack them; the offsets 0,
    // -50 and -100 are only where they start.
    Caption(*table, "EpisodeTitle", 0, 0, depth + 1);
    Caption(*table, "ScenarioTitle", 0, -50, depth + 1);
    Caption(*table, "ScenarioBody", 0, -100, depth + 1);
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    dw::templates::Button(root, "Button_Close", 430, 260, depth + 2, false);
    root.AddComponent<ZuUIL_ZovuzaPassStoryPopup>();
}

void ZuUIL_ZovuzaPassStoryPopup::_OnCreate() {
    pf::SceneObject* go = gameObject();
    SetCloseButton("Button_Close");
    ZuObjectFinder::FindComponent(go, "ScenarioScrollView", _scrollView, false);
    ZuObjectFinder::FindComponent(go, "Table", _table, false);
    ZuObjectFinder::FindComponent(go, "EpisodeTitle", _episodeTitleLabel, false);
    ZuObjectFinder::FindComponent(go, "ScenarioTitle", _scenarioTitleLabel, false);
    ZuObjectFinder::FindComponent(go, "ScenarioBody", _scenarioBodyLabel, false);
}

void ZuUIL_ZovuzaPassStoryPopup::_SetData(const std::any& data) {
    // The cast needs the exact pair type; other data leaves the popup open with its old text.
    const auto* at = std::any_cast<std::pair<std::int32_t, std::int32_t>>(&data);
    if (!at) return;
    const auto [episode, step] = *at;
    if (episode == 0 || step == 0) {
        Close();
        return;
    }
    auto* stories = dw::RoleOf<dw::LobbyStories>();
    // Without the role a default struct is used, so the labels are still overwritten and do not
    // keep the last chapter's text.
    const dw::LobbyStories::ZovuzaPassStoryText text =
        stories ? stories->ZovuzaPassStory(episode, step) : dw::LobbyStories::ZovuzaPassStoryText{};
    if (_episodeTitleLabel) _episodeTitleLabel->SetText(text.episodeTitle);
    if (_scenarioTitleLabel) _scenarioTitleLabel->SetText(text.scenarioTitle);
    if (_scenarioBodyLabel) _scenarioBodyLabel->SetText(text.body);
    // Layout comes before the scroll reset, because a new body text changes how far the content
    // reaches.
    if (_table) _table->Reposition();
    if (_scrollView) _scrollView->ResetPosition();
}

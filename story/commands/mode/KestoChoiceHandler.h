#pragma once
// The story's own choice handler: the engine's choice handler actor over the
// game's button list "UI_ButtonList" (a "ContentPanel" that stacks one
// "UI_ChoiceHandlerButton" card per choice). Templates load through the
// game's resource manager rather than the engine's built-in resources; a
// pick, a second click in the same frame, saving and restoring are the
// engine handler's (UIChoiceHandler), so a restored choice passes the choice
// handler manager's checks like any other.
//
// Decided:
// - A button's summary is a text key of the game's text database; a key it
//   does not know shows an empty text, never the key.
// - The panel keeps its default button as a prototype built from
//   "UI_ChoiceHandlerButton" under a hidden holder, so every choice gets a
//   copy of the same card.
// - A card whose atlas or sprite does not load keeps its images without a
//   sprite (logged); the button still works.
#include <string>

#include "platform/canvas/Image.h"
#include "platform/engine/Object.h"
#include "platform/engine/Task.h"
#include "story/actors/choices/ChoiceHandlerManager.h"
#include "story/actors/choices/ChoiceHandlerPanel.h"
#include "story/actors/choices/UIChoiceHandler.h"

namespace pf {
class SceneObject;
class Template;
} // namespace pf

namespace ZovuzaPass::Story {

class KestoChoiceHandlerButton : public Kestrova::ChoiceHandlerButton {
public:
    static constexpr const char* FullTypeName = "ZovuzaPass.Story.KestoChoiceHandlerButton";
    static constexpr const char* CardSprite = "Vote_Mid_Card_Background";
    static constexpr const char* CardAtlas = "LobbyUI_2nd";

    KestoChoiceHandlerButton() = default;
    // Settings only: a copy finds its own text and images at creation.
    KestoChoiceHandlerButton(const KestoChoiceHandlerButton& other) : Kestrova::ChoiceHandlerButton(other) {}

    void Initialize(const Kestrova::ChoiceState& choice) override;
    pf::canvas::Image* ForeGround() const { return _foreGround.Get(); }
    pf::canvas::Image* BackGround() const { return _backGround.Get(); }

protected:
    void OnCreate() override;

private:
    pf::Ref<pf::canvas::Image> _foreGround;
    pf::Ref<pf::canvas::Image> _backGround;
};

class KestoChoiceHandlerPanel : public Kestrova::ChoiceHandlerPanel {
public:
    static constexpr const char* FullTypeName = "ZovuzaPass.Story.KestoChoiceHandlerPanel";
    static constexpr const char* ContainerName = "ContentPanel";
    static constexpr const char* ButtonTemplateName = "UI_ChoiceHandlerButton";

    KestoChoiceHandlerPanel() = default;
    KestoChoiceHandlerPanel(const KestoChoiceHandlerPanel& other) : Kestrova::ChoiceHandlerPanel(other) {}

protected:
    void OnCreate() override;
    // Through the game's resource manager; "choiceTemplate is Null" when it
    // does not load.
    const pf::Template* LoadButtonTemplate(const std::string& path) const override;
};

class KestoChoiceHandler : public Kestrova::UIChoiceHandler {
public:
    static constexpr const char* FullTypeName = "ZovuzaPass.Story.KestoChoiceHandler";
    static constexpr const char* PanelTemplateName = "UI_ButtonList";

    KestoChoiceHandler(const std::string& id, const Kestrova::ChoiceHandlerMetadata& metadata);

    KestoChoiceHandlerPanel* Panel() const { return dynamic_cast<KestoChoiceHandlerPanel*>(HandlerPanel()); }
    void RemoveChoice(const std::string& id) override;

protected:
    // "UI_ButtonList" of the game's resource manager; "template is Null"
    // when it does not load, and the handler then has no panel.
    pf::Task<const pf::Template*> LoadPanelTemplateAsync() override;
};

// The handler class, its panel's and button's classes, and the templates
// "ZovuzaStory/UI_ButtonList" and "ZovuzaStory/UI_ChoiceHandlerButton" (the
// story bundle lists them by their last segment).
void RegisterStoryChoiceHandler();

} // namespace ZovuzaPass::Story

#pragma once
// The stock choice handler: an actor whose panel is the UI template named
// after its id under its metadata's loader prefix, made by the engine UI
// manager and placed under the actor's object. A pick clears the handler,
// runs the choice's set expression, then jumps to the choice's target or
// lets the script play on. Commands it runs are made by name through the
// command table ("SetCustomVariable", "Goto"), which the story commands fill.
//
// Decided:
// - Without a panel (its template did not load) the handler still keeps
//   its choices and its active flag, it is never visible, and it logs once
//   that it cannot show them.
// - A pick that fails (a command that throws) is logged; the handler is
//   already cleared by then.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/lib/Color.h"
#include "story/actors/choices/ChoiceHandlerManager.h"
#include "story/actors/choices/IChoiceHandlerActor.h"
#include "story/actors/model/ComponentActor.h"
#include "story/engine/resources/LocalizableResourceLoader.h"

namespace pf {
class Template;
}

namespace Kestrova {

class ChoiceHandlerPanel;

class UIChoiceHandler : public ComponentActor, public virtual IChoiceHandlerActor {
public:
    static constexpr const char* FullTypeName = "Kestrova.UIChoiceHandler";

    UIChoiceHandler(const std::string& id, const ChoiceHandlerMetadata& metadata);
    ~UIChoiceHandler() override;

    std::string Appearance() const override { return appearance_; }
    void SetAppearance(const std::string& appearance) override { appearance_ = appearance; }
    bool IsVisible() const override;
    void SetIsVisible(bool isVisible) override;

    pf::Task<void> InitializeAsync() override;
    // Not supported: pf::NotSupportedException.
    pf::Task<void> ChangeAppearanceAsync(std::string appearance, float duration,
                                         EasingType easingType = EasingType::Linear) override;
    // The easing is not used.
    pf::Task<void> ChangeVisibilityAsync(bool isVisible, float duration,
                                         EasingType easingType = EasingType::Linear) override;

    bool IsHandlerActive() const override { return isHandlerActive_; }
    void SetIsHandlerActive(bool active) override;
    const std::vector<std::shared_ptr<ChoiceState>>& Choices() const override { return choices_; }
    void AddChoice(std::shared_ptr<ChoiceState> choice) override;
    void RemoveChoice(const std::string& id) override;
    std::shared_ptr<ChoiceState> GetChoice(const std::string& id) const override;

    ChoiceHandlerPanel* HandlerPanel() const { return handlerPanel_.Get(); }
    // Carries out a pick (what a click on the panel starts).
    pf::Task<void> HandleChoice(std::shared_ptr<ChoiceState> choice);

protected:
    pf::Color GetBehaviourTintColor() const override { return pf::Color{1, 1, 1, 1}; }
    void SetBehaviourTintColor(pf::Color) override {}
    // The panel's template, none (logged) when it does not load: the stock
    // handler's is "<loader prefix>/<id>" of the built-in resources; a
    // handler of the game loads its own.
    virtual pf::Task<const pf::Template*> LoadPanelTemplateAsync();

private:
    void ReportMissingPanel();

    ChoiceHandlerMetadata metadata_;
    std::string appearance_;
    bool isHandlerActive_ = false;
    std::vector<std::shared_ptr<ChoiceState>> choices_;
    pf::Ref<ChoiceHandlerPanel> handlerPanel_;
    pf::EventToken choiceToken_{};
    bool missingPanelReported_ = false;
    // Holds the template while the handler lives.
    std::shared_ptr<LocalizableResourceLoader<pf::Template>> loader_;
};

} // namespace Kestrova

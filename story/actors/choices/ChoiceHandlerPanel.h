#pragma once
// The stock choice panel and its buttons. The panel holds one button per
// offered choice under its container, made from its own button template or
// from a custom one of the built-in resources, and raises OnChoice with the
// choice whose button was clicked.
//
// Decided:
// - A choice whose custom template does not load (or carries no choice
//   button) gets no button: the panel logs it and the other choices show
//   as they are.
// - A summary that is a key of the game's text database shows that text;
//   any other summary shows as written.
// - Each button object is named after its template without the copy mark
//   ("UI_ChoiceHandlerButton"), so a tap can find it by name.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/lib/Event.h"
#include "story/actors/choices/ChoiceState.h"
#include "story/actors/ui/ScriptableControls.h"
#include "story/actors/ui/ScriptableUIBehaviour.h"

namespace pf {
class RectTransform;
class Template;
} // namespace pf
namespace pf::canvas {
class Text;
}

namespace Kestrova {

// Over the button base rather than ScriptableButton, which cannot be copied,
// since the panel clones its button template.
class ChoiceHandlerButton : public KestroCommon::ScriptableButtonBase<pf::canvas::Button> {
public:
    static constexpr const char* DefaultSummary = "Choice summary (not initialized)";

    ChoiceHandlerButton() = default;
    // Settings only; the copy finds its own text at creation.
    ChoiceHandlerButton(const ChoiceHandlerButton& other)
        : KestroCommon::ScriptableButtonBase<pf::canvas::Button>(other) {}

    const std::string& Id() const { return id_; }
    pf::canvas::Text* SummaryText() const { return summaryText_.Get(); }
    virtual void Initialize(const ChoiceState& choice);

protected:
    void OnCreate() override;

private:
    std::string id_;
    pf::Ref<pf::canvas::Text> summaryText_;
};

class ChoiceHandlerPanel : public KestroCommon::ScriptableUIBehaviour {
public:
    static constexpr const char* StockTemplatePrefix = "Kestrova/ChoiceHandlers/";

    // The stock handlers' panels "ButtonList" and "ButtonArea" among the
    // built-in resources.
    static void RegisterStockTemplates();

    ChoiceHandlerPanel() = default;
    // Settings only: a copy has no buttons and no listeners.
    ChoiceHandlerPanel(const ChoiceHandlerPanel& other)
        : KestroCommon::ScriptableUIBehaviour(other),
          buttonsContainer(other.buttonsContainer),
          defaultButtonTemplate(other.defaultButtonTemplate) {}

    pf::Event<std::shared_ptr<ChoiceState>> OnChoice;

    // Template settings.
    pf::Ref<pf::RectTransform> buttonsContainer;
    pf::Ref<ChoiceHandlerButton> defaultButtonTemplate;

    pf::Task<void> InitializeAsync() override { co_return; }
    // None when the choice could not be given a button.
    virtual ChoiceHandlerButton* AddChoiceButton(std::shared_ptr<ChoiceState> choice);
    virtual void RemoveChoiceButton(const std::string& id);
    virtual void RemoveAllChoiceButtons();
    // The live buttons, in the order they were added.
    std::vector<ChoiceHandlerButton*> ChoiceButtons() const;

    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

protected:
    void OnCreate() override;
    // The custom button template a choice names; none when it does not load.
    // The stock panel's are among the built-in resources.
    virtual const pf::Template* LoadButtonTemplate(const std::string& path) const;

private:
    struct Entry {
        pf::Ref<ChoiceHandlerButton> button;
        // Kept apart: the button may be gone.
        std::string choiceId;
        pf::EventToken click{};
    };
    std::vector<Entry> choiceButtons_;
};

} // namespace Kestrova

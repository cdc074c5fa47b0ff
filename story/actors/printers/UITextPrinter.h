#pragma once
// The printer actor of every stock printer id: it makes its panel from the
// template named after its id through the engine UI manager, keeps the
// printed text with its open rich-text tags, names the author on the
// panel, reveals new text at the print delay, and lets a continue or skip
// input cut the reveal short.
//
// Decided:
// - A printer whose template is missing (or is no printer panel) is logged
//   once and then prints nothing: each line it is handed is logged as left
//   out and completes at once, so the story goes on.
// - Without a UI manager (an engine started without one) the panel is made
//   under the printer's own object.
// - A printer removed while it reveals ends that print at once.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Cancellation.h"
#include "platform/engine/Object.h"
#include "platform/lib/Event.h"
#include "story/actors/model/ComponentActor.h"
#include "story/actors/printers/IPrinterActor.h"
#include "story/actors/printers/TextPrinterManager.h"

namespace Kestrova {

class UITextPrinterPanel;

class UITextPrinter : public ComponentActor, public IPrinterActor {
public:
    static constexpr const char* FullTypeName = TextPrinterMetadata::UITextPrinterTypeName;

    UITextPrinter(const std::string& id, const TextPrinterMetadata& metadata);
    ~UITextPrinter() override;

    UITextPrinterPanel* PrinterPanel() const;

    std::string Appearance() const override { return appearance_; }
    void SetAppearance(const std::string& appearance) override { appearance_ = appearance; }
    bool IsVisible() const override;
    void SetIsVisible(bool isVisible) override;
    pf::Task<void> InitializeAsync() override;
    // Printers have no appearances: pf::NotSupportedException.
    pf::Task<void> ChangeAppearanceAsync(std::string appearance, float duration,
                                         EasingType easingType = EasingType::Linear) override;
    // The panel's fade; the easing is not used.
    pf::Task<void> ChangeVisibilityAsync(bool isVisible, float duration,
                                         EasingType easingType = EasingType::Linear) override;
    void Dispose() override;

    bool IsPrinterActive() const override { return isPrinterActive_; }
    void SetIsPrinterActive(bool active) override;
    std::string PrintedText() const override;
    void SetPrintedText(std::string text) override;
    const std::string& LastPrintedText() const override { return lastPrintedText_; }
    const std::string& AuthorId() const override { return authorId_; }
    void SetAuthorId(const std::string& authorId) override;
    float PrintDelay() const override { return printDelay_; }
    void SetPrintDelay(float delay) override { printDelay_ = delay; }
    const std::vector<std::string>& RichTextTags() const override { return richTextTags_; }
    void SetRichTextTags(std::optional<std::vector<std::string>> tags) override;
    void RestoreRichTextTags(std::vector<std::string> tags) override;
    bool IsUsingRichTags() const { return !richTextTags_.empty(); }
    const std::string& ActiveTagsOpenSequence() const { return openSequence_; }
    const std::string& ActiveTagsCloseSequence() const { return closeSequence_; }
    pf::Task<void> PrintTextAsync(std::string text, std::string authorId,
                                  std::vector<pf::CancellationToken> cancellationTokens) override;
    void AppendText(const std::string& text) override;
    void ResetText() override;
    // The panel's own tint, then the end of the frame.
    pf::Task<void> ZovuzaChangeTint(pf::Color color, float duration,
                                    EasingType easingType = EasingType::Linear) override;
    void CancelRevealTextRoutine();

protected:
    // The actor tint does nothing on a printer.
    pf::Color GetBehaviourTintColor() const override { return pf::Color{1, 1, 1, 1}; }
    void SetBehaviourTintColor(pf::Color) override {}
    // These move the panel's content.
    void SetBehaviourPosition(pf::Vector3 position) override;
    using ComponentActor::SetBehaviourRotation;
    void SetBehaviourRotation(pf::Quaternion rotation) override;
    void SetBehaviourScale(pf::Vector3 scale) override;

private:
    void BuildTagSequences();
    void SetPanelText(std::string text);
    void Unhook();

    TextPrinterMetadata metadata_;
    std::string appearance_;
    std::string lastPrintedText_;
    std::string authorId_;
    float printDelay_ = 0;
    bool isPrinterActive_ = false;
    std::vector<std::string> richTextTags_;
    std::string openSequence_, closeSequence_;
    // What the printer holds while it has no panel.
    std::string textWithoutPanel_;
    pf::Ref<pf::Object> panelObject_;
    UITextPrinterPanel* panel_ = nullptr;
    std::shared_ptr<pf::CancellationTokenSource> revealSource_;
    pf::Ref<pf::SceneObject> continueTrigger_;
    pf::EventToken waitingToken_{};
    bool waitingSubscribed_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The printer class and the stock printer templates, for an engine the
// application's registration did not set up (RegisterStoryActors calls it).
void RegisterStockPrinters();

} // namespace Kestrova

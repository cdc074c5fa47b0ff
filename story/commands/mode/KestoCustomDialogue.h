#pragma once
// The story's dialogue boxes and their waiting-for-input icon, over the
// engine's printer panel: a framed box with a name plate and the story
// textures, tinted with its printer; a frameless one for lines over the
// picture (two lines at most, no icon, no tint); and the icon, which stays
// where the layout puts it.
//
// The templates of the story's printers "ZovuzaDialogue" (framed, the
// default printer of stories) and "ZovuzaFrameless" carry them, under
// "ZovuzaStory/TextPrinters/" (the story's printer configuration).
//
// Decided:
// - A story texture that does not load is logged and leaves its image as it
//   was; the panel works without it.
#include <string>

#include "platform/canvas/Image.h"
#include "platform/canvas/RawImage.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "story/actors/printers/TextPrinterPanels.h"

namespace ZovuzaPass::Story {

class KestoCustomInputIndicator : public Kestrova::WaitingForInputIndicator {
public:
    static constexpr const char* FullTypeName = "ZovuzaPass.Story.KestoCustomInputIndicator";
    static constexpr const char* IconTexture = "ZovuzaStory_Dialogue_Input_Icon";

    KestoCustomInputIndicator() = default;
    // Settings only: each panel makes its icon as a copy of its template's.
    KestoCustomInputIndicator(const KestoCustomInputIndicator& other) : Kestrova::WaitingForInputIndicator(other) {}

    using Kestrova::WaitingForInputIndicator::Show;
    // Fades in over the reveal time where it stands; the blink counts from now.
    void Show() override;

protected:
    void OnCreate() override;
};

class KestoCustomDialogue : public Kestrova::DefaultTextPrinterPanel {
public:
    static constexpr const char* FullTypeName = "ZovuzaPass.Story.KestoCustomDialogue";
    static constexpr const char* ASSET_FORMAT = "ZovuzaStory_{0}";

    // Template settings: the name plate, the text box, and a decoration no
    // code touches.
    pf::Ref<pf::canvas::RawImage> namePanel;
    pf::Ref<pf::canvas::RawImage> textPanel;
    pf::Ref<pf::canvas::Image> nameDeco;

    // At the end of the current frame, the icon's own Show or Hide: it is
    // not moved after the text.
    void SetWaitForInputIndicatorVisible(bool isVisible) override;
    // Name plate and text box take the colour at once; the delay is not used.
    void ZovuzaChangeTintColor(pf::Color tintColor, float delay) override;

protected:
    void OnCreate() override;

private:
    pf::Routine IndicatorAtFrameEnd(bool isVisible);
    void ApplyIndicator(bool isVisible);
};

class KestoCustomFrameLessDialogue : public Kestrova::DefaultTextPrinterPanel {
public:
    static constexpr const char* FullTypeName = "ZovuzaPass.Story.KestoCustomFrameLessDialogue";
    static constexpr int MaxVisibleLines = 2;

    void SetWaitForInputIndicatorVisible(bool) override {}
    void ZovuzaChangeTintColor(pf::Color, float) override {}

protected:
    void OnCreate() override;
};

// The three classes and the two printer templates.
void RegisterStoryDialogue();

} // namespace ZovuzaPass::Story

#pragma once
// The text printer as an actor: what the print commands, saves and the
// story screen ask of every printer, beside what the script player reads
// (ITextPrinterActor: the delay and the last printed text).
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Cancellation.h"
#include "platform/engine/Task.h"
#include "platform/lib/Color.h"
#include "story/actors/model/IActor.h"
#include "story/engine/ActorServices.h"

namespace Kestrova {

class IPrinterActor : public virtual IActor, public ITextPrinterActor {
public:
    virtual bool IsPrinterActive() const = 0;
    // Deactivating hides the printer and ends its reveal; activating shows nothing.
    virtual void SetIsPrinterActive(bool active) = 0;
    // Everything shown, tags included.
    virtual std::string PrintedText() const = 0;
    // Shown whole at once.
    virtual void SetPrintedText(std::string text) = 0;
    virtual const std::string& AuthorId() const = 0;
    virtual void SetAuthorId(const std::string& authorId) = 0;
    virtual void SetPrintDelay(float delay) = 0;
    // The open tags ("b", "color=#ff0000"), in the order given.
    virtual const std::vector<std::string>& RichTextTags() const = 0;
    // None empties them; a non-empty list adds an empty tagged segment that
    // later text goes into.
    virtual void SetRichTextTags(std::optional<std::vector<std::string>> tags) = 0;
    // As saved: the tags, with no segment added to the text.
    virtual void RestoreRichTextTags(std::vector<std::string> tags) = 0;
    // Adds the text inside the open tags and reveals it at the print delay;
    // a token that fires shows the rest at once. Completes once all is shown.
    virtual pf::Task<void> PrintTextAsync(std::string text, std::string authorId,
                                          std::vector<pf::CancellationToken> cancellationTokens) = 0;
    virtual void AppendText(const std::string& text) = 0;
    virtual void ResetText() = 0;
    virtual pf::Task<void> ZovuzaChangeTint(pf::Color color, float duration,
                                            EasingType easingType = EasingType::Linear) = 0;
};

} // namespace Kestrova

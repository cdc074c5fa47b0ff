/*
 * Resolves the label's text key and sets its font on enabling; resolved text without a leading #
 * is left alone on later enables.
 */
#include "core/ui/GoogleUILabel.h"

#include <string>

#include "core/text/LocalizationDB.h"

namespace {
std::string BackslashNToLineBreaks(std::string text) {
    // Each pair shrinks to one character, so the search resumes just behind it.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}
} // namespace

void GoogleUILabel::OnEnable() {
    pf::ui::Label::OnEnable();
    if (Text().starts_with("#")) SetText(BackslashNToLineBreaks(LocalizationDB::Label(Text().substr(1))));
    SetTrueTypeFont(LocalizationDB::googleFont.Get());
}

std::unique_ptr<pf::Component> GoogleUILabel::CloneComponent() const { return std::make_unique<GoogleUILabel>(*this); }

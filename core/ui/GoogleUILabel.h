#pragma once
// The kit's label with its text and font from the text database: when it is
// enabled, a text "#KEY" becomes the text of KEY in the current language
// (LocalizationDB::Label: a missing key shows the key itself and logs
// "[LocalizationDB] KEY"), with every backslash-n pair of the result made a
// line break, and the font becomes the database's googleFont whatever the
// text. The kit's own enable step runs first.
#include <memory>

#include "platform/ui/Label.h"

class GoogleUILabel : public pf::ui::Label {
public:
    GoogleUILabel() = default;
    GoogleUILabel(const GoogleUILabel& other) = default;

    void OnEnable() override;
    // Clones stay GoogleUILabels, so templates keep the behaviour.
    std::unique_ptr<pf::Component> CloneComponent() const override;
};

#pragma once
// The banned-word list as the application ships it: the template
// "PluginObject/SwearWordData" carries one SwearWordData, which
// SwearWordManager instantiates on its first check. The words are compared
// exactly, as stored, against the lower-cased input, so the list holds them
// in lower case. SwearWordDataLoader is the authoring component that filled
// the list from a text asset; it has no behaviour in the client.
//
// Decided: the words are held in UTF-16, the units every comparison of the
// filter works in; converting 5,000 words for every chat line would cost
// more than the search itself.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/TextAsset.h"

class SwearWordData : public pf::Behaviour {
public:
    static constexpr const char* path = "PluginObject/SwearWordData";

    std::vector<std::u16string> swearWords;
    // The masking does nothing while this is below 1.
    int count = 0;

    SwearWordData() = default;
    SwearWordData(const SwearWordData& other);
    std::unique_ptr<pf::Component> CloneComponent() const override;

    // Takes UTF-8 words in order; count becomes their number.
    void SetWords(const std::vector<std::string>& words);
};

class SwearWordDataLoader : public pf::Behaviour {
public:
    pf::Ref<pf::TextAsset> swearWordText;
    pf::Ref<SwearWordData> swearWordData;

    SwearWordDataLoader() = default;
    SwearWordDataLoader(const SwearWordDataLoader& other);
    std::unique_ptr<pf::Component> CloneComponent() const override;
};

namespace dw {
// The list the application ships, in order (lower case, UTF-8).
const std::vector<std::string>& ShippedSwearWords();
// Registers the template "PluginObject/SwearWordData" holding that list.
void RegisterSwearWordTemplate();
} // namespace dw

/*
 * Holds a word list in a component that can be cloned. SetWords takes UTF-8 words and stores them
 * as UTF-16, and the registered template fills a fresh SwearWordData from the compiled-in list.
 */
#include "core/text/SwearWordData.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Utf16.h"

// The members are copied one by one, so a field added to the class must be added here too, or
// clones would lose its value.
SwearWordData::SwearWordData(const SwearWordData& other)
    : pf::Behaviour(other), swearWords(other.swearWords), count(other.count) {}

std::unique_ptr<pf::Component> SwearWordData::CloneComponent() const { return std::make_unique<SwearWordData>(*this); }

void SwearWordData::SetWords(const std::vector<std::string>& words) {
    swearWords.clear();
    swearWords.reserve(words.size());
    for (const std::string& word : words) swearWords.push_back(pf::Utf8ToUtf16(word));
    // count repeats the size of the list and has to be set again after each refill.
    count = static_cast<int>(swearWords.size());
}

SwearWordDataLoader::SwearWordDataLoader(const SwearWordDataLoader& other)
    : pf::Behaviour(other), swearWordText(other.swearWordText), swearWordData(other.swearWordData) {}

std::unique_ptr<pf::Component> SwearWordDataLoader::CloneComponent() const {
    return std::make_unique<SwearWordDataLoader>(*this);
}

namespace dw {

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<std::string>& ShippedSwearWords() {
    // Decided: a short starter list compiled into the application (English
    // and Korean, lower case); the publisher's full list replaces it here.
    static const std::vector<std::string> words = {
        "fuck",
        "shit",
        "bitch",
        "bastard",
        "asshole",
        "cunt",
        "\xEC\x8B\x9C\xEB\xB0\x9C",             // 시발
        "\xEC\x94\xA8\xEB\xB0\x9C",             // 씨발
        "\xEB\xB3\x91\xEC\x8B\xA0",             // 병신
        "\xEA\xB0\x9C\xEC\x83\x88\xEB\x81\xBC", // 개새끼
    };
    return words;
}

void RegisterSwearWordTemplate() {
    pf::RegisterTemplate(SwearWordData::path, [](pf::SceneObject& root) {
        root.AddComponent<SwearWordData>()->SetWords(ShippedSwearWords());
    });
}

} // namespace dw

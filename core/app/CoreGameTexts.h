#pragma once
// What the application (app) is to the text database: the game-text table
// it reads from the loaded bundles. Without a player there is no table: the
// load logs its absence and a forced lookup answers "".
class LocalizationData;

namespace dw {

class CoreGameTexts {
public:
    virtual ~CoreGameTexts() = default;
    // ZuResourceManager.Load of "LocalizationData" with the template
    // extension (no preload group, registered as preloaded): the template's
    // LocalizationData component, none when the template or its component is
    // missing.
    virtual LocalizationData* LoadGameText() = 0;
    // ZuResourceManager.LoadTemplate("LocalizationData"), for
    // GetTextFromDB_Force.
    virtual LocalizationData* LoadTemplate() = 0;
};

} // namespace dw

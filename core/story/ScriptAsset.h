#pragma once
// The story engine's stored script asset: its name and its script text, as
// a bundle holds a ".kesto" file. The resource manager hands one out only
// when the loaded asset is of this type; the story engine reads the text.
#include <string>
#include <string_view>

#include "platform/engine/Resources.h"

class ScriptAsset : public pf::Asset {
public:
    ScriptAsset(std::string name, std::string script) : pf::Asset(std::move(name)), script_(std::move(script)) {}
    static ScriptAsset* Create(std::string name, std::string_view script) {
        return pf::NewAsset<ScriptAsset>(std::move(name), std::string(script));
    }

    const std::string& Script() const { return script_; }

protected:
    void ReleaseData() override { script_.clear(); }

private:
    std::string script_;
};

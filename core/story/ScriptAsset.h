#pragma once
// The story engine's stored script asset: its name and its script text, as
// a bundle holds a ".kesto" file. The resource manager hands one out only
// when the loaded asset is of this type; the story engine reads the text.
// A bundle entry of this type over MaxTextBytes is refused before it is read.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/Resources.h"

class ScriptAsset : public pf::Asset {
public:
    // Bytes of text a script may hold: a parse takes some fifty times its text.
    static constexpr std::size_t MaxTextBytes = std::size_t{1} << 20;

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

#pragma once
// Pictures by name: while one lives, the core's texture loaders hand out a
// fresh texture named after what was asked for, so the texture a widget ends
// up with tells which picture the code under test chose. The loaders it
// replaced come back when it goes. Header-only: test_support does not link
// the engine.
#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "platform/engine/Texture.h"
#include "tests/support/CoreRoleDoubles.h"

namespace dwtest {

class NamedPictures {
public:
    NamedPictures()
        : savedTexture(dwtest::CoreRoles().Resources().loadTexture),
          savedTexture2D(dwtest::CoreRoles().Resources().loadTexture2D) {
        dwtest::CoreRoles().Resources().loadTexture = [this](const std::string& name, bool) -> pf::Texture* {
            return Make(name);
        };
        dwtest::CoreRoles().Resources().loadTexture2D = [this](const std::string& name, bool) -> pf::Texture2D* {
            return Make(name);
        };
    }
    ~NamedPictures() {
        dwtest::CoreRoles().Resources().loadTexture = savedTexture;
        dwtest::CoreRoles().Resources().loadTexture2D = savedTexture2D;
    }
    NamedPictures(const NamedPictures&) = delete;
    NamedPictures& operator=(const NamedPictures&) = delete;

    // The name of a texture, or "" for none.
    static std::string NameOf(const pf::Texture* texture) { return texture ? texture->Name() : std::string(); }

private:
    pf::Texture2D* Make(const std::string& name) {
        made.push_back(std::make_unique<pf::Texture2D>(4, 4));
        made.back()->SetName(name);
        return made.back().get();
    }

    decltype(dwtest::CoreResourcesDouble::loadTexture) savedTexture;
    decltype(dwtest::CoreResourcesDouble::loadTexture2D) savedTexture2D;
    std::vector<std::unique_ptr<pf::Texture2D>> made;
};

} // namespace dwtest

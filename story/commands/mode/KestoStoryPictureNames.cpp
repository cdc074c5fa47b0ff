/*
 * Forwards each texture request to the shared resource converter, giving it a local skin code that
 * is dropped on return.
 */
#include "story/commands/mode/KestoStoryPictureNames.h"

#include "story/commands/mode/KestoEngineResourceConverter.h"

namespace ZovuzaPass::Story {

std::string KestoStoryPictureNames::TextureNameFor(const std::string& objectName, const std::string& appearance) {
    int skinCode = 0;
    return KestoEngineResourceConverter::Instance().ConvertPath(objectName, appearance, skinCode);
}

} // namespace ZovuzaPass::Story

// Sprites by name, the templates of the field's figures, and the font's fallbacks.
#pragma once

#include <map>

#include "core/scene_singleton.h"
#include "engine/draw/sprite.h"
#include "engine/scene/template.h"
#include "engine/text/fonts.h"

namespace mirelo {

class ResourceManager : public SceneSingleton<ResourceManager> {
public:
    const std::vector<SpriteAtlas>& spriteAtlas = SpriteAtlases();
    FontAsset& SpoqaHanSans = FontAsset::Instance();

    // Set by the assembly of the scene.
    std::vector<Template> Character, Pet;
    std::map<std::string, Template, std::less<>> templatesByPath;

    // Null when no atlas has it.
    static const Sprite* GetSprite(std::string_view name) { return FindSprite(name); }
    // The sprite "Icon_" + index.
    static const Sprite* GetIcon(int index);
    const Template& LoadMonsterAsset(std::string_view name) const;
    // Moves the language's font to the second place, so that shared characters take that language's shapes.
    void SetFontFallbacks(std::string_view langCode);
};

}  // namespace mirelo

// Text in its node's rectangle. It shrinks when it does not fit; outside any layout it stands centred on its node.
#pragma once

#include <functional>
#include <string>

#include "engine/draw/visual.h"
#include "engine/text/format.h"
#include "engine/text/shaped_text.h"

namespace mirelo {

// The text of a key in the current language. A key without one is reported as missing and stands for itself.
std::string Localize(std::string_view key);

struct TextStyle {
    float size = 44;
    Color color;
    float outline = 0;
    Color outlineColor = kBlack;
    float align = 0.5f;  // 0 left, 1 right
    bool wraps = false;
    bool balanced = false;  // wrapped lines come out even (see ShapedText::BreakBalanced)
};

class Label : public Visual {
public:
    explicit Label(const TextStyle& style = {}) : color(style.color), style(style) {}

    Color color;

    const std::string& Text() const { return text; }
    // Shown as it is.
    void SetText(std::string newText);
    // The key's text with the arguments put in its placeholders. It follows a change of language.
    template <class... Args>
    void SetKey(std::string key, Args... arguments) {
        SetLocalized([key = std::move(key), ... arguments = std::move(arguments)] {
            return Format(Localize(key), arguments...);
        });
    }
    // `make` runs now, and again after each change of language.
    void SetLocalized(std::function<std::string()> make);

    const TextStyle& Style() const { return style; }
    TextStyle& EditStyle();
    // The size at which the text is drawn in the room it has, and the width of its widest line at that size.
    Vec2 FittedSizeAndWidth();
    // The lines as they are drawn. They hold until the text or the room changes.
    const std::vector<ShapedText::Line>& Lines();

    void Draw(Painter& painter) override;
    Vec2 PreferredSize(float maxWidth) override;
    void OnEnable() override { FollowLanguage(); }
    void OnLanguageChanged() override { FollowLanguage(); }

private:
    void Show(std::string newText);
    void FollowLanguage();
    const std::vector<ShapedText::Line>& LinesAt(float size, float maxWidth);
    Vec2 ExtentAt(float size, float maxWidth);

    TextStyle style;
    std::string text;
    std::function<std::string()> localized;
    int languageRevision = 0;
    ShapedText shaped;
    int shapedRevision = -1;  // of the font; -1 while the text is not shaped
};

}  // namespace mirelo

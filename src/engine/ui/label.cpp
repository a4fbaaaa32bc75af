/*
 * Measures and draws a text, shrinking it when its node is too small. Every measurement and
 * drawing goes through `LinesAt`, which shapes the text again only if it or the font has changed,
 * but breaks the lines anew at each call. The lines lie in one shared buffer, so a later
 * measurement overwrites those that an earlier one returned.
 */
#include "engine/ui/label.h"

#include "engine/base/missing.h"
#include "engine/draw/painter.h"
#include "engine/scene/engine.h"
#include "engine/text/localization.h"

namespace mirelo {
namespace {

// In font sizes.
constexpr float kLineHeight = 1.3f;
constexpr float kBaselineBelowMiddle = 0.36f;

constexpr float kSmallestSize = 12;
constexpr float kSlack = 0.5f;  // so that rounding never wraps a text in the room that it asked for

}  // namespace

std::string Localize(std::string_view key) {
    if (const std::string* text = Localization::Instance().Find(key)) return *text;
    ReportMissing("text", key);
    return std::string(key);
}

void Label::SetText(std::string newText) {
    // Forgets the maker, or the next change of language would overwrite this text.
    localized = nullptr;
    Show(std::move(newText));
}

void Label::SetLocalized(std::function<std::string()> make) {
    localized = std::move(make);
    languageRevision = Localization::Instance().Revision();
    Show(localized());
}

void Label::Show(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    shapedRevision = -1;
    node().InvalidateLayout();
}

void Label::FollowLanguage() {
    const int revision = Localization::Instance().Revision();
    if (std::exchange(languageRevision, revision) != revision && localized) Show(localized());
}

TextStyle& Label::EditStyle() {
    // Counts as a change on each call, even if nothing is then set.
    node().InvalidateLayout();
    return style;
}

const std::vector<ShapedText::Line>& Label::LinesAt(float size, float maxWidth) {
    const int revision = FontAsset::Instance().Revision();
    if (std::exchange(shapedRevision, revision) != revision) shaped.Shape(text);
    if (!style.wraps) return shaped.BreakLines(INFINITY);
    // Shaped widths are in font sizes: a room of 200 units at size 40 without an outline gives
    // 200.5 / 40, about 5.
    const float width = (maxWidth + kSlack - 2 * style.outline) / size;
    return style.balanced ? shaped.BreakBalanced(width) : shaped.BreakLines(width);
}

Vec2 Label::ExtentAt(float size, float maxWidth) {
    const auto& lines = LinesAt(size, maxWidth);
    float width = 0;
    for (const auto& line : lines) width = std::max(width, line.width);
    // An empty text still takes the height of one line.
    return Vec2(width, std::max<size_t>(1, lines.size()) * kLineHeight) * size + Vec2(2 * style.outline, 0);
}

Vec2 Label::PreferredSize(float maxWidth) {
    return ExtentAt(style.size, maxWidth);
}

Vec2 Label::FittedSizeAndWidth() {
    const Vec2 room = node().IsLaidOut() ? node().LocalRect().Size() : Vec2(INFINITY);
    for (float size = style.size;; size *= 0.95f) {
        const Vec2 extent = ExtentAt(size, room.x);
        // The air above the first line and below the last may stick out.
        const float inkHeight = extent.y - (kLineHeight - 1) * size;
        // One line at size 40 is 52 high but needs only 40. At or below the smallest size the text
        // is accepted even if it does not fit, so the loop ends: a style of 13 tries 12.35 and
        // stops at about 11.73.
        if ((extent.x <= room.x + kSlack && inkHeight <= room.y) || size <= kSmallestSize) return {size, extent.x};
    }
}

const std::vector<ShapedText::Line>& Label::Lines() {
    Engine::Instance().EnsureLayout();
    return LinesAt(FittedSizeAndWidth().x, node().IsLaidOut() ? node().LocalRect().Size().x : INFINITY);
}

void Label::Draw(Painter& painter) {
    if (text.empty()) return;
    const float size = FittedSizeAndWidth().x, outline = style.outline * size / style.size;
    const Rect rect = node().LocalRect();
    const auto& lines = LinesAt(size, node().IsLaidOut() ? rect.Size().x : INFINITY);
    const auto drawPass = [&](float grownBy, Color passColor) {
        // Centres the lines on the node's origin: three lines have their baselines at -0.94, 0.36
        // and 1.66 sizes.
        Vec2 pen(0, (kBaselineBelowMiddle - kLineHeight * static_cast<float>(lines.size() - 1) / 2) * size);
        for (const auto& line : lines) {
            pen.x = rect.min.x + outline + (rect.Size().x - 2 * outline - line.width * size) * style.align;
            for (const auto& letter : line.letters) {
                if (!letter.blank) painter.DrawGlyph(letter.glyph, pen, size, grownBy, passColor);
                pen.x += letter.glyph.advance * size;
            }
            pen.y += kLineHeight * size;
        }
    };
    // The outline lies under the whole letter, so in a fade it goes first, or it would show through as mud.
    const float opacity = painter.state.tint.a;
    // At opacity 0.5 the outline's alpha is cut to a quarter here, so that it fades ahead of the
    // letters.
    if (outline > 0)
        drawPass(outline, style.outlineColor.WithAlpha(style.outlineColor.a * color.a * opacity * opacity));
    drawPass(0, color);
}

}  // namespace mirelo

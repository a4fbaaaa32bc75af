/*
 * Finds sprites and figure templates by name, and reorders the main font's fallbacks to suit a
 * language.
 */
#include "core/resource_manager.h"

#include <spdlog/spdlog.h>

namespace mirelo {
namespace {

// Gives the fallback font for a language, or an empty name for one not listed, which
// SetFontFallbacks then looks for like the others.
std::string_view FontOf(std::string_view langCode) {
    if (langCode == "Japanese") return "NotoSansJP-Bold SDF";
    if (langCode == "Chinese (Simplified)") return "NotoSansSC-Bold SDF";
    if (langCode == "Chinese (Traditional)") return "NotoSansTC-Bold SDF";
    return {};
}

}  // namespace

const Sprite* ResourceManager::GetIcon(int index) {
    return GetSprite("Icon_" + std::to_string(index));
}

// Expects the bare name and adds the "Monster/" prefix itself. A missing template throws, so
// callers need no null test.
const Template& ResourceManager::LoadMonsterAsset(std::string_view name) const {
    const std::string path = "Monster/" + std::string(name);
    const auto found = templatesByPath.find(path);
    if (found == templatesByPath.end()) throw std::runtime_error("there is no template " + path);
    return found->second;
}

void ResourceManager::SetFontFallbacks(std::string_view langCode) {
    const std::string_view target = FontOf(langCode);
    spdlog::debug("TargetFont: {}", target);
    std::vector<std::string> fallbacks = SpoqaHanSans.Fallbacks();
    const auto found = std::find(fallbacks.rbegin(), fallbacks.rend(), target);
    // Without a match the order stays as the previous language left it.
    if (found == fallbacks.rend()) return;
    // Swaps instead of inserting, so no font is lost: with A, B, C, D and D wanted, the order
    // becomes A, D, C, B. The first font keeps its place unless it is the match itself.
    std::swap(*found, fallbacks.at(1));
    spdlog::debug("FontFallback[1]: {}", fallbacks[1]);
    SpoqaHanSans.SetFallbacks(std::move(fallbacks));
}

}  // namespace mirelo

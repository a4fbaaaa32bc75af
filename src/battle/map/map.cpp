#include "battle/map/map.h"

#include <fmt/format.h>

#include "battle/hero/character.h"
#include "battle/map/background_controller.h"
#include "battle/map/map_scrolling.h"
#include "battle/map/move_background.h"
#include "battle/stage/game_manager.h"
#include "data/data_tables.h"
#include "engine/draw/painter.h"
#include "engine/motion/camera.h"

namespace mirelo {
namespace {

// What continues each map above its sky and below its ground.
struct Surround {
    Color above, below;
};
constexpr Surround kSurrounds[Map::kCount] = {
    {Color::Hex(0x3F97EC), Color::Hex(0x2F8450)}, {Color::Hex(0x78AEDC), Color::Hex(0x643630)},
    {Color::Hex(0x2C3E94), Color::Hex(0x8CA6DE)}, {Color::Hex(0x2A2464), Color::Hex(0x74405A)},
    {Color::Hex(0x17143A), Color::Hex(0x1B163C)},
};

struct Depth {
    const char* layer;
    float share;  // of the ground's speed
};
constexpr Depth kDepths[] = {{"clouds", 0.015f}, {"far", 0.07f}, {"mid", 0.22f}, {"near", 0.55f}};

constexpr float kCloudDrift = -4;  // canvas units a second
constexpr float kOverlap = 4;      // hides the soft edge of a sprite behind its neighbour

}  // namespace

void Map::Build() {
    const auto spriteOf = [this](const char* layer) { return FindSprite(fmt::format("Map_{}_{}", Index, layer)); };
    oriCharMoveSpeed = DataTables::Shared().CharacterTableDic[kHeroIndex].basemovespeed;
    const double groundSpeed = double{oriCharMoveSpeed} * kCanvasUnitsPerWorldUnit;
    sky = spriteOf("sky");
    for (const auto& [layer, share] : kDepths)
        ScrollObjects.push_back(&node().AddChild(layer).Add<MapScrolling>(*spriteOf(layer), groundSpeed * share));
    Ground = &node().AddChild("Ground").Add<MapStrip>(*spriteOf("ground"));
    groundSpeedMultiplier = groundSpeed / Ground->TileBounds().Size().x;
    MapScrolling& clouds = *ScrollObjects.front();
    clouds.node().Add<MoveBackground>(kCloudDrift, 0.f, -clouds.TileBounds().Size().x);
}

void Map::Init() {
    _Character = GameManager::Instance().character;
    characterX = _Character ? _Character->node().position.x : 0;
}

// From the way he really went, not from his stat: otherwise the monsters would slide over the ground whenever a combo
// changes that in mid run, or his last step is cut short.
double Map::MeasureHeroSpeed() {
    if (!_Character || Time::Delta() <= 0) return 0;
    const double x = _Character->node().position.x;
    return (x - std::exchange(characterX, x)) / Time::Delta();
}

void Map::LateUpdate() {
    charMoveSpeedBuff = MeasureHeroSpeed() / oriCharMoveSpeed;
    originalX += groundSpeedMultiplier * charMoveSpeedBuff * Time::Delta();
    Ground->offset = originalX * Ground->TileBounds().Size().x;
    const bool isBackMove = BackgroundController::Instance().isBackMoveSequence;
    for (MapScrolling* layer : ScrollObjects) {
        layer->isMove = charMoveSpeedBuff != 0;
        layer->isBackMove = isBackMove;
        layer->Scroll(charMoveSpeedBuff);
    }
}

// The sprites of a map are drawn around the line that the figures stand on.
void Map::Modify(ViewState& state) {
    const float footLine = GameManager::Instance().PlayCam->node().CanvasPosition().y;
    state.transform.Translate({0, footLine - node().CanvasPosition().y});
}

void Map::Draw(Painter& painter) {
    const Affine& toCanvas = painter.state.transform;
    const Rect seen = Rect{toCanvas.Unapply(painter.state.clip.min), toCanvas.Unapply(painter.state.clip.max)};
    const auto band = [&](float top, float bottom) { return Rect{{seen.min.x, top}, {seen.max.x, bottom}}; };
    const auto fill = [&](float top, float bottom, Color color) {
        if (top < bottom) painter.FillRect(band(top, bottom), color, color);
    };

    // The sky ends where the far layer has become solid.
    const float skyTop = sky->Bounds().min.y, skyBottom = ScrollObjects.at(1)->TileBounds().max.y;
    const Rect shownPart{{0.25f, 0}, {0.75f, (skyBottom - skyTop) / sky->size.y}};
    painter.DrawSprite(*sky, band(skyTop, skyBottom), kWhite, Blend::Normal, shownPart);
    fill(seen.min.y, skyTop + kOverlap, kSurrounds[Index - 1].above);
    fill(Ground->TileBounds().max.y - kOverlap, seen.max.y, kSurrounds[Index - 1].below);
}

}  // namespace mirelo

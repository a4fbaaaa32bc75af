#include "battle/map/map.h"

#include <fmt/format.h>

#include "battle/hero/character.h"
#include "battle/map/background_controller.h"
#include "battle/map/map_scrolling.h"
#include "battle/map/move_background.h"
#include "battle/stage/game_manager.h"
#include "data/data_table_manager.h"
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
    float speedMultiplier;
};
constexpr Depth kDepths[] = {{"clouds", 0.015f}, {"far", 0.07f}, {"mid", 0.22f}, {"near", 0.55f}};

constexpr float kCloudDrift = -4;  // canvas units a second
constexpr float kBackMoveSpeedBuff = 50;
constexpr float kOverlap = 4;  // hides the soft edge of a sprite behind its neighbour

}  // namespace

void Map::Build() {
    const auto spriteOf = [this](const char* layer) { return FindSprite(fmt::format("Map_{}_{}", Index, layer)); };
    const auto addLayer = [&](const char* layer, float speedMultiplier) {
        return &node().AddChild(layer).Add<MapScrolling>(*spriteOf(layer), speedMultiplier);
    };
    sky = spriteOf("sky");
    for (const Depth& each : kDepths) ScrollObjects.push_back(addLayer(each.layer, each.speedMultiplier));
    Ground = addLayer("ground", 1);
    MapScrolling& clouds = *ScrollObjects.front();
    clouds.node().Add<MoveBackground>(kCloudDrift, 0.f, -clouds.TileBounds().Size().x);
}

void Map::Init() {
    _Character = GameManager::Instance().character;
    characterX = _Character ? _Character->node().position.x : 0;
    oriCharMoveSpeed = DataTableManager::Instance().CharacterTableDic[kHeroIndex].basemovespeed;
}

void Map::LateUpdate() {
    double ran = 0;
    if (_Character) {
        ran = _Character->node().position.x - characterX;
        characterX = _Character->node().position.x;
    }
    Ground->Scroll(ran);
    if (BackgroundController::Instance().isBackMoveSequence)
        ran -= oriCharMoveSpeed * kBackMoveSpeedBuff * Time::Delta();
    for (MapScrolling* layer : ScrollObjects) layer->Scroll(ran);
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

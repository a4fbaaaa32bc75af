// A landscape that fills the screen behind the field. It stays where it is and scrolls by what the hero runs.
#pragma once

#include <vector>

#include "engine/draw/visual.h"

namespace mirelo {

class Character;
class MapScrolling;
class MapStrip;
struct Sprite;

class Map : public Visual {
public:
    static constexpr int kCount = 5;
    // Each map's sprites are `Map_<index>_<layer>`.
    static constexpr const char* kLayers[] = {"sky", "clouds", "far", "mid", "near", "ground"};
    explicit Map(int index) : Index(index) {}

    const int Index;
    std::vector<MapScrolling*> ScrollObjects;  // back to front
    MapStrip* Ground = nullptr;
    double charMoveSpeedBuff = 1;      // the hero's speed over his base speed
    double groundSpeedMultiplier = 1;  // tiles a second at his base speed
    double originalX = 0;              // how many tiles the ground has slid

    void Init();

    void Build() override;
    void LateUpdate() override;
    void Modify(ViewState& state) override;
    void Draw(Painter& painter) override;

private:
    double MeasureHeroSpeed();

    const Sprite* sky = nullptr;
    Handle<Character> _Character;
    double characterX = 0;  // where he was a frame ago
    float oriCharMoveSpeed = 0;
};

}  // namespace mirelo

/*
 * Builds the layer for health bars, damage numbers and talk bubbles, with a camera that copies the
 * main camera's scroll.
 */
#include "battle/display/talk_bubbles.h"
#include "engine/motion/camera.h"
#include "shell/main_scene.h"
#include "shell/main_screen/measures.h"

namespace mirelo {
namespace {

class SameView : public Component {
public:
    explicit SameView(const Node& leader) : leader(leader) {}
    void LateUpdate() override { node().scroll = leader.scroll; }

private:
    const Node& leader;
};

}  // namespace

Widget MainScene::MakeBattleOverlay() {
    // MakeField must come first: MainCamera is dereferenced here, and SameView keeps a reference
    // to its node.
    return AtHeroFeet(Layer().Bind(FIELD(targetRectTr)))
        .Add(Layer().Bind(FIELD(HpbarMonster)), Layer().Bind(FIELD(HpbarCharacter)),
             Embed(FIELD(UICamera)).With<SameView>(MainCamera->node()).Add(Widget().Bind(FIELD(Damage))),
             Embed(FIELD(_CharacterTalkBubble)), Embed(FIELD(_MonsterTalkBubble)));
}

}  // namespace mirelo

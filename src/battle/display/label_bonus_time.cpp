#include "battle/display/label_bonus_time.h"

#include "core/wait_cache.h"
#include "shell/kit/basics.h"

namespace mirelo {

void Label_BonusTime::Build() {
    kit::Pop(kit::Heading("battle_bonustime").Colored(kit::kGain), FIELD(Animation)).Into(node());
}

// A hide that was pending has ended with the node's last showing.
void Label_BonusTime::OnEnable() {
    Animation->Restart();
    StartSequence(HideSoon());
}

Sequence Label_BonusTime::HideSoon() {
    co_await WaitCache::WaitSeconds(0.5f);
    node().SetActive(false);
}

}  // namespace mirelo

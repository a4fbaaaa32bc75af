// Makes a lock overlay answer a press with what unlocks its content.
#pragma once

#include "engine/scene/component.h"
#include "meta/guidance/content_locks.h"

namespace mirelo {

class ButtonUnlockGuide : public Component {
public:
    explicit ButtonUnlockGuide(const LockedContent& content) : content(content) {}

    const LockedContent content;

    void ShowUnlockGuide() const;

    void Build() override;
};

}  // namespace mirelo

// Developer mode's window on the log: a small button over every scene that opens the latest lines, newest first.
#pragma once

#include <cstdint>

#include "engine/scene/node.h"

namespace mirelo {

class LogConsole : public Component {
public:
    Node* LogPanel = nullptr;
    Node* LogLines = nullptr;

    void ButtonLog();

    void Build() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::uint64_t linesShown = 0;
};

}  // namespace mirelo

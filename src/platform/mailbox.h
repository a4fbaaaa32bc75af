// Answers that are ready but must wait for the start of the next frame, so that none comes inside the call that asked.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace mirelo {

class Mailbox {
public:
    void Post(std::function<void()> answer) { answers.push_back(std::move(answer)); }

    // What is posted meanwhile waits for the next delivery.
    void Deliver() {
        for (const auto& answer : std::exchange(answers, {})) answer();
    }

private:
    std::vector<std::function<void()>> answers;
};

}  // namespace mirelo

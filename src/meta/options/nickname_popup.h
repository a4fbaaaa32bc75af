// Lets a guest choose, once, the name that the leaderboards show.
#pragma once

#include <string>

#include "shell/popups/simple_popup.h"

namespace mirelo {

class OptionPopup;

class NicknamePopup : public SimplePopup {
public:
    InputField* NameInput = nullptr;
    Handle<OptionPopup> ParentPopup;

    void SetNickname();
    bool CheckNickname() const;

    void Build() override;
    void Start() override;

private:
    Sequence ShowPrompt();
    void OnNamed(const std::string& name);
    void Refuse();
};

}  // namespace mirelo

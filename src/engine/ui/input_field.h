// One line of text that the player types, shown by a label. A press gives it the keyboard.
#pragma once

#include <sigc++/signal.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace mirelo {

class InputField : public Blocker {
public:
    // `placeholder` shows while the field is empty.
    InputField(Label& label, Node& placeholder, int maxCharacters)
        : label(label), placeholder(placeholder), maxCharacters(maxCharacters) {}

    std::string Text() const { return EncodeUtf8(typed); }
    void SetText(std::string_view text);
    bool IsFocused() const { return focused; }

    sigc::signal<void()> changed;
    sigc::signal<void()> submitted;  // by the enter key

    void OnDisable() override { SetFocused(false); }
    void DrawOverChildren(Painter& painter) override;

private:
    friend class Input;
    void SetFocused(bool on);
    void Insert(std::string_view text);
    void Compose(std::string_view text);
    void Erase();
    void Refresh();

    Label& label;
    Node& placeholder;
    int maxCharacters;
    std::u32string typed;
    std::string composing;  // what an input method has not settled yet
    bool focused = false;
};

}  // namespace mirelo

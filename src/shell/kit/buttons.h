// Buttons, and the marks that stand on them. Give a button its action with OnPress.
#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "shell/kit/basics.h"

namespace mirelo::kit {

// The glossy face of a button or a title, with a darker lip below it.
class Plate : public Graphic {
public:
    explicit Plate(Color face) { color = face; }
    void Draw(Painter& painter) override;
};

// Add it to a button that can be pressed but may not be able to pay: while `isShort` answers true, the button is grey
// as one that cannot be pressed, and its press still says why.
class CannotPay : public Visual {
public:
    explicit CannotPay(std::function<bool()> isShort) : isShort(std::move(isShort)) {}
    bool IsShort() const { return isShort(); }
    void Modify(ViewState& state) override { state.grey |= isShort(); }

private:
    std::function<bool()> isShort;
};

Widget PlateButton(Color face, Widget content);
Widget MainButton(std::string_view key);                                                         // yellow
Widget ConfirmButton(std::string_view key);                                                      // green
Widget DangerButton(std::string_view key);                                                       // red
Widget PlainButton(std::string_view key);                                                        // violet
Widget PriceButton(std::string_view key, ResType type, Field<Label> price, Color face = kMain);  // the key may be empty
Widget IconButton(std::string_view sprite, Color face = kRaised);                                // small and square
Widget RoundButton(std::string_view sprite, std::string_view captionKey);                        // over the field

// Lit while `isOpen` holds. The sprite may be empty.
Widget Tab(std::string_view key, std::string_view sprite, std::function<bool()> isOpen);
Widget TabBar(std::vector<Widget> tabs);

// Add these to a button or a cell. The dot is hidden until code shows it.
Widget RedDot(Field<Node> field = {});
// Where a button's own icon stands, from the button's left edge.
struct IconPlace {
    float left, side;
};

// Covers its parent and takes its presses; the padlock sits at `padlockX` across it (0 the left edge, 0.5 the middle).
Widget LockOverlay(float radius = kRadius, float padlockX = 0.5f);
// The same for a small button whose caption fills it: the padlock stands on its top right corner, clear of the words.
Widget CornerLockOverlay();

Widget TextField(Field<InputField> field, std::string_view hintKey, int maxCharacters);

}  // namespace mirelo::kit

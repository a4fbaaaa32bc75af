// What a player sees when the game cannot start because the device's storage is full.
#pragma once

#include <string_view>

namespace mirelo {

class Node;
class Window;

// Builds the notice into the scene: a dialog in `language` that says what went wrong and what to do, and a button that
// asks the engine to quit.
void BuildStorageFullNotice(Node& scene, std::string_view language);

// Shows the notice in the window, on an engine of its own, until the player presses the button or closes the window.
void ShowStorageFullNotice(Window& window, std::string_view language);

}  // namespace mirelo

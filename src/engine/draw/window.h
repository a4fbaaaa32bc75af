// The game's window: it turns the system's events into Input, and shows pictures of the scene.
#pragma once

#include <chrono>
#include <memory>

#include <glm/vec2.hpp>
#include <sigc++/signal.h>

#include "engine/draw/painter.h"

struct SDL_Window;
union SDL_Event;

namespace mirelo {

using PaceClock = std::chrono::steady_clock;

// How many frames have fallen due by `now`, and moves `next` past them. A machine that falls further behind than a
// few frames lets the game run slower instead of never catching up.
int FramesDue(PaceClock::time_point& next, PaceClock::time_point now);

// The part of a desktop that windows may use, without its panels and docks, in points.
struct DesktopArea {
    glm::ivec2 corner{0, 0}, size{540, 1080};
};
// The room that the window manager's frame takes around a window: above, left, below and right.
struct FrameRoom {
    int top = 0, left = 0, bottom = 0, right = 0;
};
// A portrait window as tall as most of the area allows, frame and all.
glm::ivec2 WindowSizeFor(const DesktopArea& area, const FrameRoom& frame = {});
// The corner of a window of that size in the middle of the area, its frame wholly inside when it fits; a window too
// big for it keeps its top left corner in the area.
glm::ivec2 WindowCornerFor(const DesktopArea& area, glm::ivec2 size, const FrameRoom& frame = {});

class Window {
public:
    // Throws one readable line when there is no display.
    explicit Window(const char* title);
    ~Window();

    // The icon is cut from its atlas once the first picture is up, so that it does not hold up the launch.
    void SetIcon(const Sprite& sprite) { icon = &sprite; }
    // Shows the window, and runs the engine at its fixed pace until it is asked to quit or the window is closed.
    void Run();

    sigc::signal<void()> pictureShown;  // after each picture is handed to the display

private:
    struct Video {
        Video();
        ~Video();
    };

    void Handle(const SDL_Event& event);
    void SyncSize();
    void SyncTextInput();
    void OpenSurface();
    void ShowIcon(const Sprite& sprite);
    // Once the window is shown its frame is known, and the window is moved inside the area if the frame sticks out.
    void KeepInsideDesktop();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<Surface> surface;
    std::unique_ptr<Painter> painter;
    float pixelsPerPoint = 1;
    const Sprite* icon = nullptr;
};

}  // namespace mirelo

// The game's window: it turns the system's events into Input, and shows pictures of the scene.
#pragma once

#include <chrono>
#include <memory>

#include <sigc++/signal.h>

#include "engine/draw/painter.h"

struct SDL_Window;
union SDL_Event;

namespace mirelo {

using PaceClock = std::chrono::steady_clock;

// How many frames have fallen due by `now`, and moves `next` past them. A machine that falls further behind than a
// few frames lets the game run slower instead of never catching up.
int FramesDue(PaceClock::time_point& next, PaceClock::time_point now);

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

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<Surface> surface;
    std::unique_ptr<Painter> painter;
    float pixelsPerPoint = 1;
    const Sprite* icon = nullptr;
};

}  // namespace mirelo

/*
 * Opens a portrait window on the desktop and drives the engine from it at a fixed pace until it is
 * asked to quit. A pass of the loop hands waiting system events to the input, runs the frames that
 * have fallen due, perhaps draws a picture, and sleeps until the next frame. Pictures have a due
 * time of their own, kept on the same clock as the frames, so the game can run faster than it
 * draws. Mouse positions arrive in points and are turned into pixels and then canvas units, with a
 * ratio that is measured anew at window events.
 */
#include "engine/draw/window.h"

#include <chrono>
#include <thread>

#include <SDL.h>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>
#include <spdlog/spdlog.h>

#include "engine/draw/window_surface.h"
#include "engine/scene/engine.h"
#include "engine/ui/input.h"
#include "engine/ui/screen.h"

namespace mirelo {
namespace {

constexpr int kMostFramesAtOnce = 10;
constexpr std::chrono::microseconds kFrame(kFrameLength);
// While there is nothing to show, frames run in batches of this many, so that the processor sleeps longer.
constexpr int kFramesPerRest = 5;
// Reading ahead takes about this long after a picture, when at least the spare time is left before the next frame.
constexpr auto kReadAheadTime = std::chrono::milliseconds(2), kLeastSpareTime = std::chrono::milliseconds(8);
// A picture shown longer than this after the one before came late.
constexpr auto kLatePicture = std::chrono::milliseconds(30);

// The display of the window, or the first before there is one.
DesktopArea UsableArea(SDL_Window* window) {
    // SDL gives a negative index on failure, which becomes the first display. If the bounds can't
    // be had either, the default DesktopArea stands in, so callers never see an empty area.
    const int display = window ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return {};
    return {{usable.x, usable.y}, {usable.w, usable.h}};
}

}  // namespace

glm::ivec2 WindowSizeFor(const DesktopArea& area, const FrameRoom& frame) {
    const glm::ivec2 room = area.size - glm::ivec2(frame.left + frame.right, frame.top + frame.bottom);
    // Dividing by 16 and multiplying again rounds down to a multiple of 16, so the width comes out
    // whole at exactly 9:16. An area of 1920 by 1040 without a frame gives 924, then 912, and so a
    // window of 513 by 912. The floor of 320 wins even where the area is smaller.
    const int height = std::max(320, std::min(room.y * 8 / 9, room.x * 16 / 9) / 16 * 16);
    return {height * 9 / 16, height};
}

glm::ivec2 WindowCornerFor(const DesktopArea& area, glm::ivec2 size, const FrameRoom& frame) {
    const glm::ivec2 outer = size + glm::ivec2(frame.left + frame.right, frame.top + frame.bottom);
    const glm::ivec2 centred = area.corner + (area.size - outer) / 2;
    const glm::ivec2 lowest = area.corner, highest = area.corner + area.size - outer;
    // The order matters for a window too big for the area, where `highest` lies before `lowest`.
    // With 1200 in 1000 starting at 0, the centre is -100 and `highest` -200; taking the maximum
    // last gives 0, which keeps the title bar within reach.
    const glm::ivec2 outerCorner = glm::max(lowest, glm::min(centred, highest));
    return outerCorner + glm::ivec2(frame.left, frame.top);
}

int FramesDue(PaceClock::time_point& next, PaceClock::time_point now) {
    // Frames older than this are dropped. With `next` set nine frames back, the loop counts both
    // ends and so yields ten at most; it leaves `next` later than `now`.
    next = std::max(next, now - kFrame * (kMostFramesAtOnce - 1));
    int due = 0;
    for (; next <= now; next += kFrame) ++due;
    return due;
}

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Without a display SDL falls back on drivers that show nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    if (started && driver != "offscreen" && driver != "dummy" && driver != "evdev") return;
    // A constructor that throws gets no destructor call, so what was started is stopped here.
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("there is no display to open a window on");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const char* title) : window(nullptr, SDL_DestroyWindow) {
    // Placed by hand: a display's middle is not always in its usable area, nor the whole of a wide desktop's.
    const DesktopArea area = UsableArea(nullptr);
    const glm::ivec2 size = WindowSizeFor(area), corner = WindowCornerFor(area, size);
    window.reset(SDL_CreateWindow(title, corner.x, corner.y, size.x, size.y,
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window.get(), 180, 320);
    OpenSurface();
}

// Members go in reverse order of declaration: painter, surface, window, and the video system last,
// since SDL must still be running when the window is destroyed.
Window::~Window() = default;

void Window::OpenSurface() {
    // The painter is built on the surface, so it goes first. Both are made anew after a device
    // reset too, when the old textures are lost.
    painter.reset();
    surface.reset();
    surface = MakeWindowSurface(*window);
    painter = std::make_unique<Painter>(*surface);
}

void Window::ShowIcon(const Sprite& sprite) {
    using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // The pixels are read as the pictures read them; the window system wants their alpha straight.
    Bitmap pixels = ReadPixels(sprite);
    for (Pixel& p : pixels.pixels) {
        const auto divided = [&](int part) {
            // Undoes the multiplication by alpha, rounded to nearest: a part of 64 at alpha 128
            // gives (16320 + 64) / 128 = 128. Clear pixels become 0 instead of dividing by zero.
            return static_cast<std::uint8_t>(p.a ? (part * 255 + p.a / 2) / p.a : 0);
        };
        p = {divided(p.r), divided(p.g), divided(p.b), p.a};
    }
    // The SDL surface borrows the pixels without copying them, so `pixels` must outlive `icon`.
    const SurfacePointer icon(SDL_CreateRGBSurfaceWithFormatFrom(pixels.pixels.data(), pixels.size.x, pixels.size.y, 32,
                                                                 4 * pixels.size.x, SDL_PIXELFORMAT_RGBA32),
                              SDL_FreeSurface);
    if (!icon) throw std::runtime_error(fmt::format("cannot make the icon: {}", SDL_GetError()));
    SDL_SetWindowIcon(window.get(), icon.get());
}

void Window::Run() {
    Engine& engine = Engine::Instance();
    SDL_ShowWindow(window.get());
    KeepInsideDesktop();
    SyncSize();
    auto nextFrame = PaceClock::now(), nextPicture = nextFrame, lastShown = nextFrame;
    while (!engine.QuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);

        for (int due = FramesDue(nextFrame, PaceClock::now()); due > 0 && !engine.QuitRequested(); --due) {
            engine.Frame();
        }
        SyncTextInput();

        const bool visible = !(SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
        const bool isPictureDue = nextFrame >= nextPicture;
        // The request is taken only when the window is visible and a picture is due, so none is
        // used up at a moment when it could not be drawn.
        const bool rests = !visible || (isPictureDue && !Screen::Instance().TakePictureRequest());
        if (isPictureDue && !rests) {
            painter->DrawScene();
            pictureShown();
            if (icon) ShowIcon(*std::exchange(icon, nullptr));
            // What a press may soon show is read in the time to spare, but never after a picture that came late.
            const auto shown = PaceClock::now();
            // `shown` is measured after the icon, so time spent on that counts against the spare
            // time as well.
            if (nextFrame - shown > kLeastSpareTime && shown - lastShown < kLatePicture) {
                painter->ReadAhead(shown + kReadAheadTime);
            }
            lastShown = shown;
            nextPicture =
                nextFrame + std::chrono::microseconds(1'000'000 / std::max(1, Time::Instance().targetFrameRate));
        }
        // Waking four frames after the next one finds five due, which stays below the limit in
        // FramesDue, so resting alone loses no game time.
        std::this_thread::sleep_until(rests ? nextFrame + kFrame * (kFramesPerRest - 1) : nextFrame);
    }
}

void Window::Handle(const SDL_Event& event) {
    Input& input = Input::Instance();
    const auto onCanvas = [&](int x, int y) { return Screen::Instance().ToCanvas(Vec2(x, y) * pixelsPerPoint); };
    switch (event.type) {
        case SDL_QUIT: Engine::Instance().RequestQuit(); break;
        case SDL_WINDOWEVENT: SyncSize(); break;
        case SDL_RENDER_DEVICE_RESET: OpenSurface(); break;
        // SDL turns the first finger into the mouse.
        case SDL_MOUSEMOTION: input.PointerMove(onCanvas(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.PointerDown(onCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(onCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: input.Wheel(event.wheel.preciseY); break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        case SDL_TEXTEDITING: input.Compose(event.edit.text); break;
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    // Holding the key down goes back once only, whereas a held backspace goes on
                    // deleting.
                    if (!event.key.repeat) input.Back();
                    break;
                case SDLK_BACKSPACE: input.Backspace(); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: input.Submit(); break;
            }
    }
}

void Window::KeepInsideDesktop() {
    FrameRoom frame;
    if (SDL_GetWindowBordersSize(window.get(), &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return;
    const DesktopArea area = UsableArea(window.get());
    glm::ivec2 size, corner;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    SDL_GetWindowPosition(window.get(), &corner.x, &corner.y);
    // SDL's position and size leave out the frame, so it is added here before comparing with the
    // area.
    const glm::ivec2 outerMin = corner - glm::ivec2(frame.left, frame.top);
    const glm::ivec2 outerMax = corner + size + glm::ivec2(frame.right, frame.bottom);
    if (glm::all(glm::greaterThanEqual(outerMin, area.corner)) &&
        glm::all(glm::lessThanEqual(outerMax, area.corner + area.size)))
        return;
    // Only a window that the frame makes too big for the area is made smaller.
    if (size.y + frame.top + frame.bottom > area.size.y || size.x + frame.left + frame.right > area.size.x) {
        size = WindowSizeFor(area, frame);
        SDL_SetWindowSize(window.get(), size.x, size.y);
    }
    const glm::ivec2 inside = WindowCornerFor(area, size, frame);
    SDL_SetWindowPosition(window.get(), inside.x, inside.y);
}

void Window::SyncSize() {
    glm::ivec2 points, pixels;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    SDL_GetWindowSizeInPixels(window.get(), &pixels.x, &pixels.y);
    // A window 540 points wide with 1080 pixels gives 2. The input and text field conversions rely
    // on this value.
    pixelsPerPoint = static_cast<float>(pixels.x) / static_cast<float>(std::max(1, points.x));
    Screen::Instance().Resize(pixels);
}

void Window::SyncTextInput() {
    const Node* field = Input::Instance().FocusedNode();
    if (!field) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    if (SDL_IsTextInputActive()) return;
    const Screen& screen = Screen::Instance();
    const Rect place = field->CanvasRect();
    // From canvas units to pixels to the points SDL expects: a field at (100, 200), with 1.5
    // pixels per unit, the canvas starting at (0, 60) and 2 pixels per point, lands at (75, 180).
    const glm::ivec2 corner = (screen.CanvasInPixels().min + place.min * screen.PixelsPerUnit()) / pixelsPerPoint;
    const glm::ivec2 size = place.Size() * screen.PixelsPerUnit() / pixelsPerPoint;
    const SDL_Rect rect{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

}  // namespace mirelo

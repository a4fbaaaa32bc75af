// The yardstick for the game's window: a bare SDL window of the same size and renderer, which blends a number of
// full-window layers each frame at the game's pace. Prints what it measured as "name value" lines.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

namespace {

constexpr int kWidth = 540, kHeight = 960;
// 20,000 microseconds are 20 ms, so the loop aims at 50 frames a second.
constexpr std::chrono::microseconds kFrame(20'000);

// The kernel writes the line as the label, some blanks, the number and a unit. Cutting six
// characters drops "VmRSS:", and stol skips the blanks and stops at the unit. Gives 0 if the line
// is not found.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return 0;
}

// Counts the time of all threads of the process, so the work of threads that a graphics driver
// starts inside it is included, and time spent asleep is not.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// A layer of soft stripes, mostly see-through, with its colours premultiplied as the game's are.
SDL_Texture* MakeLayer(SDL_Renderer* renderer, int number) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    if (!texture) return nullptr;
    std::vector<Uint8> pixels(4 * kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Uint8* pixel = &pixels[4 * (y * kWidth + x)];
            // Runs from 64 to 191. The layer's number shifts the stripes by 40 pixels, so that
            // layers do not lie exactly on each other: at x + y = 100, layer 1 gives 64 + 140 %
            // 128 = 76.
            const int alpha = 64 + (x + y + 40 * number) % 128;
            // Scaling by alpha keeps each colour at or below alpha, as premultiplied pixels must
            // be. With alpha 76 in layer 1, red is 76 * 255 / 255 = 76 and green is 76 * 120 / 255
            // = 35.
            pixel[0] = static_cast<Uint8>(alpha * ((number & 1) ? 255 : 80) / 255);
            pixel[1] = static_cast<Uint8>(alpha * ((number & 2) ? 255 : 120) / 255);
            pixel[2] = static_cast<Uint8>(alpha * (y % 256) / 255);
            pixel[3] = static_cast<Uint8>(alpha);
        }
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 4 * kWidth);
    // The source factor is one because the colours already hold their alpha; SDL's ordinary blend
    // mode would multiply by it a second time and darken the layer.
    SDL_SetTextureBlendMode(
        texture,
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    return texture;
}

}  // namespace

int main(int argc, char** argv) {
    int layers = 4;
    double seconds = 10, warmUp = 2;
    // Options come as pairs of name and value. A pair with an unknown name is passed over, and so
    // is a last argument without a partner.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--layers") layers = std::stoi(argv[i + 1]);
        if (option == "--seconds") seconds = std::stod(argv[i + 1]);
        if (option == "--warm-up") warmUp = std::stod(argv[i + 1]);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return 1;
    }
    // Has to come before MakeLayer, since a texture takes its scale quality from this hint when it
    // is created.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Vertical sync is not asked for here; the sleep at the end of the loop sets the pace.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<SDL_Texture*> textures;
    // With --layers 0 the list stays empty and a frame is just a clear and a present.
    for (int i = 0; i < layers; ++i) textures.push_back(MakeLayer(renderer, i));

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const Clock::time_point from =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(warmUp));
    const Clock::time_point until =
        from + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    Clock::time_point next = start, lastShown{};
    Clock::duration busy{}, longestGap{};
    long frames = 0, late = 0;
    double cpuFrom = 0;
    bool measuring = false;
    for (bool open = true; open && Clock::now() < until;) {
        // The first frame after the warm-up starts the figures afresh. The gap figures need no
        // reset, as they change only while measuring.
        if (!measuring && Clock::now() >= from) {
            measuring = true, cpuFrom = CpuSeconds(), frames = 0, busy = {}, lastShown = Clock::now();
        }
        const Clock::time_point began = Clock::now();
        for (SDL_Event event; SDL_PollEvent(&event);) open = open && event.type != SDL_QUIT;
        SDL_SetRenderDrawColor(renderer, 30, 40, 60, 255);
        SDL_RenderClear(renderer);
        for (SDL_Texture* texture : textures) SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        const Clock::time_point shown = Clock::now();
        // Covers events, drawing and presenting, but not the sleep that follows.
        busy += shown - began;
        if (measuring) {
            longestGap = std::max(longestGap, shown - lastShown);
            late += shown - lastShown > std::chrono::milliseconds(30);
            lastShown = shown;
        }
        ++frames;
        // Deadlines advance by a fixed step, so a late wake-up does not add up. After a stall the
        // deadline is at most one frame behind: from a deadline at 0 and a frame that ends at 100
        // ms, it becomes max(20, 80) = 80, so about two frames run without sleeping instead of
        // five.
        next = std::max(next + kFrame, Clock::now() - kFrame);
        std::this_thread::sleep_until(next);
    }
    const double cpu = CpuSeconds() - cpuFrom, wall = std::chrono::duration<double>(Clock::now() - from).count();
    std::printf("renderer %s\n", [&] {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        return info.name ? info.name : "?";
    }());
    std::printf("frames_per_second %.2f\n", static_cast<double>(frames) / wall);
    std::printf("cpu_us_per_frame %.1f\n", 1e6 * cpu / static_cast<double>(frames));
    std::printf("busy_us_per_frame %.1f\n",
                std::chrono::duration<double, std::micro>(busy).count() / static_cast<double>(frames));
    std::printf("gaps_over_30_ms %ld\n", late);
    std::printf("longest_gap_ms %.1f\n", std::chrono::duration<double, std::milli>(longestGap).count());
    std::printf("resident_kb %ld\n", ResidentKilobytes());
    // Textures belong to their renderer, so they go first, then the renderer, then its window.
    for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

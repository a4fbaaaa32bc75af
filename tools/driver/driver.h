// Runs the real game without a window, as fast as it can, and plays it by real pointer and key events.
//
// A path is names joined by "/", each anywhere below the one before, "(Clone)" left out. The first shown match
// counts, and "[2]" picks the third. Whatever cannot be done throws one readable line.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "platform/platform.h"
#include "player/utc_time.h"

namespace mirelo {

class Button;
class Game;
class TempDirectory;

struct DriverOptions {
    PlatformOptions platform{.language = "English"};  // without a profile, a temporary one
    std::uint64_t seed = 1;
    UtcTime now = std::chrono::sys_days(std::chrono::year(2026) / 3 / 9) + std::chrono::hours(9);
    glm::ivec2 size{540, 960};
    bool skipsTutorials = false;  // Start makes the player a "taught" one
};

class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();

    Game& game() const { return *running; }
    // The game has quit by itself, as after a device release, and runs no further until it is launched again.
    bool HasQuit() const;
    // Quits as if the window closed, lets time pass, and launches again on the same profile.
    void Relaunch(std::chrono::seconds away = {});

    void Login();
    void Start();
    void Wait(double seconds);
    // Runs frames until the condition holds; throws if it does not within the time.
    void WaitFor(const std::function<bool()>& condition, double atMostSeconds, std::string_view what);

    void Press(std::string_view path) { Press(Require(path)); }
    void Press(Node& node) { Hold(node, 0); }
    void Hold(Node& node, double seconds);
    // Scrolls the node into view, and gives the button that a press on it would reach: null if it is covered.
    Button* Reach(Node& node);
    void Drag(Vec2 from, Vec2 to);
    void Back();
    void Type(std::string text);

    // The button of the tutorial page that is showing, or else the one that the finger points at, or else null.
    Node* TutorialCue() const;
    // Presses that; false if there is none.
    bool FollowTutorial();

    // A path that Find takes to this very node, with a pick where an earlier shown node has the same path.
    std::string PathTo(const Node& node) const;
    Node* Find(std::string_view path) const;
    std::vector<Node*> FindAll(std::string_view path) const;
    Node& Require(std::string_view path) const;
    bool Shown(std::string_view path) const { return Find(path) != nullptr; }
    std::string Text(std::string_view path) const;
    std::vector<std::string> Popups() const;  // newest first

    // A property of the player in its backend text form.
    std::string Get(std::string_view key) const;
    void Set(std::string_view key, std::string_view text);

    void Shot(const std::filesystem::path& file);
    // The shown texts that had to shrink below `least` canvas units to fit, each with its path and size.
    std::vector<std::string> SmallTexts(float least) const;
    // The shown buttons narrower or lower than `least` canvas units, each with its path and size.
    std::vector<std::string> SmallButtons(float least) const;

private:
    struct Camera;
    void Launch();
    void CloseAllPopups();  // by the back key

    DriverOptions options;
    std::unique_ptr<TempDirectory> temporaryProfile;
    Microseconds elapsed = 0;  // since `options.now`
    std::unique_ptr<Game> running;
    std::unique_ptr<Camera> camera;
};

std::string_view PlainName(const Node& node);
std::string PathOf(const Node& node);

}  // namespace mirelo

/*
 * Owns a running game and stands in for its clock, its screen and its player. Game time moves only
 * when a frame ends, so waiting means running frames, whatever the real time. Actions go in as
 * input events at a node's position, and each runs a frame afterwards so that the game can
 * respond. Nodes are looked up by path among those shown at that moment. The options, the profile
 * and the elapsed time belong to the driver, so they carry over when the game is launched again.
 */
#include "driver/driver.h"

#include <charconv>

#include <fmt/format.h>

#include "app/game.h"
#include "core/scenes.h"
#include "driver/players.h"
#include "engine/base/random.h"
#include "engine/draw/painter.h"
#include "engine/draw/picture_surface.h"
#include "engine/draw/view.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_list.h"
#include "meta/guidance/tutorial_manager.h"
#include "player/user_data_manager.h"
#include "shell/loading/loading_scene.h"
#include "shell/popups/popup_stack.h"
#include "support/temp_directory.h"

namespace mirelo {
namespace {

const Property& PropertyNamed(std::string_view key) {
    const Property* property = Property::Find(key);
    if (!property) throw std::runtime_error(fmt::format("the player has no property '{}'", key));
    return *property;
}

// A node is not below itself, so the path "A/A" needs one A inside another.
bool IsBelowAny(const Node& node, const std::vector<Node*>& ancestors) {
    return std::ranges::any_of(ancestors, [&](Node* above) { return &node != above && node.IsInside(*above); });
}

// Gives the visual that a press at the node's position would reach, or null if that is something
// unrelated or not interactable. Scrolling comes first because it can move the node. The node must
// have a parent, so the root may not be passed.
Visual* TargetOf(Node& node) {
    if (auto* list = node.Parent()->GetInParents<ScrollList>()) list->ScrollIntoView(node);
    const View::Hit hit = View::HitTest(node.CanvasPosition());
    if (!hit.visual || !hit.interactable) return nullptr;
    const Node& reached = hit.visual->node();
    // A node with a button of its own is covered by anything else, even by its own lock.
    if (node.Get<Button>()) return &reached == &node ? hit.visual : nullptr;
    // A node without a button also accepts a visual inside or around it, so the path of a label
    // can press the button it sits on.
    return reached.IsInside(node) || node.IsInside(reached) ? hit.visual : nullptr;
}

}  // namespace

// The painter is built on the surface, so the surface must be declared first: members are made in
// order and destroyed in reverse.
struct Driver::Camera {
    PictureSurface surface;
    Painter painter{surface};
};

// The result points into the node's own name and must not outlive it. "Shop(Clone)" gives "Shop",
// and a name without the suffix is kept whole.
std::string_view PlainName(const Node& node) {
    return std::string_view(node.name).substr(0, node.name.find("(Clone)"));
}

// Builds the path from the top down by recursion. The root and its direct children add nothing, so
// Root > Canvas > Shop > Buy gives "Shop/Buy". A nameless node adds neither a name nor a slash.
std::string PathOf(const Node& node) {
    if (!node.Parent() || !node.Parent()->Parent()) return {};
    const std::string above = PathOf(*node.Parent());
    return fmt::format("{}{}{}", above, above.empty() || node.name.empty() ? "" : "/", PlainName(node));
}

// The clocks read the driver's fields at each call, so they follow both the frames and a later
// change of the start time. Chance is seeded before the first launch, so that it covers the launch
// too, and is not seeded again on a relaunch.
Driver::Driver(DriverOptions given) : options(std::move(given)) {
    if (options.platform.profile.empty()) {
        temporaryProfile = std::make_unique<TempDirectory>();
        options.platform.profile = temporaryProfile->path();
    }
    options.platform.headless = true;
    // The division drops fractions: 1,999,999 microseconds still read as one second.
    options.platform.clock = [this] { return options.now + std::chrono::seconds(elapsed / 1'000'000); };
    options.platform.steadyClock = [this] { return std::chrono::microseconds(elapsed); };
    Random::SeedAll(options.seed);
    Launch();
}

// Defined here because the unique pointers need the complete types to delete them. The game is
// declared after the temporary profile, so it is destroyed before that directory.
Driver::~Driver() = default;

void Driver::Launch() {
    running = std::make_unique<Game>(options.platform);
    // The only place where time advances. It is connected anew for each game, as the signal
    // belongs to the game's engine.
    running->engine.frameEnded.connect([this] { elapsed += kFrameLength; });
    Screen::Instance().Resize(options.size);
}

bool Driver::HasQuit() const {
    return running->engine.QuitRequested();
}

// The old game must be gone before Launch, which would otherwise build the new one while the old
// still exists. Only the wall clock jumps by the time away; the steady clock goes on from the
// elapsed time.
void Driver::Relaunch(std::chrono::seconds away) {
    running.reset();
    options.now += away;
    Launch();
}

void Driver::CloseAllPopups() {
    // Keeps a popup that ignores the back key from holding the loop forever.
    constexpr int kMostPresses = 10 * kFramesPerSecond;  // one a frame
    for (int pressed = 0; !Popups().empty(); ++pressed) {
        if (pressed == kMostPresses) {
            throw std::runtime_error(fmt::format("the back key does not close {}", Popups().front()));
        }
        Back();
    }
}

// Does nothing once the loading scene is gone. Otherwise it waits for the preloading to end, since
// only then does the login panel tell whether a press is needed, and after that press it waits
// again.
void Driver::Login() {
    LoadingScene* scene = LoadingScene::Find();
    if (!scene) return;
    const auto settle = [&] { WaitFor([&] { return !scene->PreLoading->IsActive(); }, 30, "the login"); };
    settle();
    if (scene->Login->IsActive()) {
        CloseAllPopups();
        Press(*scene->GoogleLoginButton);
        settle();
    }
    if (!scene->isLoginSucess) throw std::runtime_error("the login was refused");
}

void Driver::Start() {
    Login();
    if (const LoadingScene* scene = LoadingScene::Find(); scene && scene->TouchToStart->IsActive()) {
        CloseAllPopups();
        // Done after the login and before the press that leaves for the main scene, so that the
        // scene opens for a player who is already taught.
        if (options.skipsTutorials) BecomePlayer("taught");
        Press(*scene->TouchToStart);
    }
    WaitFor([this] { return running->engine.SceneIndex() == kMainScene; }, 30, "the main scene");
    running->engine.Frame();
}

void Driver::Wait(double seconds) {
    running->engine.RunSeconds(seconds);
}

// The condition is checked before each frame and once more after the last. If it already holds, no
// frame runs, and with a limit of 0 seconds it is checked just once.
void Driver::WaitFor(const std::function<bool()>& condition, double atMostSeconds, std::string_view what) {
    for (Microseconds left = ToMicroseconds(atMostSeconds); !condition(); left -= kFrameLength) {
        if (left <= 0) throw std::runtime_error(fmt::format("waited {} s in vain for {}", atMostSeconds, what));
        running->engine.Frame();
    }
}

Button* Driver::Reach(Node& node) {
    return dynamic_cast<Button*>(TargetOf(node));
}

void Driver::Hold(Node& node, double seconds) {
    Visual* target = TargetOf(node);
    // Read after TargetOf, which may have scrolled the node to another place.
    const Vec2 point = node.CanvasPosition();
    if (!dynamic_cast<Button*>(target) && !dynamic_cast<InputField*>(target)) {
        // TargetOf only says that the press would fail, so the hit test is repeated to name what
        // lies in the way.
        const Visual* cover = View::HitTest(point).visual;
        throw std::runtime_error(fmt::format("'{}' cannot be pressed: the pointer reaches '{}'", PathOf(node),
                                             cover ? PathOf(cover->node()) : "nothing"));
    }
    Input::Instance().PointerDown(point);
    Wait(seconds);
    Input::Instance().PointerUp(point);
    running->engine.Frame();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    constexpr int kSteps = 4;
    Input::Instance().PointerDown(from);
    // One move per frame, so the game sees the pointer travel: a drag from 0 to 400 passes 100,
    // 200, 300 and 400.
    for (int step = 1; step <= kSteps; ++step) {
        Input::Instance().PointerMove(from + (to - from) * (static_cast<float>(step) / kSteps));
        running->engine.Frame();
    }
    Input::Instance().PointerUp(to);
    running->engine.Frame();
}

void Driver::Back() {
    Input::Instance().Back();
    running->engine.Frame();
}

void Driver::Type(std::string text) {
    if (!Input::Instance().FocusedNode()) throw std::runtime_error("no input field has the keyboard");
    Input::Instance().Type(std::move(text));
    running->engine.Frame();
}

Node* Driver::TutorialCue() const {
    const TutorialManager* tutorials = TutorialManager::Find();
    if (!tutorials) return nullptr;
    const Button* button = tutorials->PageButton() ? tutorials->PageButton() : tutorials->PointedButton();
    return button ? &button->node() : nullptr;
}

bool Driver::FollowTutorial() {
    Node* cue = TutorialCue();
    // A covered cue gives false where Press would throw, so a caller can simply try again on a
    // later frame.
    if (!cue || !Reach(*cue)) return false;
    Press(*cue);
    return true;
}

// Starts at the root and narrows the matches by one name at a time, in the order in which the
// shown nodes are visited. An empty path gives the root itself, which is why Find rules it out
// beforehand.
std::vector<Node*> Driver::FindAll(std::string_view path) const {
    std::vector<Node*> shown, found{&running->engine.Root()};
    View::ForEachShown([&](Node& node) { shown.push_back(&node); });
    while (!path.empty()) {
        std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), name.size() + 1));
        std::optional<size_t> pick;
        // The pick counts from 0 over all matches of this name, not within each parent:
        // "List/Slot[2]" is the third slot in all the lists together. Without a number after the
        // bracket nothing is found.
        if (const size_t bracket = name.find('['); bracket != name.npos) {
            if (std::from_chars(name.data() + bracket + 1, name.data() + name.size(), pick.emplace()).ec !=
                std::errc()) {
                return {};
            }
            name = name.substr(0, bracket);
        }

        std::vector<Node*> matches;
        for (Node* node : shown) {
            if (!name.empty() && PlainName(*node) == name && IsBelowAny(*node, found)) matches.push_back(node);
        }
        if (pick) matches = *pick < matches.size() ? std::vector{matches[*pick]} : std::vector<Node*>();
        found = std::move(matches);
    }
    return found;
}

std::string Driver::PathTo(const Node& node) const {
    const std::string path = PathOf(node);
    const std::vector<Node*> found = FindAll(path);
    const auto at = std::ranges::find(found, &node);
    // A pick is added only when other nodes with this path come first: the third match gets "[2]".
    // The first match, or a node that is not shown, keeps the plain path.
    return at == found.begin() || at == found.end() ? path : fmt::format("{}[{}]", path, at - found.begin());
}

Node* Driver::Find(std::string_view path) const {
    const std::vector<Node*> found = path.empty() ? std::vector<Node*>() : FindAll(path);
    return found.empty() ? nullptr : found.front();
}

Node& Driver::Require(std::string_view path) const {
    Node* node = Find(path);
    if (!node) throw std::runtime_error(fmt::format("'{}' is not shown", path));
    return *node;
}

std::string Driver::Text(std::string_view path) const {
    const Node& node = Require(path);
    // A field's own words, not its hint, which is the first label inside it.
    if (const InputField* field = node.Get<InputField>()) return field->Text();
    const Label* label = node.GetInChildren<Label>();
    if (!label) throw std::runtime_error(fmt::format("'{}' has no text", path));
    return label->Text();
}

std::vector<std::string> Driver::Popups() const {
    std::vector<std::string> names;
    if (!PopupStack::Current()) return names;
    for (const Handle<Node>& popup : PopupStack::Current()->OpenPopupStack) {
        if (popup) names.emplace_back(PlainName(*popup));
    }
    return names;
}

std::string Driver::Get(std::string_view key) const {
    return UserDataManager::Instance().Text(PropertyNamed(key));
}

void Driver::Set(std::string_view key, std::string_view text) {
    if (!UserDataManager::Instance().SetText(PropertyNamed(key), text)) {
        throw std::runtime_error(fmt::format("'{}' is no value for {}", text, key));
    }
}

void Driver::Shot(const std::filesystem::path& file) {
    // Made at the first shot and kept for later ones, so a run without pictures never creates it.
    if (!camera) camera = std::make_unique<Camera>();
    camera->surface.Resize(options.size);
    camera->painter.DrawScene();
    camera->surface.Picture().SavePng(file);
}

std::vector<std::string> Driver::SmallTexts(float least) const {
    std::vector<std::string> small;
    View::ForEachShown([&](Node& node) {
        Label* label = node.Get<Label>();
        if (!label || label->Text().empty()) return;
        const float size = label->FittedSizeAndWidth().x;  // as laid out: a popup that is popping in is no fault
        // The half unit matches the rounding in the message: with a least of 34, a size of 33.6
        // passes, while 33.4 is listed as 33.
        if (size < least - 0.5f) small.push_back(fmt::format("{} ({:.0f}): {}", PathOf(node), size, label->Text()));
    });
    return small;
}

std::vector<std::string> Driver::SmallButtons(float least) const {
    std::vector<std::string> small;
    View::ForEachShown([&](Node& node) {
        const Button* button = node.Get<Button>();
        if (!button || !button->interactable) return;
        const Vec2 size = node.LocalRect().Size();
        // The shorter side decides: with a least of 120, a button of 300x100 is listed.
        if (std::min(size.x, size.y) < least - 0.5f)
            small.push_back(fmt::format("{} ({:.0f}x{:.0f})", PathOf(node), size.x, size.y));
    });
    return small;
}

}  // namespace mirelo

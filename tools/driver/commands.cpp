/*
 * Turns one line of text into one line of JSON. The first word picks the command, and what follows
 * is handed on as its argument, to be split further only where a command needs it. Commands that
 * report something return it at once, those that merely act fall through to a null value, and any
 * standard exception thrown on the way becomes an error answer.
 */
#include "driver/commands.h"

#include <charconv>
#include <fstream>

#include <fmt/format.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "battle/hero/character.h"
#include "battle/stage/game_manager.h"
#include "data/data_table_manager.h"
#include "driver/autoplayer/autoplayer.h"
#include "driver/backend_content.h"
#include "driver/driver.h"
#include "driver/monkey.h"
#include "driver/players.h"
#include "engine/base/saturate.h"
#include "engine/draw/view.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "player/stat_sources.h"
#include "player/user_data_manager.h"

namespace mirelo {
namespace {

using Json = nlohmann::ordered_json;

constexpr float kSmallestText = 34;     // canvas units: the least that reads on a phone
constexpr float kSmallestButton = 120;  // and the least that a thumb hits

// Cuts off the first word and the one space after it: "hold Shop/Buy 2" gives "hold" and leaves
// "Shop/Buy 2". Without a space the whole line is the word, and the minimum keeps the cut from
// running past the end, so the rest becomes empty.
std::string_view TakeWord(std::string_view& line) {
    const std::string_view word = line.substr(0, line.find(' '));
    line.remove_prefix(std::min(line.size(), word.size() + 1));
    return word;
}

// The whole text must be the number: "5s" fails because parsing stops before the end, and an empty
// text because there is nothing to parse. The comparison with 0 also turns away NaN, and the
// finite check turns away "inf", which from_chars accepts.
double Number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error == std::errc() && end == text.end() && value >= 0 && std::isfinite(value)) return value;
    throw std::runtime_error(fmt::format("'{}' is not a number from 0 up", text));
}

Json Tree() {
    Json nodes = Json::array();
    View::ForEachShown([&](Node& node) {
        const Label* label = node.Get<Label>();
        const Button* button = node.Get<Button>();
        Json entry{{"path", PathOf(node)}};
        // PathOf gives nothing for the root and its direct children, so they are left out here, as
        // are nameless nodes with neither a label nor a button.
        if (entry["path"] == "" || (node.name.empty() && !label && !button)) return;
        if (label) entry["text"] = label->Text();
        if (button) entry["pressable"] = button->interactable;
        nodes.push_back(std::move(entry));
    });
    return nodes;
}

Json Stats() {
    const GameManager* game = GameManager::Find();
    if (!game || !game->character) throw std::runtime_error("there is no hero yet");
    Json stats = Json::object();
    // One index serves for the name and the stat, so kStatNames must keep the order of Stat.
    for (int i = 0; i < kStatCount; ++i) stats[std::string(kStatNames[i])] = game->character->StatValue(Stat(i));
    return stats;
}

// What each growth system adds to the hero's damage and health, and the factors that multiply them.
Json Sources() {
    const StatSources sources(UserDataManager::Instance(), DataTableManager::Instance());
    const std::pair<const char*, StatValues> parts[] = {{"items", sources.Items()},
                                                        {"equipped artifacts", sources.EquippedArtifacts()},
                                                        {"owned artifacts", sources.OwnedArtifacts()},
                                                        {"spirits", sources.Spirits()},
                                                        {"spirit awakenings", sources.SpiritAwakenings()},
                                                        {"book", sources.BookLevel()},
                                                        {"rebirth", sources.RebirthGrade()},
                                                        {"awakening", sources.HeroAwakening()},
                                                        {"marbles", sources.Marbles()},
                                                        {"seals", sources.Seals()}};
    Json json = Json::object();
    // Each pair of numbers becomes a JSON array, damage first and health second.
    for (const auto& [name, values] : parts) json[name] = {values[Stat::damage], values[Stat::maxHp]};
    json["ability"] = sources.AbilityFactor();
    json["level"] = UserDataManager::Instance().CharacterLevel();
    return json;
}

// Resident memory and the heap's blocks in use, in MiB, and the nodes of the scene tree.
Json Memory() {
    constexpr double kMiB = 1 << 20;
    long pages = 0, resident = 0;
    // The first field is the total size, read only to get at the second. Both count pages: 25600
    // resident pages of 4096 bytes make 100 MiB.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    const struct mallinfo2 heap = mallinfo2();
    return {{"resident", static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMiB},
            {"heap", static_cast<double>(heap.uordblks + heap.hblkhd) / kMiB},
            {"nodes", Engine::Instance().CountNodes()}};
}

// Start comes first, so that play begins in the main scene even straight after a launch. Each
// diary entry becomes an array of seconds, kind and value.
Json Play(Driver& driver, double seconds) {
    driver.Start();
    Autoplayer player(driver);
    player.Play(seconds);
    Json entries = Json::array();
    for (const auto& entry : player.diary.entries) entries.push_back({entry.seconds, entry.kind, entry.value});
    return {{"seconds", player.diary.Seconds()}, {"diary", std::move(entries)}, {"mishaps", player.diary.mishaps}};
}

// What reads the screen or the player and runs no frame.
constexpr std::string_view kReadings[] = {"text",   "shown",   "tree", "popups", "stats",
                                          "memory", "sources", "cue",  "get"};

// A new command that only reads must also be listed in kReadings, or it is refused once the game
// has quit. The order of the branches does not matter, as each compares the whole word.
Json Run(Driver& driver, std::string_view rest) {
    const std::string_view command = TakeWord(rest);
    // As a window would have closed, a game that has quit answers only what reads it, until it is launched again.
    if (driver.HasQuit() && command != "relaunch" && std::ranges::find(kReadings, command) == std::end(kReadings)) {
        throw std::runtime_error("the game has quit; 'relaunch S' launches it again");
    }
    if (command == "text") return driver.Text(rest);
    if (command == "shown") return driver.Shown(rest);
    if (command == "tree") return Tree();
    if (command == "popups") return driver.Popups();
    if (command == "stats") return Stats();
    if (command == "memory") return Memory();
    if (command == "sources") return Sources();
    // Answers null when the tutorial shows nothing to press.
    if (command == "cue") return driver.TutorialCue() ? Json(driver.PathTo(*driver.TutorialCue())) : Json();
    if (command == "play") return Play(driver, Number(rest));
    if (command == "get") return driver.Get(rest);
    if (command == "set") {
        const std::string_view key = TakeWord(rest);
        driver.Set(key, rest);
        // Reads the property back, so the answer is the text that the player's data now gives for
        // it.
        return driver.Get(key);
    }

    if (command == "login") {
        driver.Login();
    } else if (command == "start") {
        driver.Start();
    } else if (command == "player") {
        BecomePlayer(rest);
    } else if (command == "rival") {
        // The name ends at the first space, so it cannot contain one: "rival Ann 120" makes Ann
        // with stage 120.
        const std::string name(TakeWord(rest));
        AddRival(driver, name, SaturateToInt(Number(rest)));
    } else if (command == "news") {
        // Only the first bar divides the title from the body, so the body may hold more of them.
        // Without a bar the position becomes the length: the whole text is the title and the body
        // is empty. The second minimum matters then, since substr throws when it starts beyond the
        // end.
        const size_t bar = std::min(rest.find('|'), rest.size());
        AddNews(driver, std::string(rest.substr(0, bar)), std::string(rest.substr(std::min(bar + 1, rest.size()))));
    } else if (command == "title") {
        const std::string key(TakeWord(rest));
        SetTitleData(driver, key, std::string(rest));
    } else if (command == "ban") {
        BanPlayer(driver);
    } else if (command == "wait") {
        driver.Wait(Number(rest));
    } else if (command == "press") {
        driver.Press(rest);
    } else if (command == "hold") {
        // The path ends at the first space here, unlike in "press", which takes all the rest as
        // its path and so reaches names with spaces.
        const std::string_view path = TakeWord(rest);
        driver.Hold(driver.Require(path), Number(rest));
    } else if (command == "follow") {
        // The condition itself does the pressing. WaitFor stops at the first true, so one command
        // makes exactly one press.
        driver.WaitFor([&] { return driver.FollowTutorial(); }, 30, "a tutorial's page or finger");
    } else if (command == "back") {
        driver.Back();
    } else if (command == "type") {
        driver.Type(std::string(rest));
    } else if (command == "shot") {
        driver.Shot(rest);
        return Json{{"small", driver.SmallTexts(kSmallestText)}, {"tiny", driver.SmallButtons(kSmallestButton)}};
    } else if (command == "relaunch") {
        // The number is required even if no time is to pass, as in "relaunch 0".
        driver.Relaunch(std::chrono::seconds(SaturateToInt(Number(rest))));
    } else if (command == "monkey") {
        Monkey(driver, SaturateToInt(Number(rest)));
    } else if (command == "going") {
        ExpectBattleGoesOn(driver);
    } else {
        throw std::runtime_error(fmt::format("there is no command '{}'", command));
    }
    return nullptr;
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    Json answer;
    try {
        const Json value = Run(driver, line);
        answer = {{"ok", true}, {"value", value}};
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Invalid UTF-8 in a string is replaced, because the default handler would throw, and this
    // line is outside the try block. The -1 keeps the answer on a single line.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace mirelo

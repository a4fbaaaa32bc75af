/*
 * Draws the log buffer as coloured rows in a panel that the button opens. Update rebuilds the
 * whole list when the count of logged lines has changed, and the component's lifetime sets how
 * much is logged.
 */
#include "shell/loading/log_console.h"

#include <ranges>

#include <spdlog/spdlog.h>

#include "platform/log_buffer.h"
#include "shell/kit/kit.h"

namespace mirelo {
namespace {

// Indexed by the severity's integer value, so the order must follow that enum.
constexpr Color kSeverityColors[] = {kit::kMuted, kit::kMain, kit::kDanger};

}  // namespace

void LogConsole::Build() {
    kit::IconButton("Menu_notice").OnPress(ACTION(ButtonLog)).Float(kLeft).Into(node());
    Widget panel = Widget().Bind(FIELD(LogPanel)).Hidden();
    kit::Sheet(panel.node(), "logconsole_header",
               Column(kit::List(Column().Gap(kit::kSmallGap).Bind(FIELD(LogLines))).Grow()));
    panel.Into(node());
}

// The game's running commentary is too chatty for anyone but a developer.
void LogConsole::Awake() {
    spdlog::set_level(spdlog::level::debug);
    spdlog::info("Developer mode is on");
}

void LogConsole::OnDestroy() {
    // Goes back to info whatever the level was before Awake.
    spdlog::set_level(spdlog::level::info);
}

void LogConsole::ButtonLog() {
    LogPanel->SetActive(true);
}

void LogConsole::Update() {
    const LogBuffer& log = LogBuffer::Instance();
    // A closed panel leaves linesShown behind, so whatever was logged meanwhile appears on the
    // first update after opening.
    if (!LogPanel->IsActive() || linesShown == log.LinesLogged()) return;
    linesShown = log.LinesLogged();
    LogLines->DestroyChildren();
    const std::vector<LogLine> lines = log.Lines();
    for (const LogLine& line : lines | std::views::reverse) {
        Node& row = kit::Note().TextAlign(0).Colored(kSeverityColors[static_cast<int>(line.severity)]).Into(*LogLines);
        row.Get<Label>()->SetText(line.text);
    }
}

}  // namespace mirelo

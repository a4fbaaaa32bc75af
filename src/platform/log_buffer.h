// The latest lines of the developer log, for the in-game console. It listens to the default logger while it lives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/service.h"

namespace spdlog {
class logger;
}

namespace mirelo {

struct LogLine {
    enum class Severity { Info, Warning, Error };

    Severity severity;
    std::string text;
};

class LogBuffer : public Service<LogBuffer> {
public:
    static constexpr size_t kCapacity = 200;

    LogBuffer();
    ~LogBuffer();

    // Oldest first.
    std::vector<LogLine> Lines() const;
    // How many lines were ever logged; a console redraws when this changes.
    uint64_t LinesLogged() const;

private:
    class Sink;

    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<Sink> sink;
};

}  // namespace mirelo

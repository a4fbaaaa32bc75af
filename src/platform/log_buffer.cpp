/*
 * Hangs a sink into spdlog's default logger that keeps the latest lines in memory, and takes it
 * out again on destruction.
 */
#include "platform/log_buffer.h"

#include <atomic>
#include <deque>
#include <mutex>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

namespace mirelo {

class LogBuffer::Sink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<LogLine> Lines() {
        // The base sink holds this same mutex while it calls sink_it_, so the copy cannot meet a
        // half-changed queue.
        const std::lock_guard lock(mutex_);
        return {lines.begin(), lines.end()};
    }

    // Goes on counting when the queue is full and its size no longer changes. Atomic, as it is
    // read without the lock.
    std::atomic<uint64_t> logged = 0;

private:
    void sink_it_(const spdlog::details::log_msg& message) override {
        using enum LogLine::Severity;
        const auto severity = message.level >= spdlog::level::err    ? Error
                              : message.level == spdlog::level::warn ? Warning
                                                                     : Info;
        if (lines.size() == kCapacity) lines.pop_front();
        lines.push_back({severity, {message.payload.begin(), message.payload.end()}});
        ++logged;
    }
    void flush_() override {}

    std::deque<LogLine> lines;
};

// The logger is remembered, so the sink is removed from the right one even if the default is
// replaced meanwhile.
LogBuffer::LogBuffer() : logger(spdlog::default_logger()), sink(std::make_shared<Sink>()) {
    logger->sinks().push_back(sink);
}

LogBuffer::~LogBuffer() {
    std::erase(logger->sinks(), sink);
}

std::vector<LogLine> LogBuffer::Lines() const {
    return sink->Lines();
}

uint64_t LogBuffer::LinesLogged() const {
    return sink->logged;
}

}  // namespace mirelo

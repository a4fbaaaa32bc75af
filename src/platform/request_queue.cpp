/*
 * Send gives each request a deadline in frames and wraps its exchange in a packaged task. A worker
 * thread runs the tasks in order or, in NextFrame pacing, Poll runs them itself. Poll counts the
 * frames, gathers what is answered or overdue into a local mailbox, and calls the handlers last.
 * The mutex guards only unsent and closing; pending and frame have no lock, so Send and Poll must
 * be called from one thread.
 */
#include "platform/request_queue.h"

#include "platform/mailbox.h"

namespace mirelo {
namespace {
constexpr std::chrono::milliseconds kFrame(20);
}

RequestQueue::RequestQueue(std::unique_ptr<Transport> transport, RequestPacing pacing)
    : transport(std::move(transport)), pacing(pacing) {
    if (pacing != RequestPacing::NextFrame) worker = std::async(std::launch::async, &RequestQueue::Work, this);
}

RequestQueue::~RequestQueue() {
    if (!worker.valid()) return;
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    wake.notify_one();
    // Again and again, because an exchange that is only just beginning cannot be cut short yet.
    do {
        transport->Abort();
    } while (worker.wait_for(kFrame) != std::future_status::ready);
}

void RequestQueue::Send(ApiRequest request, Handler handler) {
    Pending sent{std::move(handler), frame + kTimeoutFrames, interceptor ? interceptor(request) : std::nullopt};
    if (!sent.fault || sent.fault->reachesBackend) {
        sent.exchange = std::make_shared<Exchange>([this, request = std::move(request)] {
            try {
                return transport->Exchange(request);
            } catch (const std::exception& error) {
                return ApiAnswer{0, error.what()};
            }
        });
        sent.result = sent.exchange->get_future();
        if (worker.valid()) {
            const std::lock_guard lock(mutex);
            unsent.push_back(sent.exchange);
            wake.notify_one();
        }
    }
    pending.push_back(std::move(sent));
}

void RequestQueue::Poll() {
    ++frame;
    if (pending.empty()) return;
    // The bool makes this 20 ms in RealTime and zero otherwise. All requests share the one time
    // point, so the waits of a Poll do not add up.
    const auto patience = std::chrono::steady_clock::now() + kFrame * (pacing == RequestPacing::RealTime);
    Mailbox finished;
    bool backendBusy = false;  // Once it is, later answers wait too, and so they keep their order.
    for (Pending& request : std::exchange(pending, {})) {
        const auto answer = backendBusy && request.exchange ? std::nullopt : AnswerTo(request, patience);
        if (answer || frame >= request.deadline) {
            finished.Post([handler = std::move(request.handler), answer] { handler(answer); });
        } else {
            backendBusy |= request.result.valid();
            pending.push_back(std::move(request));
        }
    }
    // By now pending is whole again, so a handler may call Send without disturbing the loop above.
    finished.Deliver();
}

std::optional<ApiAnswer> RequestQueue::AnswerTo(Pending& request, std::chrono::steady_clock::time_point patience) {
    if (request.result.valid()) {
        if (pacing == RequestPacing::NextFrame) (*request.exchange)();
        if (request.result.wait_until(patience) != std::future_status::ready) return std::nullopt;
        ApiAnswer answer = request.result.get();
        if (!request.fault) return answer;
    }
    return request.fault->answer;
}

void RequestQueue::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return closing || !unsent.empty(); });
        if (closing) return;
        // The shared pointer keeps the task alive while it runs unlocked, even if Poll meanwhile
        // gives up on the request and drops its own.
        const std::shared_ptr<Exchange> exchange = unsent.front().lock();
        unsent.pop_front();
        lock.unlock();
        if (exchange) (*exchange)();
        lock.lock();
    }
}

}  // namespace mirelo

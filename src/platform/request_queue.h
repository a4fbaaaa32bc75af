// Carries requests to a backend in the order asked, and hands each asker exactly one answer, inside Poll.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/transport.h"

namespace mirelo {

// What a test makes of a request, in place of the backend's answer.
struct RequestFault {
    static RequestFault NoConnection() { return {ApiAnswer{0, "the network is down"}}; }
    static RequestFault Hang() { return {}; }
    // The backend does its part, but the game never hears of it.
    static RequestFault AnswerLost() { return {NoConnection().answer, true}; }
    static RequestFault Answer(int status, std::string body, std::string date = {}) {
        return {ApiAnswer{status, std::move(body), std::move(date)}};
    }

    std::optional<ApiAnswer> answer;
    bool reachesBackend = false;
};

// Sees each request as it is asked; without a fault, the request takes its course.
using RequestInterceptor = std::function<std::optional<RequestFault>(const ApiRequest&)>;

enum class RequestPacing {
    // On a thread; Poll never waits.
    Background,
    // On a thread; while an answer is due, Poll takes as long as a real frame, so that a run without a window does not
    // race through its time-outs faster than any network.
    RealTime,
    // Inside the next Poll: the same frame every time.
    NextFrame,
};

class RequestQueue {
public:
    static constexpr int kTimeoutFrames = 500;  // Ten seconds.
    // No answer: the request timed out.
    using Handler = std::function<void(const std::optional<ApiAnswer>&)>;

    RequestQueue(std::unique_ptr<Transport> transport, RequestPacing pacing);
    ~RequestQueue();

    void Send(ApiRequest request, Handler handler);
    void Poll();
    bool Idle() const { return pending.empty(); }
    void Intercept(RequestInterceptor replacement) { interceptor = std::move(replacement); }

private:
    using Exchange = std::packaged_task<ApiAnswer()>;

    struct Pending {
        Handler handler;
        int64_t deadline;
        std::optional<RequestFault> fault;
        std::shared_ptr<Exchange> exchange;
        std::future<ApiAnswer> result;
    };

    std::optional<ApiAnswer> AnswerTo(Pending& request, std::chrono::steady_clock::time_point patience);
    void Work();

    std::unique_ptr<Transport> transport;
    RequestPacing pacing;
    RequestInterceptor interceptor;
    std::vector<Pending> pending;
    int64_t frame = 0;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::weak_ptr<Exchange>> unsent;  // Weak: a request that timed out while waiting is never sent.
    bool closing = false;
    std::future<void> worker;
};

}  // namespace mirelo

#pragma once

#include "framework/core/mono_singleton.h"
#include "framework/net/http_get.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace VantaFramework {

/// HTTP GET for the game. Each request runs on its own worker thread; its completion is handed
/// over at the start of a later frame, on the main thread.
class NetManager : public MonoSingleton<NetManager> {
public:
    using ResponseCallback = std::function<void(const std::string& text)>;

    ~NetManager() override;

    /// On success `cb` gets the response body. On a network or HTTP error the error text is
    /// logged as information and `cb` is not called. Requests still running when the service
    /// is destroyed (the world tears down) are abandoned without a call.
    void Get(std::string url, ResponseCallback cb);

    /// Requests started whose completion has not been handed over yet.
    size_t pendingCount() const { return m_Requests.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Request {
        std::string url;
        ResponseCallback callback; // touched on the main thread only
        HttpResponse response;     // written by the worker before `done`
        std::atomic<bool> done = false;
        std::thread worker;
    };

    void HandOverCompleted();
    void AbandonAll();

    std::atomic<bool> m_Abandon = false;
    std::vector<std::unique_ptr<Request>> m_Requests;
    int m_FrameStartHandler = 0;
};

} // namespace VantaFramework

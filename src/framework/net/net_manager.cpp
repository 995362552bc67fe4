/*
 * Runs HTTP GETs in the background and returns their results through callbacks in step with the
 * frame loop. Get starts a worker that fills its Request, a frame-start handler collects the
 * finished ones, and teardown stops and joins the rest. The request list has no lock, so Get and
 * the hand-over must stay on one thread.
 */
#include "framework/net/net_manager.h"

#include "engine/core/log.h"

#include <algorithm>
#include <iterator>

namespace VantaFramework {

NetManager::~NetManager() { AbandonAll(); }

void NetManager::Awake() {
    MonoSingleton::Awake();
    if (!IsAlive()) return; // a second copy, already destroyed
    m_FrameStartHandler = world().AddPhaseHandler(Engine::FramePhase::FrameStart, [this] { HandOverCompleted(); });
}

void NetManager::OnDestroy() {
    if (m_FrameStartHandler) world().RemovePhaseHandler(m_FrameStartHandler);
    m_FrameStartHandler = 0;
    AbandonAll();
}

void NetManager::Get(std::string url, ResponseCallback cb) {
    if (m_Abandon) {
        Engine::Log::Warning("NetManager is shut down; request dropped");
        return;
    }
    PrepareHttp();
    auto request = std::make_unique<Request>();
    request->url = std::move(url);
    request->callback = std::move(cb);
    // The heap address stays valid for the worker while m_Requests grows or is reordered.
    Request* r = request.get();
    const std::atomic<bool>* abandon = &m_Abandon;
    r->worker = std::thread([r, abandon] {
        r->response = HttpGet(r->url, *abandon);
        // Pairs with the acquire load in HandOverCompleted, which makes the whole response visible
        // there.
        r->done.store(true, std::memory_order_release);
    });
    m_Requests.push_back(std::move(request));
}

void NetManager::HandOverCompleted() {
    // Taken out first: a callback may start new requests.
    std::vector<std::unique_ptr<Request>> completed;
    // Stable keeps start order: with A, B, C listed and A, C done, A then C are handed over and B
    // stays.
    auto firstPending = std::stable_partition(m_Requests.begin(), m_Requests.end(),
                                              [](const auto& r) { return r->done.load(std::memory_order_acquire); });
    std::move(m_Requests.begin(), firstPending, std::back_inserter(completed));
    m_Requests.erase(m_Requests.begin(), firstPending);

    for (auto& request : completed) {
        request->worker.join();
        if (request->response.ok) {
            if (request->callback) request->callback(request->response.body);
        } else {
            Engine::Log::Info("Request failed: " + request->response.error);
        }
    }
}

void NetManager::AbandonAll() {
    // Set before joining, since running transfers poll it; otherwise a join could last until the
    // time-out.
    m_Abandon = true;
    for (auto& request : m_Requests) {
        if (request->worker.joinable()) request->worker.join();
    }
    m_Requests.clear();
}

} // namespace VantaFramework

/*
 * Moves pictures from the game's thread to a worker that encodes them, through a fixed set of
 * circulating buffers. FrameToFill takes one from the free list, Submit queues it, and Work
 * encodes it and puts it back. The mutex guards the queue, free list, error and written count. The
 * encoder itself has no lock: the owning thread touches it only before the worker starts and after
 * Stop has joined it.
 */
#include "engine/video/video_recorder.h"

#include <utility>

namespace Engine {

// A 1280 × 720 picture has a pitch of 5120 and takes 3,686,400 bytes. The returned pointer holds
// until the next Resize.
uint8_t* VideoFrame::Resize(int w, int h) {
    width = w;
    height = h;
    pitch = w * 4;
    pixels.resize(static_cast<size_t>(pitch) * static_cast<size_t>(h));
    return pixels.data();
}

VideoRecorder::~VideoRecorder() { Stop(); }

bool VideoRecorder::Start(const VideoEncoderSettings& settings, std::string& error) {
    if (recording()) {
        error = "a recording is already running";
        return false;
    }
    // The encoder must exist before the thread starts, as Work uses it unchecked. m_Free and
    // m_Made are not reset, because buffers carry over between recordings.
    m_Encoder = VideoEncoder::Open(settings, error);
    if (!m_Encoder) return false;
    {
        std::lock_guard lock(m_Mutex);
        m_Queue.clear();
        m_Closing = false;
        m_Error.clear();
        m_ErrorTaken = false;
        m_Written = 0;
    }
    m_Dropped = 0;
    m_Worker = std::thread([this] { Work(); });
    return true;
}

std::unique_ptr<VideoFrame> VideoRecorder::FrameToFill(int64_t index) {
    std::unique_ptr<VideoFrame> frame;
    if (recording()) {
        std::lock_guard lock(m_Mutex);
        if (m_Error.empty()) {
            if (!m_Free.empty()) {
                frame = std::move(m_Free.back());
                m_Free.pop_back();
            } else if (m_Made < kFramesInFlight) {
                frame = std::make_unique<VideoFrame>();
                ++m_Made;
            }
        }
    }
    if (!frame) {
        ++m_Dropped;
        return nullptr;
    }
    // Only the index is set: a reused buffer still has its old size and pixels, so the caller must
    // Resize and fill it.
    frame->index = index;
    return frame;
}

void VideoRecorder::Submit(std::unique_ptr<VideoFrame> frame) {
    if (!frame) return;
    {
        std::lock_guard lock(m_Mutex);
        m_Queue.push_back(std::move(frame));
    }
    m_Wake.notify_one();
}

void VideoRecorder::Discard(std::unique_ptr<VideoFrame> frame) {
    ++m_Dropped;
    if (!frame) return;
    std::lock_guard lock(m_Mutex);
    m_Free.push_back(std::move(frame));
}

std::optional<std::string> VideoRecorder::TakeFailure() {
    std::lock_guard lock(m_Mutex);
    if (m_Error.empty() || m_ErrorTaken) return std::nullopt;
    m_ErrorTaken = true;
    // Returns a copy, so Stop can still report the same error in its result.
    return m_Error;
}

std::optional<VideoRecording> VideoRecorder::Stop(int64_t endIndex) {
    if (!recording()) return std::nullopt;
    {
        std::lock_guard lock(m_Mutex);
        // Set under the mutex so that the worker cannot check the flag, miss the change and then
        // sleep through the wake-up.
        m_Closing = true;
    }
    m_Wake.notify_one();
    m_Worker.join();

    VideoRecording result;
    result.file = m_Encoder->file();
    std::string finishError;
    const bool finished = m_Encoder->Finish(endIndex, finishError);
    m_Encoder.reset();
    std::lock_guard lock(m_Mutex);
    result.framesWritten = m_Written;
    result.framesDropped = m_Dropped;
    // The worker's error comes first, since a failure in Finish may only follow from it.
    result.error = !m_Error.empty() ? m_Error : (finished ? std::string() : finishError);
    // The buffers stay for the next recording; frames still queued after a failure go back too.
    for (std::unique_ptr<VideoFrame>& frame : m_Queue) m_Free.push_back(std::move(frame));
    m_Queue.clear();
    return result;
}

void VideoRecorder::Work() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Wake.wait(lock, [this] { return m_Closing || !m_Queue.empty(); });
        if (m_Queue.empty()) return; // closing, and everything is encoded
        std::unique_ptr<VideoFrame> frame = std::move(m_Queue.front());
        m_Queue.pop_front();
        // After a failure, queued frames are skipped but their buffers still return to the free
        // list. Only this thread sets m_Error while it runs, so the value stays right once the
        // lock is released.
        const bool failed = !m_Error.empty();
        // Encoding is the slow part. Holding the lock through it would stall the game in
        // FrameToFill or Submit.
        lock.unlock();
        std::string error;
        const bool ok = failed || m_Encoder->Encode(frame->pixels.data(), frame->width, frame->height, frame->pitch,
                                                    frame->index, error);
        lock.lock();
        if (!failed && ok) ++m_Written;
        if (!ok && m_Error.empty()) m_Error = std::move(error);
        m_Free.push_back(std::move(frame));
    }
}

} // namespace Engine

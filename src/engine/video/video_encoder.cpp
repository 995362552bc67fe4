/*
 * Turns RGBA pictures into a video file by scaling them to YUV 4:2:0, compressing them and writing
 * the packets into an MP4 or WebM container. Open builds the whole chain and writes the header,
 * and Encode then fills one reused frame and passes it to Drain. Drain holds back the newest
 * packet, because its duration is known only when the next one arrives or Finish supplies the end.
 * Finish flushes the codec, writes the held packet and then the trailer, in that order. State owns
 * the FFmpeg objects, so dropping it at any stage cleans up after a failed Open.
 */
#include "engine/video/video_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>

namespace Engine {

namespace {

// The buffer starts zeroed and av_strerror fills in a generic text for codes it does not know, so
// the result is a terminated string either way.
std::string AvError(int code) {
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(code, text.data(), text.size());
    return text.data();
}

/// The codecs tried in order, each with its container and the settings that keep it fast enough
/// to run beside the game on one or two cores.
struct CodecChoice {
    const char* encoder;
    const char* name;
    const char* extension;
    const char* container;
};

// Order is preference: Open takes the first entry whose encoder this libavcodec has, so VP9 is
// used only when libx264 is absent.
constexpr std::array kChoices{
    CodecChoice{"libx264", "h264", ".mp4", "mp4"},
    CodecChoice{"libvpx-vp9", "vp9", ".webm", "webm"},
};

// Must run before avcodec_open2, which is when the encoder reads these options. H.264 is steered
// by constant quality (crf), VP9 by a target bit rate.
void TuneForLiveEncoding(AVCodecContext* codec, const CodecChoice& choice) {
    if (std::string_view(choice.name) == "h264") {
        // No look-ahead and no B-frames: each frame leaves the encoder at once, so the queue stays
        // short and stopping has nothing to flush.
        av_opt_set(codec->priv_data, "preset", "veryfast", 0);
        av_opt_set(codec->priv_data, "tune", "zerolatency", 0);
        av_opt_set(codec->priv_data, "crf", "23", 0);
    } else {
        av_opt_set(codec->priv_data, "deadline", "realtime", 0);
        av_opt_set(codec->priv_data, "cpu-used", "8", 0);
        av_opt_set(codec->priv_data, "row-mt", "1", 0);
        codec->bit_rate = 2'500'000;
    }
}

// Clears the lowest bit, so 721 becomes 720. A size of 1 becomes 0, which Open then rejects.
int Even(int value) { return value & ~1; }

} // namespace

struct VideoEncoder::State {
    std::filesystem::path file;
    const char* codecName = "";
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    /// The last packet out of the encoder, held back until the next one says how long it shows.
    AVPacket* pending = nullptr;
    bool hasPending = false;
    SwsContext* scaler = nullptr;
    bool headerWritten = false;
    bool finished = false;
    // Starts below the first valid index, so frame 0 is accepted by the "must grow" test in
    // Encode.
    int64_t lastIndex = -1;

    // Copes with a half-built State, since the pointers start null and these free functions accept
    // that. The stream belongs to the format context and goes with it. The file handle does not,
    // so it is closed first; after Finish it is already null.
    ~State() {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_packet_free(&pending);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    /// Sends `input` (nullptr: end of stream) and writes every packet the encoder gives back.
    bool Drain(const AVFrame* input, std::string& error) {
        int code = avcodec_send_frame(codec, input);
        if (code < 0) {
            error = "the encoder refused a frame: " + AvError(code);
            return false;
        }
        // One frame in may give no packet or several, so read until the encoder asks for more
        // input (EAGAIN) or has ended (EOF). Emptying it here is also what lets the next
        // avcodec_send_frame be accepted.
        while (true) {
            code = avcodec_receive_packet(codec, packet);
            if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return true;
            if (code < 0) {
                error = "encoding failed: " + AvError(code);
                return false;
            }
            // The new packet's start is the held packet's end. This relies on packets leaving in
            // display order, which encoding without B-frames gives.
            if (hasPending && !WritePending(packet->pts, error)) return false;
            av_packet_move_ref(pending, packet);
            hasPending = true;
        }
    }

    /// Writes the held packet, showing until `until` (codec time): a picture the game held, or
    /// frames dropped after it, stay on screen for the time they covered.
    bool WritePending(int64_t until, std::string& error) {
        // Cleared before the write, so a packet that failed is not tried again by Finish. The
        // write takes over the packet's data either way and leaves `pending` blank for the next
        // move.
        hasPending = false;
        // Counted in codec ticks, one per frame: a packet at 4 followed by one at 7 lasts 3. This
        // has to come before the rescale, which changes the unit of pts.
        pending->duration = std::max<int64_t>(1, until - pending->pts);
        // The muxer may replace the stream's time base when the header is written, so the
        // conversion uses its current value. With a stream base of 1/15360 at 30 fps, one frame
        // becomes 512 ticks.
        av_packet_rescale_ts(pending, codec->time_base, stream->time_base);
        pending->stream_index = stream->index;
        const int code = av_interleaved_write_frame(format, pending);
        if (code < 0) {
            error = "cannot write " + file.string() + ": " + AvError(code);
            return false;
        }
        return true;
    }
};

std::unique_ptr<VideoEncoder> VideoEncoder::Open(const VideoEncoderSettings& settings, std::string& error) {
    // The libraries report every clip's statistics on the console; failures come back as codes.
    av_log_set_level(AV_LOG_ERROR);
    const int width = Even(settings.width);
    const int height = Even(settings.height);
    if (width <= 0 || height <= 0 || settings.fps <= 0) {
        error = "the clip needs a size and a frame rate";
        return nullptr;
    }
    const CodecChoice* choice = nullptr;
    const AVCodec* encoder = nullptr;
    for (const CodecChoice& candidate : kChoices) {
        encoder = avcodec_find_encoder_by_name(candidate.encoder);
        if (encoder) {
            choice = &candidate;
            break;
        }
    }
    if (!choice) {
        error = "this build of libavcodec has neither an H.264 nor a VP9 encoder";
        return nullptr;
    }

    // From here on, each early return destroys `state` and with it whatever was already allocated.
    auto state = std::make_unique<State>();
    state->codecName = choice->name;
    state->file = settings.file;
    // Appended rather than replaced, so a dot in the given name survives: "run.1" becomes
    // "run.1.mp4".
    state->file += choice->extension;
    const std::string path = state->file.string();
    int code = avformat_alloc_output_context2(&state->format, nullptr, choice->container, path.c_str());
    if (code < 0 || !state->format) {
        error = "cannot make a " + std::string(choice->container) + " file: " + AvError(code);
        return nullptr;
    }
    state->stream = avformat_new_stream(state->format, nullptr);
    state->codec = avcodec_alloc_context3(encoder);
    state->frame = av_frame_alloc();
    state->packet = av_packet_alloc();
    state->pending = av_packet_alloc();
    if (!state->stream || !state->codec || !state->frame || !state->packet || !state->pending) {
        error = "out of memory";
        return nullptr;
    }
    AVCodecContext* codec = state->codec;
    codec->width = width;
    codec->height = height;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, which lets Encode use the frame index as pts: index 45 at 30 fps
    // shows at 1.5 s.
    codec->time_base = AVRational{1, settings.fps};
    codec->framerate = AVRational{settings.fps, 1};
    // At most two seconds between key frames, which bounds how far a player must decode after a
    // seek.
    codec->gop_size = settings.fps * 2;
    codec->thread_count = 2;
    // Such containers keep the codec's headers once in the file header instead of in the stream.
    // The flag only works when set before the codec is opened.
    if (state->format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    TuneForLiveEncoding(codec, *choice);
    code = avcodec_open2(codec, encoder, nullptr);
    if (code < 0) {
        error = std::string("cannot start the ") + choice->name + " encoder: " + AvError(code);
        return nullptr;
    }
    state->stream->time_base = codec->time_base;
    state->stream->avg_frame_rate = codec->framerate;
    state->stream->r_frame_rate = codec->framerate;
    // Has to follow avcodec_open2, which produces the codec headers copied here for the container.
    avcodec_parameters_from_context(state->stream->codecpar, codec);

    state->frame->format = codec->pix_fmt;
    state->frame->width = width;
    state->frame->height = height;
    code = av_frame_get_buffer(state->frame, 0);
    if (code < 0) {
        error = "out of memory: " + AvError(code);
        return nullptr;
    }
    // The file is created only after the codec has started, so the failures above leave no empty
    // clip on disk.
    code = avio_open(&state->format->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (code < 0) {
        error = "cannot write " + path + ": " + AvError(code);
        return nullptr;
    }
    code = avformat_write_header(state->format, nullptr);
    if (code < 0) {
        error = "cannot write " + path + ": " + AvError(code);
        return nullptr;
    }
    state->headerWritten = true;
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<VideoEncoder>(new VideoEncoder(std::move(state)));
}

VideoEncoder::VideoEncoder(std::unique_ptr<State> state) : m_State(std::move(state)) {}

VideoEncoder::~VideoEncoder() {
    std::string ignored;
    // An end of -1 lets the clip stop one frame after the last picture. If Finish already ran,
    // this returns at once.
    Finish(-1, ignored);
}

bool VideoEncoder::Encode(const uint8_t* rgba, int width, int height, int pitch, int64_t frameIndex,
                          std::string& error) {
    State& s = *m_State;
    if (s.finished) {
        error = "the clip is already finished";
        return false;
    }
    if (frameIndex <= s.lastIndex) return true; // a late duplicate: the picture is already there
    // Reuses the scaler while the input size stays the same and rebuilds it when the size changes,
    // so a resized window costs one rebuild and the clip keeps its dimensions.
    s.scaler = sws_getCachedContext(s.scaler, width, height, AV_PIX_FMT_RGBA, s.codec->width, s.codec->height,
                                    AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!s.scaler) {
        error = "cannot convert frames of " + std::to_string(width) + " × " + std::to_string(height);
        return false;
    }
    // The encoder may still hold a reference to the previous picture's buffer. This gives the
    // frame a buffer of its own in that case, so the scaling below cannot overwrite a picture in
    // use.
    int code = av_frame_make_writable(s.frame);
    if (code < 0) {
        error = "out of memory: " + AvError(code);
        return false;
    }
    const uint8_t* planes[] = {rgba};
    const int strides[] = {pitch};
    sws_scale(s.scaler, planes, strides, 0, height, s.frame->data, s.frame->linesize);
    s.frame->pts = frameIndex;
    s.lastIndex = frameIndex;
    return s.Drain(s.frame, error);
}

bool VideoEncoder::Finish(int64_t endIndex, std::string& error) {
    State& s = *m_State;
    if (s.finished) return true;
    // Set before any work, so a Finish that fails is not repeated by the destructor, and Encode
    // refuses further frames.
    s.finished = true;
    bool ok = s.Drain(nullptr, error);
    // With the last frame at 9, an endIndex of 15 shows it for 6 frames. An endIndex of -1 gives
    // max(-1, 10), so it shows for one.
    if (ok && s.hasPending) ok = s.WritePending(std::max(endIndex, s.lastIndex + 1), error);
    if (s.headerWritten) {
        // Attempted even when flushing failed. The first error is the one reported, since later
        // ones are stored only while `ok` holds.
        const int code = av_write_trailer(s.format);
        if (code < 0 && ok) {
            error = "cannot finish " + s.file.string() + ": " + AvError(code);
            ok = false;
        }
    }
    if (s.format && s.format->pb) {
        // Closing writes out what is still buffered, so a full disk may show up only here.
        const int code = avio_closep(&s.format->pb);
        if (code < 0 && ok) {
            error = "cannot finish " + s.file.string() + ": " + AvError(code);
            ok = false;
        }
    }
    return ok;
}

const std::filesystem::path& VideoEncoder::file() const { return m_State->file; }
int VideoEncoder::width() const { return m_State->codec->width; }
int VideoEncoder::height() const { return m_State->codec->height; }
const char* VideoEncoder::codecName() const { return m_State->codecName; }

} // namespace Engine

/*
 * Open finds the video stream, opens its decoder and fixes the output size and the time values;
 * each Next then runs Decode, FrameTime and Convert in that order. decoded_ carries the current
 * picture between these steps, and framesRead_ stands in for a clock when a picture has no
 * timestamp. Next needs an Open that returned true. An Open that fails may leave some contexts
 * allocated, and the destructor frees whatever is there.
 */
#include "platform/video/FfmpegStream.h"

#include <algorithm>
#include <bit>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libswscale/swscale.h>
}

namespace hh {

namespace {
// Joins our words and FFmpeg's text for the code, as in "no stream information: ...".
std::string Reason(const char* what, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return std::string(what) + ": " + text;
}

// TextureStore keeps R in the high byte of each 32-bit pixel: ABGR in memory on a
// little-endian machine, RGBA on a big-endian one.
constexpr AVPixelFormat texturePixels =
    std::endian::native == std::endian::little ? AV_PIX_FMT_ABGR : AV_PIX_FMT_RGBA;
// Upper limit for either side of the source picture, checked before any frame is decoded.
constexpr int largestSource = 8192;
}  // namespace

// Each of these calls accepts a null pointer, so this also works after an Open that stopped
// halfway.
FfmpegStream::~FfmpegStream() {
    sws_freeContext(scaler_);
    av_frame_free(&decoded_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
}

bool FfmpegStream::Open(const std::string& path, std::string& error) {
    // Only MP4 is read, and only the one file: a playlist or a concat list saved under a
    // video's name would otherwise make FFmpeg open other files or addresses it names.
    const AVInputFormat* mp4 = av_find_input_format("mp4");
    if (!mp4) {
        error = "this FFmpeg reads no MP4";
        return false;
    }
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "enable_drefs", "0", 0);  // no data in other files
    std::string url = "file:" + path;               // a name with a colon is still a file name
    int opened = avformat_open_input(&format_, url.c_str(), mp4, &options);
    // FFmpeg leaves the options it did not use in the dictionary, so it is freed on success and
    // failure alike, before the result is looked at.
    av_dict_free(&options);
    if (opened < 0) {
        error = Reason("not a video file (only MP4 is read)", opened);
        return false;
    }
    if (int rc = avformat_find_stream_info(format_, nullptr); rc < 0) {
        error = Reason("no stream information", rc);
        return false;
    }
    streamIndex_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (streamIndex_ < 0) {
        error = "no video stream";
        return false;
    }
    return OpenDecoder(error);
}

bool FfmpegStream::OpenDecoder(std::string& error) {
    AVStream* stream = format_->streams[streamIndex_];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        error = "no decoder for its video";
        return false;
    }
    codec_ = avcodec_alloc_context3(codec);
    packet_ = av_packet_alloc();
    decoded_ = av_frame_alloc();
    if (!codec_ || !packet_ || !decoded_) {
        error = "out of memory";
        return false;
    }
    if (int rc = avcodec_parameters_to_context(codec_, stream->codecpar); rc < 0) {
        error = Reason("unusable video parameters", rc);
        return false;
    }
    codec_->thread_count = 1;  // this runs on a worker of its own already
    if (int rc = avcodec_open2(codec_, codec, nullptr); rc < 0) {
        error = Reason("the video decoder does not open", rc);
        return false;
    }
    int w = codec_->width, h = codec_->height;
    if (w <= 0 || h <= 0 || w > largestSource || h > largestSource) {
        error = "a picture of " + std::to_string(w) + "x" + std::to_string(h) + " pixels";
        return false;
    }
    // Never enlarges. With maxSide_ 1280, 1920x1080 gives a factor of 2/3 and 1280x720, while
    // 640x360 stays as it is. A very flat 8192x4 would come to a height of 0.625, cut to 0, so
    // each side is kept at 1 or more.
    float shrink = std::min(1.0f, float(maxSide_) / float(std::max(w, h)));
    outWidth_ = std::max(1, int(float(w) * shrink));
    outHeight_ = std::max(1, int(float(h) * shrink));
    timeBase_ = av_q2d(stream->time_base);
    // In seconds. FrameTime subtracts it, so a stream whose timestamps begin later still plays
    // from 0.
    startTime_ = stream->start_time == AV_NOPTS_VALUE ? 0 : double(stream->start_time) * timeBase_;
    AVRational rate = av_guess_frame_rate(format_, stream, nullptr);
    // The length of one frame is the inverse of the rate: 25/1 gives 0.04 s. With no usable rate
    // the default of 1/30 s stays.
    if (rate.num > 0 && rate.den > 0) frameDuration_ = av_q2d(av_inv_q(rate));
    return true;
}

FfmpegStream::Result FfmpegStream::Next(VideoFrame& frame, std::string& error) {
    Result r = Decode(error);
    if (r != Result::Frame) return r;
    frame.time = FrameTime();
    // Counted after FrameTime has read it, so the first frame without a timestamp gets time 0.
    ++framesRead_;
    if (!Convert(frame, error)) return Result::Error;
    return Result::Frame;
}

// Asks the decoder for a picture first and feeds it a packet only when it answers EAGAIN, since
// one packet may yield no picture or several.
FfmpegStream::Result FfmpegStream::Decode(std::string& error) {
    for (;;) {
        int rc = avcodec_receive_frame(codec_, decoded_);
        if (rc == 0) return Result::Frame;
        if (rc == AVERROR_EOF) return Result::End;
        if (rc != AVERROR(EAGAIN)) {
            error = Reason("the video does not decode", rc);
            return Result::Error;
        }
        // The decoder has been drained and gives nothing more; reading on would only meet the end
        // of the file again.
        if (flushed_) return Result::End;
        rc = av_read_frame(format_, packet_);
        if (rc == AVERROR_EOF) {
            flushed_ = true;
            avcodec_send_packet(codec_, nullptr);  // drain the frames the decoder holds
            continue;
        }
        if (rc < 0) {
            error = Reason("the file does not read", rc);
            return Result::Error;
        }
        // For a packet of another stream, rc keeps the success of av_read_frame and the packet is
        // dropped.
        if (packet_->stream_index == streamIndex_) rc = avcodec_send_packet(codec_, packet_);
        // Released before rc is checked, so the error return does not keep the packet's data.
        av_packet_unref(packet_);
        if (rc < 0 && rc != AVERROR(EAGAIN)) {
            error = Reason("the video does not decode", rc);
            return Result::Error;
        }
    }
}

// With a time base of 1/90000 and a start of 0.1 s, timestamp 12600 is 0.14 - 0.1 = 0.04 s.
// Timestamps before the start are held at 0. Without one, the third frame at 0.04 s a frame gets 2
// * 0.04 = 0.08 s.
double FfmpegStream::FrameTime() const {
    int64_t pts = decoded_->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) return double(framesRead_) * frameDuration_;
    return std::max(0.0, double(pts) * timeBase_ - startTime_);
}

bool FfmpegStream::Convert(VideoFrame& frame, std::string& error) {
    // The scaler is reused while the source's size and format stay the same and rebuilt when they
    // change within the stream; the output size remains the one fixed in Open.
    scaler_ = sws_getCachedContext(scaler_, decoded_->width, decoded_->height,
                                   AVPixelFormat(decoded_->format), outWidth_, outHeight_,
                                   texturePixels, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) {
        error = "the picture cannot be converted";
        return false;
    }
    frame.width = outWidth_;
    frame.height = outHeight_;
    frame.pixels.resize(size_t(outWidth_) * size_t(outHeight_));
    uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(frame.pixels.data()), nullptr, nullptr,
                          nullptr};
    // Bytes in a row, four to a pixel and without padding: 1280 pixels make 5120, which matches
    // the tightly sized buffer above.
    int strides[4] = {outWidth_ * 4, 0, 0, 0};
    sws_scale(scaler_, decoded_->data, decoded_->linesize, 0, decoded_->height, planes, strides);
    return true;
}

}  // namespace hh

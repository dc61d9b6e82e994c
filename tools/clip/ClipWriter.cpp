/*
 * Turns packed RGBA frames into an MP4 by way of an FFmpeg scaler, encoder and muxer. Open builds
 * that chain and writes the header, each Write converts and encodes one frame, and Close flushes
 * the encoder and writes the trailer. Drain is the shared step that moves finished packets from
 * the encoder to the file. The flags headerWritten_ and closed_ enforce that order, and the
 * destructor finishes a file left open.
 */
#include "tools/clip/ClipWriter.h"

#include <bit>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace hh {

namespace {
std::string Reason(const std::string& what, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return what + ": " + text;
}
// FFmpeg names these formats by byte order in memory. A uint32_t with red in the high byte lies as
// A, B, G, R on a little-endian machine.
constexpr AVPixelFormat packedPixels =
    std::endian::native == std::endian::little ? AV_PIX_FMT_ABGR : AV_PIX_FMT_RGBA;
}  // namespace

// Also runs after an Open that failed halfway: Close then returns at once because no header was
// written, and FFmpeg's free functions accept null pointers. An error from this late Close is
// dropped, so callers who need it must call Close themselves.
ClipWriter::~ClipWriter() {
    if (file_ && !closed_) {
        std::string ignored;
        Close(ignored);
    }
    sws_freeContext(scaler_);
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&codec_);
    if (file_) {
        avio_closep(&file_->pb);
        avformat_free_context(file_);
    }
}

bool ClipWriter::Open(const std::string& path, Format format, std::string& error) {
    format_ = format;
    // This level applies to the whole process, not just to this writer.
    av_log_set_level(AV_LOG_ERROR);  // the encoder's statistics are not news
    if (format.width <= 0 || format.height <= 0 || format.width % 2 || format.height % 2 ||
        format.fps <= 0) {
        error = "sides must be even and positive, and the frame rate positive";
        return false;
    }
    if (int rc = avformat_alloc_output_context2(&file_, nullptr, "mp4", path.c_str()); rc < 0) {
        error = Reason("no MP4 muxer", rc);
        return false;
    }
    // The encoder comes before the header, because the header describes the stream's codec
    // parameters.
    if (!OpenEncoder(error)) return false;
    if (int rc = avio_open(&file_->pb, path.c_str(), AVIO_FLAG_WRITE); rc < 0) {
        error = Reason("cannot create " + path, rc);
        return false;
    }
    if (int rc = avformat_write_header(file_, nullptr); rc < 0) {
        error = Reason("cannot write the header of " + path, rc);
        return false;
    }
    headerWritten_ = true;
    return true;
}

bool ClipWriter::OpenEncoder(std::string& error) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!codec) codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec) {
        error = "libavcodec has neither an H.264 nor an MPEG-4 encoder";
        return false;
    }
    // The stream belongs to file_ and is freed with it, so the destructor does not free it
    // separately.
    stream_ = avformat_new_stream(file_, nullptr);
    codec_ = avcodec_alloc_context3(codec);
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!stream_ || !codec_ || !frame_ || !packet_) {
        error = "out of memory";
        return false;
    }
    codec_->width = format_.width;
    codec_->height = format_.height;
    // One tick is one frame, which lets Write use a plain frame counter as the timestamp.
    codec_->time_base = AVRational{1, format_.fps};
    codec_->framerate = AVRational{format_.fps, 1};
    codec_->pix_fmt = AV_PIX_FMT_YUV420P;
    // At most one second passes between keyframes, which keeps seeking quick.
    codec_->gop_size = format_.fps;
    codec_->bit_rate = 800000;
    codec_->thread_count = 1;  // the same bytes on every machine
    // MP4 keeps the codec's setup data in the file header rather than in the packets. The flag
    // must be set before the encoder opens.
    if (file_->oformat->flags & AVFMT_GLOBALHEADER) codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The result is ignored on purpose: an H.264 encoder without this option keeps its own
    // default.
    if (codec->id == AV_CODEC_ID_H264) av_opt_set(codec_->priv_data, "preset", "veryfast", 0);
    if (int rc = avcodec_open2(codec_, codec, nullptr); rc < 0) {
        error = Reason("the encoder does not open", rc);
        return false;
    }
    // Copied after avcodec_open2, since opening fills in the setup data that the muxer needs.
    avcodec_parameters_from_context(stream_->codecpar, codec_);
    stream_->time_base = codec_->time_base;
    frame_->format = codec_->pix_fmt;
    frame_->width = format_.width;
    frame_->height = format_.height;
    // The buffer's size follows from the format, width and height set just above.
    if (int rc = av_frame_get_buffer(frame_, 0); rc < 0) {
        error = Reason("no frame buffer", rc);
        return false;
    }
    // Both sides have the same size, so this converts colours and halves the chroma planes but
    // does not resize the picture.
    scaler_ =
        sws_getContext(format_.width, format_.height, packedPixels, format_.width, format_.height,
                       AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) {
        error = "no colour conversion to YUV";
        return false;
    }
    return true;
}

bool ClipWriter::Write(const std::vector<uint32_t>& pixels, std::string& error) {
    // sws_scale reads height rows of width pixels without knowing the vector's length, so the size
    // must match exactly.
    if (!headerWritten_ || closed_ ||
        pixels.size() != size_t(format_.width) * size_t(format_.height)) {
        error = "a frame of the wrong size, or the file is not open";
        return false;
    }
    // The encoder may still hold a reference to the previous frame's buffer; this gives the frame
    // a new one in that case.
    if (int rc = av_frame_make_writable(frame_); rc < 0) {
        error = Reason("frame not writable", rc);
        return false;
    }
    // Packed RGBA uses one plane. Its stride is in bytes: 480 pixels make 1920.
    const uint8_t* planes[4] = {reinterpret_cast<const uint8_t*>(pixels.data()), nullptr, nullptr,
                                nullptr};
    int strides[4] = {format_.width * 4, 0, 0, 0};
    sws_scale(scaler_, planes, strides, 0, format_.height, frame_->data, frame_->linesize);
    // Timestamps count 0, 1, 2 and so on; at 30 frames a second, frame 45 is shown at 1.5 seconds.
    frame_->pts = next_++;
    if (int rc = avcodec_send_frame(codec_, frame_); rc < 0) {
        error = Reason("the frame does not encode", rc);
        return false;
    }
    return Drain(error);
}

bool ClipWriter::Drain(std::string& error) {
    for (;;) {
        int rc = avcodec_receive_packet(codec_, packet_);
        // EAGAIN means the encoder wants more frames, and EOF that it has been flushed. Both end
        // the loop normally, so a Write may produce no packet at all.
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
        if (rc < 0) {
            error = Reason("the encoder failed", rc);
            return false;
        }
        // The muxer may have changed the stream's time base while writing the header. Going from
        // 1/30 to 1/15360, for example, tick 3 becomes 1536.
        av_packet_rescale_ts(packet_, codec_->time_base, stream_->time_base);
        packet_->stream_index = stream_->index;
        // Takes over the packet's data and leaves packet_ blank, ready for the next round.
        rc = av_interleaved_write_frame(file_, packet_);
        if (rc < 0) {
            error = Reason("cannot write a packet", rc);
            return false;
        }
    }
}

bool ClipWriter::Close(std::string& error) {
    if (!headerWritten_ || closed_) return closed_;
    // Set before the work starts, so the destructor does not try again after a failure.
    closed_ = true;
    // A null frame tells the encoder that no more input follows, and Drain then runs until EOF.
    avcodec_send_frame(codec_, nullptr);
    if (!Drain(error)) return false;
    if (int rc = av_write_trailer(file_); rc < 0) {
        error = Reason("cannot finish the file", rc);
        return false;
    }
    // Buffered data may reach the disk only here, so the result matters. The pointer becomes null,
    // which leaves the destructor nothing to close.
    if (int rc = avio_closep(&file_->pb); rc < 0) {
        error = Reason("cannot close the file", rc);
        return false;
    }
    return true;
}

}  // namespace hh

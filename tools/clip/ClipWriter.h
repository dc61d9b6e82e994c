#pragma once
// Writes an MP4 video from RGBA frames with FFmpeg's libraries: H.264 when libavcodec
// has an encoder for it, MPEG-4 part 2 otherwise, in YUV 4:2:0 at a fixed frame rate.
// Used by the clip tool and by the tests and benchmarks that need real video files.
#include <cstdint>
#include <string>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace hh {

class ClipWriter {
public:
    struct Format {
        int width = 480, height = 270;  // even sides (4:2:0 halves them)
        int fps = 30;
    };

    ClipWriter() = default;
    ~ClipWriter();
    ClipWriter(const ClipWriter&) = delete;
    ClipWriter& operator=(const ClipWriter&) = delete;

    /// Creates the file; false with the reason.
    bool Open(const std::string& path, Format format, std::string& error);
    /// One frame: width x height pixels packed as TextureStore keeps them (R in the high byte).
    bool Write(const std::vector<uint32_t>& pixels, std::string& error);
    /// Writes the frames still in the encoder and the file's index.
    bool Close(std::string& error);

    /// A whole clip of `frames` frames painted by `paint(frame, pixels)`.
    template <class Paint>
    static bool WriteClip(const std::string& path, Format format, int frames, Paint paint,
                          std::string& error) {
        ClipWriter writer;
        if (!writer.Open(path, format, error)) return false;
        std::vector<uint32_t> pixels(size_t(format.width) * size_t(format.height));
        for (int i = 0; i < frames; ++i) {
            paint(i, pixels);
            if (!writer.Write(pixels, error)) return false;
        }
        return writer.Close(error);
    }

private:
    bool OpenEncoder(std::string& error);
    bool Drain(std::string& error);

    Format format_;
    AVFormatContext* file_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVStream* stream_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    int64_t next_ = 0;
    bool headerWritten_ = false, closed_ = false;
};

}  // namespace hh

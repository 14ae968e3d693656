// gzip members inflated by zlib.
#define ZLIB_CONST
#include <zlib.h>

#include <new>

#include "records/inflater.h"

namespace obs {

namespace {

// 15 + 16 = 31: the added 16 makes zlib accept only the gzip wrapper and check its CRC and length.
constexpr int gzip_window = MAX_WBITS + 16;  // a gzip header and trailer around the deflate data

class ZlibInflater final : public Inflater {
 public:
  ZlibInflater() {
    // A throw here skips the destructor, so inflateEnd never sees a stream that was not set up.
    if (inflateInit2(&stream_, gzip_window) != Z_OK) throw std::bad_alloc();
  }
  ~ZlibInflater() override { inflateEnd(&stream_); }
  ZlibInflater(const ZlibInflater&) = delete;
  ZlibInflater& operator=(const ZlibInflater&) = delete;

  // Keeps the allocated state and the window setting, so one inflater serves many members.
  void start_member() override { inflateReset(&stream_); }

  InflateStep inflate(InflateSpans& spans) override {
    stream_.next_in = spans.in;
    stream_.avail_in = static_cast<uInt>(spans.in_count);
    stream_.next_out = reinterpret_cast<Bytef*>(spans.out);
    stream_.avail_out = static_cast<uInt>(spans.out_count);
    const int code = ::inflate(&stream_, Z_NO_FLUSH);
    // Must precede the update of out_count: with room for 100 and 30 left, out moves by 70.
    spans.out += spans.out_count - stream_.avail_out;
    spans.in = stream_.next_in;
    spans.in_count = stream_.avail_in;
    spans.out_count = stream_.avail_out;
    if (code == Z_STREAM_END) return InflateStep::member_end;
    if (code == Z_MEM_ERROR) throw std::bad_alloc();
    // Z_BUF_ERROR only means no progress was possible with these spans; the stream can go on.
    return code == Z_OK || code == Z_BUF_ERROR ? InflateStep::more : InflateStep::corrupt;
  }

 private:
  // Zeroed, so zlib uses its default allocator.
  z_stream stream_{};
};

}  // namespace

std::unique_ptr<Inflater> make_zlib_inflater() { return std::make_unique<ZlibInflater>(); }

}  // namespace obs

// gzip members inflated by ISA-L (its igzip), in builds that have it.
#ifdef OBS2SAMSON_WITH_ISAL

#include <isa-l/igzip_lib.h>

#include <cstddef>
#include <cstdint>

#include "records/inflater.h"

namespace obs {

namespace {

// The member's flag byte (the fourth of its header): bits 5 to 7 are
// reserved, and a member that sets them is refused, as zlib refuses it.
constexpr std::size_t flag_byte_offset = 3;
constexpr unsigned reserved_flags = 0xe0;

class IsalInflater final : public Inflater {
 public:
  // The state holds ISA-L's history and decoding tables, some 100 KB: on the
  // heap, and made once for every file a run reads.
  IsalInflater() : state_(std::make_unique<inflate_state>()) { start_member(); }

  void start_member() override {
    isal_inflate_init(state_.get());
    state_->total_out = 0;  // the length the trailer checks is of this member alone
    state_->crc_flag = ISAL_GZIP;  // the header read, the CRC and length of the text checked
    member_bytes_ = 0;
  }

  InflateStep inflate(InflateSpans& spans) override {
    if (member_bytes_ <= flag_byte_offset && spans.in_count > flag_byte_offset - member_bytes_ &&
        (spans.in[flag_byte_offset - member_bytes_] & reserved_flags) != 0) {
      return InflateStep::corrupt;
    }
    const std::size_t given = spans.in_count;
    inflate_state& state = *state_;
    // ISA-L takes its input as writable bytes but only reads them.
    state.next_in = const_cast<std::uint8_t*>(spans.in);
    state.avail_in = static_cast<std::uint32_t>(spans.in_count);
    state.next_out = reinterpret_cast<std::uint8_t*>(spans.out);
    state.avail_out = static_cast<std::uint32_t>(spans.out_count);
    const int code = isal_inflate(&state);
    spans.out += spans.out_count - state.avail_out;
    spans.in = state.next_in;
    spans.in_count = state.avail_in;
    spans.out_count = state.avail_out;
    member_bytes_ += given - spans.in_count;
    if (code != ISAL_DECOMP_OK && code != ISAL_END_INPUT && code != ISAL_OUT_OVERFLOW) return InflateStep::corrupt;
    return state.block_state == ISAL_BLOCK_FINISH ? InflateStep::member_end : InflateStep::more;
  }

 private:
  std::unique_ptr<inflate_state> state_;
  std::size_t member_bytes_ = 0;  // of the member, taken by ISA-L
};

}  // namespace

std::unique_ptr<Inflater> make_isal_inflater() { return std::make_unique<IsalInflater>(); }

}  // namespace obs

#endif

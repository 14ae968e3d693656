// Inflating gzip members: by ISA-L where the build has it (several times
// zlib's speed), otherwise by zlib. Both check the same things of a member
// (its header, the CRC and the length of its text) and give the same text.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace obs {

enum class InflaterKind { zlib, isal };

// What one call of Inflater::inflate left: bytes still to inflate from, room
// still to inflate into. The call advances both past what it used.
struct InflateSpans {
  const unsigned char* in;
  std::size_t in_count;
  char* out;
  std::size_t out_count;
};

enum class InflateStep {
  more,        // the member goes on: more input wanted, or the output is full
  member_end,  // the member ended and its CRC and length were right
  corrupt,     // not gzip data, a damaged stream or a wrong CRC or length
};

class Inflater {
 public:
  virtual ~Inflater() = default;
  Inflater() = default;
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  // Ready for a member from its first byte: a new file, or the member after one that ended.
  virtual void start_member() = 0;
  virtual InflateStep inflate(InflateSpans& spans) = 0;
};

// The inflater of `kind`; throws std::bad_alloc when its state cannot be had.
// ISA-L only where inflater_available says so.
std::unique_ptr<Inflater> make_inflater(InflaterKind kind);
bool inflater_available(InflaterKind kind);

// The inflater the program reads gzip input with, and its name ("ISA-L", "zlib").
InflaterKind fastest_inflater();
std::string_view inflater_name(InflaterKind kind);

}  // namespace obs

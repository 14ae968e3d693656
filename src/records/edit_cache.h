// What a record writer keeps of the record before, and small caches of field
// edits and field reads for fields whose values repeat across a file
// (temperatures from whole degrees, speeds from whole knots): an edit is a
// function of its value alone and a read of its text alone, so a text or
// value seen before is taken over instead of edited or read again.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace obs {

// The value each field of a record laid out in place was last edited from,
// as its 32 bits (so a negative zero differs from zero): a field whose value
// is the same again already holds its text and need not be edited.
template <std::size_t Fields>
class EditedValues {
  static_assert(Fields <= 32);

 public:
  // Whether `field` must be edited for a value of these bits; it then counts
  // as holding them. Every field must be edited the first time.
  bool changed(std::size_t field, std::uint32_t bits) {
    const std::uint32_t known = std::uint32_t{1} << field;
    if ((known_ & known) != 0 && bits_[field] == bits) return false;
    bits_[field] = bits;
    known_ |= known;
    return true;
  }

  // Records that `field` now holds the text of a value of these bits (after
  // a field was edited from another value than the one changed() was given).
  void hold(std::size_t field, std::uint32_t bits) {
    bits_[field] = bits;
    known_ |= std::uint32_t{1} << field;
  }

 private:
  std::array<std::uint32_t, Fields> bits_{};
  std::uint32_t known_ = 0;  // bit i: field i holds the value of bits_[i]
};

// The texts of the last values edited, one value per slot (direct-mapped on
// the value's 32 bits). put writes exactly what edit would write.
template <std::size_t Width, std::size_t Slots = 256>
class EditCache {
  static_assert(std::has_single_bit(Slots) && Slots >= 2 && Slots <= 65536);

 public:
  // Writes the Width characters that edit(out) writes for the value whose
  // bits are given: from the cache, or by calling edit and keeping its text.
  template <typename Edit>
  void put(char* out, std::uint32_t bits, Edit&& edit) {
    Slot& slot = slots_[slot_of(bits)];
    if (slot.filled && slot.bits == bits) {
      std::memcpy(out, slot.text, Width);
      return;
    }
    edit(out);
    slot.bits = bits;
    slot.filled = true;
    std::memcpy(slot.text, out, Width);
  }

 private:
  struct Slot {
    std::uint32_t bits = 0;
    bool filled = false;
    char text[Width] = {};
  };

  static std::size_t slot_of(std::uint32_t bits) {
    constexpr int shift = 32 - std::countr_zero(Slots);
    return static_cast<std::size_t>((bits * 2654435769u) >> shift);  // Fibonacci hashing
  }

  std::array<Slot, Slots> slots_{};
};

// The values read from the last texts of a field width, one text per slot.
// Width is 8 to 16: a text is kept as its first and its last eight characters.
// get gives what read gives for the same text, for texts read successfully.
template <std::size_t Width, std::size_t Slots = 256>
class ReadCache {
  static_assert(Width >= 8 && Width <= 16);
  static_assert(std::has_single_bit(Slots) && Slots >= 2 && Slots <= 65536);

 public:
  // Whether the Width characters at text were read into `bits`: from the
  // cache, or by calling read(text, bits), whose successful results are kept.
  template <typename Read>
  bool get(const char* text, std::uint32_t& bits, Read&& read) {
    std::uint64_t head, tail;
    std::memcpy(&head, text, 8);
    std::memcpy(&tail, text + Width - 8, 8);
    Slot& slot = slots_[slot_of(head, tail)];
    if (slot.filled && slot.head == head && slot.tail == tail) {
      bits = slot.bits;
      return true;
    }
    if (!read(text, bits)) return false;
    slot.head = head;
    slot.tail = tail;
    slot.bits = bits;
    slot.filled = true;
    return true;
  }

 private:
  struct Slot {
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    std::uint32_t bits = 0;
    bool filled = false;
  };

  static std::size_t slot_of(std::uint64_t head, std::uint64_t tail) {
    constexpr int shift = 64 - std::countr_zero(Slots);
    return static_cast<std::size_t>(((head ^ std::rotl(tail, 29)) * 0x9E3779B97F4A7C15u) >> shift);
  }

  std::array<Slot, Slots> slots_{};
};

}  // namespace obs

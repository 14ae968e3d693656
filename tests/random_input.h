// The random inputs of the tests that hold a fast path to its general path: a
// small linear congruential generator, the same sequence on every machine and
// every run, so that an input that fails comes back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace obs::test {

class RandomInput {
 public:
  explicit RandomInput(std::uint32_t seed) : state_(seed) {}

  // The next 32 bits of the sequence.
  std::uint32_t next() {
    state_ = state_ * 1664525u + 1013904223u;
    return state_;
  }

  // A number from 0 to range - 1, from the sequence's higher bits.
  std::uint32_t below(std::uint32_t range) { return (next() >> 8) % range; }
  std::uint32_t below(std::size_t range) { return below(static_cast<std::uint32_t>(range)); }

  // A text of `length` characters, each drawn from `alphabet`.
  std::string text(std::size_t length, std::string_view alphabet) {
    std::string result(length, ' ');
    for (char& c : result) c = alphabet[below(alphabet.size())];
    return result;
  }

 private:
  std::uint32_t state_;
};

}  // namespace obs::test

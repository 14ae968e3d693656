// Fuzz target: free-format reads of integers, reals and texts, over one line in
// memory and over a source of many records.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "records/free_format.h"
#include "records/record_io.h"

namespace {

struct Targets {
  std::vector<int> integers;
  std::vector<float> reals;
  std::vector<std::string> texts;
  std::vector<obs::ListItem> items;
};

// Up to eight items of kinds and text lengths chosen by the input.
void choose_items(FuzzedDataProvider& data, Targets& t) {
  const int count = data.ConsumeIntegralInRange<int>(1, 8);
  t.integers.reserve(8);
  t.reals.reserve(8);
  t.texts.reserve(8);
  for (int k = 0; k < count; ++k) {
    switch (data.ConsumeIntegralInRange<int>(0, 2)) {
      case 0:
        t.items.push_back(obs::ListItem::integer(t.integers.emplace_back(0)));
        break;
      case 1:
        t.items.push_back(obs::ListItem::real(t.reals.emplace_back(0.0f)));
        break;
      default: {
        const int length = data.ConsumeIntegralInRange<int>(0, 140);
        t.items.push_back(obs::ListItem::text(t.texts.emplace_back(static_cast<std::size_t>(length), '#'), length));
      }
    }
  }
}

// Every text item keeps its fixed length, whatever the read did.
void check_texts(const Targets& t) {
  std::size_t k = 0;
  for (const obs::ListItem& item : t.items) {
    if (item.type() != obs::ListItem::Type::text) continue;
    if (t.texts[k++].size() != static_cast<std::size_t>(item.length())) __builtin_trap();
  }
}

// Points copy's items at copy's own targets, in the kinds and lengths of model's.
void rebind(const Targets& model, Targets& copy) {
  std::size_t integer = 0, real = 0, text = 0;
  for (const obs::ListItem& item : model.items) {
    switch (item.type()) {
      case obs::ListItem::Type::integer: copy.items.push_back(obs::ListItem::integer(copy.integers[integer++])); break;
      case obs::ListItem::Type::real: copy.items.push_back(obs::ListItem::real(copy.reals[real++])); break;
      case obs::ListItem::Type::text:
        copy.items.push_back(obs::ListItem::text(copy.texts[text++], item.length()));
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  const bool over_source = data.ConsumeBool();
  const bool logicals = data.ConsumeBool();
  Targets t;
  choose_items(data, t);
  const std::string text = data.ConsumeRemainingBytesAsString();

  // One record without line ends reads the same in memory and from a source
  // (which drops a byte-order mark at its start).
  if (text.find_first_of("\r\n") == std::string::npos) {
    std::string_view line(text);
    if (line.substr(0, obs::utf8_byte_order_mark.size()) == obs::utf8_byte_order_mark) {
      line.remove_prefix(obs::utf8_byte_order_mark.size());
    }
    Targets in_memory = t;
    Targets from_source = t;
    in_memory.items.clear();
    from_source.items.clear();
    rebind(t, in_memory);
    rebind(t, from_source);
    obs::ListReader line_reader{line};
    obs::RecordSource source = obs::RecordSource::from_text("fuzz", text);
    obs::ListReader source_reader(source);
    line_reader.set_accept_logicals(logicals);
    source_reader.set_accept_logicals(logicals);
    const obs::ListStatus line_status = line_reader.read(in_memory.items.data(), in_memory.items.size());
    const obs::ListStatus source_status = source_reader.read(from_source.items.data(), from_source.items.size());
    if (line_status != source_status || in_memory.integers != from_source.integers ||
        in_memory.texts != from_source.texts) {
      __builtin_trap();
    }
    for (std::size_t k = 0; k < in_memory.reals.size(); ++k) {
      if (std::memcmp(&in_memory.reals[k], &from_source.reals[k], sizeof(float)) != 0) __builtin_trap();
    }
  }

  if (!over_source) {
    obs::ListReader reader{std::string_view(text)};
    reader.set_accept_logicals(logicals);
    for (int pass = 0; pass < 2; ++pass) {
      reader.read(t.items.data(), t.items.size());
      check_texts(t);
      if (reader.line_number() != 1) __builtin_trap();
    }
    return 0;
  }

  long records = 1;
  for (char c : text) records += c == '\n';
  obs::RecordSource source = obs::RecordSource::from_text("fuzz", text);
  obs::ListReader reader(source);
  reader.set_accept_logicals(logicals);
  // Each read starts at a new record, so the reads end within records + 1.
  for (long reads = 0;; ++reads) {
    if (reads > records + 1) __builtin_trap();
    const obs::ListStatus status = reader.read(t.items.data(), t.items.size());
    check_texts(t);
    if (reader.line_number() < 0 || reader.line_number() > records) __builtin_trap();
    if (status == obs::ListStatus::end_of_data) break;
  }
  return 0;
}

// The inflater of a build: ISA-L's when it was built with it, else zlib's.
#include "records/inflater.h"

#include <new>

namespace obs {

std::unique_ptr<Inflater> make_zlib_inflater();
std::unique_ptr<Inflater> make_isal_inflater();  // in a build with ISA-L only

bool inflater_available(InflaterKind kind) {
#ifdef OBS2SAMSON_WITH_ISAL
  return kind == InflaterKind::zlib || kind == InflaterKind::isal;
#else
  return kind == InflaterKind::zlib;
#endif
}

std::unique_ptr<Inflater> make_inflater(InflaterKind kind) {
#ifdef OBS2SAMSON_WITH_ISAL
  if (kind == InflaterKind::isal) return make_isal_inflater();
#endif
  if (kind != InflaterKind::zlib) throw std::bad_alloc();  // not in this build: see inflater_available
  return make_zlib_inflater();
}

InflaterKind fastest_inflater() {
  return inflater_available(InflaterKind::isal) ? InflaterKind::isal : InflaterKind::zlib;
}

std::string_view inflater_name(InflaterKind kind) { return kind == InflaterKind::isal ? "ISA-L" : "zlib"; }

}  // namespace obs

/*
 * Builds a zip archive in memory with libzip: the archive is written into a buffer source, which
 * is then read back as bytes.
 */
#include "bake/zip_writer.h"

#include <zip.h>

namespace bake {

engine::Bytes Zip(const Entries& entries) {
  // A DOS date has the day in the low five bits, the month above it, then the years since 1980. A
  // fixed date keeps the time of the bake out of the bytes.
  constexpr zip_uint16_t kFirstOfJanuary1980 = 1 << 5 | 1;
  const auto expect = [](bool done) {
    if (!done) throw std::runtime_error("cannot make a zip archive");
  };
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                     &zip_discard);
  expect(zip != nullptr);
  zip_source_keep(buffer.get());  // the archive gives up its share when it closes

  for (const auto& [name, bytes] : entries) {
    // The bytes are not copied, and libzip reads them in zip_close, so the entries must live until
    // then.
    zip_source_t* source = zip_source_buffer(zip.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
    expect(index >= 0);
    zip_set_file_compression(zip.get(), index, ZIP_CM_STORE, 0);
    zip_file_set_dostime(zip.get(), index, 0, kFirstOfJanuary1980, 0);
  }
  expect(zip_close(zip.get()) == 0);
  // A successful zip_close has freed the archive, so zip_discard must not run on it. After a
  // failure it still does.
  std::ignore = zip.release();

  zip_stat_t stat;
  expect(zip_source_stat(buffer.get(), &stat) == 0 && zip_source_open(buffer.get()) == 0);
  engine::Bytes archive(stat.size, '\0');
  expect(zip_source_read(buffer.get(), archive.data(), stat.size) == static_cast<zip_int64_t>(stat.size));
  return archive;
}

}  // namespace bake

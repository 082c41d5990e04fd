/*
 * Encodes frames with libtheora and interleaves them with a finished Vorbis stream in one Ogg
 * file. Pages of both streams are collected with a time, sorted by it and joined. Header pages get
 * negative times, which puts them ahead of the first frame at zero. The two streams are told apart
 * by their serial numbers, so these must differ.
 */
#include "bake/video/theora_writer.h"

#include <theora/theoraenc.h>

#include <algorithm>
#include <array>

#include "engine/audio/vorbis_reader.h"

namespace bake {
using namespace engine;
namespace {

constexpr int kQuality = 52;  // of 63
constexpr int kSerial = 2;    // the sound's is 1

// A file holds the first page of each stream, then their other headers, then the rest in order of time.
constexpr double kOpening = -2;
constexpr double kHeader = -1;

// Keeps its own copy of the bytes, because an ogg_page merely points into libogg's buffers, which
// later calls reuse.
struct Page {
  Page(double time, const ogg_page& page) : time(time), bytes(page.header, page.header + page.header_len) {
    bytes.append(page.body, page.body + page.body_len);
  }

  double time;
  Bytes bytes;
};

void AddSoundPages(ByteView vorbis, std::vector<Page>& pages) {
  const double rate = VorbisReader(Bytes(vorbis)).Rate();
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  vorbis.copy(ogg_sync_buffer(&sync, std::ssize(vorbis)), vorbis.size());
  ogg_sync_wrote(&sync, std::ssize(vorbis));
  double time = kHeader;
  for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
    // Header pages have position 0 and keep the header time. A page on which no packet ends has
    // position -1 and takes the time of the page before it. At a rate of 44100, position 88200 is
    // second 2.
    if (ogg_page_granulepos(&page) > 0) time = static_cast<double>(ogg_page_granulepos(&page)) / rate;
    pages.emplace_back(ogg_page_bos(&page) ? kOpening : time, page);
  }
  ogg_sync_clear(&sync);
}

// By BT.601, with colour at half the resolution.
class Planes {
 public:
  Planes(const Image& image, IVec2 frame) {
    // The fourth number is the offset, multiplied by the 1 that Average leaves in w. Black gives a
    // brightness of 16, white 0.859 * 255 + 16, about 235.
    const std::array<Vec4, 3> weights{
        {{0.257f, 0.504f, 0.098f, 16}, {-0.148f, -0.291f, 0.439f, 128}, {0.439f, -0.368f, -0.071f, 128}}};
    for (int i = 0; i < 3; ++i) {
      const int step = i == 0 ? 1 : 2;
      const IVec2 size = frame / step;
      // The planes have the size of the padded frame; what the picture does not cover stays zero.
      _bytes[i].resize(static_cast<size_t>(size.x) * size.y);
      // The buffer points into this object's own vectors, so a copy of a Planes would still point
      // into the first one.
      buffer[i] = {size.x, size.y, size.x, _bytes[i].data()};
      for (int y = 0; y < image.Height() / step; ++y) {
        for (int x = 0; x < image.Width() / step; ++x) {
          // The rows are turned over: at a height of 720, row 0 of the brightness reads image row
          // 719, and row 0 of a colour plane reads rows 718 and 719.
          const Vec4 color = Average(image, {x * step, image.Height() - (y + 1) * step}, step);
          _bytes[i][y * size.x + x] = static_cast<uint8_t>(std::lround(glm::dot(color, weights[i])));
        }
      }
    }
  }

  th_ycbcr_buffer buffer;

 private:
  static Vec4 Average(const Image& image, IVec2 corner, int side) {
    Vec4 sum(0);
    for (int i = 0; i < side * side; ++i) {
      const Pixel pixel = image.At(corner.x + i % side, corner.y + i / side);
      // The 1 in w counts the pixels, so dividing by w gives the mean and leaves w at 1.
      sum += Vec4(pixel.r, pixel.g, pixel.b, 1);
    }
    return sum / sum.w;
  }

  std::array<std::vector<uint8_t>, 3> _bytes;
};

}  // namespace

Bytes EncodeTheora(IVec2 size, int frameRate, int frames, const std::function<Image(int)>& picture, ByteView vorbis) {
  // Theora codes whole blocks of 16 pixels, so the frame is rounded up, 1080 to 1088, and
  // pic_width and pic_height tell players what to show.
  const IVec2 frameSize = (size + 15) / 16 * 16;
  th_info info;
  // This leaves the pixel format at its default, 4:2:0, the layout that Planes fills.
  th_info_init(&info);
  info.frame_width = frameSize.x;
  info.frame_height = frameSize.y;
  info.pic_width = size.x;
  info.pic_height = size.y;
  info.fps_numerator = frameRate;
  info.fps_denominator = 1;
  info.quality = kQuality;
  const std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)> encoder(th_encode_alloc(&info), &th_encode_free);
  if (!encoder) throw std::runtime_error("cannot encode a video of this size");

  ogg_stream_state stream;
  ogg_stream_init(&stream, kSerial);
  const std::unique_ptr<ogg_stream_state, decltype(&ogg_stream_clear)> clearing(&stream, &ogg_stream_clear);
  std::vector<Page> pages;
  ogg_packet packet;
  const auto add = [&](double time) {
    ogg_stream_packetin(&stream, &packet);
    // Flushing after every packet keeps frames from sharing a page, so that each page can be
    // sorted by the time of its frame.
    for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) pages.emplace_back(time, page);
  };

  th_comment comment;
  th_comment_init(&comment);
  while (th_encode_flushheader(encoder.get(), &comment, &packet) > 0) add(pages.empty() ? kOpening : kHeader);
  // The encoder's packets are drained after each picture, before the next goes in. The flag passed
  // with the last frame marks the end of the stream.
  for (int frame = 0; frame < frames; ++frame) {
    Planes planes(picture(frame), frameSize);
    if (th_encode_ycbcr_in(encoder.get(), planes.buffer) != 0) throw std::runtime_error("cannot encode a frame");
    while (th_encode_packetout(encoder.get(), frame + 1 == frames, &packet) > 0) add(1.0 * frame / frameRate);
  }

  if (!vorbis.empty()) AddSoundPages(vorbis, pages);
  // The sort must be stable: header pages of a stream share one time and have to stay in their
  // order.
  std::ranges::stable_sort(pages, {}, &Page::time);
  Bytes file;
  for (const Page& page : pages) file += page.bytes;
  return file;
}

}  // namespace bake

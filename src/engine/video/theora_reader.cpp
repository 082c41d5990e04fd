/*
 * Decodes the Theora stream of an Ogg file held in memory. The constructor finds the stream, reads
 * its headers and sets up the decoder; then NextFrame decodes one frame at a time and Picture
 * converts the latest. Bytes pass from unread through sync, which yields pages, and through
 * stream, which yields packets. The reader keeps only a view of the file, whose bytes must outlive
 * it.
 */
#include "engine/video/theora_reader.h"

#include <theora/theoradec.h>

#include <algorithm>

#include "engine/core/value.h"

namespace engine {
namespace {

constexpr unsigned kLongestSide = 4096;
constexpr double kShortestFrame = 1.0 / 120;
constexpr double kLongestFrame = 2;

// By BT.601, with video's narrow range.
Pixel FromYCbCr(int y, int cb, int cr) {
  // The factors are scaled by 256, and 128 rounds before the shift: white, y 235, gives 298 * 219
  // + 128 = 65390, and so 255.
  const auto byte = [](int scaled) { return static_cast<uint8_t>(std::clamp((scaled + 128) >> 8, 0, 255)); };
  const int light = 298 * (y - 16);
  cb -= 128;
  cr -= 128;
  return {byte(light + 409 * cr), byte(light - 100 * cb - 208 * cr), byte(light + 516 * cb), 255};
}

}  // namespace

struct TheoraReader::State {
  State() {
    ogg_sync_init(&sync);
    th_info_init(&info);
    th_comment_init(&comment);
  }
  // Runs also when the reader's constructor throws, with decoder and perhaps setup still null.
  ~State() {
    th_decode_free(decoder);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
  }

  // False once the file is used up. The page points into sync's buffer and holds only until the
  // next call, so it has to go into stream at once.
  bool NextPage(ogg_page& page) {
    while (ogg_sync_pageout(&sync, &page) != 1) {
      if (unread.empty()) return false;
      constexpr long kChunk = 16384;
      const size_t count = unread.copy(ogg_sync_buffer(&sync, kChunk), kChunk);
      ogg_sync_wrote(&sync, static_cast<long>(count));
      unread.remove_prefix(count);
    }
    return true;
  }

  // A file opens with the first page of each of its streams.
  void FindStream() {
    for (ogg_page page; NextPage(page) && ogg_page_bos(&page);) {
      if (!ByteView(reinterpret_cast<const char*>(page.body), page.body_len).starts_with("\x80theora")) continue;
      ogg_stream_init(&stream, ogg_page_serialno(&page));
      ogg_stream_pagein(&stream, &page);
      return;
    }
    throw ContentError("not an Ogg Theora video");
  }

  // False only at the stream's marked end. A gap in the data, or a file that stops before that
  // end, throws.
  bool NextPacket(ogg_packet& packet) {
    for (ogg_page page;;) {
      const int result = ogg_stream_packetout(&stream, &packet);
      if (result == 1) return true;
      if (result == 0 && ogg_stream_eos(&stream)) return false;
      if (result < 0 || !NextPage(page)) throw ContentError("the video is damaged or cut short");
      ogg_stream_pagein(&stream, &page);  // refuses the pages of other streams
    }
  }

  ByteView unread;
  ogg_sync_state sync{};
  ogg_stream_state stream{};
  th_info info{};
  th_comment comment{};
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
};

TheoraReader::TheoraReader(ByteView file) : _state(std::make_unique<State>()) {
  State& state = *_state;
  state.unread = file;
  state.FindStream();
  // The setup appears with the last of the three headers, so the loop stops before it takes the
  // first frame's packet.
  for (ogg_packet packet; !state.setup;) {
    if (!state.NextPacket(packet) || th_decode_headerin(&state.info, &state.comment, &state.setup, &packet) <= 0) {
      throw ContentError("the video's header is damaged");
    }
  }
  // A frame rate of 0 divides to infinity or NaN, which fails these comparisons. The size has to
  // pass before the decoder allocates memory for it.
  const bool sane = std::max(state.info.frame_width, state.info.frame_height) <= kLongestSide && Size().x > 0 &&
                    Size().y > 0 && FrameSeconds() >= kShortestFrame && FrameSeconds() <= kLongestFrame;
  if (sane) state.decoder = th_decode_alloc(&state.info, state.setup);
  if (!state.decoder) throw ContentError("the video's size or frame rate is out of range");
}

TheoraReader::~TheoraReader() = default;

IVec2 TheoraReader::Size() const { return {_state->info.pic_width, _state->info.pic_height}; }

double TheoraReader::FrameSeconds() const {
  return static_cast<double>(_state->info.fps_denominator) / _state->info.fps_numerator;
}

bool TheoraReader::NextFrame() {
  ogg_packet packet;
  if (!_state->NextPacket(packet)) return false;
  if (th_decode_packetin(_state->decoder, &packet, nullptr) < 0) throw ContentError("a frame of the video is damaged");
  return true;
}

Image TheoraReader::Picture() const {
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(_state->decoder, planes);
  // Each shift is 1 where the colour planes are smaller than the light one, otherwise 0: with 1,
  // columns 4 and 5 share sample 2.
  const int xShift = planes[1].width < planes[0].width;
  const int yShift = planes[1].height < planes[0].height;
  const IVec2 corner(_state->info.pic_x, _state->info.pic_y);

  Image image(Size());
  for (int y = 0; y < image.Height(); ++y) {
    // The image counts its rows from the other end than the planes: at height 240 with no offset,
    // y 0 reads row 239.
    const ptrdiff_t row = corner.y + image.Height() - 1 - y;
    const uint8_t* light = planes[0].data + row * planes[0].stride;
    const uint8_t* blue = planes[1].data + (row >> yShift) * planes[1].stride;
    const uint8_t* red = planes[2].data + (row >> yShift) * planes[2].stride;
    for (int x = 0, column = corner.x; x < image.Width(); ++x, ++column) {
      image.At(x, y) = FromYCbCr(light[column], blue[column >> xShift], red[column >> xShift]);
    }
  }
  return image;
}

}  // namespace engine

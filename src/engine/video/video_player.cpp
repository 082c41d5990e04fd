/*
 * Plays a video once inside a canvas graphic. The first update opens the bytes, the reader, the
 * texture and the voice; later ones decode frames against unscaled time until the reader runs out
 * or throws. Both endings pass through Close, which sets `_over`, so that later updates do
 * nothing. The texture is not released there, so the last picture is still drawn afterwards.
 */
#include "engine/video/video_player.h"

#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/render/draw_list.h"
#include "engine/storage/files.h"

namespace engine {

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
  type.Base<Graphic>().Field("file", &VideoPlayer::file).Field("background", &VideoPlayer::background).Main("file");
}

std::optional<Vec2> VideoPlayer::NaturalSize(std::optional<float> width, std::optional<float> height) const {
  return _picture ? std::optional(InProportion(_picture->Size(), width, height)) : std::nullopt;
}

void VideoPlayer::Draw(DrawList& list, const Rect& area, Color tint) {
  list.AddQuad(nullptr, area, kWholeTexture, background * tint);
  if (!_picture) return;
  // The smaller ratio fits the whole picture: 1920x1080 in an area of 960x1080 gives 0.5 and 1, so
  // it is drawn at 960x540 in the middle, with the background above and below.
  const Vec2 room = area.Size() / Vec2(_picture->Size());
  const Vec2 half = Vec2(_picture->Size()) * std::min(room.x, room.y) / 2.f;
  list.AddQuad(_picture.get(), Rect::Between(area.Center() - half, area.Center() + half), kWholeTexture, tint);
}

void VideoPlayer::OnUpdate() {
  if (_over) return;
  try {
    if (!_reader) Open();
    if (Advance()) return;
  } catch (const std::runtime_error& error) {
    LogWarning("Cannot play the video \"{}\": {}", file, error.what());
    // Closing comes before the signal, so its handlers find the player already finished.
    Close();
    return failed.Raise(error.what());
  }
  Close();
  ended.Raise();
}

void VideoPlayer::Open() {
  auto bytes = file.starts_with('/') ? TryReadFile(file) : Use<Assets>().Read(file + ".ogv");
  if (!bytes) throw ContentError("there is no such file");
  _bytes = std::move(*bytes);
  // The reader keeps looking at `_bytes`, so these must be in place before it is made and stay
  // untouched while it lives.
  _picture = std::make_shared<Texture>(_reader.emplace(_bytes).Size());

  _sound = std::make_shared<Voice>();
  _sound->name = file;
  _sound->clip = AudioClip::FromOgg(file, _bytes);
  _sound->bus = Bus::Groups;
  Use<Mixer>().Start(_sound);
}

bool VideoPlayer::Advance() {
  // A late frame decodes those it missed, and shows only the last.
  const bool due = _overdue >= 0;
  // With frames of 0.04 s and 0.1 s overdue, three are decoded and -0.02 remains. The initial 0
  // makes the first frame due at once.
  for (; _overdue >= 0; _overdue -= _reader->FrameSeconds()) {
    if (!_reader->NextFrame()) return false;
  }
  if (due) _picture->Write(_reader->Picture());
  _overdue += Use<Clock>().unscaledDelta;
  return true;
}

void VideoPlayer::Close() {
  _over = true;
  // The reader goes before the bytes that it reads.
  _reader.reset();
  // Swapping with an empty temporary hands over the storage to be freed, where clear() could keep
  // the capacity.
  Bytes().swap(_bytes);
  if (_sound) std::exchange(_sound, nullptr)->Stop();
}

void RegisterVideoTypes(TypeRegistry& types) { types.Add<VideoPlayer>(); }

}  // namespace engine

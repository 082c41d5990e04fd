// Plays an Ogg Theora video once, with its sound, fitted into its rectangle on a canvas. It begins at its first update,
// so a first-frame step may still choose the file and listen. Exactly one of `ended` and `failed` is raised.
#pragma once

#include <optional>

#include "engine/audio/voice.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/video/theora_reader.h"

namespace engine {

class TypeRegistry;

class VideoPlayer : public Graphic {
 public:
  static void Describe(Type<VideoPlayer>& type);

  std::optional<Vec2> NaturalSize(std::optional<float> width = {}, std::optional<float> height = {}) const override;
  void Draw(DrawList& list, const Rect& area, Color tint) override;

  std::string file;  // a film's name in a package, or an absolute path
  Color background{0, 0, 0, 1};

  Signal<> ended;
  Signal<const std::string&> failed;  // with the reason

 protected:
  void OnUpdate() override;
  void OnDestroy() override { Close(); }

 private:
  void Open();
  // False when the video is over.
  bool Advance();
  void Close();

  Bytes _bytes;
  std::optional<TheoraReader> _reader;
  std::shared_ptr<Texture> _picture;
  std::shared_ptr<Voice> _sound;
  double _overdue = 0;  // seconds since the next frame was due
  bool _over = false;
};

void RegisterVideoTypes(TypeRegistry& types);

}  // namespace engine

// One piece of sound: an effect, a spoken line or a tune. Loading reads only its length; the samples stay in the
// package until they are played, and are decoded as they sound.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/package.h"

namespace engine {

class AudioClip {
 public:
  // The document "name.sound" ({length, loop, volume}) beside the entry "name.ogg". A group's name gives its first
  // clip. Folders may be separated by either slash.
  static std::shared_ptr<AudioClip> Load(Package& package, std::string_view name);
  // The Vorbis stream of an Ogg file, which may hold a video too. Null when it has none.
  static std::shared_ptr<AudioClip> FromOgg(std::string name, Bytes file);

  const std::string& Name() const { return _name; }
  // In seconds.
  float Length() const { return _length; }
  bool Loops() const { return _loops; }
  float Volume() const { return _volume; }
  // Ogg Vorbis. Throws ContentError when the package is damaged.
  Bytes ReadSamples() const;

 private:
  std::string _name;
  float _length = 0;
  float _volume = 1;
  bool _loops = false;
  std::shared_ptr<const Package> _package;
  std::string _entry;
};

}  // namespace engine

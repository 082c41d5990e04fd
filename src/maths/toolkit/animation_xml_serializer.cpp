/*
 * Moves sound events between a controller and XML. Reading goes from bytes through Parse to a
 * record, whose LoadSettings builds fresh events for the controller; writing starts with Of, which
 * copies the controller's events into a record for SaveFile. Both directions take the root
 * element's name from SoundEventFiles, so a file written under one name is not read under another.
 */
#include "maths/toolkit/animation_xml_serializer.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/storage/files.h"
#include "foundation/engine_support/scene_node_extensions.h"
#include "maths/toolkit/base_animation_controller.h"

namespace Vyx::Toolkit {
namespace {

// Asks for the asset on each call, and falls back to the defaults in the struct when there is
// none.
SoundEventFiles Files() {
  const auto files = TryLoad<SoundEventFiles>("sound_events");
  return files ? *files : SoundEventFiles();
}

std::optional<AnimationControllerXmlProxy> Parse(const Bytes& text, const std::string& fileName) {
  pugi::xml_document document;
  const bool wellFormed = document.load_buffer(text.data(), text.size());
  const pugi::xml_node root = document.child(Files().rootElement.c_str());
  // Both tests are needed: pugixml keeps what it parsed before an error, so a broken file may
  // still have a root, and a well-formed one may have a different root.
  if (!wellFormed || !root) {
    LogError("The sound events of \"{}\" cannot be read", fileName);
    return std::nullopt;
  }
  AnimationControllerXmlProxy record{root.attribute("Name").value(), {}};
  // A missing "AudioEvents" gives a null node with no children, and so a valid record without
  // events.
  for (const pugi::xml_node event : root.child("AudioEvents").children("AudioEvent")) {
    const Value time = event.attribute("TimeToPlay").value();  // not as_float, which follows the process's locale
    // A time that is not a number becomes 0, and an event without a "Sound" attribute gets "None",
    // which plays nothing.
    record.AudioEvents.push_back({event.attribute("AnimationName").value(), time.IsNumber() ? time.AsFloat() : 0,
                                  event.attribute("Sound").as_string("None")});
  }
  return record;
}

}  // namespace

void SoundEventFiles::Describe(Type<SoundEventFiles>& type) {
  type.Field("folder", &SoundEventFiles::folder).Field("rootElement", &SoundEventFiles::rootElement);
}

void AudioEventProxy::LoadSettings(SoundAnimationEvent& soundEvent, Node& controllerNode) const {
  soundEvent.AnimationName = AnimName;
  soundEvent.TimeToPlay = TimeToPlay;
  soundEvent.Sound = Sound;
  // The file holds no target, so the sound is always tied to the controller's own node.
  soundEvent.TargetObject = controllerNode;
}

AnimationControllerXmlProxy AnimationControllerXmlProxy::Of(std::string name,
                                                            const BaseAnimationController& controller) {
  AnimationControllerXmlProxy record{std::move(name), {}};
  record.AddAudioEvents(controller.AnimationEvents);
  LogInfo("Made a backup for \"{0}\".", controller.Name());
  return record;
}

void AnimationControllerXmlProxy::AddAudioEvents(const std::vector<std::shared_ptr<IAnimationEvent>>& events) {
  for (const auto& event : events) {
    // Other kinds of event are passed over, so a record keeps only the sounds, in their order.
    if (const auto* sound = dynamic_cast<const SoundAnimationEvent*>(event.get())) {
      AudioEvents.push_back({sound->AnimationName, sound->TimeToPlay, sound->Sound});
    }
  }
}

void AnimationControllerXmlProxy::LoadSettings(BaseAnimationController& controller) const {
  // Events of every kind go, not just sounds, and a record without events leaves the controller
  // with none.
  controller.AnimationEvents.clear();
  for (const AudioEventProxy& proxy : AudioEvents) {
    const auto event = std::make_shared<SoundAnimationEvent>();
    proxy.LoadSettings(*event, controller.GetNode());
    controller.AnimationEvents.push_back(event);
  }
  LogInfo("Restored events count: {0} audio", AudioEvents.size());
  LogInfo("\"{0}\" restored from backup.", controller.Name());
}

namespace AnimationXMLSerializer {

void RestoreSettings(BaseAnimationController& controller, std::optional<std::string> name) {
  const std::string fileName = name ? std::move(*name) : SceneNodeExtensions::GetTemplateName(controller.GetNode());
  // When no record can be read, the controller keeps the events it has.
  if (const auto record = LoadFromResources(Files().folder, fileName)) record->LoadSettings(controller);
}

// Reads from the game's assets. With the default folder and the name "Cat", the prefix
// "/Resources/" is cut off and the entry is "SavedSettings/CharControllers/Cat.xml".
std::optional<AnimationControllerXmlProxy> LoadFromResources(std::string_view path, const std::string& fileName) {
  constexpr std::string_view kResources = "/Resources/";
  if (path.starts_with(kResources)) path.remove_prefix(kResources.size());
  const std::string entry = fmt::format("{}/{}.xml", path, fileName);
  if (const auto text = Use<Assets>().Read(entry)) return Parse(*text, fileName);
  LogWarning(R"(Couldn't find file "{0}" at "{1}"!)", fileName, entry);
  return std::nullopt;
}

// Reads from disk instead of the assets, and returns nothing, without a warning, when the file
// cannot be read.
std::optional<AnimationControllerXmlProxy> LoadFile(const std::filesystem::path& path, const std::string& fileName) {
  const auto text = TryReadFile(path / (fileName + ".xml"));
  return text ? Parse(*text, fileName) : std::nullopt;
}

void SaveFile(const std::filesystem::path& path, const std::string& fileName,
              const AnimationControllerXmlProxy& record) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = document.append_child(Files().rootElement.c_str());
  root.append_attribute("Name") = record.Name.c_str();
  pugi::xml_node list = root.append_child("AudioEvents");
  for (const AudioEventProxy& proxy : record.AudioEvents) {
    pugi::xml_node event = list.append_child("AudioEvent");
    event.append_attribute("AnimationName") = proxy.AnimName.c_str();
    // fmt writes the shortest text that reads back as the same float, with a point in any locale:
    // 0.35f becomes "0.35".
    event.append_attribute("TimeToPlay") = fmt::to_string(proxy.TimeToPlay).c_str();
    event.append_attribute("Sound") = proxy.Sound.c_str();
  }
  std::ostringstream text;
  document.save(text, "  ");
  WriteFile(path / (fileName + ".xml"), text.str());
}

}  // namespace AnimationXMLSerializer

}  // namespace Vyx::Toolkit

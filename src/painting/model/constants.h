// The names that the painting game's code and content share.
#pragma once

namespace Tintwork {

namespace ConfigConstants {
// The slashes at both ends let it stand between a root folder and a file name with no separator
// added: root + "/gallery/" + name. Being inline, each constant here is one object for the whole
// program, however many files include the header.
inline constexpr char GalleryPath[] = "/gallery/";
}

namespace SceneNameConstants {
// A request to leave carries a scene as plain text in TargetScene, so a misspelt literal would
// compile; these constants let the compiler catch the slip.
inline constexpr char Menu[] = "Menu";
inline constexpr char ChickenAndDragon[] = "ChickenAndDragon";
inline constexpr char FoxFlowers[] = "FoxFlowers";
inline constexpr char StarBear[] = "StarBear";
inline constexpr char TuchkaNewYear[] = "TuchkaNewYear";
inline constexpr char FreePainting[] = "FreePainting";
}  // namespace SceneNameConstants

namespace PlaylistNames {
// Here the constant and its text differ: MainMenu stands for "MusicInMenu", so search the content
// for the text and not for the constant.
inline constexpr char MainMenu[] = "MusicInMenu";
inline constexpr char GameplayList[] = "MusicInGame";
}  // namespace PlaylistNames

namespace AnimatorConstants {
inline constexpr char ShowStamps[] = "ShowStamps";
// The suffixes State, Key and TriggerName belong to the constants only; the text is the bare word,
// as in "End", "Next" and "Prev".
inline constexpr char EndState[] = "End";
inline constexpr char NextKey[] = "Next";
inline constexpr char PrevStateTriggerName[] = "Prev";
inline constexpr char Stage[] = "Stage";
inline constexpr char StageCompleted[] = "StageCompleted";
inline constexpr char Drag[] = "Drag";
inline constexpr char StartdrawingTriggerName[] = "StartDrawing";
inline constexpr char FirstStateName[] = "Default";
inline constexpr char ShowAllStateName[] = "ShowAll";
inline constexpr char HideAllStateName[] = "HideAll";
inline constexpr char PaintPanelShow[] = "Paint";
}  // namespace AnimatorConstants

namespace CharacterNames {
inline constexpr char Rocket[] = "Rocket";
inline constexpr char Bear[] = "Bear";
inline constexpr char Fox[] = "Fox";
inline constexpr char Chicken[] = "Chicken";
inline constexpr char Dragon[] = "Dragon";
inline constexpr char Egg[] = "Egg";
inline constexpr char EggPlant[] = "EggPlant";
// The capital R is part of the text, and "Mushroom" would not compare equal to it.
inline constexpr char MushRoom[] = "MushRoom";
inline constexpr char Apple[] = "Apple";
inline constexpr char Flower[] = "Flower";
inline constexpr char Tuchka[] = "Tuchka";
inline constexpr char Fir[] = "Fir";
}  // namespace CharacterNames

// The properties of the painting materials.
namespace MaterialKeys {
inline constexpr char MainTex[] = "_MainTex";    // the paint
inline constexpr char AlphaTex[] = "_AlphaTex";  // the atlas page: the drawing that the paint shows through
inline constexpr char Color[] = "_Color";
}  // namespace MaterialKeys

}  // namespace Tintwork

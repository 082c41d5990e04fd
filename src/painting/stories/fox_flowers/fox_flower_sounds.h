// The sounds of the fox's story.
#pragma once

namespace Tintwork::FoxFlowerSounds {

// Gives the fox's story the names of its sounds, which FoxFlowersStory::SoundsOnStates pairs with
// the animation states that start them. The text, not the constant's name, is what gets passed on,
// and the two can differ: FoxFinalMove holds "finalMove".
inline constexpr char FoxAppear[] = "foxAppear";
inline constexpr char FoxBody[] = "foxBody";
inline constexpr char FoxTail[] = "foxTail";
inline constexpr char FoxHand[] = "foxHand";
inline constexpr char FoxLeg[] = "foxLeg";
inline constexpr char FoxFinish[] = "foxFinish";
inline constexpr char WaterFirstFlower[] = "waterFirst";
inline constexpr char GrowUp[] = "growUp";
inline constexpr char FlowerAction[] = "flowerAction";
inline constexpr char FlowerActionTwo[] = "flowerActionTwo";
inline constexpr char FlowerFinish[] = "flowerFinish";
inline constexpr char WaterSecondFlower[] = "waterSecond";
inline constexpr char WaterThirdFlower[] = "waterThird";
inline constexpr char FoxFinalMove[] = "finalMove";

}  // namespace Tintwork::FoxFlowerSounds

// The sounds of the bear's story.
#pragma once

namespace Tintwork::StarBearSoundConstants {

// Names the sounds of the bear's story, each text the same as its constant.
// StarBearStory::SoundsOnStates ties twelve of them to animation states. The other three are
// played directly from code: rocketButtonClick on the pad's button, rocketEngineTap on a counted
// press, and vazozToRocket as the bear sets off.
inline constexpr char vazozHeadAppear[] = "vazozHeadAppear";
inline constexpr char vazozBodyAppear[] = "vazozBodyAppear";
inline constexpr char vazozHandAppear[] = "vazozHandAppear";
inline constexpr char vazozLegAppear[] = "vazozLegAppear";
inline constexpr char vazozPainted[] = "vazozPainted";
inline constexpr char rocketButtonClick[] = "rocketButtonClick";
inline constexpr char rocketStage1Set[] = "rocketStage1Set";
inline constexpr char rocketStage1Finish[] = "rocketStage1Finish";
inline constexpr char rocketStage2Set[] = "rocketStage2Set";
inline constexpr char rocketStage2Finish[] = "rocketStage2Finish";
inline constexpr char rocketStage3Set[] = "rocketStage3Set";
inline constexpr char rocketStage3Finish[] = "rocketStage3Finish";
inline constexpr char vazozToRocket[] = "vazozToRocket";
inline constexpr char rocketEngineTap[] = "rocketEngineTap";
inline constexpr char rocketStart[] = "rocketStart";

}  // namespace Tintwork::StarBearSoundConstants

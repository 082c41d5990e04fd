/*
 * Runs state machines written as YAML and checks when they hear events, what leaving a state
 * cancels, and how a wrong state name is reported. Events are broadcast by the test or by the
 * machines' own actions, and virtual time is moved on with Step and Wait.
 */
#include "engine/fsm/state_machine.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using StateMachineTest = testing_support::EngineTest;

TEST_F(StateMachineTest, HearsEventsFromTheFrameOfItsMakingAndFromOtherMachinesActions) {
  Mount({{"Popup.template", R"yaml(
StateMachine:
  states:
    Rest: {on: {Open: Opening}}
    Opening: {do: [{Wait: 1}, {Broadcast: Opened}, {CallMethod: "Lamp:SetActive(true)"}], on: {Thanks: Done}}
    Done:
children: [{name: Lamp, active: false}])yaml"}});
  OpenScene("[{name: Ui, StateMachine: {on: {Opened: Glad}, states: {Rest: , Glad: {do: {Broadcast: Thanks}}}}}]");
  Step();
  auto& popup = Instantiate(*Use<Scenes>().Template("Popup")).Require<StateMachine>();
  // No frame passes between making the popup and this event, yet it must be heard.
  BroadcastEvent("Open");
  Wait(0.5f);
  EXPECT_EQ(popup.StateName(), "Opening");
  Wait(1);
  // After one second Opening broadcasts Opened, Ui answers with Thanks from Glad, and that moves
  // the popup to Done.
  EXPECT_EQ(popup.StateName(), "Done");
  // The lamp is lit by the action after that broadcast, so the answer must not cut the list short.
  EXPECT_TRUE(FindNode("Popup(Clone)/Lamp"));
}

TEST_F(StateMachineTest, LeavingAStateCancelsItsWait) {
  OpenScene("[{name: M, StateMachine: {states: {A: {do: {Wait: 1}, then: Late, on: {Go: B}}, B: , Late: }}}]");
  Step();
  BroadcastEvent("Go");
  Wait(2);
  // The wait would have led to Late after one second, had leaving A not ended it.
  EXPECT_EQ(FindFirst<StateMachine>()->StateName(), "B");
}

TEST_F(StateMachineTest, AnUnknownStateIsRefusedWithItsPlace) {
  EXPECT_THAT([&] { OpenScene("[{StateMachine: {states: {A: {then: B}}}}]"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("test.yaml:1: there is no state \"B\"")));
}

}  // namespace
}  // namespace engine

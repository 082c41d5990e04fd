// A toddler at the screen: seeded random taps, drags, holds, second fingers, pauses and back presses.
#pragma once

namespace play {

class Session;

void Monkey(Session& session, float seconds);

}  // namespace play

// Turns what the app does (scenes, statistics, sounds, pages, requests) into lines of the session's output.
#pragma once

namespace play {

class Session;

void PrintHappenings(Session& session);

}  // namespace play

// The window system library's own record of the mouse's buttons, and the one way it goes wrong.
#pragma once

struct SDL_Window;

namespace engine {

// When the window loses the focus, the library lets go of the pointer, and with it of the hold that the X server
// gives a window on a press it took: a release then goes to the window under the pointer. The library would keep the
// button for held and take the next press here for no change, so that press would be lost. This tells it now that
// the buttons it believes held were let go. Elsewhere than on X11 it does nothing.
void ForgetHeldButtons(SDL_Window* window);

}  // namespace engine

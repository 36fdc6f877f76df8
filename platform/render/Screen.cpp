/*
 * Reads the screen size from the current runtime's render system, making that system if needed.
 */
#include "platform/render/Screen.h"

#include "platform/render/RenderSystem.h"

namespace engine {

int Screen::width() { return RenderSystem::Get().screenWidth(); }
int Screen::height() { return RenderSystem::Get().screenHeight(); }

}  // namespace engine

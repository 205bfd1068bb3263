// The least a program can do to show a picture: a window with an OpenGL ES 2 context, cleared to a colour.
// The start of the game is measured beside it, on the same display and with the same driver.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdlib>

int main(int /*argc*/, char** /*argv*/) {
    constexpr int kWidth = 480;
    constexpr int kHeight = 800;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return EXIT_FAILURE;
    glClearColor(0.5f, 0.3f, 0.7f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    // Stays open, as the game does, until it is ended.
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}

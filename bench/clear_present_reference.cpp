// The reference of bench/idle_cpu_bench.cpp: a window of the game's size that only clears and
// presents, on the engine's SDL platform and so paced like the game (vsync where the renderer
// has it, at most 60 frames a second, or FPS when given: clear_present_reference [FPS]). Runs
// until it is closed or sent SIGTERM, then prints its frame rate.
#include <cstdio>
#include <cstdlib>

#include <SDL.h>

#include "engine/core/InputState.h"
#include "engine/core/PlatformEvents.h"
#include "engine/sdl/SdlPlatform.h"

int main(int argc, char** argv) {
    using namespace hb::engine;
    const int fps = argc > 1 ? std::atoi(argv[1]) : 60;
    if (fps < 1 || fps > 60) {
        std::fprintf(stderr, "usage: clear_present_reference [FPS from 1 to 60]\n");
        return 1;
    }
    SdlPlatform platform(SdlPlatform::Settings{"clear_present_reference"});
    SDL_Renderer* renderer = SDL_CreateRenderer(platform.Window(), -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        std::fprintf(stderr, "clear_present_reference: no renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    platform.SetVsync((info.flags & SDL_RENDERER_PRESENTVSYNC) != 0);
    InputState input;
    PlatformEvents events;
    long long frames = 0;
    while (!events.quit) {
        platform.Poll(input, events);
        SDL_SetRenderDrawColor(renderer, 250, 230, 235, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        ++frames;
        platform.WaitForNextFrame(1.0 / fps);
    }
    const double seconds = platform.TimeSeconds();
    std::printf("clear_present_reference: %lld frames in %.1f s, %.1f fps (renderer %s)\n", frames, seconds,
                static_cast<double>(frames) / seconds, info.name);
    SDL_DestroyRenderer(renderer);
    return 0;
}

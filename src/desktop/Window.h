#pragma once

#include <SDL.h>

#include <string>

// The game's SDL window with its OpenGL 3.3 core context.
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False, with the reason in `error`, when there is no display or no suitable GL.
    bool Open(const std::string& title, int width, int height, std::string& error);
    void ToggleFullscreen();
    // Asks for vsync; false when the driver cannot sync.
    bool SetVsync(bool on);
    void Present() { SDL_GL_SwapWindow(window_); }

    // The drawable size in pixels (larger than the window size on high-density screens).
    int PixelWidth() const;
    int PixelHeight() const;
    // Window points to pixels, for pointer positions.
    float PixelsPerPoint() const;
    int RefreshRate() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool fullscreen_ = false;
};

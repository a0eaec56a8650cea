#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/Math.h"
#include "engine/core/TextStyle.h"

namespace hb::engine {

/// An RGBA8 picture made in code (icons, characters, flowers). Rows top to bottom.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint32_t version = 0;  // bumped when the pixels change, so a backend re-uploads
};

/// Every texture of the run, by id (ids start at 1; 0 means "no texture").
class TextureRegistry {
public:
    int Add(std::string name, Texture texture) {
        names_.push_back(std::move(name));
        textures_.push_back(std::move(texture));
        return static_cast<int>(textures_.size());
    }
    /// Id of the texture called `name`, or 0.
    int Find(std::string_view name) const {
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (names_[i] == name) {
                return static_cast<int>(i + 1);
            }
        }
        return 0;
    }
    const Texture* Get(int id) const {
        return id >= 1 && id <= static_cast<int>(textures_.size()) ? &textures_[id - 1] : nullptr;
    }
    Texture* GetMutable(int id) {
        return id >= 1 && id <= static_cast<int>(textures_.size()) ? &textures_[id - 1] : nullptr;
    }
    const std::string& Name(int id) const { return names_.at(id - 1); }
    int Count() const { return static_cast<int>(textures_.size()); }

private:
    std::vector<std::string> names_;
    std::vector<Texture> textures_;
};

/// Draws a frame's draw list. Sizes are window pixels.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual Vec2 WindowSize() const = 0;
    virtual void Render(const DrawList& list, const TextureRegistry& textures) = 0;
};

/// Measures text for layout; the renderer draws it with the same font.
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    /// Width and height in pixels of one line of UTF-8 text at `fontSize` pixels.
    virtual Vec2 Measure(std::string_view utf8, float fontSize) const = 0;
    /// The same in a weight of the face; measurers whose weights are equally wide keep this.
    virtual Vec2 MeasureStyled(std::string_view utf8, float fontSize, FontWeight /*weight*/) const {
        return Measure(utf8, fontSize);
    }
};

/// Sound output. Sounds are synthesized in code and handed over as mono float samples.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    /// Registers a sound; the id plays it. 44100 Hz mono samples in -1..1.
    virtual int LoadSound(std::string name, const std::vector<float>& samples) = 0;
    /// Plays a sound once at `volume` 0..1 and `pitch` (1 = as made; 2 = an octave up). Returns
    /// the voice that plays it, or 0 when none does (silent device, every channel busy). Voices
    /// are never reused, so an old voice never names a later sound.
    virtual int Play(int soundId, float volume, float pitch) = 0;
    /// Stops a voice; a finished, stopped or unknown one (0 too) is ignored.
    virtual void Stop(int voice) = 0;
    /// True while the voice still sounds.
    virtual bool IsPlaying(int voice) const = 0;
    /// Master volume 0..1 applied to everything.
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;
};

/// Haptic pulses; devices without haptics only record them.
class IHapticsDevice {
public:
    virtual ~IHapticsDevice() = default;
    /// `strength` 0..1 for `durationMs` milliseconds.
    virtual void Pulse(float strength, int durationMs) = 0;
};

/// One touch as the platform reports it this frame.
struct TouchState {
    int fingerId = 0;
    Vec2 position;  // window pixels, y down
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

/// Raw input of one frame, filled by the backend before the frame runs.
struct InputState {
    Vec2 mousePosition;  // window pixels, y down
    bool mousePresent = true;
    bool mouseDown[3] = {false, false, false};  // left, right, middle
    bool mousePressedThisFrame[3] = {false, false, false};
    bool mouseReleasedThisFrame[3] = {false, false, false};
    Vec2 scrollDelta;
    std::vector<TouchState> touches;
    float horizontalAxis = 0;  // -1..1 from arrow keys or a pad
    float verticalAxis = 0;
    bool horizontalPressedThisFrame = false;
    bool verticalPressedThisFrame = false;
    bool submitPressedThisFrame = false;
    bool cancelPressedThisFrame = false;
    std::string typedText;  // UTF-8 typed this frame, for input fields
    bool backspacePressedThisFrame = false;

    /// Clears what lasts one frame (presses, releases, scroll, typed text) and drops the
    /// released touches; what is held stays.
    void ClearFrameEvents() {
        for (int button = 0; button < 3; ++button) {
            mousePressedThisFrame[button] = false;
            mouseReleasedThisFrame[button] = false;
        }
        scrollDelta = {};
        std::erase_if(touches, [](const TouchState& touch) { return touch.releasedThisFrame; });
        for (TouchState& touch : touches) {
            touch.pressedThisFrame = false;
        }
        horizontalPressedThisFrame = false;
        verticalPressedThisFrame = false;
        submitPressedThisFrame = false;
        cancelPressedThisFrame = false;
        typedText.clear();
        backspacePressedThisFrame = false;
    }
};

/// Window and app events of one frame.
struct PlatformEvents {
    bool quit = false;
    bool focusChanged = false;
    bool hasFocus = true;
    bool pauseChanged = false;
    bool paused = false;
};

/// The source of input and window events: the SDL window, or a script in tests.
class IPlatform {
public:
    virtual ~IPlatform() = default;
    /// Collects this frame's input and events; called once at the start of every frame.
    virtual void Poll(InputState& input, PlatformEvents& events) = 0;
    /// Seconds since start, unscaled; a manual clock in headless runs.
    virtual double TimeSeconds() const = 0;
    /// Waits until the next frame is due (does nothing headless).
    virtual void WaitForNextFrame(double targetFrameSeconds) = 0;
    /// Safe area in window pixels (the whole window on desktop).
    virtual Rect SafeArea() const = 0;
};

}  // namespace hb::engine

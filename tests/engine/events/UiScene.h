#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/events/EventHandlers.h"
#include "engine/events/EventSystem.h"
#include "engine/events/GraphicRaycaster.h"
#include "engine/events/PointerEventData.h"
#include "engine/headless/HeadlessEngine.h"
#include "engine/ui/Image.h"

namespace hb::engine::uitest {

/// A headless engine (540x960 window: two canvas units per pixel) with a full-screen canvas,
/// its graphic raycaster and an event system run by the frame loop. Tests add an input module.
struct UiScene {
    UiScene() : canvas(headless.engine.GetScene().CreateUiObject("Canvas")) {
        canvas.Layout().Stretch();
        events.AddRaycaster(canvas.AddComponent<GraphicRaycaster>());
        headless.engine.SetEventProcessor([this] { events.Update(headless.engine); });
    }
    ~UiScene() { headless.engine.SetEventProcessor(nullptr); }

    Scene& GetScene() { return headless.engine.GetScene(); }
    HeadlessPlatform& Platform() { return headless.platform; }

    /// A UI object with an Image: `size` canvas units, its centre `offset` canvas units from the
    /// centre of `parent` (the canvas when null).
    SceneObject& Box(std::string name, Vec2 offset, Vec2 size = {200, 200}, SceneObject* parent = nullptr) {
        SceneObject& object = GetScene().CreateUiObject(std::move(name), parent ? parent : &canvas);
        object.Layout().SetAnchoredPosition(offset);
        object.Layout().SetSizeDelta(size);
        object.AddComponent<Image>();
        return object;
    }
    /// The window pixel of a point `offset` canvas units from the canvas centre.
    static Vec2 Px(Vec2 offset) { return {270 + offset.x / 2, 480 - offset.y / 2}; }

    void Frame(double dtSec = 0.02) { headless.Step(dtSec); }

    HeadlessEngine headless;
    EventSystem events;
    SceneObject& canvas;
};

/// Writes "<object>:<event>" to a shared log for every pointer and navigation event.
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IScrollHandler,
                 public IMoveHandler,
                 public ISubmitHandler {
public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}

    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData& data) override { Write("click" + std::to_string(data.clickCount)); }
    void OnBeginDrag(PointerEventData&) override { Write("begin-drag"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("end-drag"); }
    void OnDrop(PointerEventData&) override { Write("drop"); }
    void OnScroll(PointerEventData&) override { Write("scroll"); }
    void OnMove(AxisEventData&) override { Write("move"); }
    void OnSubmit(BaseEventData&) override { Write("submit"); }

private:
    void Write(const std::string& what) { log_.push_back(Object().Name() + ":" + what); }

    std::vector<std::string>& log_;
};

/// A UiScene with an active input module of type M and a log for Recorders.
template <class M>
struct InputScene : UiScene {
    InputScene() { Frame(); }  // the first frame only activates the module

    /// A Box with a Recorder.
    SceneObject& Recorded(std::string name, Vec2 offset, SceneObject* parent = nullptr) {
        SceneObject& object = Box(std::move(name), offset, {200, 200}, parent);
        object.AddComponent<Recorder>(log);
        return object;
    }
    /// A mouse click (press and release) in one frame.
    void ClickAt(Vec2 offset) {
        Platform().ClickMouse(Px(offset));
        Frame();
    }
    void TapAt(Vec2 offset, int fingerId = 0) {
        Platform().TouchDown(fingerId, Px(offset));
        Frame();
        Platform().TouchUp(fingerId, Px(offset));
        Frame();
    }

    M module{events};
    std::vector<std::string> log;
};

}  // namespace hb::engine::uitest

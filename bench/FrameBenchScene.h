// The scene both frame benchmarks draw: 500 UI objects on a grid of cards (a panel, a
// textured icon on every fifth, a label on every fifth), every one with an update callback,
// 100 of them pulsing through scale tweens, a radial fill on every tenth, and the event system
// ray-casting the pointer into the grid. The cards may sit under a chain of nested panels that
// each fill their parent, so the picture stays the same while the tree gets deeper.
#pragma once

#include <memory>
#include <string>

#include "core/math/Vec2.h"
#include "engine/anim/LoopType.h"
#include "engine/core/Engine.h"
#include "engine/events/EventSystem.h"
#include "engine/events/GraphicRaycaster.h"
#include "engine/events/PointerInputModule.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/utils/IconLoader.h"

namespace bench {

using hb::Vec2;
using namespace hb::engine;

/// A per-frame callback with a little work in it.
class Spinner : public Component {
public:
    float angle = 0;

protected:
    void Update(float dtSec) override { angle += 90 * dtSec; }
};

class FrameBenchScene {
public:
    static constexpr int kObjects = 500;
    static constexpr int kTweened = 100;
    static constexpr int kColumns = 10;

    explicit FrameBenchScene(Engine& engine, int nestedPanels = 0) : engine_(engine) {
        IconLoader::SetFolders(engine.Textures(), IconLoader::ProceduralIcons(64), {});
        IconLoader::LoadIcon("heart");
        Scene& scene = engine.GetScene();
        SceneObject& canvas = scene.CreateUiObject("Canvas");
        canvas.Layout().Stretch();
        eventSystem_.AddRaycaster(canvas.AddComponent<GraphicRaycaster>());
        engine.SetEventProcessor([this] { eventSystem_.Update(engine_); });
        SceneObject* parent = &canvas;
        for (int depth = 0; depth < nestedPanels; ++depth) {
            parent = &scene.CreateUiObject("Panel" + std::to_string(depth), parent);
            parent->Layout().Stretch();
        }
        const Vec2 cell{1080.f / kColumns, 1920.f / (kObjects / kColumns)};
        for (int i = 0; i < kObjects; ++i) {
            SceneObject& card = scene.CreateUiObject("Card" + std::to_string(i), parent);
            RectTransform& rect = card.Layout();
            rect.SetAnchors({0, 0}, {0, 0});
            rect.SetAnchoredPosition({(static_cast<float>(i % kColumns) + 0.5f) * cell.x,
                                      (static_cast<float>(i / kColumns) + 0.5f) * cell.y});
            rect.SetSizeDelta({cell.x - 4, cell.y - 4});
            card.AddComponent<Spinner>();
            if (i % 5 == 0) {
                Text& label = card.AddComponent<Text>();
                label.SetFontSize(16);
                label.SetText("Card " + std::to_string(i));
            } else {
                Image& image = card.AddComponent<Image>();
                const float shade = static_cast<float>(i % 7) / 7;
                image.SetColor({0.9f, 0.4f + shade / 2, 0.6f, i % 3 == 0 ? 0.5f : 1.f});
                if (i % 5 == 1) {
                    image.SetSprite("heart");
                    image.SetColor({1, 1, 1, 1});
                } else if (i % 10 == 2) {
                    image.SetType(Image::Type::Filled);
                    image.SetFillAmount(static_cast<float>(i % 9) / 9);
                }
            }
            if (i < kTweened) {
                engine.Tweens()
                    .Float([&card] { return card.LocalScale().x; },
                           [&card](float scale) {
                               card.SetLocalScale({scale, scale, 1});
                           },
                           1.1f, 0.5f)
                    .SetLoops(-1, LoopType::Yoyo)
                    .SetTarget(card);
            }
        }
    }
    ~FrameBenchScene() {
        engine_.SetEventProcessor(nullptr);
        IconLoader::Reset();
    }

private:
    Engine& engine_;
    EventSystem eventSystem_;
    PointerInputModule inputModule_{eventSystem_};
};

}  // namespace bench

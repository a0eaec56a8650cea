#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/reactive/Subscription.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/events/EventSystem.h"
#include "engine/events/PointerInputModule.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/DemoPage.h"
#include "settings/SoundManager.h"

namespace hb {

/// A small gallery that shows the engine at work, one page at a time with Back and Next below
/// and the page's title above, on a letterboxed canvas. The first page: a radial fill swept by
/// a tween, a pulsing heart with a particle burst, a click counter and three buttons ("Burst"
/// emits particles, "Pulse" toggles the heart's pulse, "Reset" clears the counter); then text,
/// shapes and the world. More pages come through AddPage. Lives as long as the engine it is
/// built into. With `sounds`, every button press plays a short pop.
class EngineDemoScene {
public:
    using PageBuilder = std::function<void(DemoPage& page)>;

    explicit EngineDemoScene(engine::Engine& engine, SoundManager* sounds = nullptr);
    ~EngineDemoScene();
    EngineDemoScene(const EngineDemoScene&) = delete;
    EngineDemoScene& operator=(const EngineDemoScene&) = delete;

    /// Builds a page now, hidden until shown; returns its index. `title` may hold colour tags.
    int AddPage(std::string title, const PageBuilder& build);
    /// Shows page `index` (counted round: -1 is the last) and hides the others.
    void ShowPage(int index);
    int CurrentPage() const { return current_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    int ListPage() const { return listPage_; }

    int Clicks() const { return clicks_; }

    /// Canvas places checked by the tests.
    static constexpr Vec2 kFillCentre{540, 1170};
    static constexpr float kFillSize = 400;
    static constexpr Vec2 kBurstButtonCentre{240, 330};
    static constexpr Vec2 kButtonSize{270, 120};
    static constexpr Vec2 kBackButtonCentre{180, 130};
    static constexpr Vec2 kNextButtonCentre{900, 130};
    static constexpr unsigned kBurstButtonRgba = 0xE84A6FFF;
    static constexpr unsigned kFillRgba = 0xE84A6FFF;
    static constexpr unsigned kRingRgba = 0xF6D5DEFF;
    static constexpr unsigned kBarRgba = 0xEBC8D4FF;

private:
    void BuildFrame(engine::SceneObject& canvas);
    void BuildOverview(DemoPage& page);
    void Burst();
    void StartPulse();
    void Count();

    struct Page {
        std::string title;
        engine::ObjectRef root;
        engine::ObjectRef worldRoot;
    };

    engine::Engine& engine_;
    SoundManager* sounds_;
    engine::EventSystem eventSystem_;
    engine::PointerInputModule inputModule_{eventSystem_};
    engine::ObjectRef pagesRoot_;
    engine::ComponentRef<engine::Text> title_;
    engine::ComponentRef<engine::Text> pageNumber_;
    std::vector<Page> pages_;
    int listPage_ = 0;
    int current_ = -1;
    engine::ComponentRef<engine::ParticleSystem> burst_;
    engine::ObjectRef heart_;
    engine::ComponentRef<engine::Text> counter_;
    engine::Tween pulse_;
    std::vector<Subscription> subscriptions_;
    int clicks_ = 0;
};

}  // namespace hb

/*
 * Builds a paged demo on one canvas and drives its input through an event processor set on the
 * engine. The constructor sets up icons, canvas and frame, adds five pages, then shows the first.
 * Each page has a UI root and a separate world root, which AddPage fills through a builder and
 * hides, and which ShowPage switches together. Buttons, tweens and the event processor capture
 * this object, while scene objects and components are held through refs that are tested before
 * use.
 */
#include "scene/EngineDemoScene.h"

#include <string>

#include "engine/events/GraphicRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/utils/IconLoader.h"
#include "scene/DemoScrollPage.h"
#include "scene/DemoShapesPage.h"
#include "scene/DemoTextPage.h"
#include "scene/DemoWidgets.h"
#include "scene/DemoWorldPage.h"

namespace hb {

using namespace engine;

EngineDemoScene::EngineDemoScene(Engine& engine, SoundManager* sounds) : engine_(engine), sounds_(sounds) {
    // Icon folders come before the pages, because the overview page loads its heart icon while it
    // is being built.
    IconLoader::SetFolders(engine.Textures(), IconLoader::ProceduralIcons(96), {});
    engine.SetClearColor(Color::FromRgba(kBarRgba));
    SceneObject& canvas = engine.GetScene().CreateUiObject("Canvas");
    canvas.Layout().Stretch();
    eventSystem_.AddRaycaster(canvas.AddComponent<GraphicRaycaster>());
    engine.SetEventProcessor([this] { eventSystem_.Update(engine_); });
    // The frame must exist before the first AddPage, which hangs each page under pagesRoot_.
    BuildFrame(canvas);

    AddPage("Heartbloom <color=#E84A6F>engine</color> demo", [this](DemoPage& page) { BuildOverview(page); });
    AddPage("Text in the <color=#E84A6F>display face</color>", DemoTextPage::Build);
    AddPage("Shapes with <color=#E84A6F>smooth</color> edges", DemoShapesPage::Build);
    AddPage("World <color=#E84A6F>sprites</color> and trails", DemoWorldPage::Build);
    listPage_ = AddPage("A <color=#E84A6F>scrolling</color> list",
                        [](DemoPage& page) { DemoScrollPage::Build(page.engine, page.root); });
    // Until this call current_ is -1, so the AddPage calls above skip their refresh and the pages
    // stay hidden.
    ShowPage(0);
}

EngineDemoScene::~EngineDemoScene() {
    // The processor's lambda captures this object, so it has to go before the object does.
    engine_.SetEventProcessor(nullptr);
    IconLoader::Reset();  // its folders point into this engine's texture registry
}

void EngineDemoScene::BuildFrame(SceneObject& canvas) {
    Scene& scene = engine_.GetScene();
    SceneObject& background = scene.CreateUiObject("Background", &canvas);
    background.Layout().Stretch();
    background.SetSorting(SortingLayer::Default, -100);  // under the world objects too
    VectorShape sky = VectorShape::RoundedRect(0, Color::FromRgba(DemoWidgets::kCream));
    sky.style.gradient = GradientKind::Linear;
    sky.style.gradientEnd = Color::FromRgba(DemoWidgets::kBlush);
    Image& backgroundImage = background.AddComponent<Image>();
    backgroundImage.SetShape(std::move(sky));
    backgroundImage.SetRaycastTarget(false);

    SceneObject& pages = scene.CreateUiObject("Pages", &canvas);
    pages.Layout().Stretch();
    pagesRoot_ = pages;

    Text& title = DemoWidgets::MakeText(canvas, "Title", {540, 1790}, {1000, 140}, 72, FontWeight::Bold);
    // Page titles carry colour tags, which need rich text to be read as markup.
    title.SetRichText(true);
    title.SetOverflow(TextOverflow::Overflow);  // one line, shrunk to fit
    title.SetBestFit(48, 72);
    title_ = &title;

    // Back and Next belong to no page, so the canvas stands in for both page roots. Being outside
    // the pages, they stay visible whichever page is shown.
    DemoPage frame{engine_, canvas, canvas, subscriptions_, sounds_};
    DemoWidgets::MakeButton(frame, canvas, "Back", kBackButtonCentre, kButtonSize, DemoWidgets::kVioletDeep,
                            [this] { ShowPage(current_ - 1); });
    DemoWidgets::MakeButton(frame, canvas, "Next", kNextButtonCentre, kButtonSize, DemoWidgets::kVioletDeep,
                            [this] { ShowPage(current_ + 1); });
    pageNumber_ = &DemoWidgets::MakeText(canvas, "PageNumber", {540, 130}, {240, 80}, 40, FontWeight::Bold,
                                         DemoWidgets::kInkSoft);
}

int EngineDemoScene::AddPage(std::string title, const PageBuilder& build) {
    Scene& scene = engine_.GetScene();
    SceneObject& root = scene.CreateUiObject("Page" + std::to_string(pages_.size() + 1), pagesRoot_.Get());
    root.Layout().Stretch();
    SceneObject& worldRoot = scene.CreateObject("World" + std::to_string(pages_.size() + 1));
    DemoPage page{engine_, root, worldRoot, subscriptions_, sounds_};
    // The builder runs while both roots are active and before the page joins pages_, so a
    // PageCount() call inside it does not count the new page yet.
    build(page);
    root.SetActive(false);
    worldRoot.SetActive(false);
    pages_.push_back({std::move(title), root, worldRoot});
    if (current_ >= 0) {
        ShowPage(current_);  // the page count changed
    }
    return static_cast<int>(pages_.size()) - 1;
}

void EngineDemoScene::ShowPage(int index) {
    if (pages_.empty()) {
        return;
    }
    const int count = PageCount();
    // C++ keeps the dividend's sign in %, hence the added count. With 5 pages, -1 gives -1 + 5 =
    // 4, the last page, and 5 gives 0 + 5, which wraps to 0.
    current_ = ((index % count) + count) % count;
    for (int i = 0; i < count; ++i) {
        for (const ObjectRef& root : {pages_[i].root, pages_[i].worldRoot}) {
            if (SceneObject* object = root.Get()) {
                object->SetActive(i == current_);
            }
        }
    }
    if (title_) {
        title_->SetText(pages_[current_].title);
    }
    if (pageNumber_) {
        pageNumber_->SetText(std::to_string(current_ + 1) + " / " + std::to_string(count));
    }
}

void EngineDemoScene::BuildOverview(DemoPage& page) {
    Scene& scene = engine_.GetScene();
    const int heartIcon = IconLoader::LoadIcon("heart");  // paints the folder into the registry

    SceneObject& ring = scene.CreateUiObject("FillRing", &page.root);
    DemoWidgets::Place(ring, kFillCentre, {kFillSize, kFillSize});
    // A white disc shared by ring and fill: each image's own colour tints it, so the two shapes
    // match exactly.
    VectorShape disc = VectorShape::Circle({1, 1, 1, 1});
    Image& ringImage = ring.AddComponent<Image>();
    ringImage.SetColor(Color::FromRgba(kRingRgba));
    ringImage.SetShape(disc);
    SceneObject& fillObject = scene.CreateUiObject("Fill", &ring);
    fillObject.Layout().Stretch();
    Image& fill = fillObject.AddComponent<Image>();
    fill.SetColor(Color::FromRgba(kFillRgba));
    fill.SetShape(disc);
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(FillMethod::Radial360);
    fill.SetFillAmount(0.25f);
    DemoWidgets::SweepFill(engine_, fill, 1, 2);

    SceneObject& heart = scene.CreateUiObject("Heart", &page.root);
    DemoWidgets::Place(heart, {540, 760}, {220, 220});
    heart.AddComponent<Image>().SetShape(VectorShape::Svg("heart"));
    heart_ = heart;
    StartPulse();

    SceneObject& burstObject = scene.CreateUiObject("Burst", &page.root);
    DemoWidgets::Place(burstObject, {540, 760}, {10, 10});
    ParticleSystem& burst = burstObject.AddComponent<ParticleSystem>();
    burst.main.startLifetime = 1.2f;
    burst.main.startSpeed = 520;
    burst.main.startSize = 44;
    burst.main.startColor = Color::FromRgba(0xFF7FA8FF);
    burst.main.gravity = {0, -700, 0};
    // Room for four bursts of 40 alive at once; a particle lives 1.2 seconds.
    burst.main.maxParticles = 160;
    burst.shape.radius = 40;
    burst.textureId = heartIcon;
    burst_ = &burst;
    Burst();

    counter_ = &DemoWidgets::MakeText(page.root, "Counter", {540, 500}, {800, 80}, 48, FontWeight::Bold);
    counter_->SetText("Clicks: 0");

    DemoWidgets::MakeButton(page, page.root, "Burst", kBurstButtonCentre, kButtonSize, kBurstButtonRgba,
                            [this] {
                                Burst();
                                Count();
                            });
    DemoWidgets::MakeButton(page, page.root, "Pulse", {540, kBurstButtonCentre.y}, kButtonSize,
                            DemoWidgets::kTealDeep, [this] {
                                if (pulse_.IsActive()) {
                                    pulse_.Kill();
                                    // Kill leaves the scale wherever the pulse was. Without this
                                    // reset, a heart stopped at 1.08 would next swing between 1.08
                                    // and 1.15, since StartPulse begins from the current scale.
                                    if (heart_) {
                                        heart_->SetLocalScale({1, 1, 1});
                                    }
                                } else {
                                    StartPulse();
                                }
                                Count();
                            });
    DemoWidgets::MakeButton(page, page.root, "Reset", {840, kBurstButtonCentre.y}, kButtonSize,
                            DemoWidgets::kLeafDeep, [this] {
                                clicks_ = 0;
                                if (counter_) {
                                    counter_->SetText("Clicks: 0");
                                }
                            });
}

void EngineDemoScene::Burst() {
    if (burst_) {
        burst_->Emit(40);
    }
}

// Needs heart_ set first, otherwise it does nothing. The tween runs from the heart's present scale
// to 1.15 and back, without end; both lambdas check the ref again because they run later, when the
// heart may be gone.
void EngineDemoScene::StartPulse() {
    SceneObject* heart = heart_.Get();
    if (heart == nullptr) {
        return;
    }
    pulse_ = engine_.Tweens()
                 .Float([this] { return heart_ ? heart_->LocalScale().x : 1.f; },
                        [this](float scale) {
                            if (heart_) {
                                heart_->SetLocalScale({scale, scale, 1});
                            }
                        },
                        1.15f, 0.5f)
                 .SetLoops(-1, LoopType::Yoyo)
                 .SetEase(Ease::InOutBounce)
                 .SetTarget(*heart);
}

// Called by Burst and Pulse, whether Pulse starts or stops the heart; Reset sets the count to zero
// without passing through here.
void EngineDemoScene::Count() {
    ++clicks_;
    if (counter_) {
        counter_->SetText("Clicks: " + std::to_string(clicks_));
    }
}

}  // namespace hb

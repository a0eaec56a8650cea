#include "scene/GameScene.h"

#include <utility>

#include "engine/core/Scene.h"
#include "engine/events/GraphicRaycaster.h"
#include "engine/events/Physics2DRaycaster.h"
#include "engine/ui/ClipMask.h"
#include "engine/ui/Image.h"
#include "engine/utils/IconLoader.h"
#include "scene/AdPlaceholderBuilder.h"
#include "scene/BuildConfirmBuilder.h"
#include "scene/DuplicateIncomeBuilder.h"
#include "scene/EffectsBuilder.h"
#include "scene/GenieBuilder.h"
#include "scene/MainScreenBuilder.h"
#include "scene/PlacesBuilder.h"
#include "scene/PrestigeScreensBuilder.h"
#include "scene/SchedulerTicker.h"
#include "scene/SettingsScreenBuilder.h"
#include "scene/ShopScreenBuilder.h"
#include "scene/TutorialOverlayBuilder.h"
#include "views/UiKit.h"

namespace hb {

using namespace engine;

namespace {

constexpr float CanvasUnitsPerWorldUnit = 192;  // 1920 canvas units over the camera's 10 world units
constexpr Vec2 CanvasSize{1080, 1920};

SceneObject& MakeLayer(Scene& scene, const char* name, SceneObject& canvas) {
    SceneObject& layer = scene.CreateUiObject(name, &canvas);
    layer.Layout().Stretch();
    return layer;
}

// The garden behind everything, under the world objects too: the sky from cream to blush and two
// soft hills along the foot.
void MakeBackground(Scene& scene, SceneObject& canvas) {
    SceneObject& background = MakeLayer(scene, "Background", canvas);
    background.SetSorting(SortingLayer::Default, -100);
    background.AddComponent<ClipMask>();  // the hills stop at the canvas, not in the bars around it
    VectorShape sky = VectorShape::RoundedRect(0, Color::FromRgba(UiKit::kCream));
    sky.style.gradient = GradientKind::Linear;
    sky.style.gradientEnd = Color::FromRgba(UiKit::kBlush);
    Image& skyImage = background.AddComponent<Image>();
    skyImage.SetShape(std::move(sky));
    skyImage.SetRaycastTarget(false);
    const struct {
        const char* name;
        Vec2 centre;
        Vec2 size;
        unsigned rgba;
    } hills[] = {{"FarHill", {260, 120}, {1100, 520}, 0xDDF0D3FF},
                 {"NearHill", {880, 40}, {1200, 480}, 0xCDE9C1FF}};
    for (const auto& hill : hills) {
        SceneObject& object = scene.CreateUiObject(hill.name, &background);
        UiKit::Place(object, hill.centre, hill.size);
        VectorShape shape = VectorShape::Circle(Color::FromRgba(hill.rgba));
        Image& image = object.AddComponent<Image>();
        image.SetShape(std::move(shape));
        image.SetRaycastTarget(false);
    }
}

// Canvas y (from the bottom) as world y.
float WorldY(float canvasY) { return (canvasY - CanvasSize.y / 2) / CanvasUnitsPerWorldUnit; }

}  // namespace

GameScene::GameScene(Engine& engine, std::shared_ptr<TempSpeedupModule> tempSpeedupModule)
    : _engine(engine),
      _root(GameRoot::Build(engine.GetScene(), tempSpeedupModule)),
      _context(BuildLayers(engine, _root, _eventSystem)) {
    _root.object.AddComponent<SchedulerTicker>();
    _inputModule.SetDialogLayer(_context.dialogs);
    engine.SetEventProcessor([this] { _eventSystem.Update(_engine); });
    // Before the builders: a builder that brings icons of its own sets the folders again.
    IconLoader::SetFolders(engine.Textures(), IconLoader::ProceduralIcons(96), {});
    BuildPieces();
}

GameScene::~GameScene() {
    _engine.SetEventProcessor(nullptr);
    IconLoader::Reset();  // its folders point into this engine's texture registry
}

GameSceneContext GameScene::BuildLayers(Engine& engine, GameRoot& root, EventSystem& events) {
    Scene& scene = engine.GetScene();
    engine.SetClearColor(Color::FromRgba(0xEBC8D4FF));  // the bars around the letterboxed canvas
    SceneObject& world = scene.CreateObject("World");
    events.AddRaycaster(world.AddComponent<Physics2DRaycaster>());
    SceneObject& canvas = scene.CreateUiObject("Canvas");
    canvas.Layout().Stretch();
    events.AddRaycaster(canvas.AddComponent<GraphicRaycaster>());
    MakeBackground(scene, canvas);
    SceneObject& screens = MakeLayer(scene, "Screens", canvas);
    SceneObject& dialogs = MakeLayer(scene, "Dialogs", canvas);
    // A dialog answers the player over the tutorial's shade and bubble; effects fly over both.
    dialogs.SetSorting(SortingLayer::UI, DialogsOrder);
    SceneObject& overlay = MakeLayer(scene, "Overlay", canvas);
    const float halfWidth = CanvasSize.x / 2 / CanvasUnitsPerWorldUnit;
    const float bottom = WorldY(MainScreenBuilder::BottomBarHeight);
    const float top = WorldY(CanvasSize.y - MainScreenBuilder::TopBarHeight);
    return {engine,  root.gui, root.installer, world,
            screens, dialogs,  overlay,        Rect{-halfWidth, bottom, 2 * halfWidth, top - bottom}};
}

void GameScene::BuildPieces() {
    // Screens, then the dialogs over them; the pieces of the other screens and views join here.
    _mainScreen = &MainScreenBuilder::Build(_context);
    _mainScreen->UseGenieView(GenieBuilder::Build(_context));
    PlacesBuilder::Build(_context);  // after the main screen: the places register with it
    PrestigeScreensBuilder::Build(_context);
    ShopScreenBuilder::Build(_context);
    SettingsScreenBuilder::Build(_context);
    BuildConfirmBuilder::Build(_context);
    DuplicateIncomeBuilder::Build(_context);
    TutorialOverlayBuilder::Build(_context);
    GameEffects& effects = EffectsBuilder::Build(_context);
    effects.SetSoftBalanceTarget(_mainScreen->SoftBalanceIcon());
    _adPlaceholder = &AdPlaceholderBuilder::Build(_context);  // over everything
}

}  // namespace hb

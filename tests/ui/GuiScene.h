#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/headless/HeadlessEngine.h"
#include "ui/AbstractDialogScreen.h"
#include "ui/BaseSceneScreen.h"
#include "ui/IFlowersEffect.h"
#include "ui/SimpleGuiManager.h"

namespace hb::testing {

/// A scene screen serving T that writes "<name>:init", ":shown" and ":hidden" to a shared log
/// and keeps the model it was given.
template <class T>
class RecordingScreen : public BaseSceneScreen {
public:
    RecordingScreen(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {
        Shown.Add([this] { _log.push_back(_name + ":shown"); });
        Hidden.Add([this] { _log.push_back(_name + ":hidden"); });
    }

    std::type_index ViewModelType() const override { return typeid(T); }
    void Init(IViewModelProvider& viewModelProvider) override {
        model = viewModelProvider.Get<T>();
        _log.push_back(_name + ":init");
    }

    T* model = nullptr;

private:
    std::string _name;
    std::vector<std::string>& _log;
};

/// A dialog over T that writes "<name>:ok" and "<name>:cancel" for its answers; else as
/// RecordingScreen.
template <class T>
class RecordingDialog : public AbstractDialogScreen<T> {
public:
    RecordingDialog(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {
        this->Shown.Add([this] { _log.push_back(_name + ":shown"); });
        this->Hidden.Add([this] { _log.push_back(_name + ":hidden"); });
    }

    T* model = nullptr;

protected:
    void OnInit(T* given) override {
        model = given;
        _log.push_back(_name + ":init");
    }
    void OnResultOk() override { _log.push_back(_name + ":ok"); }
    void OnResultCancel() override { _log.push_back(_name + ":cancel"); }

private:
    std::string _name;
    std::vector<std::string>& _log;
};

/// The flowers transition, writing "flowers:cover" and "flowers:uncover" to a shared log.
class RecordingFlowers : public IFlowersEffect {
public:
    explicit RecordingFlowers(std::vector<std::string>& log) : _log(log) {}
    void Show() override { _log.push_back("flowers:cover"); }
    void Hide() override { _log.push_back("flowers:uncover"); }

private:
    std::vector<std::string>& _log;
};

/// A headless scene with the screen manager on its "Gui" object; screens are added on inactive
/// objects of their own, listed on the manager in the order added.
struct GuiScene {
    template <class Screen>
    Screen& Add(const std::string& name) {
        engine::SceneObject& object = headless.engine.GetScene().CreateObject(name);
        object.SetActive(false);
        Screen& screen = object.AddComponent<Screen>(name, log);
        gui.AddScreen(screen);
        return screen;
    }
    template <class T>
    RecordingScreen<T>& AddScreen(const std::string& name) {
        return Add<RecordingScreen<T>>(name);
    }
    template <class T>
    RecordingDialog<T>& AddDialog(const std::string& name) {
        return Add<RecordingDialog<T>>(name);
    }
    /// The flowers effect of the manager, logging to `log`.
    void AddFlowers() {
        engine::SceneObject& object = headless.engine.GetScene().CreateObject("Flowers");
        gui.SetFlowersEffect(&object.AddComponent<RecordingFlowers>(log));
    }
    void Frame(double dtSec = 0.02) { headless.Step(dtSec); }

    engine::HeadlessEngine headless;
    SimpleGuiManager& gui = headless.engine.GetScene().CreateObject("Gui").AddComponent<SimpleGuiManager>();
    std::vector<std::string> log;
};

}  // namespace hb::testing

/*
 * Finds screens and models by type, and switches screens on the strength of those lookups. A show
 * or close request walks the scene's list for the screen serving the model type, and the screens
 * get their models the other way, through FindModel. Models therefore have to be added before
 * Init, which hands the manager to the screens.
 */
#include "ui/SimpleGuiManager.h"

#include <cstdlib>
#include <string>

#include <cxxabi.h>

#include "core/log/Logger.h"

namespace hb {
namespace {

std::string TypeName(std::type_index type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // A failed demangling leaves the raw type name. The text is copied before the buffer is freed
    // on the next line.
    std::string name = status == 0 && readable != nullptr ? readable : type.name();
    std::free(readable);
    return name;
}

}  // namespace

void SimpleGuiManager::Init() {
    for (const engine::ComponentRef<AbstractScreen>& screen : _screens) {
        if (AbstractScreen* live = screen.Get()) {
            live->Init(*this);
        }
    }
}

IViewModel* SimpleGuiManager::FindModel(std::type_index type) const {
    for (const std::unique_ptr<IViewModel>& model : _models) {
        const IViewModel& registered = *model;
        // Compares the exact dynamic type, so a lookup by base class finds nothing, and of two
        // models of one type the first added is returned.
        if (std::type_index(typeid(registered)) == type) {
            return model.get();
        }
    }
    return nullptr;
}

AbstractScreen* SimpleGuiManager::FindScreen(std::type_index modelType) const {
    for (const engine::ComponentRef<AbstractScreen>& screen : _screens) {
        AbstractScreen* live = screen.Get();
        if (live != nullptr && live->ViewModelType() == modelType) {
            return live;
        }
    }
    return nullptr;
}

void SimpleGuiManager::Show(std::type_index modelType, bool isDialog) {
    AbstractScreen* screen = FindScreen(modelType);
    if (screen == nullptr) {
        if (_reportedMissing.insert(modelType).second) {
            Logger::Warning("[Gui] No screen shows " + TypeName(modelType) + "; it is not shown");
        }
        return;
    }
    if (!isDialog) {
        if (AbstractScreen* current = _current.Get()) {
            current->Hide();
        }
        // Made current before Show runs, so code called by the screen already sees it as Current.
        _current = screen;
    }
    screen->Show();
    ScreenShown.Invoke(modelType);
}

void SimpleGuiManager::Close(std::type_index modelType) {
    if (AbstractScreen* screen = FindScreen(modelType)) {
        screen->Hide();
    }
}

bool SimpleGuiManager::IsShown(std::type_index modelType) const {
    const AbstractScreen* screen = FindScreen(modelType);
    return screen != nullptr && screen->Object().ActiveSelf();
}

void SimpleGuiManager::ShowFlowers() {
    if (IFlowersEffect* effect = _flowersEffect.Get()) {
        effect->Show();
    }
}

void SimpleGuiManager::HideFlowers() {
    if (IFlowersEffect* effect = _flowersEffect.Get()) {
        effect->Hide();
    }
}

}  // namespace hb

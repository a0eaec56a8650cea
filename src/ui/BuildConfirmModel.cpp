/*
 * Turns a build request of the generators module into a dialog and returns the player's answer.
 * The constructor installs BuildFunction as the module's handler; it fills the observables, stores
 * the callback and opens the dialog, and BuildResult later answers through that callback.
 */
#include "ui/BuildConfirmModel.h"

#include <utility>

#include "engine/utils/IconLoader.h"
#include "localization/Localization.h"
#include "ui/SimpleGuiManager.h"

namespace hb {

BuildConfirmModel::BuildConfirmModel(IGeneratorsModule& generators, SimpleGuiManager& guiManager)
    : _generators(generators), _guiManager(guiManager) {
    _generators.BuildFunc([this](const PlaceId& placeId, std::function<void(bool)> callback) {
        BuildFunction(placeId, std::move(callback));
    });
}

// The installed handler captures this model, so it is removed before the model goes.
BuildConfirmModel::~BuildConfirmModel() { _generators.BuildFunc(nullptr); }

void BuildConfirmModel::BuildFunction(const PlaceId& placeId, std::function<void(bool)> callback) {
    IGenerator& generator = _generators.GetGenerator(placeId);
    _name.Set(Localization::GetValue(generator.Name()));
    _desc.Set(Localization::GetValue(generator.Description()));
    _iconName.Set(generator.Icon());
    // A callback still waiting here is dropped without being called.
    _callback = std::move(callback);
    _guiManager.Show<BuildConfirmModel>(true);
    _image.Set(engine::IconLoader::LoadIcon(generator.Icon()));
    _animatedIcon.Set(engine::IconLoader::LoadAnimatedIcon(generator.Icon()));
}

void BuildConfirmModel::BuildResult(bool result) {
    // Taken first: a second tap during the hide animation finds no request to answer.
    if (std::function<void(bool)> callback = std::exchange(_callback, nullptr)) {
        // The requester hears the answer before the dialog is told to close.
        callback(result);
    }
    _guiManager.Close<BuildConfirmModel>();
}

}  // namespace hb

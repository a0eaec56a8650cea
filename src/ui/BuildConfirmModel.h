#pragma once

#include <functional>
#include <string>

#include "core/ids/Id.h"
#include "core/reactive/Observable.h"
#include "engine/core/SceneObject.h"
#include "services/logic/IGeneratorsModule.h"
#include "ui/IViewModel.h"

namespace hb {

class SimpleGuiManager;

/// The model of the build confirmation: from its construction on, every build request of the
/// generators module opens the dialog, and the player's answer goes back to that request once.
/// The generators module must outlive it.
class BuildConfirmModel : public IViewModel {
public:
    BuildConfirmModel(IGeneratorsModule& generators, SimpleGuiManager& guiManager);
    ~BuildConfirmModel() override;
    BuildConfirmModel(const BuildConfirmModel&) = delete;
    BuildConfirmModel& operator=(const BuildConfirmModel&) = delete;

    /// The localized name and description of the place asked about.
    Observable<std::string>& Name() { return _name; }
    Observable<std::string>& Desc() { return _desc; }
    /// The place's icon name ("place2").
    Observable<std::string>& IconName() { return _iconName; }
    /// Texture id of the place's icon; 0 when it has none.
    Observable<int>& Image() { return _image; }
    /// The template of the place's animated icon; nullptr when it has none.
    Observable<const engine::SceneObject*>& AnimatedIcon() { return _animatedIcon; }

    /// A build request: fills the texts and icons, keeps `callback` as the pending answer (a
    /// newer request replaces an unanswered one) and opens the dialog.
    void BuildFunction(const PlaceId& placeId, std::function<void(bool)> callback);
    /// Answers the pending request, if any (a second answer finds none), then closes the dialog.
    void BuildResult(bool result);

private:
    IGeneratorsModule& _generators;
    SimpleGuiManager& _guiManager;
    std::function<void(bool)> _callback;
    Observable<std::string> _name;
    Observable<std::string> _desc;
    Observable<std::string> _iconName;
    Observable<int> _image{0};
    Observable<const engine::SceneObject*> _animatedIcon{nullptr};
};

}  // namespace hb

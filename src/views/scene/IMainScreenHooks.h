#pragma once

#include <functional>
#include <string>

namespace hb {

namespace engine {
class SceneObject;
}

/// What the places, their upgrade panel and the tap accelerator need of the main screen. The
/// main screen implements it; the views find it in the scene when they start.
class IMainScreenHooks {
public:
    virtual ~IMainScreenHooks() = default;

    /// Keeps `callUpdate` as the way to open the upgrade panel of `placeId`; every place
    /// registers once.
    virtual void RegisterHowCallUpdate(std::function<void()> callUpdate, const std::string& placeId) = 0;
    /// Remembers `placeId` as the last chosen place and opens its upgrade panel.
    virtual void OpenUpgrade(const std::string& placeId) = 0;
    /// The upgrade panel was closed: upgrade mode ends.
    virtual void UpgradeClosed() = 0;
    /// The tap accelerator's object, which the main screen shows once the accelerator is open.
    virtual void SetSpeedupEntry(engine::SceneObject& entry) = 0;
};

}  // namespace hb

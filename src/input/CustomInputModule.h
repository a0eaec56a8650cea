#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/events/PointerInputModule.h"
#include "services/tutorial/InputReceiver.h"

namespace hb {

/// The game's input module: the standard pointer module plus the tutorial's receiver filter.
/// While Reciever() is not empty, pointer presses, releases, moves and drags over anything but
/// the element whose nearest InterfaceMarker carries that id are dropped; pointers over
/// nothing pass, and so do pointers over an open dialog (below the dialog layer): a dialog is
/// answered before the tutorial's target beneath it can be reached.
class CustomInputModule : public engine::PointerInputModule {
public:
    enum class InputMode { Mouse = 0, Buttons = 1 };

    using engine::PointerInputModule::PointerInputModule;

    /// The id of the only marker that may receive pointer input; empty: no filter.
    static std::string& Reciever() { return InputReceiver::Reciever(); }

    InputMode inputMode() const { return InputMode::Mouse; }
    /// The same setting as ForceModuleActive.
    bool allowActivationOnMobileDevice() const { return ForceModuleActive(); }
    void setAllowActivationOnMobileDevice(bool on) { SetForceModuleActive(on); }
    bool ForceAutoSelect() const { return false; }

    /// Scene set-up: the parent of the dialogs, whose pointers the filter lets pass.
    void SetDialogLayer(engine::SceneObject& dialogs) { _dialogs = dialogs; }

    bool CanProcessEvent(const engine::PointerEventData& eventData) const override;
    /// The focused object, unless the filter is on and that object carries no marker with its id.
    engine::SceneObject* GetFocusedObject() const override;

protected:
    void ProcessMove(engine::PointerEventData& eventData) override;
    void ProcessDrag(engine::PointerEventData& eventData) override;

private:
    /// Whether a pointer over `object` reaches it while the filter is on.
    bool Passes(const engine::SceneObject& object, bool markerAbove) const;

    engine::ObjectRef _dialogs;
};

}  // namespace hb

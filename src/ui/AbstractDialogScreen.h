#pragma once

#include <typeindex>
#include <vector>

#include "core/reactive/Subscription.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BaseAnimatedScreen.h"

namespace hb {

/// A dialog over model type T with optional accept, cancel, close and outside-click buttons: accept
/// answers OnResultOk; cancel, the close cross and a click outside the dialog answer OnResultCancel. The
/// dialog closes itself through its model. The buttons, icon and title label are set by the scene before
/// Init; a subclass keeps the model it gets in OnInit.
template <class T>
class AbstractDialogScreen : public BaseAnimatedScreen {
public:
    std::type_index ViewModelType() const override { return typeid(T); }

    /// Connects the buttons, then hands the model (nullptr when none is registered) to OnInit.
    void Init(IViewModelProvider& viewModelProvider) override {
        T* model = viewModelProvider.template Get<T>();
        _clicks.clear();
        Connect(_accept, [this] { OnResultOk(); });
        Connect(_cancel, [this] { OnResultCancel(); });
        Connect(_close, [this] { OnResultCancel(); });
        Connect(_outClick, [this] { OnResultCancel(); });
        OnInit(model);
    }

    void SetAccept(engine::Button* accept) { _accept = accept; }
    void SetCancel(engine::Button* cancel) { _cancel = cancel; }
    /// The close cross in the dialog's corner.
    void SetClose(engine::Button* close) { _close = close; }
    /// The button that covers the area outside the dialog.
    void SetOutClick(engine::Button* outClick) { _outClick = outClick; }
    void SetIcon(engine::Image* icon) { _icon = icon; }
    /// The title label, filled by subclasses.
    void SetName(engine::Text* name) { _name = name; }

protected:
    virtual void OnResultCancel() = 0;
    virtual void OnInit(T* model) = 0;
    virtual void OnResultOk() = 0;

    engine::Button* Accept() const { return _accept.Get(); }
    engine::Image* Icon() const { return _icon.Get(); }
    engine::Text* NameLabel() const { return _name.Get(); }

private:
    template <class Answer>
    void Connect(const engine::ComponentRef<engine::Button>& button, Answer answer) {
        if (engine::Button* set = button.Get()) {
            _clicks.push_back(set->OnClick().Subscribe(answer));
        }
    }

    engine::ComponentRef<engine::Button> _accept;
    engine::ComponentRef<engine::Button> _cancel;
    engine::ComponentRef<engine::Button> _close;
    engine::ComponentRef<engine::Button> _outClick;
    engine::ComponentRef<engine::Image> _icon;
    engine::ComponentRef<engine::Text> _name;
    std::vector<Subscription> _clicks;  // live as long as the dialog
};

}  // namespace hb

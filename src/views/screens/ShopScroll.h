#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollView.h"

namespace hb {

/// The shop's two scroll views: the list of cards and the strip of category tabs. Showing a
/// category puts the list back at its top when asked and scrolls the strip so that the
/// category's tab is in view, with the tab before it (so one can step back) when there is one.
/// The strip moves at the start of the first frame after the tabs are laid out.
class ShopScroll : public engine::Component {
public:
    ShopScroll(engine::ScrollView& list, engine::ScrollView& tabs) : _list(list), _tabs(tabs) {}

    /// `tab`: the category's tab below the strip's content; nullptr for a category without one.
    void ShowCategory(engine::SceneObject* tab, bool listToTop);

    engine::ScrollView* List() const { return _list.Get(); }
    engine::ScrollView* Tabs() const { return _tabs.Get(); }

protected:
    void Update(float dtSec) override;

private:
    engine::ComponentRef<engine::ScrollView> _list;
    engine::ComponentRef<engine::ScrollView> _tabs;
    engine::ObjectRef _pendingTab;  // the tab to bring into view, a child of the strip's content
};

}  // namespace hb
